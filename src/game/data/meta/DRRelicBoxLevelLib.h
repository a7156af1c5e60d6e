#pragma once
// One level of the relic box: the reward claimable at it and the box experience needed to reach it.
#include "game/data/DataRow.h"

#define GAME_DRRELICBOXLEVELLIB_COLUMNS(X)                                                                   \
    X(int, RelicChestlevel)                                                                                  \
    X(ListListInt, RelicLevelreward)                                                                         \
    X(int, BoxExp)

namespace game {

class DRRelicBoxLevelLib final : public DataRow<DRRelicBoxLevelLib> {
public:
    static constexpr const char* TableName = "RelicBoxLevelLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRELICBOXLEVELLIB_COLUMNS)
};

} // namespace game
