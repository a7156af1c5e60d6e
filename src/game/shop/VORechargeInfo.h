#pragma once
// The view of an offer sold for money: the price text of its buy button, its discount and its
// preferential count.
#include <string>

#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VORechargeInfo : public VOMallBaseInfo {
public:
    // The store's price text, or the table's fallback.
    std::string Price;
    // The row's RechargeDiscount.
    int Ratio = 0;
    int PreferentialTimes = 0;

    using VOMallBaseInfo::Init;
    void Init(const DRRechargeLib& row) override;
};

} // namespace game
