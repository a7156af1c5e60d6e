#pragma once
// The task set and activity boxes of one daily (Tasktype 1) or weekly (2) task level. Rows stand in
// rising level order; the last row is the highest level.
#include "game/data/DataRow.h"

#define GAME_DRTASKDAILY_COLUMNS(X)                                                                          \
    X(int, Tasktype)                                                                                         \
    X(int, DailyTaskLevel)                                                                                   \
    X(ListInt, TaskLibIds)                                                                                   \
    X(int, UnlockPlayerLevel)                                                                                \
    X(ListListListInt, DailyActivityRewards)

namespace game {

class DRTaskDaily final : public DataRow<DRTaskDaily> {
public:
    static constexpr const char* TableName = "TaskDaily";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRTASKDAILY_COLUMNS)
};

} // namespace game
