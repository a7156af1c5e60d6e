/*
 * Sums up a piece in one row, next to the rows of DREquipLevel and DREquipStar, which refer to a
 * piece through EquipId.
 */
#pragma once
// One equipment piece. The game loads the table but reads none of its columns.
#include <string>

#include "game/data/DataRow.h"

// EquipLevel and EquipStar are lists here but single ints in the level and star rows, so the same
// name has a different type in each. Macros ignore namespaces, so the macro carries the table
// name: two headers defining one macro with different lists would clash when included together.
#define GAME_DREQUIPBASE_COLUMNS(X)                                                                          \
    X(std::string, EquipName)                                                                                \
    X(int, EquipUnlock)                                                                                      \
    X(int, EquipType)                                                                                        \
    X(ListInt, EquipLevel)                                                                                   \
    X(ListInt, EquipStar)                                                                                    \
    X(int, EquipFragment)                                                                                    \
    X(std::string, EquipStory)                                                                               \
    X(int, SkillGroup)

namespace game {

class DREquipBase final : public DataRow<DREquipBase> {
public:
    static constexpr const char* TableName = "EquipBase";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DREQUIPBASE_COLUMNS)
};

} // namespace game
