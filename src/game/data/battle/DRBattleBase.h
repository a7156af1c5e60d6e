#pragma once
// The battle rules of one chapter battle: natural waves with their start times and weighted monster
// libraries, the boss, trigger waves and timed battle-item drops.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRBATTLEBASE_COLUMNS(X)                                                                         \
    X(ListListInt, RefreshTimeNode)                                                                          \
    X(ListListInt, NaturalRefresh)                                                                           \
    X(ListListListInt, NaturalRefreshLibNormal)                                                              \
    X(ListListListInt, NaturalRefreshLibElite)                                                               \
    X(int, NaturalRefreshLibBoss)                                                                            \
    X(ListListString, TriggerRefresh)                                                                        \
    X(ListListListInt, TriggerRefreshLib)                                                                    \
    X(ListListListInt, BattleItemRefresh)

namespace game {

class DRBattleBase final : public DataRow<DRBattleBase> {
public:
    static constexpr const char* TableName = "BattleBase";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEBASE_COLUMNS)

    // The counts the waves make enemies of: a natural wave's normal and elite enemies (entries 0 and 1
    // of a NaturalRefresh step), a wave's screen limit that the missing enemies are made up to (entry 3
    // of a RefreshTimeNode step) and a trigger wave's enemies (entry 1 of a TriggerRefresh step, a whole
    // number), each 0 to MaxBattleEnemies.
    void CheckValues() const;
};

} // namespace game
