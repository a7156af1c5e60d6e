#pragma once
// One drop library: weighted [-, item id, least, most, weight] entries.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRDROPLIB_COLUMNS(X) X(ListListInt, Reward)

namespace game {

class DRDropLib final : public DataRow<DRDropLib> {
public:
    static constexpr const char* TableName = "DropLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRDROPLIB_COLUMNS)
};

} // namespace game
