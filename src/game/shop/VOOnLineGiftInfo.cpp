#include "game/shop/VOOnLineGiftInfo.h"

#include "game/shop/MallManager.h"

namespace game {

void VOOnLineGiftInfo::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    CountAgainstLimit(MallManager::OnLineGift().GetCommodityBuyTimes(Id), row);
}

} // namespace game
