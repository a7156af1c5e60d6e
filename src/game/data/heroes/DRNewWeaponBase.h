/*
 * Describes a weapon through its level and star ranges, its fragment and its SkillGroup, using
 * nothing beyond the column list.
 */
#pragma once
// A hero's weapon: level and star ranges, fragments and feature group.

#include "game/data/DataRow.h"

// WeaponLevel and WeaponStar are lists, so neither is a weapon's current level or star;
// WeaponFragment and SkillGroup are single ints.
#define GAME_DRNEWWEAPONBASE_COLUMNS(X)                                                                      \
    X(ListInt, WeaponLevel)                                                                                  \
    X(ListInt, WeaponStar)                                                                                   \
    X(int, WeaponFragment)                                                                                   \
    X(int, SkillGroup)

namespace game {

class DRNewWeaponBase final : public DataRow<DRNewWeaponBase> {
public:
    static constexpr const char* TableName = "NewWeaponBase";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWWEAPONBASE_COLUMNS)
};

} // namespace game
