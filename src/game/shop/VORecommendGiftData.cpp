#include "game/shop/VORecommendGiftData.h"

#include "game/shop/MallManager.h"

namespace game {

void VORecommendGiftData::Init(const DRRechargeLib& row) {
    VORechargeInfo::Init(row);
    CountAgainstLimit(MallManager::RecommendGift().GetCommodityBuyTimes(Id), row);
}

} // namespace game
