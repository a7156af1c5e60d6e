#include "game/shop/VOOnLineGiftInfo.h"

#include "game/data/meta/DRRechargeLib.h"
#include "game/shop/MallManager.h"

namespace game {

void VOOnLineGiftInfo::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    PurchasedTimes = MallManager::OnLineGift().GetCommodityBuyTimes(Id);
    Surplus = row.RechargeTimes() - PurchasedTimes;
}

} // namespace game
