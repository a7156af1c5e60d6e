#pragma once
// One lingering ground area: how long it lasts, its radius, how often it applies its buffs, its
// model and sound.
#include <string>

#include "game/data/DataRow.h"

#define GAME_DRRESIDUE_COLUMNS(X)                                                                            \
    X(float, DurationTime)                                                                                   \
    X(float, DamageRange)                                                                                    \
    X(float, DamageRate)                                                                                     \
    X(ListInt, BuffList)                                                                                     \
    X(std::string, AssetName)                                                                                \
    X(int, SoundId)

namespace game {

class DRResidue final : public DataRow<DRResidue> {
public:
    static constexpr const char* TableName = "Residue";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRRESIDUE_COLUMNS)
};

} // namespace game
