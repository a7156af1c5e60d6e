/*
 * Ties the column list of the runaway battles to a row class, which gives its DataRow base the
 * table name along with the columns.
 */
#pragma once
// The battle rules of one runaway battle: stack triggers, trigger waves, pick-ups placed at the
// start and battle-item drops.
#include <string>

#include "game/data/DataRow.h"

// TriggerStackGroup, TriggerRefresh and PickThingConfig keep their inner values as text, so a
// number in them needs converting before use. The three trigger libraries nest one list deeper
// than DropBattlItemLib, so two indexes reach a list in the former and a number in the latter.
#define GAME_DRBATTLEBASERUNAWAY_COLUMNS(X)                                                                  \
    X(ListListString, TriggerStackGroup)                                                                     \
    X(ListListListInt, TriggerStackNormalLib)                                                                \
    X(ListListListInt, TriggerStackEliteLib)                                                                 \
    X(ListListString, TriggerRefresh)                                                                        \
    X(ListListListInt, TriggerRefreshLib)                                                                    \
    X(ListListString, PickThingConfig)                                                                       \
    X(int, DropBattleItemRate)                                                                               \
    X(ListListInt, DropBattlItemLib)                                                                         \
    X(ListString, DropBattleItemPointGroup)

namespace game {

class DRBattleBaseRunaway final : public DataRow<DRBattleBaseRunaway> {
public:
    static constexpr const char* TableName = "BattleBaseRunaway";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBATTLEBASERUNAWAY_COLUMNS)
};

} // namespace game
