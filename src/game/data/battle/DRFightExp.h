#pragma once
// One battle level: the experience needed to leave it. Rows are read in file order.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRFIGHTEXP_COLUMNS(X) X(int, MaxExp)

namespace game {

class DRFightExp final : public DataRow<DRFightExp> {
public:
    static constexpr const char* TableName = "FightExp";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRFIGHTEXP_COLUMNS)
};

} // namespace game
