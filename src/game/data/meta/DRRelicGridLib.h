#pragma once
// One relic slot of every hero: the hero level that unlocks it and its diamond price before then.
#include "game/data/DataRow.h"

#define GAME_DRRELICGRIDLIB_COLUMNS(X)                                                                       \
    X(int, RelicOrder)                                                                                       \
    X(int, UnlockLevel)                                                                                      \
    X(int, UnlockDiamond)

namespace game {

class DRRelicGridLib final : public DataRow<DRRelicGridLib> {
public:
    static constexpr const char* TableName = "RelicGridLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRELICGRIDLIB_COLUMNS)
};

} // namespace game
