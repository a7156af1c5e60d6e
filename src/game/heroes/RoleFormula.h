#pragma once
// A hero's attributes from its tables: the level row's values scaled by the star factor, plus the
// weapon's level row scaled by the weapon's star factor. The hero screens show the same numbers.
#include "game/heroes/VOAttributeInfo.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

class RoleFormula {
public:
    // Empty for the team placeholder (role id 99999). Otherwise the level row scaled by the star row's
    // factor (attack and move speed unscaled, the rest truncated), plus the weapon's, when it has one.
    static VOAttributeInfo GetRoleTotalAttributeInfo(const VONewRoleInfo& roleInfo);
    // The role level row's eleven values (run speed 0).
    static VOAttributeInfo GetRoleBaseAttributeInfo(const VONewRoleInfo& roleInfo);
    // The weapon level row's eleven values scaled by the weapon's star factor.
    static VOAttributeInfo GetWeaponAttributeInfo(const VONewWeaponInfo& weaponInfo);
};

} // namespace game
