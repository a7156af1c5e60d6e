/*
 * Offers the player two ways to more energy, paying diamonds or taking the advertisement offer,
 * and shows the amount, the purchases left and the button state of each. OnInit finds the widgets
 * and hooks up the clicks, OnOpen takes the mission type and calls Refresh, and a successful
 * purchase ends in another Refresh. The buttons' controller pages also serve as state: Refresh
 * sets them, and the click handlers read them back to refuse a used-up offer. Between refreshes,
 * the event about loaded advertisements can switch the advertisement button alone.
 */
#include "game/battle/ui/BattleEnergyForm.h"

#include <memory>

#include "framework/EventHandler.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdOffer.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "game/ui/TipManger.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

// A null button or a controller it does not have is passed over, so callers need no check of their
// own.
void SetPage(uikit::Button* button, const char* controller, int page) {
    if (uikit::Controller* ctrl = button != nullptr ? button->GetController(controller) : nullptr)
        ctrl->SetSelectedIndex(page);
}

int Page(const uikit::Button* button, const char* controller) {
    const uikit::Controller* ctrl = button != nullptr ? button->GetController(controller) : nullptr;
    // -1 stands for a missing button or controller, as no page is selected then.
    return ctrl != nullptr ? ctrl->SelectedIndex() : -1;
}

void ShowNoAds(uikit::Button* button, bool show) {
    if (uikit::GObject* noAds = button != nullptr ? button->FindChild("noAds") : nullptr)
        noAds->SetVisible(show);
}

} // namespace

void BattleEnergyForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_Ani = UI->TransitionAt(0);
    Title = dynamic_cast<uikit::TextField*>(UI->Child("Title"));
    // The background closes the form just as the close button does.
    for (const char* close : {"bg", "CloseBtn"})
        if (auto* button = dynamic_cast<uikit::Button*>(UI->Child(close)))
            button->SetClick([this] { OnCloseClick(); });
    // The two panels use the same child names, so each widget has to be looked up under its own
    // panel, not from the form's root.
    if (uikit::GComponent* buy = UI->ComponentByPath("BuyItem")) {
        BuyBtn = dynamic_cast<uikit::Button*>(buy->Child("ItemBtn"));
        EnergyNumText1 = dynamic_cast<uikit::TextField*>(buy->Child("Num"));
        Tips1 = dynamic_cast<uikit::TextField*>(buy->Child("Tips"));
    }
    if (uikit::GComponent* ad = UI->ComponentByPath("AdItem")) {
        AdBtn = dynamic_cast<uikit::Button*>(ad->Child("ItemBtn"));
        EnergyNumText2 = dynamic_cast<uikit::TextField*>(ad->Child("Num"));
        Tips2 = dynamic_cast<uikit::TextField*>(ad->Child("Tips"));
    }
    if (BuyBtn != nullptr) BuyBtn->SetClick([this] { OnBuyClick(); });
    if (AdBtn != nullptr) AdBtn->SetClick([this] { OnAdClick(); });
}

void BattleEnergyForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload only builds the form: the mission type is not taken, and neither the animation nor
    // Refresh runs.
    if (IsPreLoadUI) return;
    // Opened without a mission type, the form keeps the one from the opening before, and with it
    // the choice of cost in Refresh.
    if (const auto* mode = std::any_cast<DailyMissionType>(&userData)) battleMode = *mode;
    if (m_Ani != nullptr) m_Ani->Play();
    Refresh();
}

void BattleEnergyForm::SubscribeEvents() {
    SubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                       fw::EventHandler::Of(this, &BattleEnergyForm::OnAdsLoaded));
}

void BattleEnergyForm::UnsubscribeEvents() {
    // The handler is built anew here, so event and method must be the same as in SubscribeEvents
    // for the subscription to be found.
    UnsubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                         fw::EventHandler::Of(this, &BattleEnergyForm::OnAdsLoaded));
}

void BattleEnergyForm::Refresh() {
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    const DRBattleEnergy* row = energy.DrEnergy();
    // Without the row there are no amounts or costs to show, so the texts and both buttons stay as
    // they were.
    if (row == nullptr) return;
    // Strictly more than the cost: with exactly the cost the title still says the energy is short.
    const int cost =
        battleMode == DailyMissionType::NONE ? row->Levelconsumption() : row->Dailycostconsumption();
    if (Title != nullptr)
        Title->SetText(LocalizedText(energy.GetCurrentEnergyNum() > cost
                                         ? "text_physicalpower_Buy"
                                         : "text_physicalpower_insufficient"));
    if (EnergyNumText1 != nullptr) EnergyNumText1->SetText(std::to_string(row->Diamondacquisition()));
    if (EnergyNumText2 != nullptr) EnergyNumText2->SetText(std::to_string(row->Adacquisition()));
    if (Tips1 != nullptr)
        Tips1->SetText(LocalizedText("text_physicalpower_frequency", energy.MDiamondBuyCount()));
    if (Tips2 != nullptr) Tips2->SetText(LocalizedText("text_physicalpower_frequency", energy.MAdBuyCount()));

    if (BuyBtn != nullptr) {
        const int price = energy.NextDiamondPrice();
        // Either sign ends the offer: no purchase left, or a negative price, meaning there is no
        // next one. The button stays touchable, unlike the advertisement's, and OnBuyClick answers
        // with the refused sound.
        if (energy.MDiamondBuyCount() < 1 || price < 0) {
            SetPage(BuyBtn, "TipsCtrl", TipsFinished);
            BuyBtn->SetTitle(LocalizedText("text_physicalpower_Finish"));
        } else {
            SetPage(BuyBtn, "TipsCtrl", TipsAvailable);
            BuyBtn->SetTitle(std::to_string(price));
        }
    }
    if (AdBtn == nullptr) return;
    if (energy.MAdBuyCount() < 1) {
        SetPage(AdBtn, "TipsCtrl", TipsFinished);
        AdBtn->SetTitle(LocalizedText("text_physicalpower_Finish"));
        AdBtn->SetTouchable(false);
        ShowNoAds(AdBtn, false);
        // The offer's icon and touch state below apply only while a purchase is left; going on
        // would make the used-up button touchable again.
        return;
    }
    AdBtn->SetTitle(LocalizedText("text_hangup_free"));
    SetPage(AdBtn, "TipsCtrl", TipsAvailable);
    const AdOffer offer = AdOffer::Current();
    // The offer's page number goes straight to the icon controller, so AdOffer's pages and this
    // button's icon pages have to keep the same numbering.
    SetPage(AdBtn, "IconCtrl", offer.page);
    ShowNoAds(AdBtn, offer.noAds);
    // Only the advertisement itself waits for a video.
    AdBtn->SetTouchable(offer.page != IconNoVideo);
}

bool BattleEnergyForm::AdWaitsForVideo() const {
    const AdOffer offer = AdOffer::Current();
    // A video matters only with a purchase left, no ad removal and no ticket to pay with. In the
    // other cases OnAdsLoaded must leave the button alone, or it would overwrite the finished page
    // or the ticket icon.
    return BattleEnergyManager::Instance().MAdBuyCount() >= 1 && !offer.noAds &&
           offer.page != AdOffer::PageTicket;
}

void BattleEnergyForm::OnAdsLoaded(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto* args = dynamic_cast<const AdsLoadedRefreshEvent*>(&e);
    if (args == nullptr || AdBtn == nullptr || !AdWaitsForVideo()) return;
    // Icon and touch state follow the event both ways: a video that is no longer loaded brings
    // back the no-video icon and blocks the button.
    SetPage(AdBtn, "IconCtrl", args->isLoaded ? IconAdsOrFree : IconNoVideo);
    SetPage(AdBtn, "TipsCtrl", TipsAvailable);
    AdBtn->SetTitle(LocalizedText("text_hangup_free"));
    AdBtn->SetTouchable(args->isLoaded);
}

void BattleEnergyForm::OnBuyClick() {
    PlayFormSound(ClickSound);
    if (Page(BuyBtn, "TipsCtrl") == TipsFinished) {
        PlayFormSound(RefusedSound);
        return;
    }
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    // The price is asked for again at the click instead of being read off the button, whose title
    // is only text.
    const int price = energy.NextDiamondPrice();
    if (price < 0) return;
    // Having exactly the price is enough: at a price of 50, 49 diamonds open the quick-buy form
    // and 50 go on to the purchase. Nothing is bought on the way through that form here.
    if (ItemManager::Instance().GetItemNum(ItemIdEnum::Diamond) < price) {
        QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
        return;
    }
    // A refused purchase ends without a tip, and the form stays as it is.
    if (!energy.DiamondBuyEnergy()) return;
    TipManger::Instance().ShowTip(
        LocalizedText("text_physicalpower_hint", energy.DrEnergy()->Diamondacquisition()), TipSeconds);
    // The purchase can change the count, the next price and the title, so all of them are read
    // again.
    Refresh();
}

void BattleEnergyForm::AfterAdPaid() {
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    // The payment being done does not settle it: the manager can still refuse the energy, and then
    // neither tip nor refresh follows.
    if (!energy.AdBuyEnergy()) return;
    TipManger::Instance().ShowTip(
        LocalizedText("text_physicalpower_hint", energy.DrEnergy()->Adacquisition()), TipSeconds);
    Refresh();
}

void BattleEnergyForm::OnAdClick() {
    // The check comes before the click sound, so a used-up offer plays only the refused sound,
    // while OnBuyClick plays both.
    if (Page(AdBtn, "TipsCtrl") == TipsFinished) {
        PlayFormSound(RefusedSound);
        return;
    }
    PlayFormSound(ClickSound);
    // The payment may finish after the form's UI is gone. The callback holds only a weak token and
    // checks it before touching this form; with no UI the token is empty, counts as expired, and
    // AfterAdPaid is not called.
    std::weak_ptr<const void> alive = UI != nullptr ? UI->LifeToken() : std::weak_ptr<const void>();
    // With a ticket held (and no ad removal) the player chooses between the ticket and the video.
    AdOffer::Pay(AdOffer::Current().page == AdOffer::PageTicket, AdReason, AdPosition, [this, alive] {
        if (!alive.expired()) AfterAdPaid();
    });
}

void BattleEnergyForm::OnCloseClick() {
    PlayFormSound(CloseSound);
    Close();
}

} // namespace game
