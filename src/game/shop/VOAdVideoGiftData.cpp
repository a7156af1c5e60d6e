/*
 * Fills the counters after the base Init, because both module lookups use the Id it sets.
 */
#include "game/shop/VOAdVideoGiftData.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"

namespace game {

void VOAdVideoGiftData::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    CountAgainstLimit(MallManager::AdVideoExchangeGift().GetCommodityBuyTimes(Id), row);
    const auto& price = row.RechargePrice();
    // A price without a second value asks for no advertisements.
    TotalPlayNum = price.size() > 1 ? static_cast<int>(price[1]) : 0;
    CurrentPlayNum = MallManager::AdVideoExchangeGift().GetCurrentPlayNum(Id);
}

} // namespace game
