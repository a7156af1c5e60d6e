#include "game/shop/VOVideoGiftInfo.h"

#include "game/shop/MallManager.h"

namespace game {

void VOVideoGiftInfo::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    CountAgainstLimit(MallManager::VideoGift().GetCommodityBuyTimes(Id), row);
}

} // namespace game
