#pragma once
// What the star-up pop-up is opened with: the hero (or the hero's weapon) before and after the star
// step, in that order.
#include <vector>

#include "game/heroes/VONewRoleInfo.h"

namespace game {

struct UpgradeSuccessTipsFormData {
    int RoleId = 0;
    // A hero's star step when true, its weapon's when false.
    bool IsRole = false;
    std::vector<VONewRoleInfo> VORoleInfos;
    std::vector<VONewWeaponInfo> VOWeaponInfos;
};

} // namespace game
