#pragma once
// What pays for an offer that a rewarded advertisement unlocks, as the ad buttons show it, and the
// payment itself: with ad removal the offer is free, with a ticket held the player chooses between the
// ticket and the advertisement, otherwise the advertisement when a video is there.
#include <functional>
#include <string>

namespace game {

struct AdOffer {
    // The ad buttons' page of each way to pay.
    static constexpr int PageAdsOrFree = 1;
    static constexpr int PageTicket = 2;
    static constexpr int PageNoVideo = 3;

    int page = PageNoVideo;
    // Ad removal was bought: the button shows its no-advertisement mark.
    bool noAds = false;

    // The way to pay now.
    static AdOffer Current();
    // Runs grant once paid: through the ticket choice when ticketChoice is set (a ticket spent, or the
    // advertisement watched from it), else after a rewarded advertisement (free with ad removal) for
    // the reason and the advertisement position. A failed or cancelled advertisement runs nothing.
    static void Pay(bool ticketChoice, const std::string& reason, int adPos, std::function<void()> grant);
};

} // namespace game
