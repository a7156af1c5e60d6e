#pragma once
// The enemy waves of one road-of-trial layer (seven values per wave), their monster libraries and
// the monsters shown on the choice card.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRROADOFTRIALENEMYLIB_COLUMNS(X)                                                                \
    X(ListListInt, NaturalRefresh)                                                                           \
    X(ListListListInt, NaturalRefreshLibNormal)                                                              \
    X(ListListListInt, NaturalRefreshLibElite)                                                               \
    X(ListListInt, MonsterInfo)

namespace game {

class DRRoadOfTrialEnemyLib final : public DataRow<DRRoadOfTrialEnemyLib> {
public:
    static constexpr const char* TableName = "RoadOfTrialEnemyLib";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRROADOFTRIALENEMYLIB_COLUMNS)
};

} // namespace game
