/*
 * Works in two steps: the constructor copies what belongs to the rule and the offer, then Init
 * adds the rewards, price and counters from the recharge row.
 */
#include "game/shop/VORecommendGiftData.h"

#include "game/data/meta/DRGiftReward.h"
#include "game/database/DBMallBaseInfo.h"
#include "game/shop/MallManager.h"

namespace game {

VORecommendGiftData::VORecommendGiftData(const DRGiftReward& rule, const DBRecommendGiftItemInfo& offer)
    : GiftType(rule.RechargeType()), TitleType(rule.TitleType()),
      RoleImage("spine_role_" + std::to_string(rule.ShowRoleSpineId()) + "1"),
      CollectClickGift(offer.CollectClickGift), EndTime(offer.EndTime) {}

void VORecommendGiftData::Init(const DRRechargeLib& row) {
    VORechargeInfo::Init(row);
    CountAgainstLimit(MallManager::RecommendGift().GetCommodityBuyTimes(Id), row);
    constexpr size_t Shown = 3;
    // Five rewards leave three here and two in the second list; the tail is copied before resize
    // cuts it off.
    if (RewardInfoList.size() > Shown) {
        RewardInfoList2.emplace(RewardInfoList.begin() + Shown, RewardInfoList.end());
        RewardInfoList.resize(Shown);
    } else {
        RewardInfoList2.reset();
    }
}

} // namespace game
