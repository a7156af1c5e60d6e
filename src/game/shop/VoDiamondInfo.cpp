/*
 * Builds on the base fill, then looks up the purchase count by Id and pins Surplus at 1.
 */
#include "game/shop/VoDiamondInfo.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"

namespace game {

void VoDiamondInfo::Init(const DRRechargeLib& row) {
    VORechargeInfo::Init(row);
    PurchasedTimes = MallManager::DiamondMall().GetCommodityBuyTimes(Id);
    Surplus = 1;
    vipExp = row.VIPexperience();
}

} // namespace game
