/*
 * Picks the way to pay for an offer from what the player holds at the moment of the call, and
 * passes the caller's grant on to the ticket form or to the callback of a rewarded advertisement.
 */
#include "game/shop/AdOffer.h"

#include <utility>

#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"

namespace game {

AdOffer AdOffer::Current() {
    AdOffer offer;
    // Ad removal is tested before tickets, so its owner gets the free page even with tickets in
    // hand.
    if (PermanentManager::Instance().HasBuy()) {
        offer.page = PageAdsOrFree;
        offer.noAds = true;
    } else if (AdsTicketManager::Instance().GetAdsTicketNum() >= 1) {
        offer.page = PageTicket;
    } else {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        offer.page = sdk != nullptr && sdk->HasRewardedVideo() ? PageAdsOrFree : PageNoVideo;
    }
    return offer;
}

void AdOffer::Pay(bool ticketChoice, const std::string& reason, int adPos, std::function<void()> grant) {
    // Captures copies, so the callback does not depend on Pay's arguments still being alive.
    auto showAds = [reason, adPos, grant] {
        ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk == nullptr) return;
        sdk->ShowAds(
            [grant](bool success, const std::string&) {
                if (success && grant) grant();
            },
            reason, adPos);
    };
    if (ticketChoice)
        AdsTicketManager::Instance().OpenTicketFormOrJustUse(showAds, grant, nullptr);
    else
        showAds();
}

} // namespace game
