/*
 * Runs three separate offer forms: the week and month cards, the level benefit package earned by
 * watching advertisements, and the magnet perk. In each, OnInit finds the children and wires the
 * clicks, OnOpen starts the visible part, and a refresh redraws the form from a manager singleton
 * that holds the state. Clicks ask the manager; the card and magnet forms then redraw when an
 * event arrives, while the benefit form redraws itself after the call. The benefit form also polls
 * about once a second for its countdown.
 */
#include "game/shop/ui/GiftForms.h"

#include <string>

#include "framework/text/Text.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/events/DBSuperCardGiftBagEvent.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetPage;
using formchildren::SetShown;
using formchildren::SetText;

constexpr int SoundClose = 140007;
constexpr int SoundCard = 140001;
constexpr int SoundMagnetBuy = 140002;
constexpr int SoundMagnetClose = 40012;

// Plays transition 0 alone; a component without one is passed over.
void PlayAll(uikit::GComponent* com) {
    if (com == nullptr) return;
    if (uikit::Transition* t = com->TransitionAt(0)) t->Play();
}

void ShowEffect(uikit::GGraph* holder, int effectId) {
    if (holder == nullptr) return;
    if (UIEffectComponent* effects = GameEntry::UIEffect()) effects->ShowUIEffect(effectId, *holder, nullptr);
}

} // namespace

// ---- Week and month cards ----

SuperCardGiftBagForm::SuperCardGiftBagForm()
    : m_Subscriptions({{DBSuperCardGiftBagEvent::EventId(),
                        fw::EventHandler::Of(this, &SuperCardGiftBagForm::OnCardEvent)}}) {}

// The base is copied, but the subscription is built anew with a handler bound to this; a copied
// handler would call the source form instead of the copy.
SuperCardGiftBagForm::SuperCardGiftBagForm(const SuperCardGiftBagForm& other)
    : UIFormBase(other), m_Subscriptions({{DBSuperCardGiftBagEvent::EventId(),
                                           fw::EventHandler::Of(this, &SuperCardGiftBagForm::OnCardEvent)}}) {
}

// Covers a form destroyed while still subscribed, since the handler refers to this.
SuperCardGiftBagForm::~SuperCardGiftBagForm() {
    m_Subscriptions.UnsubscribeAll();
}

void SuperCardGiftBagForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_CardItems = At<uikit::ListView>(UI, "CardList.CardList");
    m_FreeGiftBtn = At<uikit::Button>(UI, "FreeGiftBtn");
    if (m_FreeGiftBtn != nullptr) {
        m_CtrlFree = m_FreeGiftBtn->GetController("open");
        m_RedTag = m_FreeGiftBtn->FindByPath("redTag.effect");
        // The handler touches nothing on the form: the button and its red dot change at the next
        // Refresh, which a card event triggers.
        m_FreeGiftBtn->SetClick([] {
            PlayFormSound(SoundCard);
            SuperCardGiftBagManager::Instance().CollectFreeGift(false);
        });
    }
    if (auto* close = At<uikit::Button>(UI, "CloseBtn"))
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            Close();
        });
    if (m_CardItems != nullptr)
        m_CardItems->SetItemRenderer([this](int i, uikit::GObject* item) { RenderCard(i, item); });
    SetText(UI, "Title", LocalizedText("text_monthlycard_describe"));
}

void SuperCardGiftBagForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10070, "1", "Int_周卡月卡界面");
    PlayAll(UI);
    if (UI != nullptr) {
        PlayAll(UI->ComponentByPath("Bg"));
        PlayAll(UI->ComponentByPath("CardList"));
    }
    // Runs before Refresh, so that any change it makes to the cards is in the infos Refresh takes.
    SuperCardGiftBagManager::Instance().CheckIsCanGetReward();
    RedTagBinding::Subscribe(FreeGiftRedTag, m_RedTag);
    Refresh();
}

void SuperCardGiftBagForm::OnClose(bool isShutdown, const std::any& userData) {
    RedTagBinding::UnSubscribe(FreeGiftRedTag);
    UIFormBase::OnClose(isShutdown, userData);
}

void SuperCardGiftBagForm::SubscribeEvents() {
    m_Subscriptions.SubscribeAll();
}

void SuperCardGiftBagForm::UnsubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

// The free button's page 0 means a gift is due and page 1 that none is; the dot follows the same
// flag. m_voInfo is replaced before the item count is set, because RenderCard indexes into it.
void SuperCardGiftBagForm::Refresh() {
    const SuperCardGiftBagManager& cards = SuperCardGiftBagManager::Instance();
    const bool due = cards.HasFreeGift(false);
    if (m_CtrlFree != nullptr) m_CtrlFree->SetSelectedIndex(due ? 0 : 1);
    if (m_RedTag != nullptr) m_RedTag->SetVisible(due);
    m_voInfo = cards.GetVOInfo();
    if (m_CardItems != nullptr) m_CardItems->SetItemCount(static_cast<int>(m_voInfo.BaseInfo.size()));
}

// Finds a card by the name RenderCard gave it, card id 3 being card_3, and not by list position.
// Null when that card has not been rendered or there is no list.
uikit::GComponent* SuperCardGiftBagForm::CardItem(int cardId) const {
    if (m_CardItems == nullptr) return nullptr;
    uikit::GObject* item = m_CardItems->Child(fw::Text::Format("card_{0}", cardId));
    return item != nullptr ? item->AsCom() : nullptr;
}

void SuperCardGiftBagForm::RenderCard(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr || index < 0 || static_cast<size_t>(index) >= m_voInfo.BaseInfo.size()) return;
    const VOCardInfo& card = m_voInfo.BaseInfo[static_cast<size_t>(index)];
    com->SetName(fw::Text::Format("card_{0}", card.cardId()));
    SetText(com, "CardName", card.title);
    SetText(com, "SuperValue", card.superValue);
    SetText(com, "Time", LocalizedText("text_monthlycard_EndTime", card.validDays));
    SetText(com, "disItem1.title1", LocalizedText("text_monthlycard_Instantlyget"));
    SetText(com, "disItem1.title2", std::to_string(card.buyGetRewardNum));
    SetText(com, "disItem2.title1", LocalizedText("text_monthlycard_Dailygift"));
    SetText(com, "disItem2.title2", std::to_string(card.everyDayGetRewardNum));
    SetText(com, "disItem3.title1", LocalizedText("text_monthlycard_Total"));
    SetText(com, "disItem3.title2", std::to_string(card.totalRewardNum));
    // The type and state values are themselves the page indexes, so the numbering in VOCardInfo
    // has to match the authored pages.
    SetPage(com, "CardType", card.cardType());
    SetPage(com, "ButtonState", card.buttonState);
    if (auto* buy = At<uikit::Button>(com, "BuyBtn")) {
        SetText(buy, "Text", card.price);
        // The card is captured by value, since Refresh replaces m_voInfo and a reference into it
        // could dangle. The click therefore judges the state of the last rendering, which a card
        // event renews.
        buy->SetClick([this, card] { OnBuy(card); });
    }
    if (auto* reward = At<uikit::Button>(com, "RewardBtn")) {
        reward->SetTitle(LocalizedText(card.buttonState == VOCardInfo::Collected
                                           ? "text_monthlycard_Received"
                                           : "text_monthlycard_Receive"));
        reward->SetClick([this, card] { OnReward(card); });
    }
}

void SuperCardGiftBagForm::OnBuy(const VOCardInfo& card) {
    PlayFormSound(SoundCard);
    // The sound has already answered the tap in any state; the request goes out just for a card
    // not yet bought.
    if (card.buttonState != VOCardInfo::NotBought) return;
    SuperCardGiftBagManager::Instance().BuySuperCard(card);
}

void SuperCardGiftBagForm::OnReward(const VOCardInfo& card) {
    PlayFormSound(SoundCard);
    // A card that is unbought or already collected stops here, so the manager is asked for a
    // reward just while one is due.
    if (card.buttonState != VOCardInfo::RewardDue) return;
    SuperCardGiftBagManager::Instance().SuperCardReward(card);
}

// The event serves as a signal alone: its content and result are not read, and the form redraws
// from the manager.
void SuperCardGiftBagForm::OnCardEvent(void*, const fw::GameEventArgs&) {
    Refresh();
}

// ---- Level benefit package ----

LushBenefitPackageForm::LushBenefitPackageForm()
    : m_Subscriptions({{AdsLoadedRefreshEvent::EventId(),
                        fw::EventHandler::Of(this, &LushBenefitPackageForm::OnAdsLoaded)}}) {}

LushBenefitPackageForm::LushBenefitPackageForm(const LushBenefitPackageForm& other)
    : UIFormBase(other),
      m_Subscriptions({{AdsLoadedRefreshEvent::EventId(),
                        fw::EventHandler::Of(this, &LushBenefitPackageForm::OnAdsLoaded)}}) {}

LushBenefitPackageForm::~LushBenefitPackageForm() {
    m_Subscriptions.UnsubscribeAll();
}

void LushBenefitPackageForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_FreeGiftBtn = At<uikit::Button>(UI, "FreeGiftBtn");
    if (m_FreeGiftBtn != nullptr) {
        m_CtrlFree = m_FreeGiftBtn->GetController("open");
        m_RedTag = m_FreeGiftBtn->FindByPath("redTag.effect");
        m_FreeGiftBtn->SetClick([this] { OnFreeBtn(); });
    }
    ViewAdsBtn = At<uikit::Button>(UI, "VideoBtn");
    if (ViewAdsBtn != nullptr) {
        m_BtnTitle1 = At<uikit::TextField>(ViewAdsBtn, "title1");
        ViewAdsBtn->SetClick([this] { OnViewAdsBtn(); });
    }
    m_Progess = UI->FindByPath("progress");
    // The authored width is the full bar and has to be read here, before OnRefreshUi first shrinks
    // it; reading it later would scale an already scaled bar.
    if (m_Progess != nullptr) m_Width = m_Progess->Width();
    m_Tips2 = At<uikit::TextField>(UI, "tips2");
    m_RewardList = At<uikit::ListView>(UI, "reward");
    m_ViewAdsNum = At<uikit::TextField>(UI, "viewAdsNum");
    m_ShowAdLoading = UI->ControllerAt(0);
    if (auto* close = At<uikit::Button>(UI, "CloseBtn"))
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            Close();
        });
    if (auto* icon = At<uikit::Loader>(UI, "titleIcon"))
        icon->SetUrl(CommonUtilityUI::GetLocalizationImgUrl("LushBenefitPackage"));
    SetText(UI, "title", LocalizedText("text_adpackage_award"));
    SetText(UI, "tips1", LocalizedText("text_adpackage_title1"));
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int i, uikit::GObject* item) {
            if (i >= 0 && static_cast<size_t>(i) < m_RewardsInfo.size())
                if (PropItem* cell = PropItem::On(item))
                    cell->Refresh(m_RewardsInfo[static_cast<size_t>(i)], nullptr, 0);
        });
}

void LushBenefitPackageForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // Restarting the count puts the first timed update just over a second after opening, and
    // clearing the flag forgets a countdown seen during an earlier opening.
    m_TimeCount = 0.f;
    m_IsCanRefresh = false;
    RedTagBinding::Subscribe(FreeGiftRedTag, m_RedTag);
    OnRefreshUi();
    PlayAll(UI);
}

void LushBenefitPackageForm::OnClose(bool isShutdown, const std::any& userData) {
    RedTagBinding::UnSubscribe(FreeGiftRedTag);
    UIFormBase::OnClose(isShutdown, userData);
}

void LushBenefitPackageForm::SubscribeEvents() {
    m_Subscriptions.SubscribeAll();
}

void LushBenefitPackageForm::UnsubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

std::string LushBenefitPackageForm::CountText(int views, int needed) {
    return fw::Text::Format("{0}/{1}", views, needed);
}

// A bar 200 wide with 2 of 5 views gives 200 * 2 / 5 = 80.
float LushBenefitPackageForm::ProgressWidth(float fullWidth, int views, int needed) {
    // No offer today takes no advertisements: the bar stays empty.
    if (needed <= 0) return 0.f;
    return fullWidth * static_cast<float>(views) / static_cast<float>(needed);
}

// Redraws the rewards, the free gift, the progress and the video button from the package's state.
// The button's cases are tested in order of precedence: bundle received, no bundle, waiting for
// the next view, advertisements bought off, then ticket or video. The order matters, as a received
// bundle has to stay untouchable whatever the later conditions say.
void LushBenefitPackageForm::OnRefreshUi() {
    const LushBenefitPackageManager& package = LushBenefitPackageManager::Instance();
    m_RewardsInfo = package.GetRewardsInfo();
    if (m_RewardList != nullptr) m_RewardList->SetItemCount(static_cast<int>(m_RewardsInfo.size()));
    const bool due = package.HasFreeGift();
    if (m_CtrlFree != nullptr) m_CtrlFree->SetSelectedIndex(due ? 0 : 1);
    if (m_RedTag != nullptr) m_RedTag->SetVisible(due);
    const int needed = package.GetViewAdsNum();
    const int views = package.Record.AdViews;
    if (m_Progess != nullptr) m_Progess->SetSize(ProgressWidth(m_Width, views, needed), m_Progess->Height());
    if (m_ViewAdsNum != nullptr) m_ViewAdsNum->SetText(CountText(views, needed));
    if (ViewAdsBtn == nullptr) return;
    // Controller 0 carries the button's state, 0 for usable, 1 for received and 2 for unavailable;
    // controller 1 turns to page 1 when a ticket can be used.
    uikit::Controller* state = ViewAdsBtn->ControllerAt(0);
    uikit::Controller* ticket = ViewAdsBtn->ControllerAt(1);
    auto setTitle = [this](const std::string& text) {
        if (m_BtnTitle1 != nullptr) m_BtnTitle1->SetText(text);
    };
    const fw::DateTime now = GameClock::Now();
    if (package.Record.IsGetIt) {
        if (state != nullptr) state->SetSelectedIndex(1);
        setTitle(LocalizedText("text_adpackage_received"));
        ViewAdsBtn->SetTouchable(false);
    } else if (needed <= 0) {
        // A level without a bundle offers nothing to watch for.
        if (state != nullptr) state->SetSelectedIndex(2);
        setTitle(LocalizedText("text_adpackage_receive"));
        SetShown(ViewAdsBtn, "noAds", false);
        ViewAdsBtn->SetTouchable(false);
    } else if (package.Record.NextAdViewTime > now) {
        if (state != nullptr) state->SetSelectedIndex(2);
        if (ticket != nullptr) ticket->SetSelectedIndex(0);
        // The title becomes the remaining time; OnUpdate keeps it running and calls back here when
        // the wait is over.
        setTitle(TextUtility::GetTimeString(package.Record.NextAdViewTime - now, 2));
        SetShown(ViewAdsBtn, "noAds", false);
        ViewAdsBtn->SetTouchable(false);
    } else if (PermanentManager::Instance().HasBuy()) {
        // Once advertisements are bought off, neither tickets nor a loaded video decide the look:
        // the button is usable and carries the noAds mark.
        if (state != nullptr) state->SetSelectedIndex(0);
        if (ticket != nullptr) ticket->SetSelectedIndex(0);
        SetShown(ViewAdsBtn, "noAds", true);
        setTitle(LocalizedText("text_adpackage_receive"));
        ViewAdsBtn->SetTouchable(true);
    } else {
        SetShown(ViewAdsBtn, "noAds", false);
        setTitle(LocalizedText("text_adpackage_receive"));
        const bool tickets = AdsTicketManager::Instance().GetAdsTicketNum() > 0;
        if (ticket != nullptr) ticket->SetSelectedIndex(tickets ? 1 : 0);
        if (state != nullptr) state->SetSelectedIndex(0);
        ViewAdsBtn->SetTouchable(true);
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        // A ticket keeps the button usable without a loaded video, so the SDK's answer counts in
        // the ticketless case alone. OnAdsLoaded turns the button on again once a video arrives.
        if (!tickets && sdk != nullptr && !sdk->HasRewardedVideo()) {
            if (state != nullptr) state->SetSelectedIndex(2);
            ViewAdsBtn->SetTouchable(false);
        }
    }
}

// Counts real time and acts once more than a second has gathered, dropping the remainder: frames
// of 0.4 s give 0.4, 0.8 and 1.2, so the third one acts and the count restarts at 0.
void LushBenefitPackageForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    m_TimeCount += realElapse;
    if (m_TimeCount <= 1.f) return;
    m_TimeCount = 0.f;
    const LushBenefitPackageManager& package = LushBenefitPackageManager::Instance();
    if (m_Tips2 != nullptr)
        m_Tips2->SetText(LocalizedText(
            "text_adpackage_refresh",
            "[color=#ffd040]" + TextUtility::GetTimeString(package.GetRefreshTime(), 1) + "[/color]"));
    const fw::DateTime now = GameClock::Now();
    // While the wait runs, the button's title is rewritten and the flag records that a countdown
    // was seen. Equality still counts as waiting here but not in OnRefreshUi, so the redraw comes
    // at a later tick, when the button can leave its waiting state.
    if (package.Record.NextAdViewTime >= now) {
        m_IsCanRefresh = true;
        if (m_BtnTitle1 != nullptr)
            m_BtnTitle1->SetText(TextUtility::GetTimeString(package.Record.NextAdViewTime - now, 2));
    } else if (m_IsCanRefresh) {
        // The flag makes the redraw happen once per countdown; without it OnRefreshUi would run at
        // every tick while no wait is pending.
        m_IsCanRefresh = false;
        OnRefreshUi();
    }
}

void LushBenefitPackageForm::OnFreeBtn() {
    PlayFormSound(SoundCard);
    // The click stays wired after the gift is collected, so the manager is asked again before
    // collecting.
    if (!LushBenefitPackageManager::Instance().HasFreeGift()) return;
    LushBenefitPackageManager::Instance().CollectFreeGift();
    // Called directly, because the one event this form subscribes to is about loaded
    // advertisements, not gifts.
    OnRefreshUi();
}

void LushBenefitPackageForm::OnViewAdsBtn() {
    PlayFormSound(SoundCard);
    AdsTicketManager& tickets = AdsTicketManager::Instance();
    // Both a player without tickets and one who bought advertisements off go straight to
    // PlayAdvertisement, so the latter spends no ticket.
    if (tickets.GetAdsTicketNum() <= 0 || PermanentManager::Instance().HasBuy()) {
        PlayAdvertisement();
        return;
    }
    // The first callback plays a video after all; the second counts a view and redraws with no
    // video shown.
    tickets.OpenTicketFormOrJustUse([this] { PlayAdvertisement(); },
                                    [this] {
                                        LushBenefitPackageManager::Instance().ViewAds();
                                        OnRefreshUi();
                                    },
                                    {});
}

void LushBenefitPackageForm::PlayAdvertisement() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    sdk->ShowAds(
        [this](bool success, const std::string&) {
            // A view is counted on a successful answer and not at the request, so a failed video
            // adds nothing to the progress.
            if (!success) return;
            LushBenefitPackageManager::Instance().ViewAds();
            OnRefreshUi();
        },
        "福利礼包", 1004);
}

void LushBenefitPackageForm::OnAdsLoaded(void*, const fw::GameEventArgs& e) {
    const LushBenefitPackageManager& package = LushBenefitPackageManager::Instance();
    // These are the cases in which OnRefreshUi picks the button's look without needing a loaded
    // video, so a loading event must not override them. What remains is a player with no ticket
    // whose next view is allowed now.
    if (PermanentManager::Instance().HasBuy() || package.Record.IsGetIt ||
        package.Record.NextAdViewTime > GameClock::Now() ||
        AdsTicketManager::Instance().GetAdsTicketNum() > 0 || package.GetViewAdsNum() <= 0 ||
        ViewAdsBtn == nullptr)
        return;
    const bool loaded = static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded;
    if (m_ShowAdLoading != nullptr) m_ShowAdLoading->SetSelectedIndex(loaded ? 0 : 1);
    if (uikit::Controller* state = ViewAdsBtn->ControllerAt(0)) state->SetSelectedIndex(loaded ? 0 : 2);
    if (loaded)
        if (uikit::Controller* ticket = ViewAdsBtn->ControllerAt(1)) ticket->SetSelectedIndex(0);
    ViewAdsBtn->SetTouchable(loaded);
}

// ---- Magnet perk ----

BuyMagnetEffectForm::BuyMagnetEffectForm()
    : m_Subscriptions(
          {{UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &BuyMagnetEffectForm::OnUINotify)}}) {}

BuyMagnetEffectForm::BuyMagnetEffectForm(const BuyMagnetEffectForm& other)
    : UIFormBase(other),
      m_Subscriptions(
          {{UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &BuyMagnetEffectForm::OnUINotify)}}) {}

BuyMagnetEffectForm::~BuyMagnetEffectForm() {
    m_Subscriptions.UnsubscribeAll();
}

void BuyMagnetEffectForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    SetText(UI, "title", LocalizedText("text_pickup_title"));
    SetText(UI, "tips", LocalizedText("text_pickup_describe"));
    SetText(UI, "tips2", LocalizedText("text_pickup_illustrate"));
    m_BtnFree = At<uikit::Button>(UI, "FreeGiftBtn");
    if (m_BtnFree != nullptr) {
        m_CtrlFree = m_BtnFree->GetController("open");
        SetShown(m_BtnFree, "redTag", true);
        m_BtnFree->SetIcon(CommonUtilityUI::GetLocalizationImgUrl("freegift"));
        ShowEffect(At<uikit::GGraph>(m_BtnFree, "effect"), FreeGiftEffectId);
        m_BtnFree->SetClick([this] {
            // Page 1 means no gift is due, so the tap is dropped before the sound. Without the
            // controller the tap goes on to the manager.
            if (m_CtrlFree != nullptr && m_CtrlFree->SelectedIndex() == 1) return;
            PlayFormSound(SoundMagnetBuy);
            MagnetEffectManager::Instance().GetFreeGift();
        });
    }
    getButton = At<uikit::Button>(UI, "GetRobotButton");
    if (getButton != nullptr)
        getButton->SetClick([] {
            // Nothing on the form changes here; it reacts when an UpdateMagnetEffect notification
            // comes in.
            PlayFormSound(SoundMagnetBuy);
            MagnetEffectManager::Instance().BuyMagnetEffect();
        });
    closeButton = At<uikit::Button>(UI, "Close");
    if (closeButton != nullptr)
        closeButton->SetClick([this] {
            PlayFormSound(SoundMagnetClose);
            Close();
        });
    eff = At<uikit::GGraph>(UI, "eff");
    ShowEffect(eff, m_EffectId);
}

void BuyMagnetEffectForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    // The price is read at each opening rather than in OnInit, so a reopened form shows the one
    // known then.
    if (getButton != nullptr)
        getButton->SetTitle(MallPurchaseRoad::GetGoodsPrice(MagnetEffectManager::ProductId));
    PlayAll(UI);
    Refresh();
}

void BuyMagnetEffectForm::SubscribeEvents() {
    m_Subscriptions.SubscribeAll();
}

void BuyMagnetEffectForm::UnsubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

void BuyMagnetEffectForm::Refresh() {
    if (m_CtrlFree != nullptr)
        m_CtrlFree->SetSelectedIndex(MagnetEffectManager::Instance().HasFreeGift() ? 0 : 1);
}

int BuyMagnetEffectForm::FreePage() const {
    return m_CtrlFree != nullptr ? m_CtrlFree->SelectedIndex() : -1;
}

void BuyMagnetEffectForm::OnUINotify(void*, const fw::GameEventArgs& e) {
    // One event id carries several kinds of notification, so the kind is checked before anything
    // is redrawn.
    if (static_cast<const UINotifyEventArgs&>(e).NotifyType != UINotifyType::UpdateMagnetEffect) return;
    // Once the perk can no longer be bought the form has nothing left to sell and closes; until
    // then the notification just redraws the free gift button.
    if (MagnetEffectManager::Instance().IsCanBuyMagnetEffect())
        Refresh();
    else
        Close();
}

} // namespace game
