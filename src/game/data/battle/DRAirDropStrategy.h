#pragma once
// One schedule of air drops: a box library and a wait per drop, the drop ring and the box kind.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRAIRDROPSTRATEGY_COLUMNS(X)                                                                    \
    X(ListListListInt, AirDropRefreshLib)                                                                    \
    X(ListFloat, IntervalTime)                                                                               \
    X(ListInt, DropDistance)                                                                                 \
    X(int, BoxType)

namespace game {

class DRAirDropStrategy final : public DataRow<DRAirDropStrategy> {
public:
    static constexpr const char* TableName = "AirDropStrategy";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRAIRDROPSTRATEGY_COLUMNS)
};

} // namespace game
