#include "game/shop/VORecommendGiftData.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"

namespace game {

void VORecommendGiftData::Init(const DRRechargeLib& row) {
    VORechargeInfo::Init(row);
    PurchasedTimes = MallManager::RecommendGift().GetCommodityBuyTimes(Id);
    Surplus = row.RechargeTimes() - PurchasedTimes;
}

} // namespace game
