#pragma once
// One battle-chest rule: reward kinds and counts, the count weights by fail count, and the weights
// and lists of skill, battle-item and other-item rewards.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRBATTLECHEST_COLUMNS(X)                                                                        \
    X(ListInt, SelectWeight)                                                                                 \
    X(ListInt, BattleChestNum)                                                                               \
    X(ListListInt, LoseType)                                                                                 \
    X(ListInt, SkillWeight)                                                                                  \
    X(ListInt, BattleItemWeight)                                                                             \
    X(ListListInt, ItemGroup)                                                                                \
    X(ListListInt, DropItem)

namespace game {

class DRBattleChest final : public DataRow<DRBattleChest> {
public:
    static constexpr const char* TableName = "BattleChest";
    static constexpr int CommentCells = 2;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLECHEST_COLUMNS)
};

} // namespace game
