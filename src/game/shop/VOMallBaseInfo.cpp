/*
 * Supplies the steps the offer views build on: the rewards come from the row, the counters from
 * whichever module the derived view asks. InitRewards must run before a derived view uses Id or
 * the reward lists.
 */
#include "game/shop/VOMallBaseInfo.h"

#include <algorithm>

#include "game/data/meta/DRRechargeLib.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"

namespace game {

void VOMallBaseInfo::Init(const DRRechargeLib& row) {
    InitRewards(row, row.RechargeType() == LevelRewardType);
}

void VOMallBaseInfo::Init(const DRRechargeLib& row, int Storetype) {
    (void)Storetype;
    InitRewards(row, false);
}

void VOMallBaseInfo::CountAgainstLimit(int purchasedTimes, const DRRechargeLib& row) {
    PurchasedTimes = purchasedTimes;
    Surplus = row.RechargeTimes() - purchasedTimes;
}

void VOMallBaseInfo::InitRewards(const DRRechargeLib& row, bool byPlayerLevel) {
    Id = row.Id();
    Type = row.RechargeType();
    RewardUtility::Entries source = row.RechargeItem();
    // An empty list is left alone, since size() - 1 would wrap round.
    if (byPlayerLevel && !source.empty()) {
        // Level 1 takes the first entry, levels past the list the last.
        const size_t level = static_cast<size_t>(std::max(1, PlayerManager::Instance().GetPlayerLevel()));
        // With 5 entries, level 3 takes index 2 and level 9 index 4.
        source = {source[std::min(source.size(), level) - 1]};
    }
    VORewardInfoList.clear();
    for (std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(source))
        if (reward) VORewardInfoList.push_back(std::move(*reward));
    RewardInfoList = RewardUtility::VORewardInfoListToVOUIItemInfoList(VORewardInfoList);
    // Only the cells are sorted, so an index here need not match the same index in
    // VORewardInfoList.
    std::stable_sort(RewardInfoList.begin(), RewardInfoList.end(),
                     [](const VOUIItemInfo& a, const VOUIItemInfo& b) { return a.Quality > b.Quality; });
}

} // namespace game
