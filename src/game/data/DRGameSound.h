/*
 * Describes one row of the GameSound table: an asset name followed by its playback settings,
 * passed as one column list to the shared row macro.
 */
#pragma once
// A sound of the game world (heroes, enemies, skills, surroundings).
#include <string>

#include "game/data/DataRow.h"

// Priority is the only int and Loop the only bool; Volume, SpatialBlend, MaxDistance and Interval
// are floats, so fractions such as 0.5 can be held in them.
#define GAME_DRGAMESOUND_COLUMNS(X)                                                                          \
    X(std::string, AssetName)                                                                                \
    X(int, Priority)                                                                                         \
    X(bool, Loop)                                                                                            \
    X(float, Volume)                                                                                         \
    X(float, SpatialBlend)                                                                                   \
    X(float, MaxDistance)                                                                                    \
    X(float, Interval)

namespace game {

class DRGameSound final : public DataRow<DRGameSound> {
public:
    static constexpr const char* TableName = "GameSound";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRGAMESOUND_COLUMNS)
};

} // namespace game
