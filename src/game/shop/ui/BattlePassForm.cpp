/*
 * Runs the battle pass screen from opening to closing. BattlePassForm owns the state that outlives
 * a redraw: the shown pass type, two countdown timers, the lock's material and the event
 * subscriptions. OnInit builds the page and pop-up panels, OnOpen picks a type and subscribes, and
 * Refresh asks BattlePassManager for the shown pass's data and hands it to both panels. Clicks go
 * from a panel to the form or the manager; results come back as buy, collect and refresh events,
 * and OnUpdate carries out the steps that have to wait. OnClose drops subscriptions, tweens and
 * timers together.
 */
#include "game/shop/ui/BattlePassForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/math/Ease.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/events/DBBattlePassBuyEvent.h"
#include "game/database/events/DBBattlePassCollectRewardEvent.h"
#include "game/database/events/DBBattlePassRefreshEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropCollectAnimEventArgs.h"
#include "game/ui/PropItem.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "tween/Tweens.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetPage;
using formchildren::SetShown;
using formchildren::SetText;

constexpr int SoundClose = 130007;
constexpr int SoundTab = 50202;
constexpr int SoundBuyOpen = 130002;
constexpr int SoundFreeGift = 130001;
constexpr int SoundCollect = 130004;
// Seconds between a collection and the refresh that follows its fly-away, and between the unlock's end
// and its reward form.
constexpr float CollectRefreshDelay = 0.1f;
constexpr float UnlockRewardDelay = 0.2f;

// These values leave the form: they arrive as OnOpen's user data, go into icon names and are
// passed to BattlePassManager, so they cannot be renumbered here alone.
constexpr int StarPass = 1;
constexpr int BreakPass = 3;
constexpr int SkillPass = 4;
// The red-dot tag of each pass's tab while the form is open.
constexpr std::pair<int, int> TabRedTags[] = {{StarPass, 3002}, {BreakPass, 3003}, {SkillPass, 3004}};

// Type 3 asks for the sprite battlePassIcon_3, so a further pass type needs a sprite named after
// its number.
std::string IconUrl(int type) {
    return DataTableUtility::UiItemUrl("Ui_BattlePass", fw::Text::Format("battlePassIcon_{0}", type));
}

// A type without a case counts as locked, so a new pass stays out of reach until its unlock check
// is added here.
bool PassUnlocked(int type) {
    const FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    switch (type) {
    case StarPass:
        return unlocks.IsBattlePass_Star_Unlock();
    case BreakPass:
        return unlocks.IsBattlePass_BreakThrough_Unlock();
    case SkillPass:
        return unlocks.IsBattlePass_Skill_Unlock();
    default:
        return false;
    }
}

} // namespace

// ---- Page ----

BattlePassMainPanel::BattlePassMainPanel(BattlePassForm& form, uikit::GComponent* page)
    : m_Form(form), m_Page(page) {
    // Without a page every widget pointer keeps its null default, which is why the methods below
    // test each one before use.
    if (m_Page == nullptr) return;
    // Only transitions that exist are stored, so Open can play the list without null checks.
    if (uikit::Transition* t = m_Page->GetTransition("OpenAni")) m_OpenAni.push_back(t);
    if (auto* top = m_Page->ComponentByPath("topPanel"))
        if (uikit::Transition* t = top->GetTransition("OpenAni")) m_OpenAni.push_back(t);
    TitleIcon = At<uikit::Loader>(m_Page, "title");
    // A loader that is not found stays in the list as a null entry, so Refresh tests each one
    // before setting its picture.
    for (int i = 0; i < 4; ++i)
        m_Icon.push_back(At<uikit::Loader>(m_Page, fw::Text::Format("icon_{0}", i)));
    m_CtrlBuy = m_Page->GetController("isBuy");
    m_TabCtrl = m_Page->GetController("TabSelect");
    m_BtnFree = At<uikit::Button>(m_Page, "freeGift");
    if (m_BtnFree != nullptr) m_CtrlFree = m_BtnFree->GetController("open");
    m_Diamond = At<uikit::TextField>(m_Page, "topPanel.diamond");
    m_Money = At<uikit::TextField>(m_Page, "topPanel.money");
    m_BtnPrice = At<uikit::Button>(m_Page, "buyBtn");
    m_ComReward = m_Page->ComponentByPath("rewardPanel.rewardCom");
    m_GListReward = At<uikit::ListView>(m_Page, "rewardPanel.rewardCom.rewardList");
    m_Progress = At<uikit::Image>(m_Page, "rewardPanel.rewardCom.progressCom.progress");
    m_GListPoint = At<uikit::ListView>(m_Page, "rewardPanel.rewardCom.pointList");
    m_BreakBtn = At<uikit::Button>(m_Page, "BreakBtn");
    m_UpgradeStarBtn = At<uikit::Button>(m_Page, "UpgradeStarBtn");
    m_SkillBreakBtn = At<uikit::Button>(m_Page, "SkillBreakBtn");

    if (auto* close = At<uikit::Button>(m_Page, "back.closeBtn")) {
        close->SetTitle(LocalizedText("text_role_1_btn_return"));
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            m_Form.Close();
        });
    }
    // One row per tab, so that the three buttons share a single wiring loop. A null button is
    // skipped and does not stop the others from being wired.
    struct TabSpec {
        uikit::Button* button;
        const char* titleKey;
        int type;
    };
    for (const TabSpec& tab : {TabSpec{m_UpgradeStarBtn, "text_Warorder_1", StarPass},
                               TabSpec{m_BreakBtn, "text_Warorder_3", BreakPass},
                               TabSpec{m_SkillBreakBtn, "text_Warorder_4", SkillPass}}) {
        if (tab.button == nullptr) continue;
        tab.button->SetTitle(LocalizedText(tab.titleKey));
        // The click handler outlives the loop and its temporary specs, so it captures plain copies
        // of the button and type instead of a reference to tab.
        uikit::Button* button = tab.button;
        const int type = tab.type;
        button->SetClick([this, button, type] {
            PlayFormSound(SoundTab);
            if (button->TransitionCount() > 0) button->TransitionAt(0)->Play();
            // Selecting goes through the form, whose Refresh comes back to this panel and moves
            // the tab controller to the matching page.
            m_Form.SelectType(type);
        });
    }
    if (m_BtnPrice != nullptr) {
        // This click only opens the pop-up; the purchase request is sent by the pop-up's own buy
        // callback.
        m_BtnPrice->SetClick([this] {
            PlayFormSound(SoundBuyOpen);
            m_Form.OpenPopup();
        });
        passui::AddBuySheen(m_BtnPrice);
    }
    if (m_BtnFree != nullptr) {
        SetShown(m_BtnFree, "redTag.effect", true);
        if (auto* graph = At<uikit::GGraph>(m_BtnFree, "effect"))
            if (UIEffectComponent* effects = GameEntry::UIEffect())
                effects->ShowUIEffect(m_EffectId, *graph, nullptr);
        m_BtnFree->SetIcon(CommonUtilityUI::GetLocalizationImgUrl("freegift"));
        // The type is read when the button is clicked, not when the handler is made, so the gift
        // asked for belongs to the pass last given to Open or Refresh.
        m_BtnFree->SetClick([this] {
            PlayFormSound(SoundFreeGift);
            BattlePassManager::Instance().CollectFreeGift(m_battlePassType);
        });
    }
    SetText(m_Page, "battleBtn", LocalizedText("text_Warorder_challenge"));
    SetText(m_Page, "rewardTitle.normal", LocalizedText("text_Warorder_ordinary"));
    SetText(m_Page, "rewardTitle.vip", LocalizedText("text_Warorder_advanced"));
    SetText(m_Page, "discount.title", LocalizedText("text_Warorder_publicity1"));
    SetText(m_Page, "discount.title2", LocalizedText("text_Warorder_publicity2"));
    SetText(m_Page, "Value.Num", "2000%");
    SetText(m_Page, "Value.Dis", LocalizedText("text_shop_1_value"));
    // Both renderers read m_VOData and draw nothing until Refresh has stored the first data.
    if (m_GListReward != nullptr)
        m_GListReward->SetItemRenderer([this](int i, uikit::GObject* item) { RenderLevel(i, item); });
    if (m_GListPoint != nullptr)
        m_GListPoint->SetItemRenderer([this](int i, uikit::GObject* item) { RenderPoint(i, item); });
}

// Works on the flags alone, so it can be called without a page. The pair is ordered left to right:
// breakthrough before star-up, star-up before skill, breakthrough before skill. With star-up and
// skill unlocked, for example, star gets 267 and skill 482, while breakThrough keeps 235 for a tab
// that Open has hidden.
BattlePassMainPanel::TabPlaces BattlePassMainPanel::PlaceTabs(bool star, bool breakThrough, bool skill) {
    TabPlaces places{390.f, 235.f, 545.f};
    // Counts the flags by adding them as 0 or 1; with none, one or three set, the fixed places are
    // returned.
    if (static_cast<int>(star) + static_cast<int>(breakThrough) + static_cast<int>(skill) != 2) return places;
    constexpr float Left = 267.f;
    constexpr float Right = 482.f;
    if (breakThrough && star) {
        places.breakThrough = Left;
        places.star = Right;
    } else if (star && skill) {
        places.star = Left;
        places.skill = Right;
    } else {
        places.breakThrough = Left;
        places.skill = Right;
    }
    return places;
}

// Takes the highest index whose state is above Locked, even if a level below it is still locked.
// With five levels and the third unlocked, last is 2 and the fill is 2 / 4 = 0.5. With none
// unlocked, last stays -1 and the negative quotient is raised to 0.
float BattlePassMainPanel::ProgressFill(const std::vector<VOBattlePassRewardInfo>& levels) {
    int last = -1;
    // The comparison relies on Locked being the lowest state value; RenderPoint depends on the
    // same order.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Statu > BattlePassManager::Locked) last = static_cast<int>(i);
    const int n = static_cast<int>(levels.size());
    // One level leaves nothing to divide by: it fills once unlocked.
    if (n <= 1) return last >= 0 ? 1.f : 0.f;
    return std::max(0.f, static_cast<float>(last) / static_cast<float>(n - 1));
}

// Turns a level's state into the pages that RenderLevel applies. FreeTaken without the purchase,
// for example, gives collect page 1, the second receive text, page 2 for the normal cells and page
// 0 for the vip cells; with the purchase the vip page becomes 1. The purchase changes nothing for
// a locked or fully taken level.
BattlePassMainPanel::RowLook BattlePassMainPanel::LookOf(int status, bool buyVip) {
    // FreeTaken counts as collectable even without the purchase, because its click still does
    // something: OnCollect answers it with the pop-up.
    const int collect =
        status == BattlePassManager::Unlocked || status == BattlePassManager::FreeTaken ? 1 : 0;
    switch (status) {
    case BattlePassManager::AllTaken:
        return {collect, "text_Warorder_received", 2, 2};
    case BattlePassManager::Unlocked:
        return {collect, "text_Warorder_receive1", 1, buyVip ? 1 : 0};
    case BattlePassManager::FreeTaken:
        return {collect, "text_Warorder_receive2", 2, buyVip ? 1 : 0};
    // Locked ends here, and so does any state value without a case of its own, so an unknown state
    // looks locked.
    default:
        return {collect, "text_Warorder_receive1", 0, 0};
    }
}

uikit::Button* BattlePassMainPanel::Tab(int type) const {
    switch (type) {
    case StarPass:
        return m_UpgradeStarBtn;
    case BreakPass:
        return m_BreakBtn;
    case SkillPass:
        return m_SkillBreakBtn;
    default:
        return nullptr;
    }
}

// Prepares what depends on the unlocks and not on the pass data: which tabs show and where they
// stand. The form calls Refresh right after it, which fills in the content and sets the tab page
// from the form's own type.
void BattlePassMainPanel::Open(int type) {
    m_battlePassType = type;
    for (uikit::Transition* t : m_OpenAni)
        t->Play();
    // The unlocks are read once, so that visibility, tab choice and placement below agree with
    // each other.
    const bool star = PassUnlocked(StarPass);
    const bool breakThrough = PassUnlocked(BreakPass);
    const bool skill = PassUnlocked(SkillPass);
    if (m_UpgradeStarBtn != nullptr) m_UpgradeStarBtn->SetVisible(star);
    if (m_BreakBtn != nullptr) m_BreakBtn->SetVisible(breakThrough);
    if (m_SkillBreakBtn != nullptr) m_SkillBreakBtn->SetVisible(skill);
    if (m_TabCtrl != nullptr) {
        if (breakThrough) {
            m_battlePassType = BreakPass;
            m_TabCtrl->SetSelectedIndex(1);
        } else {
            m_TabCtrl->SetSelectedIndex(type == SkillPass ? 2 : type == BreakPass ? 1 : 0);
        }
    }
    const TabPlaces places = PlaceTabs(star, breakThrough, skill);
    // Only x changes; each tab keeps the y of its layout.
    if (m_UpgradeStarBtn != nullptr) m_UpgradeStarBtn->SetXY(places.star, m_UpgradeStarBtn->Y());
    if (m_BreakBtn != nullptr) m_BreakBtn->SetXY(places.breakThrough, m_BreakBtn->Y());
    if (m_SkillBreakBtn != nullptr) m_SkillBreakBtn->SetXY(places.skill, m_SkillBreakBtn->Y());
}

void BattlePassMainPanel::Refresh(const VOBattlePassInfo& data, int type) {
    // The data is copied in before the item counts are set below, because the row renderers and
    // OnCollect read this copy and not the parameter. Setting the counts first would draw rows
    // from the previous pass.
    m_VOData = data;
    m_battlePassType = type;
    // Controller pages run star-up 0, breakthrough 1, skill 2, which differs from the type numbers
    // 1, 3 and 4; a type without a page falls to 0.
    if (m_TabCtrl != nullptr) m_TabCtrl->SetSelectedIndex(type == SkillPass ? 2 : type == BreakPass ? 1 : 0);
    for (uikit::Loader* icon : m_Icon)
        if (icon != nullptr) icon->SetUrl(IconUrl(type));
    // Page 0 means the gift can be taken and page 1 that it cannot.
    if (m_CtrlFree != nullptr)
        m_CtrlFree->SetSelectedIndex(BattlePassManager::Instance().HasFreeGift(type) ? 0 : 1);
    const ItemManager& items = ItemManager::Instance();
    if (m_Diamond != nullptr) m_Diamond->SetText(std::to_string(items.GetItemNum(ItemIdEnum::Diamond)));
    if (m_Money != nullptr) m_Money->SetText(UIExtension::GetString(items.GetItemNum(ItemIdEnum::Bill)));
    if (m_BtnPrice != nullptr) m_BtnPrice->SetTitle(data.Price);
    if (m_CtrlBuy != nullptr) m_CtrlBuy->SetSelectedIndex(data.BuyVip ? 1 : 0);
    if (TitleIcon != nullptr)
        TitleIcon->SetUrl(CommonUtilityUI::GetLocalizationImgUrl(fw::Text::Format("Warorder_{0}", type)));
    const int n = static_cast<int>(data.Reward.size());
    // The ladder's container is sized by hand to fit all rows: ten levels take 10 * (106 + 5) - 5
    // = 1105, with no gap after the last row.
    if (m_ComReward != nullptr) m_ComReward->SetSize(m_ComReward->Width(), LadderHeight(n));
    if (m_Progress != nullptr) m_Progress->SetFillAmount(ProgressFill(data.Reward));
    // Rows and points get the same count, because RenderLevel and RenderPoint index the same
    // reward list.
    if (m_GListReward != nullptr) m_GListReward->SetItemCount(n);
    if (m_GListPoint != nullptr) m_GListPoint->SetItemCount(n);
}

// Finds a row by the name RenderLevel gave it, not by position, so the argument is a level's Id
// and not its index. Null means that no row carries that name at the moment, and callers must
// allow for it.
uikit::GComponent* BattlePassMainPanel::RowOf(int levelId) const {
    if (m_GListReward == nullptr) return nullptr;
    uikit::GObject* row = m_GListReward->Child(fw::Text::Format("level_{0}", levelId));
    return row != nullptr ? row->AsCom() : nullptr;
}

void BattlePassMainPanel::RenderLevel(int index, uikit::GObject* item) {
    uikit::GComponent* row = item != nullptr ? item->AsCom() : nullptr;
    // An index outside the stored rewards is ignored, which also covers a call made before any
    // data has arrived.
    if (row == nullptr || !m_VOData || index < 0 || static_cast<size_t>(index) >= m_VOData->Reward.size())
        return;
    const VOBattlePassRewardInfo& level = m_VOData->Reward[static_cast<size_t>(index)];
    // RowOf depends on this exact name pattern; renaming on each render also corrects a row that
    // showed another level before.
    row->SetName(fw::Text::Format("level_{0}", level.Id));
    const RowLook look = LookOf(level.Statu, m_VOData->BuyVip);
    auto* collect = At<uikit::Button>(row, "collectBtn");
    if (collect != nullptr) {
        if (uikit::Controller* c = collect->ControllerAt(0)) c->SetSelectedIndex(look.collectPage);
        collect->SetTitle(LocalizedText(look.titleKey));
        // The index is captured instead of the level, so a later click looks up the state stored
        // at that time, not the one drawn here.
        collect->SetClick([this, index] { OnCollect(index); });
    }
    // Pairs a list's child name with its rewards and cell page, so that both lines are filled by
    // the same code.
    struct Line {
        const char* list;
        const std::vector<VOUIItemInfo>& rewards;
        int page;
    };
    for (const Line& line :
         {Line{"normal", level.NormalReward, look.normalPage}, Line{"vip", level.VipReward, look.vipPage}}) {
        auto* list = At<uikit::ListView>(row, line.list);
        if (list == nullptr) continue;
        // The pointer leads to the vector inside m_VOData and not to the temporary Line, so the
        // renderer may use it after this loop ends. It holds only while m_VOData keeps its present
        // contents, so replacing the data calls for setting the rows up again, as Refresh does.
        const std::vector<VOUIItemInfo>* rewards = &line.rewards;
        const int page = line.page;
        list->SetItemRenderer([rewards, page](int i, uikit::GObject* cell) {
            uikit::GComponent* com = cell != nullptr ? cell->AsCom() : nullptr;
            if (com == nullptr || i < 0 || static_cast<size_t>(i) >= rewards->size()) return;
            SetPage(com, "status", page);
            passui::FillRewardCell(com, &(*rewards)[static_cast<size_t>(i)]);
        });
        // Set after the renderer, so that cells created for this count are drawn by the new
        // renderer and not by one left from an earlier level.
        list->SetItemCount(static_cast<int>(line.rewards.size()));
    }
}

void BattlePassMainPanel::RenderPoint(int index, uikit::GObject* item) {
    uikit::GComponent* point = item != nullptr ? item->AsCom() : nullptr;
    if (point == nullptr || !m_VOData || index < 0 || static_cast<size_t>(index) >= m_VOData->Reward.size())
        return;
    const VOBattlePassRewardInfo& level = m_VOData->Reward[static_cast<size_t>(index)];
    // A point has just two looks, so every state above Locked shares page 1, whether or not its
    // rewards were taken.
    SetPage(point, "status", level.Statu > BattlePassManager::Locked ? 1 : 0);
    SetText(point, "stage", LocalizedText("text_Warorder_unlock") + level.Stage);
}

// Decides what a click on a level's button does. A locked level gives a hint, a level with only
// its vip line left opens the pop-up if the pass is not bought, and everything else goes to the
// manager. The row is not changed here; that waits for OnCollectEvent.
void BattlePassMainPanel::OnCollect(int index) {
    if (!m_VOData || index < 0 || static_cast<size_t>(index) >= m_VOData->Reward.size()) return;
    PlayFormSound(SoundCollect);
    // Taken by value, so the level handed to the manager stays intact even if the call leads to a
    // Refresh that replaces m_VOData.
    const VOBattlePassRewardInfo level = m_VOData->Reward[static_cast<size_t>(index)];
    if (level.Statu == BattlePassManager::Locked) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_Warorder_hint"));
    } else if (level.Statu == BattlePassManager::FreeTaken && !m_VOData->BuyVip) {
        m_Form.OpenPopup();
    } else {
        BattlePassManager::Instance().CollectReward(level);
    }
}

// ---- Pop-up ----

BattlePassPopupPanel::BattlePassPopupPanel(BattlePassForm& form, uikit::GComponent* popup)
    : PassPopupPanel(
          popup, true, [&form] { form.ClosePopup(); },
          [&form] { BattlePassManager::Instance().BuyBattlePass(form.ShownType()); }) {
    if (m_Root == nullptr) return;
    for (int i = 0; i < 2; ++i)
        m_Icon.push_back(At<uikit::Loader>(m_Root, fw::Text::Format("icon_{0}", i)));
    SetText(m_Root, "null", LocalizedText("text_Warorder_without"));
    SetText(m_Root, "totalRewardTitle.title", LocalizedText("text_Warorder_all"));
    SetText(m_Root, "currentRewardTitle.title", LocalizedText("text_Warorder_current"));
    SetText(m_Root, "tips", LocalizedText("text_Warorder_hint1"));
    SetText(m_Root, "Value.Num", "2000%");
    SetText(m_Root, "Value.Dis", LocalizedText("text_shop_1_value"));
}

// The base class fills in the shared parts; this override adds only the pass's icons, which the
// base does not know about.
void BattlePassPopupPanel::Refresh(const VOBattlePassInfo& data, int type) {
    PassPopupPanel::Refresh(data, type);
    for (uikit::Loader* icon : m_Icon)
        if (icon != nullptr) icon->SetUrl(IconUrl(type));
}

// ---- Form ----

BattlePassForm::BattlePassForm()
    : m_Subscriptions(
          {{DBBattlePassRefreshEvent::EventId(), fw::EventHandler::Of(this, &BattlePassForm::OnRefreshEvent)},
           {DBBattlePassBuyEvent::EventId(), fw::EventHandler::Of(this, &BattlePassForm::OnBuyEvent)},
           {DBBattlePassCollectRewardEvent::EventId(),
            fw::EventHandler::Of(this, &BattlePassForm::OnCollectEvent)}}) {}

// The handlers hold a pointer to their own form, so a copy must build its own subscriptions;
// copied ones would call into the other form. Panels, widget pointers, material and timers are not
// copied either and start from their defaults, so the copy needs its own OnInit.
BattlePassForm::BattlePassForm(const BattlePassForm& other)
    : FGuiForm(other),
      m_Subscriptions(
          {{DBBattlePassRefreshEvent::EventId(), fw::EventHandler::Of(this, &BattlePassForm::OnRefreshEvent)},
           {DBBattlePassBuyEvent::EventId(), fw::EventHandler::Of(this, &BattlePassForm::OnBuyEvent)},
           {DBBattlePassCollectRewardEvent::EventId(),
            fw::EventHandler::Of(this, &BattlePassForm::OnCollectEvent)}}) {}

// The subscribed handlers point at this object, so they have to go before it does, even if OnClose
// never ran.
BattlePassForm::~BattlePassForm() {
    m_Subscriptions.UnsubscribeAll();
}

// Every way of failing leaves m_Material empty, and OnBuyEvent then skips the dissolve but still
// leads to the reward form.
void BattlePassForm::LoadMaterial() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return;
    try {
        // The loaded material is read-only and may be shared, so the form takes its own copy;
        // changing _Gray and the cutoff then affects this lock alone.
        if (std::shared_ptr<const engine::Material> read = engine->Assets().LoadMaterial(MaterialAsset))
            m_Material = std::make_shared<engine::Material>(*read);
    } catch (const std::exception& e) {
        fw::Log::Error("BattlePassForm: 材质{0}无法读取：{1}", MaterialAsset, e.what());
    }
}

void BattlePassForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_OpenPopup = UI->ControllerAt(0);
    uikit::GComponent* page = UI->ComponentByPath("page");
    if (page != nullptr) {
        m_UnlockAni = page->GetTransition("UnlockAni");
        // The main panel holds icon_3 as well, as the last of its loaders: its Refresh sets the
        // picture, while this form decides when the lock can be seen.
        m_Icon = At<uikit::Loader>(page, "icon_3");
        m_AniMask = At<uikit::Button>(page, "aniMask");
        m_UnlockEff = At<uikit::GGraph>(page, "unlockEffect");
    }
    LoadMaterial();
    // Both panels are built even when their component is null; they then hold no widgets, and the
    // form can call them in the same way.
    m_MainPanel = std::make_unique<BattlePassMainPanel>(*this, page);
    m_Popup = std::make_unique<BattlePassPopupPanel>(*this, UI->ComponentByPath("popup"));
}

void BattlePassForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload stops before anything with an effect outside the form: no subscriptions, red dots,
    // animation or guide event.
    if (IsPreLoadUI) return;
    // The pointer form of any_cast returns null, instead of throwing, when the data is empty or
    // holds something other than an int.
    const int* boxed = std::any_cast<int>(&userData);
    m_BattlePassType = boxed != nullptr ? *boxed : BreakPass;
    // Zero or a negative number asks for the first unlocked pass, tried as star-up, breakthrough,
    // skill. With star-up locked and the other two unlocked, the result is 3. With nothing
    // unlocked it stays at breakthrough.
    if (m_BattlePassType <= 0) {
        m_BattlePassType = BreakPass;
        for (int type : {StarPass, BreakPass, SkillPass})
            if (PassUnlocked(type)) {
                m_BattlePassType = type;
                break;
            }
    }
    m_Subscriptions.SubscribeAll();
    // The form can be opened again after closing in the middle of an unlock, so timers, lock, mask
    // and pop-up page are put back to rest before anything is drawn.
    m_RefreshIn = -1.f;
    m_RewardIn = -1.f;
    if (m_Icon != nullptr) m_Icon->SetVisible(false);
    if (m_AniMask != nullptr) m_AniMask->SetVisible(false);
    if (m_OpenPopup != nullptr) m_OpenPopup->SetSelectedIndex(0);
    if (m_MainPanel != nullptr)
        for (const auto& [type, tag] : TabRedTags)
            if (uikit::Button* tab = m_MainPanel->Tab(type))
                RedTagBinding::Subscribe(tag, tab->FindByPath("redTag.effect"));
    // Open comes before Refresh, because Refresh has the last word on the selected tab.
    if (m_MainPanel != nullptr) m_MainPanel->Open(m_BattlePassType);
    Refresh();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10140, "1", "Int_战令界面");
}

void BattlePassForm::OnClose(bool isShutdown, const std::any& userData) {
    m_BattlePassType = 0;
    m_Subscriptions.UnsubscribeAll();
    for (const auto& [type, tag] : TabRedTags)
        RedTagBinding::UnSubscribe(tag);
    // The tween's completion callback uses this form and would start the reward timer after
    // closing, so it is stopped here.
    if (m_Material) tween::KillTweensOf(*m_Material);
    m_RefreshIn = -1.f;
    m_RewardIn = -1.f;
    FGuiForm::OnClose(isShutdown, userData);
}

void BattlePassForm::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    // Each timer fires once: the subtraction that takes it below zero also marks it idle. With 0.1
    // seconds and frames of 0.04 it goes to 0.06, 0.02 and then -0.02, firing on the third frame.
    // Real time is used, so a slowed or paused game does not hold it up.
    if (m_RefreshIn >= 0.f && (m_RefreshIn -= realElapse) < 0.f) Refresh();
    if (m_RewardIn >= 0.f && (m_RewardIn -= realElapse) < 0.f) OnUnlockShown();
}

// Pulls fresh data on every call and gives both panels the same copy, so page and pop-up cannot
// disagree. If the manager has nothing for the type, the screen stays as it was.
void BattlePassForm::Refresh() {
    const std::optional<VOBattlePassInfo> data =
        BattlePassManager::Instance().GetVOBattlePassInfo(m_BattlePassType);
    if (!data) return;
    if (m_MainPanel != nullptr) m_MainPanel->Refresh(*data, m_BattlePassType);
    if (m_Popup != nullptr) m_Popup->Refresh(*data, m_BattlePassType);
}

void BattlePassForm::SelectType(int type) {
    // A click on the tab already shown causes no redraw.
    if (type == m_BattlePassType) return;
    m_BattlePassType = type;
    Refresh();
}

void BattlePassForm::OpenPopup() {
    if (m_OpenPopup != nullptr) m_OpenPopup->SetSelectedIndex(1);
    if (m_Popup != nullptr) m_Popup->PlayOpen();
}

void BattlePassForm::ClosePopup() {
    if (m_OpenPopup != nullptr) m_OpenPopup->SetSelectedIndex(0);
}

// Gives 1 while the pop-up is open, 0 while it is closed and -1 when the layout has no such
// controller.
int BattlePassForm::PopupPage() const {
    return m_OpenPopup != nullptr ? m_OpenPopup->SelectedIndex() : -1;
}

void BattlePassForm::OnRefreshEvent(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBBattlePassRefreshEvent&>(e).ResponseResult == DBResponseResultEnum::SUCCESS)
        Refresh();
}

// Starts the unlock sequence. With a material, the lock dissolves after 0.3 seconds for 1 second,
// then the unlock animation plays if there is one, then 0.2 seconds pass before the reward form;
// without that animation this takes about 1.5 seconds. A failed purchase leaves the pop-up open.
void BattlePassForm::OnBuyEvent(void*, const fw::GameEventArgs& e) {
    if (static_cast<const DBBattlePassBuyEvent&>(e).ResponseResult != DBResponseResultEnum::SUCCESS) return;
    ClosePopup();
    if (m_Icon != nullptr) m_Icon->SetVisible(true);
    // The mask stays up through the whole sequence, until OnUnlockShown hides it, so both branches
    // below must end by setting m_RewardIn.
    if (m_AniMask != nullptr) m_AniMask->SetVisible(true);
    if (m_Material) {
        m_Material->SetFloat("_Gray", 1.f);
        // The cutoff runs from 1 down to 0 on the unscaled clock, in step with the real time that
        // OnUpdate counts.
        tween::MaterialFloatTo(*m_Material, CutoffProperty, 1.f, 0.f, UnlockSeconds)
            .Delay(UnlockDelay)
            .Ease(engine::Ease::Linear)
            .Clock(tween::Clock::Unscaled)
            .OnComplete([this] {
                if (m_Icon != nullptr) m_Icon->SetVisible(false);
                if (m_UnlockAni != nullptr)
                    m_UnlockAni->Play([this] { m_RewardIn = UnlockRewardDelay; });
                else
                    m_RewardIn = UnlockRewardDelay;
            });
    } else {
        if (m_Icon != nullptr) m_Icon->SetVisible(false);
        m_RewardIn = UnlockRewardDelay;
    }
    if (m_UnlockEff != nullptr)
        if (UIEffectComponent* effects = GameEntry::UIEffect())
            effects->ShowUIEffect(m_UnlockEffId, *m_UnlockEff, nullptr);
    // The bought state is drawn at once, beneath the running dissolve; only the reward form waits
    // for the animation.
    Refresh();
}

void BattlePassForm::OnUnlockShown() {
    if (m_AniMask != nullptr) m_AniMask->SetVisible(false);
    passui::ShowVipExpReward(m_BattlePassType);
}

// Collects the items to fly from the row as it is drawn now and leaves the redraw to the timer,
// because a Refresh at this point would change the cells whose items and positions are being read.
void BattlePassForm::OnCollectEvent(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBBattlePassCollectRewardEvent&>(e);
    if (args.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    std::vector<VOPropCollectAnimInfo> fly;
    if (m_MainPanel != nullptr)
        if (uikit::GComponent* row = m_MainPanel->RowOf(args.BattleId)) {
            // Only the lines the event reports as taken are read: with Normal true and Vip false,
            // the vip cells stay where they are.
            for (const auto& [list, wanted] :
                 {std::pair{"normal", args.Normal}, std::pair{"vip", args.Vip}}) {
                auto* cells = wanted ? At<uikit::ListView>(row, list) : nullptr;
                if (cells == nullptr) continue;
                for (int i = 0; i < cells->ItemCount(); ++i) {
                    uikit::GObject* cell = cells->ChildAt(i);
                    uikit::GComponent* com = cell != nullptr ? cell->AsCom() : nullptr;
                    if (com == nullptr || !cell->Visible()) continue;
                    PropItem* prop = PropItem::On(com->Child("item"));
                    if (prop == nullptr) continue;
                    // Each flight starts at the cell's own origin, converted to global coordinates
                    // so that it no longer depends on the list.
                    fly.emplace_back(prop->Shown(), cell->ToGlobal({0.f, 0.f}));
                }
            }
        }
    if (!fly.empty()) FireGameEvent(this, PropCollectAnimEventArgs::Create(fly));
    // Set even when nothing flies, for instance when the row was not found, since the level's
    // state has changed anyway. A second collection within the delay starts the wait again, so the
    // two share one refresh.
    m_RefreshIn = CollectRefreshDelay;
}

} // namespace game
