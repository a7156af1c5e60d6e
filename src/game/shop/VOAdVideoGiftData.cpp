#include "game/shop/VOAdVideoGiftData.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"

namespace game {

void VOAdVideoGiftData::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    PurchasedTimes = MallManager::AdVideoExchangeGift().GetCommodityBuyTimes(Id);
    Surplus = row.RechargeTimes() - PurchasedTimes;
}

} // namespace game
