#pragma once
// One monster group a trial layer can offer: simple or difficult, its weighted enemy libraries, its
// reward and shown combat power. Its text form has no comment cell.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRROADOFTRIALSTRATEGY_COLUMNS(X)                                                                \
    X(int, Monsterdifficulty)                                                                                \
    X(ListListInt, MonsterConfiguration)                                                                     \
    X(int, Integral)                                                                                         \
    X(int, CombatPower)

namespace game {

class DRRoadOfTrialStrategy final : public DataRow<DRRoadOfTrialStrategy> {
public:
    static constexpr const char* TableName = "RoadOfTrialStrategy";
    static constexpr int CommentCells = 0;
    GAME_DATA_ROW_COLUMNS(GAME_DRROADOFTRIALSTRATEGY_COLUMNS)
};

} // namespace game
