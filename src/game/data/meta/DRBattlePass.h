#pragma once
// One step of a battle pass or of the growth fund: the stage that makes it claimable and the rewards
// of the free and the premium track.
#include "game/data/DataRow.h"

#define GAME_DRBATTLEPASS_COLUMNS(X)                                                                         \
    X(int, BattlePassType)                                                                                   \
    X(int, BattlePassCondition)                                                                              \
    X(ListListInt, BattlePassNormalReward)                                                                   \
    X(ListListInt, BattlePassSpecialReward)

namespace game {

class DRBattlePass final : public DataRow<DRBattlePass> {
public:
    static constexpr const char* TableName = "BattlePass";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEPASS_COLUMNS)
};

} // namespace game
