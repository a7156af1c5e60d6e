#pragma once
// What the weapon star-up result is opened with: the hero, the weapon's level cap before the step and
// the weapon after it (none: the form logs the missing weapon and shows nothing of it).
#include <optional>

#include "game/heroes/VONewRoleInfo.h"

namespace game {

struct WeaponStarUpSuccessTipsFormData {
    int RoleId = 0;
    int BeforeLvLimit = 0;
    std::optional<VONewWeaponInfo> WeaponInfo;
};

} // namespace game
