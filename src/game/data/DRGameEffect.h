/*
 * Describes one row of the GameEffect table: two asset names, the normal one and the low-quality
 * one, and a flag. The row class passes this column list to the shared row macro.
 */
#pragma once
// A visual effect of the battle scene, with its low-quality variant.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRGAMEEFFECT_COLUMNS(X)                                                                         \
    X(std::string, AssetName)                                                                                \
    X(std::string, LowAssetName)                                                                             \
    X(bool, IsRingBuff)

namespace game {

class DRGameEffect final : public DataRow<DRGameEffect> {
public:
    static constexpr const char* TableName = "GameEffect";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRGAMEEFFECT_COLUMNS)
};

} // namespace game
