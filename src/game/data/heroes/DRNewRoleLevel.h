/*
 * Stores a hero's growth as one complete row per level, so a level's attributes are read from its
 * row and need not be summed over the levels below. The class itself computes nothing; the list
 * defines the row, and DataRow supplies the shared behaviour.
 */
#pragma once
// A hero at one level: attributes, combat power, the cost of the next level and the breakthrough mark.

#include "game/data/DataRow.h"

// A row is identified by RoleId and RoleLevel together, as neither alone picks out one row.
// AttackSpeed, CritRate and MoveSpeed are floats among int attributes, so a generic loop over
// attributes in int would cut their fractions: a rate of 0.25 would become 0. CritBoost and
// CritResist are ints and so differ in type from CritRate.
#define GAME_DRNEWROLELEVEL_COLUMNS(X)                                                                       \
    X(int, RoleId)                                                                                           \
    X(int, RoleLevel)                                                                                        \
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
    X(int, SkillGroup)                                                                                       \
    X(ListListInt, RoleLevelCost)                                                                            \
    X(int, RoleCE)                                                                                           \
    X(int, RechargeId)

namespace game {

class DRNewRoleLevel final : public DataRow<DRNewRoleLevel> {
public:
    static constexpr const char* TableName = "NewRoleLevel";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWROLELEVEL_COLUMNS)
};

} // namespace game
