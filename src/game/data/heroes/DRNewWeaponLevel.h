/*
 * Describes a NewWeaponLevel row through a column macro that the class expands into its members.
 * GetDRWeaponLevelNew picks the first row whose WeaponId and WeaponLevel both match and throws
 * when there is none; a second row with the same pair would not be reached by that lookup.
 */
#pragma once
// A weapon at one level: the attributes it adds, its combat power and the cost of the next level.

#include "game/data/DataRow.h"

// The backslashes join the list into one logical line before comments are stripped, so a //
// comment after an entry would swallow the entries below it. Keep notes above the macro.
#define GAME_DRNEWWEAPONLEVEL_COLUMNS(X)                                                                     \
    X(int, WeaponId)                                                                                         \
    X(int, WeaponLevel)                                                                                      \
    X(int, Attack)                                                                                           \
    X(float, AttackSpeed)                                                                                    \
    X(int, Hp)                                                                                               \
    X(int, Defense)                                                                                          \
    X(int, Shield)                                                                                           \
    X(float, CritRate)                                                                                       \
    X(int, CritBoost)                                                                                        \
    X(int, CritResist)                                                                                       \
    X(float, MoveSpeed)                                                                                      \
    X(int, LevelWay)                                                                                         \
    X(ListListInt, WeaponLevelCost)                                                                          \
    X(int, WeaponCE)                                                                                         \
    X(int, RechargeId)

namespace game {

// Passing the class itself to DataRow gives this table its own instantiation of the base, so a
// copied row class must also change the template argument.
class DRNewWeaponLevel final : public DataRow<DRNewWeaponLevel> {
public:
    static constexpr const char* TableName = "NewWeaponLevel";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWWEAPONLEVEL_COLUMNS)
};

} // namespace game
