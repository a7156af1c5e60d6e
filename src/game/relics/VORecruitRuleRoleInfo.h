#pragma once
// One star bucket of the recruit odds: the chance, in percent, that a draw yields one of these heroes.
#include <utility>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"

namespace game {

class VORecruitRuleRoleInfo {
public:
    int Star = 0;
    float Percent = 0.f;
    std::vector<VONewRoleInfo> RoleInfoList;

    VORecruitRuleRoleInfo(int star, float percent, std::vector<VONewRoleInfo> roleInfoList)
        : Star(star), Percent(percent), RoleInfoList(std::move(roleInfoList)) {}
};

} // namespace game
