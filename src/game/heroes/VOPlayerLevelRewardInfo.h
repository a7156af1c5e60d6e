#pragma once
// One level of the growth road: what reaching it gives and whether its items are claimed (0 not yet
// reached, 1 claimable, 2 claimed or nothing to claim).
#include <optional>
#include <string>
#include <vector>

#include "game/heroes/VOFunctionInfo.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/heroes/VOUIItemInfo.h"

namespace game {

class VOPlayerLevelRewardInfo {
public:
    int Id = 0;
    // The kind of the row's last reward entry (1 items, 2 function, 3 hero, 4 function level); 0 for
    // a row without entries.
    int RewardType = 0;
    int State = 0;
    int PlayerLevel = 0;
    std::string StageLevelCondition;
    int LevelUpExp = 0;
    // None when the row has no item entry.
    std::optional<std::vector<VOUIItemInfo>> ItemInfo;
    std::optional<VONewRoleInfo> RoleInfo;
    std::optional<VOFunctionLevelInfo> FunctionLevel;
    std::optional<VOFunctionInfo> FunctionUnlockInfo;

    VOPlayerLevelRewardInfo(int id, std::optional<std::vector<VOUIItemInfo>> itemInfo,
                            std::optional<VONewRoleInfo> roleInfo,
                            std::optional<VOFunctionInfo> functionUnlockInfo,
                            std::optional<VOFunctionLevelInfo> functionLevel, int rewardType, int state,
                            int playerLevel, int levelUpExp, std::string stageLevelCondition)
        : Id(id), RewardType(rewardType), State(state), PlayerLevel(playerLevel),
          StageLevelCondition(std::move(stageLevelCondition)), LevelUpExp(levelUpExp),
          ItemInfo(std::move(itemInfo)), RoleInfo(std::move(roleInfo)),
          FunctionLevel(std::move(functionLevel)), FunctionUnlockInfo(std::move(functionUnlockInfo)) {}
};

} // namespace game
