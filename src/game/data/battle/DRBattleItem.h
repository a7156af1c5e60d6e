#pragma once
// One battle item that dead monsters drop: its model, logic class, the monsters that drop it by
// weight and its heal value.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRBATTLEITEM_COLUMNS(X)                                                                         \
    X(std::string, AssetName)                                                                                \
    X(std::string, EntityLogic_)                                                                             \
    X(ListListInt, DropMonster)                                                                              \
    X(int, ValidCount)                                                                                       \
    X(int, ValidValue)                                                                                       \
    X(ListInt, BuffList)

namespace game {

class DRBattleItem final : public DataRow<DRBattleItem> {
public:
    static constexpr const char* TableName = "BattleItem";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEITEM_COLUMNS)
};

} // namespace game
