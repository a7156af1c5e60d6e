#pragma once
// A recommended pack's view: counted by the recommended-gift module, limited by its row.
#include "game/shop/VORechargeInfo.h"

namespace game {

class VORecommendGiftData : public VORechargeInfo {
public:
    using VORechargeInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
