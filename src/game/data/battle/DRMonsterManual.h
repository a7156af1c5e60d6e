#pragma once
// One entry of the monster manual: the stage that unlocks it, its monster and its reward.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRMONSTERMANUAL_COLUMNS(X)                                                                      \
    X(int, UnlockStageId)                                                                                    \
    X(int, UnlockMonsterId)                                                                                  \
    X(ListListInt, Rewards)

namespace game {

class DRMonsterManual final : public DataRow<DRMonsterManual> {
public:
    static constexpr const char* TableName = "MonsterManual";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRMONSTERMANUAL_COLUMNS)
};

} // namespace game
