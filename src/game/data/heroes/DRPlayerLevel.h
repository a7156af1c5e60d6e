#pragma once
// A player level: the experience to the next level, the reward for reaching it and the benefit package.
// Rows stand in rising level order; the last row is the highest level.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRPLAYERLEVEL_COLUMNS(X)                                                                        \
    X(std::string, StageLevelCondition)                                                                      \
    X(int, PlayerGrade)                                                                                      \
    X(int, PlayerEXP)                                                                                        \
    X(ListListInt, PlayerReward)                                                                             \
    X(int, LushBenefitPackageId)                                                                             \
    X(int, ViewAdsNum)

namespace game {

class DRPlayerLevel final : public DataRow<DRPlayerLevel> {
public:
    static constexpr const char* TableName = "PlayerLevel";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRPLAYERLEVEL_COLUMNS)
};

} // namespace game
