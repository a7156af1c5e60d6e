/*
 * Defines the Plot table's row as a column list that the class expands through
 * GAME_DATA_ROW_COLUMNS.
 */
#pragma once
// One line of plot dialogue.
#include <string>

#include "game/data/DataRow.h"

// A std::string cell is taken whole, so commas and outer blanks in PlotContent survive, while the
// bool cell is trimmed and must read true or false in some letter case.
#define GAME_DRPLOT_COLUMNS(X)                                                                               \
    X(int, PlotGroup)                                                                                        \
    X(int, RoleId)                                                                                           \
    X(bool, RoleIsFlip)                                                                                      \
    X(std::string, PlotContent)                                                                              \
    X(int, PlotPosition)

namespace game {

class DRPlot final : public DataRow<DRPlot> {
public:
    static constexpr const char* TableName = "Plot";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRPLOT_COLUMNS)
};

} // namespace game
