#pragma once
// One task or achievement: its category (3 achievement), the event kind that advances it, its target,
// the target values and one reward list per value, and the activity points it adds.
#include "game/data/DataRow.h"

#define GAME_DRTASKLIB_COLUMNS(X)                                                                            \
    X(int, TaskCategory)                                                                                     \
    X(int, TaskType)                                                                                         \
    X(ListInt, TaskRoleId)                                                                                   \
    X(ListInt, TaskValues)                                                                                   \
    X(ListListListInt, TaskReward)                                                                           \
    X(int, TaskActivity)

namespace game {

class DRTaskLib final : public DataRow<DRTaskLib> {
public:
    static constexpr const char* TableName = "TaskLib";
    static constexpr int CommentCells = 2;
    GAME_DATA_ROW_COLUMNS(GAME_DRTASKLIB_COLUMNS)
};

} // namespace game
