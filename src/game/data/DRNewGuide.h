/*
 * Lays out one row type of the NewGuide table as a list of typed columns. The list macro applies
 * whatever macro it is given to each type and name pair, and the class hands the whole list to
 * GAME_DATA_ROW_COLUMNS. How a cell is parsed, read or dumped follows from the ColumnTraits of the
 * type named there.
 */
#pragma once
// One step of the new-player guide.
#include <string>

#include "game/data/DataRow.h"

// Only types listed in GAME_DATA_COLUMN_TYPES can stand here. The traits read values without a
// name or type tag in the bytes, so a column's type has to match the one its data was written
// with. A ListListString text cell "[a,b][c]" becomes {{"a","b"},{"c"}}, and an empty cell becomes
// an empty list. Blanks inside string pieces are kept.
#define GAME_DRNEWGUIDE_COLUMNS(X)                                                                           \
    X(int, Group)                                                                                            \
    X(int, GuideType)                                                                                        \
    X(int, PrevGuideId)                                                                                      \
    X(int, NextGuideId)                                                                                      \
    X(int, ResetGuideId)                                                                                     \
    X(ListListString, StartGuideCondition)                                                                   \
    X(ListListString, CompleteGuideCondition)                                                                \
    X(ListString, GuideShowTargetPath)                                                                       \
    X(ListString, GuideValidTargetPath)                                                                      \
    X(ListString, CompleteAction)                                                                            \
    X(bool, IsShowDialog)                                                                                    \
    X(int, DialogRoleId)                                                                                     \
    X(ListInt, DialogPosition)                                                                               \
    X(int, DialogRoleDirection)                                                                              \
    X(ListInt, RolePosition)                                                                                 \
    X(int, TextId)                                                                                           \
    X(int, ShowType)                                                                                         \
    X(ListInt, ShowSize)                                                                                     \
    X(ListInt, ShowOffset)                                                                                   \
    X(float, DelayShowTime)

namespace game {

// The class passes itself to its base, so DataRow can reach the table name and columns at compile
// time.
class DRNewGuide final : public DataRow<DRNewGuide> {
public:
    static constexpr const char* TableName = "NewGuide";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWGUIDE_COLUMNS)
};

} // namespace game
