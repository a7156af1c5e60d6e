#pragma once
// The battle rules of one mini-gun battle: six-value wave rows, their monster libraries and the
// health of the defended obstacle.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRBATTLEBASEMINIGUN_COLUMNS(X)                                                                  \
    X(ListListInt, NaturalRefresh)                                                                           \
    X(ListListListInt, NaturalRefreshLibNormal)                                                              \
    X(ListListListInt, NaturalRefreshLibElite)                                                               \
    X(int, ObstructionsHp)

namespace game {

class DRBattleBaseMiniGun final : public DataRow<DRBattleBaseMiniGun> {
public:
    static constexpr const char* TableName = "BattleBaseMiniGun";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEBASEMINIGUN_COLUMNS)
};

} // namespace game
