#pragma once
// One runaway pick-up: the items it adds to the battle rewards.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRRUNAWAYPICKITEM_COLUMNS(X) X(ListListInt, Reward)

namespace game {

class DRRunawayPickItem final : public DataRow<DRRunawayPickItem> {
public:
    static constexpr const char* TableName = "RunawayPickItem";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRUNAWAYPICKITEM_COLUMNS)
};

} // namespace game
