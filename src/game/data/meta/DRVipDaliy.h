#pragma once
// A VIP grade's free daily pack of [type, item id, count] triples.
#include "game/data/DataRow.h"

#define GAME_DRVIPDALIY_COLUMNS(X) X(ListListInt, VIPpackage)

namespace game {

class DRVipDaliy final : public DataRow<DRVipDaliy> {
public:
    static constexpr const char* TableName = "VipDaliy";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRVIPDALIY_COLUMNS)
};

} // namespace game
