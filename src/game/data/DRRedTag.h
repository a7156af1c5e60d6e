#pragma once
// A red-dot notification tag and the parent tags it lights up.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRREDTAG_COLUMNS(X) X(ListInt, ParentId)

namespace game {

class DRRedTag final : public DataRow<DRRedTag> {
public:
    static constexpr const char* TableName = "RedTag";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRREDTAG_COLUMNS)
};

} // namespace game
