/*
 * Builds a reward from a stored entry, an item record or a hero record, each time allocating the
 * record it points to. RewardType tells which of the two pointers to read.
 */
#include "game/heroes/VORewardInfo.h"

#include "game/database/DBRewardInfo.h"

namespace game {

VORewardInfo::VORewardInfo(const DBRewardInfo& info) : RewardType(info.rewardType), IsDouble(info.isDouble) {
    // A hero entry hands over just its id, so the hero appears at first level and star and the
    // entry's count is ignored.
    if (info.rewardType == RoleReward)
        RoleInfo = std::make_shared<VONewRoleInfo>(info.id);
    else if (info.rewardType == ItemReward)
        ItemInfo = std::make_shared<VOItemInfo>(info.id, info.num, info.isVip, info.isDouble);
}

VORewardInfo::VORewardInfo(const VOItemInfo& item)
    : RewardType(ItemReward), IsDouble(item.IsDouble), ItemInfo(std::make_shared<VOItemInfo>(item)) {}

VORewardInfo::VORewardInfo(const VONewRoleInfo& role)
    : RewardType(RoleReward), RoleInfo(std::make_shared<VONewRoleInfo>(role)) {}

std::shared_ptr<VORewardInfo> VORewardInfo::CopySelf() const {
    auto copy = std::make_shared<VORewardInfo>();
    copy->RewardType = RewardType;
    copy->IsDouble = IsDouble;
    if (ItemInfo) copy->ItemInfo = ItemInfo->CopySelf();
    return copy;
}

} // namespace game
