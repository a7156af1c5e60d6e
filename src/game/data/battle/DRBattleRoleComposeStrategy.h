/*
 * Makes a loadable row of three list columns, each of a different type: nested ints for
 * RefreshLib, floats for IntervalTime and ints for DropDistance. Their lengths are independent,
 * since no type here ties one list to another.
 */
#pragma once
// A schedule of compose heroes dropped in battle. Loaded, not read.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRBATTLEROLECOMPOSESTRATEGY_COLUMNS(X)                                                          \
    X(ListListListInt, RefreshLib)                                                                           \
    X(ListFloat, IntervalTime)                                                                               \
    X(ListInt, DropDistance)

namespace game {

class DRBattleRoleComposeStrategy final : public DataRow<DRBattleRoleComposeStrategy> {
public:
    static constexpr const char* TableName = "BattleRoleComposeStrategy";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEROLECOMPOSESTRATEGY_COLUMNS)
};

} // namespace game
