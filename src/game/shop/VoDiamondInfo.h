#pragma once
// A diamond top-up's view: counted by the diamond mall, never sold out.
#include "game/shop/VORechargeInfo.h"

namespace game {

class VoDiamondInfo : public VORechargeInfo {
public:
    using VORechargeInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
