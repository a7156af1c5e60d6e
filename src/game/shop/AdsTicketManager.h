#pragma once
// Advertisement tickets (item 1010): a ticket is spent in place of watching a rewarded advertisement.
// Tickets are items of the item store, so the manager keeps no state of its own.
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

private:
    AdsTicketManager() = default;
};

} // namespace game
