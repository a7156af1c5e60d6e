#pragma once
// A card pool of one group for players from a given level on; relic boxes, chest gifts and exchange
// shops draw from it. LibWeight picks one of the five item libraries by position (see LibWeight.h).
#include "game/data/DataRow.h"

#define GAME_DRCARDPOOL_COLUMNS(X)                                                                           \
    X(int, CardRewardGroup)                                                                                  \
    X(int, CardRewardUnlock)                                                                                 \
    X(ListInt, LibWeight)                                                                                    \
    X(ListListInt, NormalLib)                                                                                \
    X(ListListInt, ExpItemLib)                                                                               \
    X(ListListInt, StarItemLib)                                                                              \
    X(ListListInt, RoleCardLib)                                                                              \
    X(ListListInt, EquipCardLib)

namespace game {

class DRCardPool final : public DataRow<DRCardPool> {
public:
    static constexpr const char* TableName = "CardPool";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRCARDPOOL_COLUMNS)
};

} // namespace game
