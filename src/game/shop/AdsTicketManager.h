#pragma once
// Advertisement tickets (item 1010): a ticket is spent in place of watching a rewarded advertisement.
// Tickets are items of the item store, so the manager keeps no state of its own.
#include <functional>

#include "game/base/SingletonBase.h"

namespace game {

class AdsTicketManager : public SingletonBase<AdsTicketManager> {
    friend class SingletonBase<AdsTicketManager>;

public:
    // Nothing to load: the tickets live in the item store.
    void Init() {}
    // The held count of advertisement tickets.
    int GetAdsTicketNum() const;
    // Adds one ticket, for testing.
    void TestAdd();
    // Spends one ticket (saved) and answers whether it did; with none held it only logs and answers
    // false, so that no reward is given for a ticket that was never spent.
    bool UseAdsTicket();
    // The choice between watching an advertisement and spending a ticket: the ticket form (302) with
    // the three actions, unless the player chose to spend tickets without asking today
    // ("Setting.DefaultUseAdsTicketTip"), in which case one ticket is spent and noAds runs at once,
    // only when a ticket was spent (close does not run on that path). Callers offer this only while a
    // ticket is held.
    void OpenTicketFormOrJustUse(std::function<void()> ads, std::function<void()> noAds,
                                 std::function<void()> close);

private:
    AdsTicketManager() = default;
};

} // namespace game
