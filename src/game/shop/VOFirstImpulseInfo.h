#pragma once
// A first-charge or hero pack's view: counted by the first-charge module, limited by its row.
#include "game/shop/VORechargeInfo.h"

namespace game {

class VOFirstImpulseInfo : public VORechargeInfo {
public:
    using VORechargeInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
