/*
 * Splits a hero's star progress into phases, each with its own row of factor, cap and cost. The
 * column list alone shapes the row, and the class names its table.
 */
#pragma once
// A hero at one star and star phase: attribute factor, level cap, star-up cost and star skill.

#include "game/data/DataRow.h"

// RoleId, RoleStar and RoleStarPhase together tell rows apart, so a search by hero and star can
// match several phases. RoleStarCostFirst is one int but RoleStarCostSecond is a nested list, so
// the two costs need separate handling.
#define GAME_DRNEWROLESTAR_COLUMNS(X)                                                                        \
    X(int, RoleId)                                                                                           \
    X(int, RoleStar)                                                                                         \
    X(int, RoleStarPhase)                                                                                    \
    X(float, RoleStarFactor)                                                                                 \
    X(ListInt, RoleStarFactorAdd)                                                                            \
    X(int, RoleLeveLimit)                                                                                    \
    X(int, RoleStarCostFirst)                                                                                \
    X(ListListInt, RoleStarCostSecond)                                                                       \
    X(int, StarSkillID)

namespace game {

class DRNewRoleStar final : public DataRow<DRNewRoleStar> {
public:
    static constexpr const char* TableName = "NewRoleStar";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWROLESTAR_COLUMNS)
};

} // namespace game
