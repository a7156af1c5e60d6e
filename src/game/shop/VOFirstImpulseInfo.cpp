#include "game/shop/VOFirstImpulseInfo.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"

namespace game {

void VOFirstImpulseInfo::Init(const DRRechargeLib& row) {
    VORechargeInfo::Init(row);
    PurchasedTimes = MallManager::FirstGift().GetCommodityBuyTimes(Id);
    Surplus = row.RechargeTimes() - PurchasedTimes;
}

} // namespace game
