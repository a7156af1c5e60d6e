#pragma once
// A diamond top-up's view: counted by the diamond mall, never sold out.
#include "game/shop/VORechargeInfo.h"

namespace game {

class VoDiamondInfo : public VORechargeInfo {
public:
    // The VIP experience every purchase adds (the row's VIPexperience).
    int vipExp = 0;

    using VORechargeInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
