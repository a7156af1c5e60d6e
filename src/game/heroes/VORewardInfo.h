#pragma once
// One reward of a list as the forms show it: an item (type 1) or a hero (type 2), and whether it is a
// doubled copy.
#include <memory>

#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

class DBRewardInfo;

class VORewardInfo {
public:
    static constexpr int ItemReward = 1;
    static constexpr int RoleReward = 2;

    int RewardType = 0;
    bool IsDouble = false;
    // Set for an item reward.
    std::shared_ptr<VOItemInfo> ItemInfo;
    // Set for a hero reward.
    std::shared_ptr<VONewRoleInfo> RoleInfo;

    VORewardInfo() = default;
    // From a stored entry: a hero reward gets the hero's record, an item reward its item record; any
    // other type keeps only the type.
    explicit VORewardInfo(const DBRewardInfo& info);
    explicit VORewardInfo(const VOItemInfo& item);
    explicit VORewardInfo(const VONewRoleInfo& role);

    // The same type and double mark with a copy of the item record; a hero reward's copy carries no
    // record.
    std::shared_ptr<VORewardInfo> CopySelf() const;
};

} // namespace game
