/*
 * Counts after the recharge Init, since the count is looked up by its Id.
 */
#include "game/shop/VOFirstImpulseInfo.h"

#include "game/shop/MallManager.h"

namespace game {

void VOFirstImpulseInfo::Init(const DRRechargeLib& row) {
    VORechargeInfo::Init(row);
    CountAgainstLimit(MallManager::FirstGift().GetCommodityBuyTimes(Id), row);
}

} // namespace game
