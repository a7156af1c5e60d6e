#pragma once
// One talent draw rule: the pool weights of an ordinary card and the ordinary and rare pools.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRROADOFTRIALTALENTSTRATEGY_COLUMNS(X)                                                          \
    X(ListInt, TalentWeights)                                                                                \
    X(ListInt, Talentordinary)                                                                               \
    X(ListInt, Talentrare)

namespace game {

class DRRoadOfTrialTalentStrategy final : public DataRow<DRRoadOfTrialTalentStrategy> {
public:
    static constexpr const char* TableName = "RoadOfTrialTalentStrategy";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRROADOFTRIALTALENTSTRATEGY_COLUMNS)
};

} // namespace game
