#pragma once
// One survive-way task: its progress kind, target, target progress, reward and how the target is named.
#include "game/data/DataRow.h"

#define GAME_DRSURVIVEWAYTASK_COLUMNS(X)                                                                     \
    X(int, SurvivalTasktype)                                                                                 \
    X(int, SurvivalTaskRoleId)                                                                               \
    X(int, SurvivalTaskValues)                                                                               \
    X(ListListInt, SurvivalTaskreward)                                                                       \
    X(int, TargetType)

namespace game {

class DRSurviveWayTask final : public DataRow<DRSurviveWayTask> {
public:
    static constexpr const char* TableName = "SurviveWayTask";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSURVIVEWAYTASK_COLUMNS)
};

} // namespace game
