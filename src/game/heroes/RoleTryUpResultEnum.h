/*
 * Declares the growth result codes as an int enum and registers their names with the engine's enum
 * traits, in a macro list that repeats the enumerators and so has to be kept in step with them.
 */
#pragma once
// The answer of every hero and weapon growth check.
#include "engine/core/EnumTraits.h"

namespace game {

enum class RoleTryUpResultEnum : int {
    None = 0,
    Success = 1,
    PropInsufficient = 2,
    RoleLock = 3,
    RoleLevelLimit = 4,
    RoleNeedLevelUp = 5,
    RoleNeddBreakThrough = 6,
    RoleStarLimit = 7,
    WeaponLock = 8,
    WeaponLevelLimit = 9,
    WeaponNeedLevelUp = 10,
    WeaponStarLimit = 11,
    WeaponNeedBreakThrough = 12,
};

} // namespace game

ENGINE_ENUM_TRAITS(game::RoleTryUpResultEnum, None, Success, PropInsufficient, RoleLock, RoleLevelLimit,
                   RoleNeedLevelUp, RoleNeddBreakThrough, RoleStarLimit, WeaponLock, WeaponLevelLimit,
                   WeaponNeedLevelUp, WeaponStarLimit, WeaponNeedBreakThrough)
