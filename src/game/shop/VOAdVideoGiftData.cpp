#include "game/shop/VOAdVideoGiftData.h"

#include "game/shop/MallManager.h"

namespace game {

void VOAdVideoGiftData::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    CountAgainstLimit(MallManager::AdVideoExchangeGift().GetCommodityBuyTimes(Id), row);
}

} // namespace game
