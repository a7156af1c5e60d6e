#pragma once
// What the ticket form offers: watch the advertisement, spend a ticket instead, and what runs after the
// form closes. Each may be empty.
#include <functional>

namespace game {

struct AdsTicketData {
    std::function<void()> adsFunc;
    std::function<void()> noAdsFunc;
    std::function<void()> closeFunc;
};

} // namespace game
