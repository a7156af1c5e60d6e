/*
 * Declares one row of hero and rank additions as a plain column list, with no method of its own
 * beyond what the base and the column macro supply.
 */
#pragma once
// The attribute additions of a compose hero at a rank. Loaded, not read.
#include <string>

#include "game/data/DataRow.h"

// RoleId and RankId are ordinary columns, so nothing here makes the pair unique or offers a search
// by it. The Add columns from AttackAdd to MoveSpeedAdd share their names with those of
// DRStageDifficulty, which MonsterStrengthening uses as factors; the shared names alone do not
// make the two rows interchangeable.
#define GAME_DRROLECOMPOSELEVEL_COLUMNS(X)                                                                   \
    X(int, RoleId)                                                                                           \
    X(int, RankId)                                                                                           \
    X(float, AttackAdd)                                                                                      \
    X(float, HpAdd)                                                                                          \
    X(float, AttackSpeedAdd)                                                                                 \
    X(float, DefenseAdd)                                                                                     \
    X(float, ShieldAdd)                                                                                      \
    X(float, CritRateAdd)                                                                                    \
    X(float, CritBoostAdd)                                                                                   \
    X(float, CritResistAdd)                                                                                  \
    X(float, MoveSpeedAdd)

namespace game {

class DRRoleComposeLevel final : public DataRow<DRRoleComposeLevel> {
public:
    static constexpr const char* TableName = "RoleComposeLevel";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRROLECOMPOSELEVEL_COLUMNS)
};

} // namespace game
