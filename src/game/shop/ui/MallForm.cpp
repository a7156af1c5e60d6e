/*
 * Runs the shop form: currency counters on top, tab buttons at the bottom and one panel per tab
 * between them. The panels are members that MallForm initialises once and then forwards to:
 * OnPanelSwitch opens the chosen one, a repeating timer refreshes their times, and purchase and
 * refresh events reach them through OnGiftRefreshEvent. OnOpen takes the starting tab from
 * MallManager's ShowTarget. Event subscriptions, red dots and the timer are set up in OnOpen and
 * released in OnClose, so an addition to one needs its counterpart in the other.
 */
#include "game/shop/ui/MallForm.h"

#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBExchangeGiftRefreshEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/database/events/DBPermanentAdFreeGiftEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/shop/ui/MallOpenBoxGiftForm.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;

constexpr int MoneyItem = 1001;
constexpr int DiamondItem = 1002;
constexpr int GoldItem = 1008;
// Page of the trial-land button while its shop is locked. It shares a controller with Select,
// which uses page 0 for an unselected tab and 1 for the selected one, so it has to differ from
// both.
constexpr int PageLocked = 2;
constexpr int GuideId = 10070;
constexpr const char* TrialLandTitle = "ShopGift";
constexpr const char* TrialLandTitleColour = "#c44a75";

// The count is checked first, so a component without controllers yields null instead of an index
// out of range.
uikit::Controller* FirstController(uikit::GComponent* com) {
    return com != nullptr && com->ControllerCount() > 0 ? com->ControllerAt(0) : nullptr;
}

void Select(uikit::Button* button, int page) {
    if (uikit::Controller* c = FirstController(button)) c->SetSelectedIndex(page);
}

} // namespace

// Pairs each event id with its handler. The subscriptions object takes the list as a whole, so an
// event added here is covered by both SubscribeAll and UnsubscribeAll. The handlers cast their
// argument to the event class by this pairing alone, so id and handler must match.
GameEventSubscriptions::HandlerList MallForm::Handlers() {
    return {{DBCommodityBuyEvent::EventId(), fw::EventHandler::Of(this, &MallForm::OnBuyComplete)},
            {DBMallGiftRefreshEvent::EventId(), fw::EventHandler::Of(this, &MallForm::OnRefreshGift)},
            {DBExchangeGiftRefreshEvent::EventId(),
             fw::EventHandler::Of(this, &MallForm::OnExchangeGiftRefreshBtnEvent)},
            {AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &MallForm::OnAdsCheck)},
            {UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &MallForm::OnUINotifyEvent)},
            {DBPermanentAdFreeGiftEvent::EventId(), fw::EventHandler::Of(this, &MallForm::OnNothing)},
            {DBVipUpgradeEvent::EventId(), fw::EventHandler::Of(this, &MallForm::OnNothing)}};
}

MallForm::MallForm() : m_Subscriptions(Handlers()) {}

// The handlers are bound to this, so a copy builds its own list; sharing the other form's list
// would send the copy's events to that form.
MallForm::MallForm(const MallForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

// OnClose returns early on shutdown and leaves the subscriptions and timer in place. Both call
// back into this object, so they are released here at the latest.
MallForm::~MallForm() {
    m_Subscriptions.UnsubscribeAll();
    if (m_GameTimer) m_GameTimer->Destroy();
}

void MallForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    uikit::GComponent* top = At<uikit::GComponent>(UI, "top");
    m_TextDiamond = At<uikit::TextField>(top, "diamond");
    m_TextMoney = At<uikit::TextField>(top, "money");
    m_TextGold = At<uikit::TextField>(top, "gold");
    // The controller's page numbers are the Tab constants themselves: OnPanelSwitch writes the
    // target as the page, and ShownTab reads it back.
    m_PanelSwitch = FirstController(UI);
    uikit::GComponent* bottom = At<uikit::GComponent>(UI, "bottom");
    m_DiamondBtn = At<uikit::Button>(bottom, "btn3");
    m_TrialLandBtn = At<uikit::Button>(bottom, "btn4");
    m_VideoBtn = At<uikit::Button>(bottom, "btn2");
    m_BoxGiftBtn = At<uikit::Button>(bottom, "btn1");
    m_RoleShopBtn = At<uikit::Button>(bottom, "btn0");
    struct Tab {
        uikit::Button* button;
        const char* title;
        int target;
    };
    for (const Tab& tab : {Tab{m_RoleShopBtn, "text_shop_1_tab_enhancement", TabRoleShop},
                           Tab{m_BoxGiftBtn, "text_shop_1_tab_chest", TabBoxGift},
                           Tab{m_VideoBtn, "text_shop_1_tab_ads", TabVideo},
                           Tab{m_DiamondBtn, "text_shop_1_tab_gems", TabDiamond},
                           Tab{m_TrialLandBtn, "text_shop_1_tab_trialshop", TabTrialLand}}) {
        if (tab.button == nullptr) continue;
        tab.button->SetTitle(LocalizedText(tab.title));
        // The lambda captures this copy by value, because tab refers to an element of a temporary
        // list that is gone after the loop.
        const int target = tab.target;
        // The trial-land tab has its own handler because a click must first check whether that
        // shop is unlocked.
        if (target == TabTrialLand)
            tab.button->SetClick([this] { OnTrialLandClick(); });
        else
            tab.button->SetClick([this, target] { OnTabClick(target); });
    }
    m_TrialCtrl = FirstController(m_TrialLandBtn);
    // A missing transition is stored as null and skipped when OnOpen plays the array.
    m_OpenAnim[0] = UI->TransitionCount() > 0 ? UI->TransitionAt(0) : nullptr;
    m_OpenAnim[1] = top != nullptr && top->TransitionCount() > 0 ? top->TransitionAt(0) : nullptr;
    m_DiamondPanel.Init(At<uikit::GComponent>(UI, "diamondPanel"));
    m_VideoGiftPanel.Init(At<uikit::GComponent>(UI, "videoGiftPanel"));
    // This panel and the two below receive a callback into the form, so they can ask for
    // ToDiamondPanel without knowing MallForm.
    m_BoxGiftPanel.Init(At<uikit::GComponent>(UI, "boxGiftPanel"), [this] { ToDiamondPanel(); });
    m_RoleShopPanel.Init(At<uikit::GComponent>(UI, "rolePanel"), [this] { ToDiamondPanel(); });
    m_TrialLandShop.Init(At<uikit::GComponent>(UI, "trialLandShop"), [this] { ToDiamondPanel(); });
    m_TrialLandShop.SetTitle(TrialLandTitle, TrialLandTitleColour);
}

void MallForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(GuideId, "1", "Int_商店界面");
    // A preload only builds the form.
    if (IsPreLoadUI) return;
    m_Subscriptions.SubscribeAll();
    SubscribeRedTags();
    RefreshTop();
    if (m_TrialCtrl != nullptr)
        m_TrialCtrl->SetSelectedIndex(FunctionUnlockManager::Instance().IsTrialLandShopUnlock() ? 0
                                                                                                : PageLocked);
    // The hero shop and the trial-land shop are not offered: a request for them opens the chests.
    MallManager& mall = MallManager::Instance();
    if (mall.ShowTarget == TabRoleShop || mall.ShowTarget == TabTrialLand) mall.ShowTarget = TabBoxGift;
    if (m_RoleShopBtn != nullptr) m_RoleShopBtn->SetVisible(false);
    if (m_TrialLandBtn != nullptr) m_TrialLandBtn->SetVisible(false);
    OnPanelSwitch(mall.ShowTarget);
    // The request is used up by this open. Without the reset, the next open would return to the
    // same tab even if nobody asked for it.
    mall.ShowTarget = 0;
    for (uikit::Transition* t : m_OpenAnim)
        if (t != nullptr) t->Play();
    // A timer that still exists is only restarted, since its actions are already attached; adding
    // them again would run RefreshTime twice per interval.
    if (m_GameTimer) {
        m_GameTimer->Restart();
    } else if (GameTimerComponent* timers = GameEntry::GameTimer()) {
        m_GameTimer = timers->CreateTimer();
        m_GameTimer->IntervalTime = 1;
        m_GameTimer->Times = -1;
        // RefreshTime runs on start as well as on each interval, so the panels show their times at
        // once and not only after the first interval.
        m_GameTimer->OnStartAction += [this](GameTimer&, const std::any&) { RefreshTime(); };
        m_GameTimer->OnIntervalAction += [this](GameTimer&, const std::any&) { RefreshTime(); };
        m_GameTimer->Start();
    }
}

void MallForm::OnClose(bool isShutdown, const std::any& userData) {
    FGuiForm::OnClose(isShutdown, userData);
    // A preload returned from OnOpen before subscribing, so it has nothing to undo. On shutdown,
    // the subscriptions and the timer are left to the destructor.
    if (IsPreLoadUI || isShutdown) return;
    m_Subscriptions.UnsubscribeAll();
    UnSubscribeRedTags();
    if (m_GameTimer) {
        m_GameTimer->Destroy();
        // Clearing the pointer makes the next OnOpen create a new timer; otherwise it would take
        // the restart branch with a destroyed one.
        m_GameTimer.reset();
    }
    // These are closed whichever tab is showing, because OnPanelSwitch opens the new panel without
    // closing the one it leaves.
    m_VideoGiftPanel.Close();
    m_BoxGiftPanel.Close();
    m_TrialLandShop.Close();
}

// Binds the dots of two tab buttons by tag and lets the chest and video panels bind their own.
// UnSubscribeRedTags must release the same four. A missing button gives a null dot, which is
// passed on as it is.
void MallForm::SubscribeRedTags() {
    auto dot = [](uikit::Button* button) {
        return button != nullptr ? button->FindByPath("redTag.effect") : nullptr;
    };
    RedTagBinding::Subscribe(VideoTabRedTag, dot(m_VideoBtn));
    RedTagBinding::Subscribe(BoxTabRedTag, dot(m_BoxGiftBtn));
    m_BoxGiftPanel.SubscribeRedTag();
    m_VideoGiftPanel.SubscribeRedTag();
}

void MallForm::UnSubscribeRedTags() {
    RedTagBinding::UnSubscribe(VideoTabRedTag);
    RedTagBinding::UnSubscribe(BoxTabRedTag);
    m_BoxGiftPanel.UnSubscribeRedTag();
    m_VideoGiftPanel.UnSubscribeRedTag();
}

// Reads the three balances afresh from ItemManager. Money goes through UIExtension::GetString,
// while diamonds and gold are written as plain digits.
void MallForm::RefreshTop() {
    ItemManager& items = ItemManager::Instance();
    if (m_TextMoney != nullptr) m_TextMoney->SetText(UIExtension::GetString(items.GetItemNum(MoneyItem)));
    if (m_TextDiamond != nullptr) m_TextDiamond->SetText(std::to_string(items.GetItemNum(DiamondItem)));
    if (m_TextGold != nullptr) m_TextGold->SetText(std::to_string(items.GetItemNum(GoldItem)));
}

// Any value outside the four cases counts as the trial-land tab. OnPanelSwitch has the same
// default, so the highlighted button and the opened panel agree.
uikit::Button* MallForm::ButtonOf(int tab) const {
    switch (tab) {
    case TabRoleShop:
        return m_RoleShopBtn;
    case TabBoxGift:
        return m_BoxGiftBtn;
    case TabVideo:
        return m_VideoBtn;
    case TabDiamond:
        return m_DiamondBtn;
    default:
        return m_TrialLandBtn;
    }
}

// Without a controller the result is -1, which OnTabClick treats as a different tab, so the click
// still opens the panel.
int MallForm::ShownTab() const {
    return m_PanelSwitch != nullptr ? m_PanelSwitch->SelectedIndex() : -1;
}

void MallForm::OnPanelSwitch(int target) {
    if (m_PanelSwitch != nullptr) m_PanelSwitch->SetSelectedIndex(target);
    // The old button is released before m_SelectBtn is overwritten below. Going from chests to
    // video sets m_BoxGiftBtn to page 0, opens the video panel, then sets m_VideoBtn to page 1. If
    // the same tab is chosen again, its button goes to 0 and back to 1.
    Select(m_SelectBtn, 0);
    switch (target) {
    case TabRoleShop:
        m_RoleShopPanel.Open();
        break;
    case TabBoxGift:
        m_BoxGiftPanel.Open();
        break;
    case TabVideo:
        m_VideoGiftPanel.Open();
        break;
    case TabDiamond:
        m_DiamondPanel.Open();
        break;
    default:
        m_TrialLandShop.Open();
        break;
    }
    m_SelectBtn = ButtonOf(target);
    Select(m_SelectBtn, 1);
}

void MallForm::OnTabClick(int target) {
    // A click on the tab already shown does nothing at all, not even the sound.
    if (ShownTab() == target) return;
    OnPanelSwitch(target);
    PlayFormSound(SoundTab);
}

// The unlock state is asked for on each click, not read from the button's page, which OnOpen set.
// A locked shop shows the unlock hint and leaves the current tab alone; the sound plays either
// way.
void MallForm::OnTrialLandClick() {
    if (FunctionUnlockManager::Instance().IsTrialLandShopUnlock()) {
        if (ShownTab() != TabTrialLand) OnPanelSwitch(TabTrialLand);
    } else {
        CommonUtilityUI::FlyUI_UnLock_Text(DataTableUtility::GetDRGameBasic().TrialLandShopUnLock());
    }
    PlayFormSound(SoundTab);
}

// Updates the panels whether or not they are shown, so switching tabs does not reveal an old time.
// The diamond panel takes no part in the timer.
void MallForm::RefreshTime() {
    m_VideoGiftPanel.RefresTime();
    m_BoxGiftPanel.RefreshTime();
    m_TrialLandShop.RefreshTime();
    m_RoleShopPanel.RefreshTime();
}

// Redraws the balances, then hands the gift type to all five panels without filtering it here.
void MallForm::OnGiftRefreshEvent(int giftType) {
    RefreshTop();
    m_DiamondPanel.OnGiftRefreshEvent(giftType);
    m_VideoGiftPanel.OnGiftRefreshEvent(giftType);
    m_BoxGiftPanel.RefreshGift(giftType);
    m_TrialLandShop.RefreshGift(giftType);
    m_RoleShopPanel.RefreshGift(giftType);
}

void MallForm::OnBuyComplete(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBCommodityBuyEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::SUCCESS) {
        // The cast gives null for an empty pointer or another commodity class, so the chest form
        // opens only when both the class and the Type say box gift.
        const auto chest = std::dynamic_pointer_cast<VOBoxGiftData>(args.CommodityInfo);
        if (args.CommodityInfo && args.CommodityInfo->Type == MallManager::BoxGiftType && chest) {
            // A chest shows its reward in the opening form, which takes the place of the general
            // reward popup; only other purchases reach ShowGetReward.
            VOMallOpenBoxGiftForm view;
            view.BoxIndex = chest->Index;
            view.Reward = args.GetRewardFormData;
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::MallOpenBoxGiftForm, std::any(view));
        } else if (args.GetRewardFormData) {
            CommonUtilityUI::ShowGetReward(args.GetRewardFormData);
        }
        // The refresh needs the commodity's type, so a success without commodity info may still
        // show a reward but leaves the balances and panels to other events.
        if (args.CommodityInfo) OnGiftRefreshEvent(args.CommodityInfo->Type);
        return;
    }
    // A failed purchase refreshes nothing and shows its message only if it has one.
    if (!args.Message.empty()) CommonUtilityUI::FlyUIText(args.Message);
}

void MallForm::OnRefreshGift(void*, const fw::GameEventArgs& e) {
    OnGiftRefreshEvent(static_cast<const DBMallGiftRefreshEvent&>(e).GiftType);
}

void MallForm::OnExchangeGiftRefreshBtnEvent(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBExchangeGiftRefreshEvent&>(e);
    // The role shop also needs the panel type to know which of its parts was refreshed; the
    // trial-land shop goes by the gift type alone.
    m_RoleShopPanel.OnRefreshBtnEvent(args.GiftType, args.PanelType);
    m_TrialLandShop.OnRefreshBtnEvent(args.GiftType);
    RefreshTop();
}

void MallForm::OnAdsCheck(void*, const fw::GameEventArgs& e) {
    m_VideoGiftPanel.CheckAds(static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded);
}

void MallForm::OnUINotifyEvent(void*, const fw::GameEventArgs& e) {
    // Other notify types are ignored, so unrelated UI notifications do not redraw the counters.
    if (static_cast<const UINotifyEventArgs&>(e).NotifyType == UINotifyType::PropRefresh) RefreshTop();
}

void MallForm::OnNothing(void*, const fw::GameEventArgs&) {}

} // namespace game
