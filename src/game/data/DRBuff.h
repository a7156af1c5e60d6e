/*
 * Describes one row of the Buff table as a list of typed columns, which the row class passes to
 * the shared row macro. The list is the single place here where a column's type and name are
 * written, so adding or retyping one is a change to that list alone.
 */
#pragma once
// A buff that a skill, item or enemy puts on a target.
#include <string>

#include "game/data/DataRow.h"

// Each X entry gives a type, then a name. Types differ between similar names: BuffType is an int,
// BuffFigureType a float and BuffFigureList a list of floats.
#define GAME_DRBUFF_COLUMNS(X)                                                                               \
    X(std::string, BuffName)                                                                                 \
    X(int, BuffType)                                                                                         \
    X(int, BuffStorey)                                                                                       \
    X(float, BuffFigureType)                                                                                 \
    X(ListFloat, BuffFigureList)                                                                             \
    X(float, BuffSec)                                                                                        \
    X(float, BuffDot)                                                                                        \
    X(int, BuffDamage)                                                                                       \
    X(std::string, BuffCategory)                                                                             \
    X(ListInt, BuffExclusiveList)                                                                            \
    X(ListInt, BuffWeedOutList)

namespace game {

class DRBuff final : public DataRow<DRBuff> {
public:
    static constexpr const char* TableName = "Buff";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRBUFF_COLUMNS)
};

} // namespace game
