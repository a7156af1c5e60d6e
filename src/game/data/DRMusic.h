#pragma once
// A music track and its volume within the music group.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRMUSIC_COLUMNS(X)                                                                              \
    X(std::string, AssetName)                                                                                \
    X(float, Volume)

namespace game {

class DRMusic final : public DataRow<DRMusic> {
public:
    static constexpr const char* TableName = "Music";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRMUSIC_COLUMNS)
};

} // namespace game
