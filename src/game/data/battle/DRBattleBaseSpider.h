/*
 * Carries the tuning of a spider battle as one flat row: the wave columns come first, then the
 * counts, then the stage time, kill target and drops. The macro is the place where a column is
 * added or removed, since the class body only passes the list on.
 */
#pragma once
// The battle rules of one spider battle: waves, poison traps, stage time, kill target and
// battle-item drops.
#include <string>

#include "game/data/DataRow.h"

// NaturalRefreshLibBoss is a single int, while the normal and elite libraries beside it are
// triple-nested lists, so code that walks those two cannot take the boss as well.
// AdditionRoleNumber and AdditionRoleLib are separate columns, and nothing in their types ties the
// number to the length of the list.
#define GAME_DRBATTLEBASESPIDER_COLUMNS(X)                                                                   \
    X(ListListInt, NaturalRefresh)                                                                           \
    X(ListListListInt, NaturalRefreshLibNormal)                                                              \
    X(ListListListInt, NaturalRefreshLibElite)                                                               \
    X(int, NaturalRefreshLibBoss)                                                                            \
    X(int, SpiderCocoonNumber)                                                                               \
    X(int, AdditionRoleNumber)                                                                               \
    X(ListListInt, AdditionRoleLib)                                                                          \
    X(int, TrapNumber)                                                                                       \
    X(int, TrapResidue)                                                                                      \
    X(int, StageTime)                                                                                        \
    X(int, TargetKillNumber)                                                                                 \
    X(int, DropBattleItemRate)                                                                               \
    X(ListListInt, DropBattlItemLib)

namespace game {

class DRBattleBaseSpider final : public DataRow<DRBattleBaseSpider> {
public:
    static constexpr const char* TableName = "BattleBaseSpider";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEBASESPIDER_COLUMNS)
};

} // namespace game
