#include "game/shop/VOVideoGiftInfo.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"

namespace game {

void VOVideoGiftInfo::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    PurchasedTimes = MallManager::VideoGift().GetCommodityBuyTimes(Id);
    Surplus = row.RechargeTimes() - PurchasedTimes;
}

} // namespace game
