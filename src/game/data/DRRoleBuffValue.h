/*
 * Defines the RoleBuffValue table's row, a skill group with three lists, through a column list
 * macro.
 */
#pragma once
// Hero buff values by skill group (loaded, not read).
#include <string>

#include "game/data/DataRow.h"

// Every list is stored with its own count, so the three may differ in length; compare sizes before
// using one index across them.
#define GAME_DRROLEBUFFVALUE_COLUMNS(X)                                                                      \
    X(int, SkillGroup)                                                                                       \
    X(ListInt, PropertyOvBuff)                                                                               \
    X(ListInt, BuffIdList)                                                                                   \
    X(ListString, PropertyFieldList)

namespace game {

class DRRoleBuffValue final : public DataRow<DRRoleBuffValue> {
public:
    static constexpr const char* TableName = "RoleBuffValue";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRROLEBUFFVALUE_COLUMNS)
};

} // namespace game
