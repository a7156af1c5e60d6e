/*
 * Defines the UISound table's row through a column list macro.
 */
#pragma once
// An interface sound.
#include <string>

#include "game/data/DataRow.h"

// A text cell for Volume needs a point as its decimal mark: "0.5" parses, while "0,5" throws
// DataCellError.
#define GAME_DRUISOUND_COLUMNS(X)                                                                            \
    X(std::string, AssetName)                                                                                \
    X(bool, Loop)                                                                                            \
    X(float, Volume)

namespace game {

class DRUISound final : public DataRow<DRUISound> {
public:
    static constexpr const char* TableName = "UISound";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRUISOUND_COLUMNS)
};

} // namespace game
