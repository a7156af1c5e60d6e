/*
 * Builds the whole view in its constructor, from the row and the store's price.
 */
#include "game/shop/VOPermanentAdFreeGiftInfo.h"

#include <optional>

#include "game/data/meta/DRRechargeLib.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallPurchaseRoad.h"

namespace game {

VOPermanentAdFreeGiftInfo::VOPermanentAdFreeGiftInfo(const DRRechargeLib& row)
    : PermanentId(row.Id()), Price(MallPurchaseRoad::GetGoodsPrice(row.Id())),
      RechargeDiscount(row.RechargeDiscount()), RechargeItem(row.RechargeItem()) {
    std::vector<VORewardInfo> rewards;
    // Entries that parse to nothing are dropped; unlike the mall offers' cells, these are not
    // sorted by quality.
    for (std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(RechargeItem))
        if (reward) rewards.push_back(std::move(*reward));
    NormalReward = RewardUtility::VORewardInfoListToVOUIItemInfoList(rewards);
}

} // namespace game
