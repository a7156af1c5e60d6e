#pragma once
// One survive-way page: its number, its tasks in order and the page reward.
#include "game/data/DataRow.h"

#define GAME_DRSURVIVEWAYPAGE_COLUMNS(X)                                                                     \
    X(int, Survivalchapter)                                                                                  \
    X(ListInt, Survivaltask)                                                                                 \
    X(ListListInt, Survivalreward)

namespace game {

class DRSurviveWayPage final : public DataRow<DRSurviveWayPage> {
public:
    static constexpr const char* TableName = "SurviveWayPage";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRSURVIVEWAYPAGE_COLUMNS)
};

} // namespace game
