/*
 * Runs the relic form, which switches between a box panel and a hero panel, and the pop-up that
 * lists the box levels. Opening a box is a round trip: the button sends a request to RelicManager,
 * the answer arrives as an event at RelicForm, and the form passes it to the box panel, which
 * refreshes, plays the opening and then shows the result. m_CurrenSelectBox holds the key kind
 * that the open buttons act on. The hero panel keeps the full hero list beside the filtered one,
 * and its red-tag objects run parallel to the filtered list. Event handlers and red-tag bindings
 * made while the form is open are released in OnClose.
 */
#include "game/relics/ui/RelicForm.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "framework/EventHandler.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/events/DBRelicBoxLevelRewardReceiveEvent.h"
#include "game/database/events/DBRelicBoxOpenEvent.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/relics/RelicManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/RedTagTypeEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int SoundClick = 10001;
// These two values are also the positions in the button table of OnInit and the selected index of
// the switch, so the three have to agree.
constexpr int PanelBox = 0;
constexpr int PanelRole = 1;
// The box keys in selector order, and the mall images of their boxes.
constexpr int BoxKeys[] = {RelicManager::CopperKeyId, RelicManager::SilverKeyId, RelicManager::GoldKeyId};

void OpenForm(UIFormId id, const std::any& data = {}) {
    UIExtension::OpenUIForm(GameEntry::UI(), id, data);
}

// Asks for the current count, independent of the snapshot that Refresh keeps in m_ViewData.
int Held(int keyId) {
    return ItemManager::Instance().GetItemNum(keyId);
}

std::string KeyIcon(int keyId) {
    return "ui://Icon_Prop/icon_item_" + std::to_string(keyId);
}

void PlayFirst(uikit::GComponent* com) {
    if (com != nullptr && com->TransitionCount() > 0) com->TransitionAt(0)->Play();
}

// The mall image of box index (0 to 3) of the key's kind.
std::string GetBoxName(int keyId, int index) {
    // A key that is neither copper nor silver gets "Gold"; copper with index 2 gives "box_Green2".
    const char* colour = keyId == RelicManager::CopperKeyId   ? "Green"
                         : keyId == RelicManager::SilverKeyId ? "Blue"
                                                              : "Gold";
    return std::string("box_") + colour + std::to_string(index);
}

} // namespace

// ---------------------------------------------------------------- box panel

void RelicBoxPanel::Init(uikit::GComponent* root) {
    // Stored even when null, since Open and Close test m_Root to do nothing in a layout without
    // this panel.
    m_Root = root;
    if (root == nullptr) return;
    childviews::SetUrl(root, "title", CommonUtilityUI::GetLocalizationImgUrl("yiwu"));
    m_ProgressBar = root->FindByPath("progress.bar");
    m_ProgressText = At<uikit::TextField>(root, "progress.text");
    m_LevelText = At<uikit::TextField>(root, "progress.level");
    m_ReceiveBtn = At<uikit::Button>(root, "progress.receiveBtn");
    if (m_ReceiveBtn != nullptr) {
        m_ReceiveBtn->SetTitle(LocalizedText("text_relics_Receive"));
        m_ReceiveBtn->SetClick([this] { OpenBoxLevelReward(); });
        childviews::SetShown(m_ReceiveBtn, "redTag", true);
    }
    m_Tip = At<uikit::TextField>(root, "box.tip");
    if (auto* box = At<uikit::GComponent>(root, "box")) {
        // Kept for OnRelicBoxOpen, which plays "open" and, when that has ended, "close"; without a
        // box both stay null and are skipped there.
        m_OpenBoxAnim = box->GetTransition("open");
        m_CloseBoxAnim = box->GetTransition("close");
        if (UIEffectComponent* effects = GameEntry::UIEffect()) {
            if (auto* glow = At<uikit::GGraph>(box, "effect_0"))
                effects->ShowUIEffect(GlowEffect0, *glow, nullptr);
            if (auto* glow = At<uikit::GGraph>(box, "effect_1"))
                effects->ShowUIEffect(GlowEffect1, *glow, nullptr);
            if (auto* burst = At<uikit::GGraph>(box, "openEffect")) {
                // The effect may finish loading after the panel is gone. The weak pointer reveals
                // that without prolonging the panel's life, so it is tested before this is used.
                std::weak_ptr<bool> alive = m_Alive;
                effects->ShowUIEffect(OpenEffect, *burst, [this, alive](engine::GameObject* effect) {
                    if (alive.expired() || effect == nullptr) return;
                    // Later uses ask this handle again through Get and accept null, so a box
                    // opened before the effect has loaded simply has no burst.
                    m_OpenParticle = effect->GetComponent<engine::ParticleSystem>();
                    // The burst waits for an opening.
                    if (engine::ParticleSystem* particles = m_OpenParticle.Get()) particles->Stop(true, true);
                });
            }
        }
    }
    m_BoxKey = At<uikit::GComponent>(root, "boxKey");
    // Position i ties button and key together: 0 copper, 1 silver, 2 gold. Open uses the same
    // numbers as pages and Refresh as positions of the counts.
    for (int i = 0; i < 3; ++i) {
        const int key = BoxKeys[i];
        if (auto* button = At<uikit::Button>(m_BoxKey, "boxType_" + std::to_string(i))) {
            button->SetTitle(LocalizedText("text_relics_" + std::to_string(key)));
            childviews::SetUrl(button, "icon", KeyIcon(key));
            button->SetClick([this, key] { OnBoxSwitchBtn(key); });
        }
    }
    m_OpenBtn0 = At<uikit::Button>(root, "btn_0");
    m_OpenBtn1 = At<uikit::Button>(root, "btn_1");
    if (m_OpenBtn0 != nullptr) {
        m_OpenBtn0->SetTitle(LocalizedText("text_relics_Start1time", 1));
        // The handler reads the selected key at the time of the click, so choosing another box
        // needs no new handler.
        m_OpenBtn0->SetClick([this] { OnOpenBox1(); });
        childviews::SetShown(m_OpenBtn0, "redTag_0", true);
    }
    if (m_OpenBtn1 != nullptr) {
        m_OpenBtn1->SetTitle(LocalizedText("text_relics_Start1time", 10));
        m_OpenBtn1->SetClick([this] { OnOpenBox10(); });
        childviews::SetShown(m_OpenBtn1, "redTag_1", true);
    }
}

void RelicBoxPanel::Open() {
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    PlayOpenAnim();
    int page = 0;
    m_CurrenSelectBox = RelicManager::CopperKeyId;
    // Gold is tried before silver, and copper is the fallback even when no key is held. With no
    // gold, 3 silver and 9 copper keys the panel starts on silver, page 1.
    if (Held(RelicManager::GoldKeyId) >= 1) {
        m_CurrenSelectBox = RelicManager::GoldKeyId;
        page = 2;
    } else if (Held(RelicManager::SilverKeyId) >= 1) {
        m_CurrenSelectBox = RelicManager::SilverKeyId;
        page = 1;
    }
    childviews::SetPage(m_BoxKey, page);
    // Comes after the selection, because Refresh ends by drawing the box of m_CurrenSelectBox.
    Refresh();
}

void RelicBoxPanel::Close() {
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void RelicBoxPanel::PlayOpenAnim() {
    PlayFirst(m_Root);
}

void RelicBoxPanel::Refresh() {
    RelicManager& relics = RelicManager::Instance();
    m_ViewData = std::make_unique<VORelicFormInfo>(relics.GetRelicInfo());
    const VORelicFormInfo& view = *m_ViewData;
    childviews::SetPage(m_ReceiveBtn, relics.HasBoxLevelReward() ? 1 : 0);
    // At the top level there is no next goal, so the bar is drawn full and the text shows the
    // limit message in place of the experience.
    const bool top = view.BoxLevel == view.TotalLevel;
    if (m_ProgressBar != nullptr) {
        // m_ProgressImgCount is the width of a full bar: 30 of 120 experience gives a quarter of
        // it. A total of zero or less also counts as full, which avoids dividing by zero, and the
        // casts avoid an integer division that would give 0 for any partial progress.
        const float width = top || view.TotalExp <= 0
                                ? m_ProgressImgCount
                                : static_cast<float>(view.CurrentExp) / static_cast<float>(view.TotalExp) *
                                      m_ProgressImgCount;
        m_ProgressBar->SetSize(width, m_ProgressBar->Height());
    }
    if (m_ProgressText != nullptr)
        m_ProgressText->SetText(
            top ? LocalizedText("text_relics_upperlimit")
                : fw::Text::Format("[color=#f9d856]{0}[/color]/{1}", view.CurrentExp, view.TotalExp));
    if (m_LevelText != nullptr) m_LevelText->SetText(std::to_string(view.BoxLevel));
    // Same order as the "boxType_" buttons, as the loop index picks both.
    const int counts[] = {view.NormalBoxKeyNumber, view.AdvancedBoxKeyNumber, view.NobleBoxKeyNumber};
    for (int i = 0; i < 3; ++i)
        SetText(m_BoxKey, "boxType_" + std::to_string(i) + ".count",
                UIExtension::GetString(static_cast<float>(counts[i]), 0));
    RefreshBox(m_CurrenSelectBox);
}

// Redraws only what depends on the chosen key, so both Refresh and a change of box can call it.
void RelicBoxPanel::RefreshBox(int id) {
    if (m_Tip != nullptr) m_Tip->SetText(LocalizedText("text_Treasure_" + std::to_string(id)));
    // Page 1 stands for enough keys: with 9 of them the single opening gets page 1 and the tenfold
    // one page 0.
    childviews::SetPage(m_OpenBtn0, Held(id) >= 1 ? 1 : 0);
    childviews::SetPage(m_OpenBtn1, Held(id) >= 10 ? 1 : 0);
    for (uikit::Button* button : {m_OpenBtn0, m_OpenBtn1}) {
        if (button == nullptr) continue;
        childviews::SetUrl(button, "keyIcon", KeyIcon(id));
        button->SetData(id);
    }
    // The four box images differ in their index alone, so silver takes "box_Blue0" to "box_Blue3".
    for (int i = 0; i < 4; ++i)
        childviews::SetUrl(m_Root, "box.box_" + std::to_string(i),
                           "ui://Ui_MallOpenBoxGift/" + GetBoxName(id, i));
}

void RelicBoxPanel::OnBoxSwitchBtn(int keyId) {
    PlayFormSound(SoundClick);
    m_CurrenSelectBox = keyId;
    // The level, the progress and the key counts don't depend on the selection, so a full Refresh
    // isn't needed.
    RefreshBox(keyId);
}

void RelicBoxPanel::OnOpenBox1() {
    PlayFormSound(SoundClick);
    // Only the request goes out here. The display follows when RelicForm receives
    // DBRelicBoxOpenEvent and calls OnRelicBoxOpen.
    RelicManager::Instance().OpenRelicBox(m_CurrenSelectBox, 1);
}

void RelicBoxPanel::OnOpenBox10() {
    PlayFormSound(SoundClick);
    RelicManager::Instance().OpenRelicBox(m_CurrenSelectBox, 10);
}

void RelicBoxPanel::OpenBoxLevelReward() {
    PlayFormSound(SoundClick);
    // One button serves two purposes: it claims a waiting reward, or else opens the list of
    // levels. Refresh picks the button's page with the same test, so its look matches what a click
    // does.
    if (RelicManager::Instance().HasBoxLevelReward()) {
        RelicManager::Instance().ReceiveBoxLevelReward();
    } else {
        OpenForm(UIFormId::RelicBoxLevelPopupForm);
    }
}

void RelicBoxPanel::OnRelicBoxOpen(const std::shared_ptr<VORelicGetPopupInfo>& popupData) {
    Refresh();
    // Input waits while the box opens; the result pop-up follows the opening.
    MenueReadyMaskComponent* mask = GameEntry::MenuMask();
    // Raised here and lowered in show, which runs at the end of the transition or, without one,
    // directly below; without that second path the mask would stay up.
    if (mask != nullptr) mask->ShowStaticMask(true);
    if (engine::ParticleSystem* particles = m_OpenParticle.Get()) particles->Play();
    // The shared pointer is captured by value, which keeps the result alive until the transition
    // has ended, after the event that brought it has been handled.
    auto show = [this, popupData] {
        if (MenueReadyMaskComponent* m = GameEntry::MenuMask()) m->ShowStaticMask(false);
        if (engine::ParticleSystem* particles = m_OpenParticle.Get()) particles->Stop(true, true);
        if (m_CloseBoxAnim != nullptr) m_CloseBoxAnim->Play();
        // A null result still lifts the mask and closes the box, just without a pop-up. The pop-up
        // receives its own copy of the data.
        if (popupData != nullptr) OpenForm(UIFormId::RelicGetPopupForm, std::any(*popupData));
    };
    if (m_OpenBoxAnim != nullptr) {
        m_OpenBoxAnim->Play(show);
    } else {
        show();
    }
}

// ---------------------------------------------------------------- hero panel

void RelicRolePanel::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    auto* filter = At<uikit::GComponent>(root, "roleType");
    if (filter != nullptr && filter->ControllerCount() > 0) m_Filter = filter->ControllerAt(0);
    // Button i filters by profession i, with 0 standing for all heroes.
    for (int i = 0; i < 4; ++i)
        if (auto* button = At<uikit::Button>(filter, "btn" + std::to_string(i)))
            button->SetClick([this, i] { RoleTypeSwitch(i); });
    m_List = At<uikit::ListView>(root, "role");
    if (m_List != nullptr) {
        m_List->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
        m_List->SetItemClick([this](uikit::GObject* item) {
            // The role id travels on the item itself, put there by OnItemRender, so a click is
            // right under any filter without knowing the row's index.
            if (const int* roleId = std::any_cast<int>(&item->Data())) OnItemClick(*roleId);
        });
    }
}

void RelicRolePanel::Open() {
    if (m_Root == nullptr) return;
    m_Root->SetVisible(true);
    m_Open = true;
    PlayFirst(m_Root);
    // Set directly, because RoleTypeSwitch would play the click sound and would return early if
    // filter 0 were still selected.
    if (m_Filter != nullptr) m_Filter->SetSelectedIndex(0);
    m_AllViewData = RelicManager::Instance().GetRelicRoleInfo();
    // The full list stays untouched from here on; filters are applied to it without asking the
    // manager again.
    m_CurrentData = m_AllViewData;
    if (m_List != nullptr) m_List->ScrollTo(0);
    RefreshRoleAndSubscribeRedTag();
    m_Open = false;
}

void RelicRolePanel::Close() {
    // Comes before the root check, so bindings are released in any case. If there are none, as
    // when the form closes on the box panel, it does nothing.
    UnSubscribeRedTag();
    if (m_Root != nullptr) m_Root->SetVisible(false);
}

void RelicRolePanel::RefreshRoleAndSubscribeRedTag() {
    // The order counts: the slots are emptied and sized to the new list, then SetItemCount leads
    // to OnItemRender, which stores each row's dot object, and only then can the loop subscribe
    // them. A row not rendered by that time keeps null and is passed over.
    m_RedTagObj.assign(m_CurrentData.size(), nullptr);
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_CurrentData.size()));
    const std::vector<int>& all = NewRoleManager::Instance().GetAllRoleId();
    for (size_t i = 0; i < m_CurrentData.size(); ++i) {
        const auto at = std::find(all.begin(), all.end(), m_CurrentData[i].RoleId);
        // A hero outside the hero list has no dots of its own.
        if (at == all.end() || m_RedTagObj[i] == nullptr) continue;
        // The red-tag id comes from the hero's position among all role ids, not from the row: the
        // third id there passes 2 whatever the filter is.
        const int id = CommonUtilityUI::RoleId2RedTagId(static_cast<int>(at - all.begin()),
                                                        RedTagTypeEnum::RelicRoleListBtn);
        RedTagBinding::Subscribe(id, m_RedTagObj[i]);
        // Remembered by id, so UnSubscribeRedTag undoes exactly these bindings even after
        // m_CurrentData holds other heroes.
        m_BoundRedTags.push_back(id);
    }
}

void RelicRolePanel::UnSubscribeRedTag() {
    for (const int id : m_BoundRedTags)
        RedTagBinding::UnSubscribe(id);
    m_BoundRedTags.clear();
}

void RelicRolePanel::OnItemRender(int index, uikit::GObject* item) {
    const VORelicRoleInfo& role = m_CurrentData[static_cast<size_t>(index)];
    item->SetData(role.RoleId);
    item->SetName("role_" + std::to_string(role.RoleId));
    if (static_cast<size_t>(index) < m_RedTagObj.size())
        m_RedTagObj[static_cast<size_t>(index)] =
            item->AsCom() != nullptr ? item->AsCom()->FindByPath("redtag.effect") : nullptr;
    childviews::SetUrl(item, "icon", "ui://Icon_Role/img_role_" + std::to_string(role.RoleId) + "1");
    SetText(item, "level", std::to_string(role.RoleLevel));
}

void RelicRolePanel::OnItemClick(int roleId) {
    PlayFormSound(SoundClick);
    // Hands over the full hero list, so the wear form isn't limited to the filter chosen here.
    OpenForm(UIFormId::RelicWearForm, std::any(RelicWearFormData(roleId, m_AllViewData)));
}

void RelicRolePanel::RoleTypeSwitch(int type) {
    // A tap on the filter already selected does nothing, not even the sound.
    if (m_Filter != nullptr && m_Filter->SelectedIndex() == type) return;
    PlayFormSound(SoundClick);
    // Has to come before the list is rebuilt, or the old bindings would still drive dots on rows
    // that now show other heroes.
    UnSubscribeRedTag();
    if (m_Filter != nullptr) m_Filter->SetSelectedIndex(type);
    m_CurrentData.clear();
    // Keeps the order of the full list; type 2, for instance, leaves the heroes whose
    // RoleProfession is 2.
    for (const VORelicRoleInfo& role : m_AllViewData)
        if (type == 0 || role.RoleProfession == type) m_CurrentData.push_back(role);
    RefreshRoleAndSubscribeRedTag();
}

// ---------------------------------------------------------------- the form

GameEventSubscriptions::HandlerList RelicForm::Handlers() {
    // Pairs each event id with its handler on this form; OnOpen puts the pairs into effect through
    // SubscribeAll.
    return {{DBRelicBoxOpenEvent::EventId(), fw::EventHandler::Of(this, &RelicForm::OnRelicBoxOpen)},
            {DBRelicBoxLevelRewardReceiveEvent::EventId(),
             fw::EventHandler::Of(this, &RelicForm::OnBoxLevelRewardReceive)}};
}

RelicForm::RelicForm() : m_Subscriptions(Handlers()) {}

// A copy builds its own handlers, since those of other are bound to other and would call into that
// form.
RelicForm::RelicForm(const RelicForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

RelicForm::~RelicForm() {
    // Covers a form destroyed without a preceding OnClose, whose handlers would otherwise still
    // point to it.
    m_Subscriptions.UnsubscribeAll();
}

void RelicForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_BoxPanel.Init(At<uikit::GComponent>(UI, "boxPanel"));
    m_RolePanel.Init(At<uikit::GComponent>(UI, "rolePanel"));
    auto* bar = At<uikit::GComponent>(UI, "switch");
    if (bar != nullptr && bar->ControllerCount() > 0) m_SwitchCtrl = bar->ControllerAt(0);
    const std::pair<const char*, const char*> buttons[] = {{"getRelic", "text_relics_call"},
                                                           {"wearRelic", "text_relics_Wearrelics"}};
    for (int i = 0; i < 2; ++i) {
        // A missing button is skipped, which leaves that panel without a way to be chosen but
        // doesn't stop the setup.
        if (auto* button = At<uikit::Button>(bar, buttons[i].first)) {
            button->SetTitle(LocalizedText(buttons[i].second));
            button->SetClick([this, i] { OnPanelSwitch(i); });
        }
    }
}

void RelicForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops before subscribing, so a form that has only been loaded doesn't react to
    // events.
    if (IsPreLoadUI || UI == nullptr) return;
    m_Subscriptions.SubscribeAll();
    SubscribeRedTag(true);
    if (m_SwitchCtrl != nullptr) m_SwitchCtrl->SetSelectedIndex(0);
    // Called directly and not through OnPanelSwitch, which would return early if the box panel had
    // been the current one at the last close, and the panel would not be refreshed.
    OpenBoxPanel();
    PlayFirst(UI);
}

void RelicForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    SubscribeRedTag(false);
    // The hero panel holds red-tag bindings of its own that must go with the form.
    m_RolePanel.Close();
    FGuiForm::OnClose(isShutdown, userData);
}

// One table serves both directions, so the ids released are the same ones that were bound.
void RelicForm::SubscribeRedTag(bool on) {
    const std::pair<int, const char*> dots[] = {{GetRelicRedTag, "switch.getRelicRedtag.effect"},
                                                {WearRelicRedTag, "switch.wearRelicRedtag.effect"}};
    for (const auto& [id, path] : dots) {
        if (on) {
            RedTagBinding::Subscribe(id, UI != nullptr ? UI->FindByPath(path) : nullptr);
        } else {
            RedTagBinding::UnSubscribe(id);
        }
    }
}

void RelicForm::OnPanelSwitch(int index) {
    // A tap on the current panel is ignored, so its opening animation and refresh aren't repeated.
    if (index == m_CurrentPanelIndex) return;
    PlayFormSound(SoundClick);
    if (m_SwitchCtrl != nullptr) m_SwitchCtrl->SetSelectedIndex(index);
    if (index == PanelRole) {
        OpenRolePanel();
    } else {
        OpenBoxPanel();
    }
}

void RelicForm::OpenBoxPanel() {
    m_BoxPanel.Open();
    m_RolePanel.Close();
    // OnPanelSwitch compares against this index, so it has to follow each change of panel.
    m_CurrentPanelIndex = PanelBox;
}

void RelicForm::OpenRolePanel() {
    m_RolePanel.Open();
    m_BoxPanel.Close();
    m_CurrentPanelIndex = PanelRole;
}

void RelicForm::OnRelicBoxOpen(void*, const fw::GameEventArgs& e) {
    // The unchecked cast relies on Handlers registering this method for the id of
    // DBRelicBoxOpenEvent alone.
    const auto& args = static_cast<const DBRelicBoxOpenEvent&>(e);
    // On failure the panel stays as it is: no mask, no opening animation and no pop-up.
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    m_BoxPanel.OnRelicBoxOpen(args.RelicPopupData);
}

void RelicForm::OnBoxLevelRewardReceive(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBRelicBoxLevelRewardReceiveEvent&>(e);
    // The panel is told even if the event carries no reward; the reward display needs one.
    m_BoxPanel.OnBoxLevelRewardReceive();
    if (args.Reward != nullptr) CommonUtilityUI::ShowGetReward(args.Reward);
}

// ---------------------------------------------------------------- box-level pop-up

void RelicBoxLevelPopupForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_BoxList = At<uikit::ListView>(UI, "boxList");
    if (m_BoxList != nullptr) {
        m_BoxList->SetItemRenderer([this](int index, uikit::GObject* item) { OnItemRender(index, item); });
        // The tip is placed by the entry's position at the moment of the tap, so after scrolling
        // it would stand beside the wrong entry.
        m_BoxList->AddScrollHandler([this] { CloseRewardTip(); });
    }
    m_RewardTip = At<uikit::GComponent>(UI, "rewardTip");
    m_RewardList = At<uikit::ListView>(m_RewardTip, "list");
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) {
            // Reads m_BoxRewardData by index, which is why OnBoxBtn replaces the data before
            // OpenRewardTip sets the item count.
            const VOUIItemInfo& reward = m_BoxRewardData[static_cast<size_t>(index)];
            childviews::SetUrl(item, "icon", reward.Icon);
            SetText(item, "count", std::to_string(reward.ShowNumber));
        });
    m_RewardTipClose = UI->FindChild("rewardTipClose");
    if (m_RewardTipClose != nullptr) m_RewardTipClose->SetClick([this] { CloseRewardTip(); });
    // Shared by the form's first child and the close button, so both play the same sound and close
    // in the same way.
    auto close = [this] {
        PlayFormSound(SoundClick);
        Close();
    };
    if (UI->ChildCount() > 0) UI->ChildAt(0)->SetClick(close);
    if (auto* button = At<uikit::Button>(UI, "closeBtn")) button->SetClick(close);
    SetText(UI, "title", LocalizedText("text_chests_chestlevel"));
    SetText(UI, "levelRewardText", LocalizedText("text_chests_Gradereward"));
    for (int i = 1; i <= 6; ++i)
        SetText(UI, "tip_" + std::to_string(i), LocalizedText("text_chests_illustrate" + std::to_string(i)));
    CloseRewardTip();
}

void RelicBoxLevelPopupForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    Refresh();
    PlayFirst(UI);
}

void RelicBoxLevelPopupForm::OnClose(bool isShutdown, const std::any& userData) {
    CloseRewardTip();
    FGuiForm::OnClose(isShutdown, userData);
}

void RelicBoxLevelPopupForm::Refresh() {
    m_BoxLevelList = RelicManager::Instance().GetBoxLevelList();
    // The renderer indexes m_BoxLevelList, so the list is filled before its count is set.
    if (m_BoxList != nullptr) m_BoxList->SetItemCount(static_cast<int>(m_BoxLevelList.size()));
}

void RelicBoxLevelPopupForm::OnItemRender(int index, uikit::GObject* item) {
    const VORelicBoxLevelRewardInfo& level = m_BoxLevelList[static_cast<size_t>(index)];
    item->SetName("level_" + std::to_string(level.BoxLevel));
    SetText(item, "level", std::to_string(level.BoxLevel));
    // The status value is used directly as the page number, so the status values and the pages of
    // the entry have to stay in step.
    childviews::SetPage(item, level.RewardStatus);
    if (auto* button = At<uikit::Button>(item, "boxBtn")) {
        button->SetData(level);
        // level is captured as a copy, so the handler doesn't depend on m_BoxLevelList, which the
        // next Refresh replaces. The item is captured for its position.
        button->SetClick([this, level, item] { OnBoxBtn(level, item); });
    }
}

void RelicBoxLevelPopupForm::OnBoxBtn(const VORelicBoxLevelRewardInfo& data, uikit::GObject* entry) {
    PlayFormSound(SoundClick);
    // The preview is for levels not yet reached; a tap on another entry just makes the click
    // sound.
    if (data.RewardStatus != VORelicBoxLevelRewardInfo::NotReached || entry == nullptr) return;
    // The entry's top left in the form's coordinates.
    float x = entry->X(), y = entry->Y();
    // Adds the offset of each ancestor up to the form, whose own is left out: an entry at x = 10
    // in a list at 100 in a panel at 40 ends at 150.
    for (uikit::GObject* p = entry->Parent(); p != nullptr && p != UI; p = p->Parent()) {
        x += p->X();
        y += p->Y();
    }
    m_BoxRewardData = RelicManager::Instance().GetBoxLevelReward(data.BoxId);
    OpenRewardTip(x, y);
}

void RelicBoxLevelPopupForm::OpenRewardTip(float x, float y) {
    (void)y;
    if (m_RewardTip == nullptr) return;
    const float count = static_cast<float>(m_BoxRewardData.size());
    // The width grows by 62 for each reward plus 1, so three rewards make the tip 187 wide.
    m_RewardTip->SetSize(count * 62.f + 1.f, 70.f);
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_BoxRewardData.size()));
    // Only the horizontal position follows the entry; the vertical one is fixed by
    // m_RewardTipComY.
    m_RewardTip->SetXY(x + m_RewardTipComOffsetX, m_RewardTipComY);
    m_RewardTip->SetVisible(true);
    // Appears and disappears together with the tip, and a click on it calls CloseRewardTip.
    if (m_RewardTipClose != nullptr) m_RewardTipClose->SetVisible(true);
}

void RelicBoxLevelPopupForm::CloseRewardTip() {
    if (m_RewardTip != nullptr) m_RewardTip->SetVisible(false);
    if (m_RewardTipClose != nullptr) m_RewardTipClose->SetVisible(false);
}

} // namespace game
