/*
 * Compares the gift's Id with the module's current gift to place it in the chain; without a module
 * record it counts as finished.
 */
#include "game/shop/VOOnLineGiftInfo.h"

#include "game/shop/MallManager.h"

namespace game {

void VOOnLineGiftInfo::Init(const DRRechargeLib& row) {
    VOMallBaseInfo::Init(row);
    OnLineGiftModule& module = MallManager::OnLineGift();
    CountAgainstLimit(module.GetCommodityBuyTimes(Id), row);
    if (!module.DBData() || module.DBData()->CurrentGiftID != Id)
        GiftStatu = StatuFinished;
    else
        GiftStatu = module.GetTimeSpan() <= fw::TimeSpan::Zero() ? StatuReady : StatuCounting;
}

} // namespace game
