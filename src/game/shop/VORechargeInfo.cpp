/*
 * Adds the discount and store price to the base view, whose Init must first set Id.
 */
#include "game/shop/VORechargeInfo.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallPurchaseRoad.h"

namespace game {

void VORechargeInfo::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    Ratio = row.RechargeDiscount();
    PreferentialTimes = row.PreferentialTimes();
    Price = MallPurchaseRoad::GetGoodsPrice(Id);
}

} // namespace game
