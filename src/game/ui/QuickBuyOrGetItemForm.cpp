/*
 * Offers diamonds to a player who is short of them, as a purchase once the player has paid before
 * and otherwise as an advertisement watch. Opening the form fixes which of the two is shown, and
 * Refresh then picks the button's page, title, icon and touchability from the stored offer.
 * OnUpdate drives the cooldown display, and the advertisement event adjusts a watch that is ready.
 * A click hands the request to QuickBuyOrGetItemManager and closes the form.
 */
#include "game/ui/QuickBuyOrGetItemForm.h"

#include <string>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/Constant.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/TextUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IShopServices.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr const char* TitleKey = "text_insufficiency_diamondshortage";
constexpr const char* FrequencyKey = "text_insufficiency_frequency";
constexpr const char* ReceiveKey = "text_insufficiency_receive";
constexpr const char* ReceivedKey = "text_insufficiency_received";
// The countdown's form: minutes and seconds.
constexpr int CountdownForm = 2;

// Gives -1 for a missing controller, which no real page index equals.
int PageOf(const uikit::Controller* ctrl) {
    return ctrl != nullptr ? ctrl->SelectedIndex() : -1;
}

void Select(uikit::Controller* ctrl, int page) {
    if (ctrl != nullptr) ctrl->SetSelectedIndex(page);
}

bool Paid() {
    const fw::SettingComponent* settings = GameEntry::Setting();
    return settings != nullptr && settings->GetBool(Constant::Setting::IsPay, false);
}

// The count is the third number of the first reward entry, so {1, 8, 60} gives 60. An empty list
// or a shorter entry gives 0.
int DiamondCount(const DRRechargeLib& row) {
    const auto& items = row.RechargeItem();
    return !items.empty() && items.front().size() >= 3 ? items.front()[2] : 0;
}

// The offer's current row (5301 once the player has paid, else 5302), or null with a warning.
const DRRechargeLib* CurrentRow() {
    // The same choice as in GetCurrentQuickInfo, but looked up leniently so that a missing row
    // leaves the form without content.
    const int id =
        Paid() ? QuickBuyOrGetItemManager::PaidDiamondRow : QuickBuyOrGetItemManager::FreeDiamondRow;
    const DRRechargeLib* row = DataTableUtility::LenientRow<DRRechargeLib>(id);
    if (row == nullptr) fw::Log::Warning("快速获取钻石：充值表没有行{0}，界面不显示内容", id);
    return row;
}

DBRef<DBQuickBuyOrGetItemInfo> DiamondOffer() {
    return QuickBuyOrGetItemManager::Instance().GetInfo(QuickType::Diamond);
}

} // namespace

void QuickBuyOrGetItemForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    // Controllers and the transition are found by position, so their order in the UI package must
    // match these indices.
    TypeCtrl = UI->ControllerAt(0);
    AdLoadingCtrl = UI->ControllerAt(1);
    m_Ani = UI->TransitionAt(0);
    Title = dynamic_cast<uikit::TextField*>(UI->Child("title"));
    Num = dynamic_cast<uikit::TextField*>(UI->Child("Num"));
    Tips = dynamic_cast<uikit::TextField*>(UI->Child("Tips"));
    BuyOrGetBtn = dynamic_cast<uikit::Button*>(UI->Child("ItemBtn"));
    if (Title != nullptr) Title->SetText(LocalizedText(TitleKey));
    if (auto* close = dynamic_cast<uikit::Button*>(UI->Child("CloseBtn")))
        close->SetClick([this] { OnCloseClick(); });
    if (BuyOrGetBtn != nullptr) BuyOrGetBtn->SetClick([this] { OnItemClick(); });
}

void QuickBuyOrGetItemForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    if (m_Ani != nullptr) m_Ani->Play();
    // Fixed for this opening: Refresh, OnUpdate and OnAdsLoaded all follow it. It must be set
    // before Refresh.
    IsBuy = Paid();
    m_TimeCount = 0.f;
    // The form can be opened again, so a flag left from an earlier cooldown is cleared.
    m_IsCanRefresh = false;
    Refresh();
}

void QuickBuyOrGetItemForm::SubscribeEvents() {
    SubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                       fw::EventHandler::Of(this, &QuickBuyOrGetItemForm::OnAdsLoaded));
}

void QuickBuyOrGetItemForm::UnsubscribeEvents() {
    UnsubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                         fw::EventHandler::Of(this, &QuickBuyOrGetItemForm::OnAdsLoaded));
}

// True only while watches remain. Once the count is 0 an old CdUseTime no longer matters, and
// Refresh shows that none are left instead of a countdown.
bool QuickBuyOrGetItemForm::CoolingDown() const {
    const DBRef<DBQuickBuyOrGetItemInfo> info = DiamondOffer();
    return info != nullptr && info->Remaining_Ads_Count > 0 && info->CdUseTime != fw::DateTime() &&
           info->CdUseTime > GameClock::Now();
}

// Changes only the page and the title. The icon and touchability come from Refresh, so the tick
// can call this each second cheaply.
void QuickBuyOrGetItemForm::ShowCountdown() {
    Select(TypeCtrl, PageCooldown);
    const DBRef<DBQuickBuyOrGetItemInfo> info = DiamondOffer();
    if (BuyOrGetBtn != nullptr && info != nullptr)
        BuyOrGetBtn->SetTitle(TextUtility::GetTimeString(info->CdUseTime - GameClock::Now(), CountdownForm));
}

// The cases are tested in a fixed order: purchase, none left, cooldown, ready to watch. Each sets
// the button's touchability itself, because the button may still carry the state of an earlier
// case.
void QuickBuyOrGetItemForm::Refresh() {
    const DRRechargeLib* current = CurrentRow();
    if (current == nullptr) return;
    const DRRechargeLib& row = *current;
    if (Num != nullptr) Num->SetText("X " + std::to_string(DiamondCount(row)));
    if (BuyOrGetBtn == nullptr) return;
    uikit::Controller* icon = BuyOrGetBtn->ControllerAt(1);
    uikit::GObject* noAds = BuyOrGetBtn->FindChild("noAds");
    if (IsBuy) {
        Select(TypeCtrl, PageBuy);
        BuyOrGetBtn->SetTitle(IShopServices::PriceOf(row.Id()));
        BuyOrGetBtn->SetTouchable(true);
        return;
    }
    const DBRef<DBQuickBuyOrGetItemInfo> info = DiamondOffer();
    const int left = info != nullptr ? info->Remaining_Ads_Count : 0;
    const bool ticket = IShopServices::TicketCount() > 0;
    if (left <= 0) {
        if (Tips != nullptr) Tips->SetText(LocalizedText(ReceivedKey));
        BuyOrGetBtn->SetTitle(LocalizedText(ReceiveKey));
        Select(TypeCtrl, PageNoneLeft);
        // The title is the same as for a ready watch, so the page and the dead button mark the
        // difference.
        BuyOrGetBtn->SetTouchable(false);
        return;
    }
    if (Tips != nullptr) Tips->SetText(LocalizedText(FrequencyKey, left));
    if (CoolingDown()) {
        ShowCountdown();
        Select(icon, ticket ? IconTicket : IconPlain);
        if (noAds != nullptr) noAds->SetVisible(false);
        // The offer refuses a watch in its cooldown; the button says so by not answering.
        BuyOrGetBtn->SetTouchable(false);
        return;
    }
    BuyOrGetBtn->SetTitle(LocalizedText(ReceiveKey));
    Select(TypeCtrl, PageWatch);
    const bool removed = IShopServices::AdsRemoved();
    // Removed advertisements take precedence over a ticket: the plain icon is shown together with
    // the noAds mark.
    Select(icon, !removed && ticket ? IconTicket : IconPlain);
    if (noAds != nullptr) noAds->SetVisible(removed);
    BuyOrGetBtn->SetTouchable(true);
}

void QuickBuyOrGetItemForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (IsBuy) return;
    // Real time is used, so a changed game speed does not alter the tick. The count restarts from
    // 0, making each tick slightly longer than a second.
    m_TimeCount += realElapse;
    if (m_TimeCount <= 1.f) return;
    m_TimeCount = 0.f;
    if (CoolingDown()) {
        ShowCountdown();
        m_IsCanRefresh = true;
    } else if (m_IsCanRefresh) {
        m_IsCanRefresh = false;
        Refresh();
    }
}

void QuickBuyOrGetItemForm::OnAdsLoaded(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto* args = dynamic_cast<const AdsLoadedRefreshEvent*>(&e);
    // A purchase needs no advertisement, and a running countdown must not have its title
    // overwritten.
    if (args == nullptr || IsBuy || CoolingDown()) return;
    // Page 0 stands for a loaded advertisement and page 1 for one still missing.
    Select(AdLoadingCtrl, args->isLoaded ? 0 : 1);
    if (args->isLoaded) return;
    // Borrows the cooldown page while no advertisement is ready, with the receive title in place
    // of a time.
    Select(TypeCtrl, PageCooldown);
    if (BuyOrGetBtn != nullptr) BuyOrGetBtn->SetTitle(LocalizedText(ReceiveKey));
}

void QuickBuyOrGetItemForm::OnItemClick() {
    PlayFormSound(ClickSound);
    // The paid state is read again at the click, so it agrees with the row that
    // GetCurrentQuickInfo picks for the id.
    const bool isPay = Paid();
    QuickBuyOrGetItemManager::Instance().QuickBuyOrGetItem(
        QuickType::Diamond, isPay, QuickBuyOrGetItemManager::GetCurrentQuickInfo().Id(),
        isPay ? "购买钻石" : "广告钻石", nullptr);
    // Closes without waiting for the payment or the advertisement. The null callback is enough
    // because the manager grants diamonds itself.
    Close();
}

void QuickBuyOrGetItemForm::OnCloseClick() {
    PlayFormSound(CloseSound);
    Close();
}

int QuickBuyOrGetItemForm::TypePage() const {
    return PageOf(TypeCtrl);
}

int QuickBuyOrGetItemForm::AdLoadingPage() const {
    return PageOf(AdLoadingCtrl);
}

int QuickBuyOrGetItemForm::IconPage() const {
    return PageOf(BuyOrGetBtn != nullptr ? BuyOrGetBtn->ControllerAt(1) : nullptr);
}

} // namespace game
