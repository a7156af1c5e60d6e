/*
 * Puts both phases of a round into one row, so a single lookup gives the guard and the search
 * settings together. The columns from NaturalRefresh to TriggerRefreshLib belong to the guard
 * phase, and those from TargetGearNumber on to the search phase.
 */
#pragma once
// One round of a story battle: the guard phase (waves, car health, drops, trigger waves) and the
// search phase (collectibles, time limit, patrol groups).
#include <string>

#include "game/data/DataRow.h"

// The drop library is spelled DropBattleItemLib here but DropBattlItemLib in the road of trial,
// runaway and spider rows, so code shared between the rows cannot use one name for all of them.
// MonsterNumber is a flat list and MonsterType a list of lists, while MonsterNumberLimit is one
// number for the row. A new last column needs a backslash after the present last entry, or it
// falls outside the macro.
#define GAME_DRBATTLEBASESTORY_COLUMNS(X)                                                                    \
    X(ListListInt, NaturalRefresh)                                                                           \
    X(ListListListInt, NaturalRefreshLibNormal)                                                              \
    X(ListListListInt, NaturalRefreshLibElite)                                                               \
    X(int, CarHp)                                                                                            \
    X(int, DropBattleItemRate)                                                                               \
    X(ListListInt, DropBattleItemLib)                                                                        \
    X(ListListString, TriggerRefresh)                                                                        \
    X(ListListListInt, TriggerRefreshLib)                                                                    \
    X(int, TargetGearNumber)                                                                                 \
    X(int, TimeLimit)                                                                                        \
    X(int, RefreshGearUpperLimit)                                                                            \
    X(ListInt, CollectSort)                                                                                  \
    X(ListInt, MonsterNumber)                                                                                \
    X(ListListInt, MonsterType)                                                                              \
    X(int, MonsterNumberLimit)

namespace game {

class DRBattleBaseStory final : public DataRow<DRBattleBaseStory> {
public:
    static constexpr const char* TableName = "BattleBaseStory";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEBASESTORY_COLUMNS)
};

} // namespace game
