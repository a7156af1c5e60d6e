#pragma once
// A red-dot tag of the newer tag tree (loaded, not read).
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRNEWREDTAG_COLUMNS(X) X(ListInt, ParentId)

namespace game {

class DRNewRedTag final : public DataRow<DRNewRedTag> {
public:
    static constexpr const char* TableName = "NewRedTag";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWREDTAG_COLUMNS)
};

} // namespace game
