#pragma once
// A visual effect shown on the interface.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRUIEFFECT_COLUMNS(X) X(std::string, AssetName)

namespace game {

class DRUIEffect final : public DataRow<DRUIEffect> {
public:
    static constexpr const char* TableName = "UIEffect";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRUIEFFECT_COLUMNS)
};

} // namespace game
