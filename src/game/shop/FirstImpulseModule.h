#pragma once
// The first-charge pack and the hero packs (recharge type 2), sold for money.
#include <set>

#include "game/shop/PayMallModule.h"
#include "game/shop/VOFirstImpulseInfo.h"

namespace game {

class FirstImpulseModule : public PayMallModule<DBFirstImpulseInfo, VOFirstImpulseInfo> {
public:
    // The first-purchase packs (4001 Rosalia, 4002 Jarrow, 4003 Omega) that can still be bought; empty
    // until the packs' own offers are built.
    std::set<int> Offered;
    bool HasFirstGift(int giftId) const { return Offered.contains(giftId); }
};

} // namespace game
