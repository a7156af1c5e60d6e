/*
 * Runs the level-up pop-up from opening to closing. OnInit looks up the widgets once. OnOpen takes
 * the level data, keeps the rewards this pop-up can show, fills the list through OnItemRender and
 * starts the level count. CloseBtn either closes at once or hands over to PlayUnlockAnim, whose
 * flights use the items OnItemRender stored in Items, so the list must have been rendered before
 * it. Both roads end in FinishAndClose, and OnClose then drops the data and runs its callback.
 * Effect, tween and routine callbacks hold m_Alive weakly and stop when the form is gone.
 */
#include "game/menu/PlayerUpgradeTipsForm.h"

#include <algorithm>
#include <string>

#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/heroes/FuncitonBtnEnum.h"
#include "game/menu/MenuForm.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "tween/Tweens.h"
#include "uikit/Button.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

constexpr int FunctionUnlockKind = 2;
constexpr int FunctionLevelKind = 4;
constexpr int LevelUpGuideEvent = 11006;
// The count starts 0.7 s after opening and takes 0.6 s, so the new level stands still from about
// 1.3 s on.
constexpr float CountDelay = 0.7f;
constexpr float CountDuration = 0.6f;
constexpr float FlightDelay = 0.3f;
constexpr float FlightDuration = 0.42f;
constexpr float ShowButtonAfter = 1.5f;
// Both this and ShowButtonAfter are measured from the landing of the icon, so the second wait is
// only the difference, 2.0 - 1.5 = 0.5 s. It must not be smaller than ShowButtonAfter.
constexpr float CloseAfter = 2.f;

// The functions of the menu's side panel, which unfolds to show the buttons they fly to.
constexpr FuncitonBtnEnum SidePanelFunctions[] = {
    FuncitonBtnEnum::Task,        FuncitonBtnEnum::Signin,     FuncitonBtnEnum::RemoveAd,
    FuncitonBtnEnum::SuperCard,   FuncitonBtnEnum::Fund,       FuncitonBtnEnum::BattlePass,
    FuncitonBtnEnum::DaisyGift,   FuncitonBtnEnum::Vault,      FuncitonBtnEnum::LushBenefitPackage,
    FuncitonBtnEnum::SevenDayAds, FuncitonBtnEnum::HeroPackage};

// Rewards of other kinds never reach the list: kinds 2, 3 and 4 in the data give two rows, for 2
// and 4.
bool IsShownKind(int kind) {
    return kind == FunctionUnlockKind || kind == FunctionLevelKind;
}

// The icon object found in a menu button may be a plain loader or a button in its own right, and
// each keeps its picture under a different property. Anything else, null included, gives an empty
// address.
std::string IconOf(uikit::GObject* obj) {
    if (auto* loader = dynamic_cast<uikit::Loader*>(obj)) return loader->Url();
    if (auto* button = dynamic_cast<uikit::Button*>(obj)) return button->Icon();
    return {};
}

// Where a point of one object lies in another's space, whichever forms they belong to.
engine::Vector2 PositionIn(uikit::GObject& obj, uikit::GObject& space) {
    // Goes through global coordinates, because the two objects need not share a parent. Only the
    // object's own origin is converted, not its centre.
    return space.ToLocal(obj.ToGlobal({0.f, 0.f}));
}

// The effect's shift from the target's corner, by the button it marks.
engine::Vector2 EffectShift(const std::string& buttonName) {
    // The name compared here is the menu button's, which OnItemRender copied onto the list item. A
    // target at (100, 200) marked "offLine" puts the burst at (168, 275).
    if (buttonName == "offLine") return {68.f, 75.f};
    if (buttonName == "diff") return {58.f, 58.f};
    return {68.f, 68.f};
}

} // namespace

void PlayerUpgradeTipsForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Mask = UI->FindByPath("mask");
    m_MainPanel = At<uikit::GComponent>(UI, "mainPanel");
    // Must follow the two lookups above, since it searches both UI and m_MainPanel for its graphs.
    ShowEffects();
    if (m_MainPanel != nullptr) {
        if (uikit::GObject* close = m_MainPanel->FindByPath("close")) close->SetClick([this] { CloseBtn(); });
        SetText(m_MainPanel, "title.TitleText", LocalizedText("text_grade_Levelup"));
        SetText(m_MainPanel, "tips", LocalizedText("text_sign_hint"));
        SetText(m_MainPanel, "normal.levelText", LocalizedText("text_Upgradepopup_1021"));
        SetText(m_MainPanel, "function.levelText", LocalizedText("text_Upgradepopup_1021"));
        m_Statu = m_MainPanel->GetController("statu");
        m_NormalLv1 = At<uikit::TextField>(m_MainPanel, "normal.lv1");
        m_NormalLv2 = At<uikit::TextField>(m_MainPanel, "normal.lv2");
        m_FunctionText = At<uikit::TextField>(m_MainPanel, "function.functionUnLock");
        m_FunctionLv1 = At<uikit::TextField>(m_MainPanel, "function.lv1");
        m_FunctionLv2 = At<uikit::TextField>(m_MainPanel, "function.lv2");
        m_FunctionList = At<uikit::ListView>(m_MainPanel, "function.ItemList");
        if (m_FunctionList != nullptr)
            m_FunctionList->SetItemRenderer([this](int i, uikit::GObject* item) { OnItemRender(i, item); });
        // Emptied first so that running OnInit again would not leave the same transition in the
        // list twice.
        m_OpenAni.clear();
        for (uikit::GComponent* holder : {m_MainPanel, At<uikit::GComponent>(m_MainPanel, "normal"),
                                          At<uikit::GComponent>(m_MainPanel, "function")})
            if (holder != nullptr)
                if (uikit::Transition* t = holder->GetTransition("OpenAni")) m_OpenAni.push_back(t);
    }
}

void PlayerUpgradeTipsForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops here: no data is read, no event is sent and no count starts.
    if (IsPreLoadUI) return;
    // The form object can be opened again after a close, so the flags, the panel and the mask that
    // the last closing changed are put back first.
    m_Closing = false;
    m_Animating = false;
    if (m_MainPanel != nullptr) m_MainPanel->SetVisible(true);
    if (m_Mask != nullptr) m_Mask->SetVisible(false);
    for (int i = 0; UI != nullptr && i < 5; ++i)
        formchildren::SetShown(UI, "Loader" + std::to_string(i), false);
    rewards.clear();
    Items.clear();
    PlayOpenAni();

    // The pointer form of any_cast yields null instead of throwing when the data is missing or of
    // another type. The form then opens with both levels 0 and no rewards.
    const auto* data = std::any_cast<std::shared_ptr<VOPlayerUpgradeTipData>>(&userData);
    m_Data = data != nullptr ? *data : nullptr;
    m_MenuUI = dynamic_cast<MenuForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::MenuForm));
    const int level = m_Data != nullptr ? m_Data->Level : 0;
    const int origin = m_Data != nullptr ? m_Data->OrgLevel : 0;
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->GuideEvent(LevelUpGuideEvent, "1", "Upgrade_Lvl_" + std::to_string(level));
    if (m_Data != nullptr)
        for (const auto& reward : m_Data->Rewards)
            if (reward != nullptr && IsShownKind(reward->RewardType)) rewards.push_back(reward);
    // Needs the filtered rewards, so it comes after the loop above.
    if (CheckCanOpenUnFold() && m_MenuUI != nullptr) m_MenuUI->OpenUnFold();
    // Without rewards the plain page is chosen here. With rewards, OnItemRender switches to the
    // function page itself and writes the old level there.
    if (rewards.empty()) {
        if (m_Statu != nullptr) m_Statu->SetSelectedIndex(0);
        if (m_NormalLv1 != nullptr) m_NormalLv1->SetText(std::to_string(origin));
    } else if (m_FunctionList != nullptr) {
        m_FunctionList->SetItemCount(static_cast<int>(rewards.size()));
    }

    // The getter given to the tween reads m_ShownLevel and the setter writes it, so it must be 0
    // before the tween starts for the count to run from 0.
    m_ShownLevel = 0;
    auto show = [this](int value) {
        m_ShownLevel = value;
        for (uikit::TextField* text : {m_NormalLv2, m_FunctionLv2})
            if (text != nullptr) text->SetText(std::to_string(value));
    };
    show(0);
    // A count left from an earlier opening would write into the same texts.
    m_CountTween.Kill();
    std::weak_ptr<bool> alive = m_Alive;
    m_CountTween = tween::To([this] { return m_ShownLevel; },
                             [alive, show](int value) {
                                 if (!alive.expired()) show(value);
                             },
                             level, CountDuration)
                       .Delay(CountDelay);
    CheckGuide();
}

void PlayerUpgradeTipsForm::PlayOpenAni() {
    for (uikit::Transition* t : m_OpenAni)
        t->Play();
}

bool PlayerUpgradeTipsForm::CheckCanOpenUnFold() const {
    // Looks at the reward's function only, so a raised function of the side panel unfolds it just
    // as an unlocked one does.
    return std::any_of(rewards.begin(), rewards.end(), [](const auto& reward) {
        return std::find(std::begin(SidePanelFunctions), std::end(SidePanelFunctions),
                         static_cast<FuncitonBtnEnum>(reward->RewardId)) != std::end(SidePanelFunctions);
    });
}

// Stands in when no icon object can be found in the menu. The cases cover the same functions as
// SidePanelFunctions, so a new one there needs a picture here too.
std::string PlayerUpgradeTipsForm::GetIcon(int functionId) {
    const char* name = nullptr;
    switch (static_cast<FuncitonBtnEnum>(functionId)) {
    case FuncitonBtnEnum::Task:
        name = "main_Icon_renwu";
        break;
    case FuncitonBtnEnum::Signin:
        name = "main_Icon_qiandao";
        break;
    case FuncitonBtnEnum::RemoveAd:
        name = "main_Icon_Skip-ADS";
        break;
    case FuncitonBtnEnum::SuperCard:
        name = "main_Icon_yueka";
        break;
    case FuncitonBtnEnum::Fund:
        name = "main_btn_growthfund";
        break;
    case FuncitonBtnEnum::BattlePass:
        name = "main_Icon_zhanlin";
        break;
    case FuncitonBtnEnum::DaisyGift:
        name = "main_Icon_shouchong";
        break;
    case FuncitonBtnEnum::Vault:
        name = "main_btn_vault";
        break;
    case FuncitonBtnEnum::LushBenefitPackage:
        name = "main_Btn_LBP";
        break;
    case FuncitonBtnEnum::SevenDayAds:
        name = "main_btn_7dayads";
        break;
    case FuncitonBtnEnum::HeroPackage:
        name = "main_Icon_heroGift";
        break;
    default:
        return {};
    }
    return CommonUtilityUI::GetLocalizationImgUrl(name);
}

// Accepts null, so the result of MenuButton can be passed straight in. A non-null result therefore
// also means that the button exists, which PlayUnlockAnim relies on.
uikit::GObject* PlayerUpgradeTipsForm::IconObjectOf(uikit::GObject* button) {
    uikit::GComponent* com = button != nullptr ? button->AsCom() : nullptr;
    if (com == nullptr) return nullptr;
    if (uikit::GObject* normal = com->FindByPath("com.normal")) return normal;
    if (uikit::GObject* icon = com->FindByPath("icon")) return icon;
    if (com->Name() == "surviveWay") return com->FindByPath("surviveWay.icon");
    return nullptr;
}

uikit::GObject* PlayerUpgradeTipsForm::MenuButton(int functionId) const {
    uikit::GObject* button = m_MenuUI != nullptr
                                 ? m_MenuUI->GetBtnByFunctionId(static_cast<FuncitonBtnEnum>(functionId))
                                 : nullptr;
    // Also logged when the menu form itself was not found; callers get null either way.
    if (button == nullptr) fw::Log::Error("menuBtn===>" + std::to_string(functionId));
    return button;
}

void PlayerUpgradeTipsForm::OnItemRender(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    // Past this check rewards is not empty, which also means m_Data is set: OnOpen fills rewards
    // only from m_Data, and OnClose drops both. That is why m_Data is read below without a test.
    if (com == nullptr || index < 0 || static_cast<size_t>(index) >= rewards.size()) return;
    const std::shared_ptr<VOPlayerUpgradeReward>& reward = rewards[static_cast<size_t>(index)];
    if (m_Statu != nullptr) m_Statu->SetSelectedIndex(1);
    if (m_FunctionLv1 != nullptr) m_FunctionLv1->SetText(std::to_string(m_Data->OrgLevel));
    // With no menu there is nowhere to fly to. The row is hidden and stays out of Items, so
    // CloseBtn later finds no flight and closes directly.
    if (m_MenuUI == nullptr) {
        item->SetVisible(false);
        return;
    }
    item->SetVisible(true);
    uikit::GObject* button = MenuButton(reward->RewardId);
    uikit::GObject* iconObject = IconObjectOf(button);
    auto* functionIcon = At<uikit::Loader>(com, "functionIcon");
    const std::string id = std::to_string(reward->RewardId);
    if (reward->RewardType == FunctionUnlockKind) {
        if (m_FunctionText != nullptr) m_FunctionText->SetText(LocalizedText("text_Upgradepopup_1022"));
        // The menu button stays hidden until its icon has landed; the routine in PlayUnlockAnim
        // shows it again.
        if (button != nullptr) button->SetVisible(false);
        const std::string icon = iconObject != nullptr ? IconOf(iconObject) : GetIcon(reward->RewardId);
        if (functionIcon != nullptr) functionIcon->SetUrl(icon);
        SetText(com, "functionName", LocalizedText("text_Unlocktitle_" + id));
        // Data and name are what PlayUnlockAnim reads back: the reward leads to the menu button,
        // the name selects the shift of the burst.
        item->SetData(std::any(reward));
        item->SetName(button != nullptr ? button->Name() : std::string());
        Items.push_back(item);
        if (auto* loader = At<uikit::Loader>(UI, "Loader" + std::to_string(index))) {
            loader->SetUrl(icon);
            const engine::Vector2 at = PositionIn(*item, *UI);
            loader->SetXY(at.x, at.y);
        }
    } else {
        // A raised function already has its button in the menu, so nothing is hidden or queued for
        // a flight. There is no fallback picture here: without an icon object the loader gets an
        // empty address.
        if (functionIcon != nullptr) functionIcon->SetUrl(iconObject != nullptr ? IconOf(iconObject) : "");
        if (m_FunctionText != nullptr) m_FunctionText->SetText(LocalizedText("text_Upgradepopup_1023"));
        SetText(com, "functionName", LocalizedText("text_Upgradetitle_" + id));
    }
}

void PlayerUpgradeTipsForm::CloseBtn() {
    // Further clicks do nothing while icons are flying or once closing has begun.
    if (m_Closing || m_Animating) return;
    // Asks the full reward list of the data, not Items, so this road is also taken when no item
    // can fly; PlayUnlockAnim then closes the form itself.
    const bool unlocks = m_Data != nullptr &&
                         std::any_of(m_Data->Rewards.begin(), m_Data->Rewards.end(), [](const auto& reward) {
                             return reward != nullptr && reward->RewardType == FunctionUnlockKind;
                         });
    if (unlocks) {
        if (m_MainPanel != nullptr) m_MainPanel->SetVisible(false);
        if (m_Mask != nullptr) m_Mask->SetVisible(true);
        PlayUnlockAnim();
        return;
    }
    // The heroes were granted with the level; closing only shows them.
    const std::shared_ptr<CommonGetRewardFormData> heroes =
        m_Data != nullptr ? m_Data->RoleRewardFormData : nullptr;
    FinishAndClose();
    if (heroes != nullptr) CommonUtilityUI::ShowGetReward(heroes);
}

void PlayerUpgradeTipsForm::ShowEffects() {
    UIEffectComponent* effects = GameEntry::UIEffect();
    if (effects == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    // UnlockEffectCount equals the length of m_UnlockParticles, so i needs no range check in the
    // callback. Raising one means raising the other.
    for (int i = 0; i < UnlockEffectCount; ++i) {
        auto* graph = At<uikit::GGraph>(UI, "unLockEffect" + std::to_string(i));
        if (graph == nullptr) continue;
        // Each burst waits for its icon to land.
        effects->ShowUIEffect(UnlockEffectId, *graph, [this, alive, i](engine::GameObject* effect) {
            // The effect may arrive after the form has been destroyed, so the token is tested
            // before any member is touched.
            if (alive.expired() || effect == nullptr) return;
            m_UnlockParticles[static_cast<size_t>(i)] = effect->GetComponent<engine::ParticleSystem>();
            if (engine::ParticleSystem* particles = m_UnlockParticles[static_cast<size_t>(i)].Get())
                particles->Stop(true, true);
        });
    }
    if (auto* graph = At<uikit::GGraph>(m_MainPanel, "effect"))
        effects->ShowUIEffect(PanelEffectId, *graph, nullptr);
}

void PlayerUpgradeTipsForm::PlayUnlockAnim() {
    std::weak_ptr<bool> alive = m_Alive;
    int flights = 0;
    for (size_t i = 0; i < Items.size(); ++i) {
        uikit::GObject* element = Items[i];
        const auto* reward = std::any_cast<std::shared_ptr<VOPlayerUpgradeReward>>(&element->Data());
        // Items that cannot fly are skipped one by one and do not hold up the others.
        if (reward == nullptr || *reward == nullptr) continue;
        auto* loader = At<uikit::Loader>(UI, "Loader" + std::to_string(i));
        uikit::GObject* button = MenuButton((*reward)->RewardId);
        uikit::GObject* target = IconObjectOf(button);
        if (loader == nullptr || target == nullptr) continue;
        // Here i counts unlocked items, while OnItemRender numbered the loaders by list row. With
        // a raised function in row 0 and an unlocked one in row 1, the picture was put in Loader1
        // but Loader0 flies, so picture and position are set anew.
        if (auto* icon = At<uikit::Loader>(element->AsCom(), "functionIcon")) loader->SetUrl(icon->Url());
        const engine::Vector2 from = PositionIn(*element, *UI);
        loader->SetXY(from.x, from.y);
        loader->SetVisible(true);
        const engine::Vector2 to = PositionIn(*target, *UI);
        if (auto* effect = At<uikit::GGraph>(UI, "unLockEffect" + std::to_string(i))) {
            const engine::Vector2 shift = EffectShift(element->Name());
            effect->SetXY(to.x + shift.x, to.y + shift.y);
        }
        ++flights;
        // The button belongs to the menu form, which may go away during the flight and the waits,
        // so its life is tracked apart from this form's.
        std::weak_ptr<const void> buttonLife = button->LifeToken();
        uikit::UITween::Move(*loader, to, FlightDuration)
            .Delay(FlightDelay)
            .OnComplete([this, alive, loader, button, buttonLife, i] {
                // Reached 0.3 + 0.42 = 0.72 s after the click.
                if (alive.expired()) return;
                loader->SetVisible(false);
                // Items may hold more entries than there are bursts; such an icon lands without
                // one.
                if (i < m_UnlockParticles.size())
                    if (engine::ParticleSystem* particles = m_UnlockParticles[i].Get()) particles->Play();
                // Everything is passed as a parameter rather than captured: the coroutine keeps
                // copies of its parameters, while captures would die with this temporary lambda at
                // the first wait.
                StartRoutine([](PlayerUpgradeTipsForm* form, std::weak_ptr<bool> life, uikit::Loader* flier,
                                uikit::GObject* menuButton,
                                std::weak_ptr<const void> menuLife) -> engine::Routine {
                    co_await engine::WaitRealSeconds{ShowButtonAfter};
                    // Checked again after each wait, as the form can be destroyed in between.
                    if (life.expired()) co_return;
                    flier->SetVisible(true);
                    if (!menuLife.expired()) menuButton->SetVisible(true);
                    co_await engine::WaitRealSeconds{CloseAfter - ShowButtonAfter};
                    if (life.expired()) co_return;
                    flier->SetVisible(false);
                    // Each flight ends with this call, about 2.72 s after the click. The first one
                    // closes the form and the rest return at the m_Closing test.
                    form->FinishAndClose();
                }(this, alive, loader, button, buttonLife));
            });
    }
    // Without a flight no routine would ever close the form, and the panel is already hidden.
    if (flights == 0) {
        FinishAndClose();
        return;
    }
    m_Animating = true;
}

void PlayerUpgradeTipsForm::FinishAndClose() {
    if (m_Closing) return;
    // Stays set until the next OnOpen, so Close is called once per opening from here.
    m_Closing = true;
    m_Animating = false;
    if (m_Mask != nullptr) m_Mask->SetVisible(false);
    Close();
}

void PlayerUpgradeTipsForm::OnClose(bool isShutdown, const std::any& userData) {
    m_CountTween.Kill();
    // The data is moved to a local so that the callback can run last, after the members are
    // cleared and the base class has closed, and still be alive while it runs. A callback that
    // opens this form again will not have its new data wiped. On shutdown it is not run.
    std::shared_ptr<VOPlayerUpgradeTipData> data = std::move(m_Data);
    m_Data.reset();
    rewards.clear();
    Items.clear();
    m_MenuUI = nullptr;
    FGuiForm::OnClose(isShutdown, userData);
    if (!isShutdown && data != nullptr && data->CloseCallback) data->CloseCallback();
}

} // namespace game
