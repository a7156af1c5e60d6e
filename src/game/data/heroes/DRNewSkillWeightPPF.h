/*
 * Keeps the draw weights apart from the skill numbers in DRNewSkillPPF, so the chances can be
 * tuned without touching a skill's strength. The row carries sign id and level, which are the
 * values that relate a weight row to a skill level.
 */
#pragma once
// The weights of a skill in the level-up draw: per sign id and level, plus the row of the top level.

#include "game/data/DataRow.h"

// IsLevelMax is a bool that marks the row, while Levelmax is an int column. C++ converts silently
// between the two, so mixing them up compiles and turns a value such as 30 into true.
#define GAME_DRNEWSKILLWEIGHTPPF_COLUMNS(X)                                                                  \
    X(int, SkillSignID)                                                                                      \
    X(bool, IsLevelMax)                                                                                      \
    X(int, SkillLevel)                                                                                       \
    X(int, SkillType)                                                                                        \
    X(int, Levellow)                                                                                         \
    X(int, LevelMid)                                                                                         \
    X(int, LevelHigh)                                                                                        \
    X(int, Levelmax)

namespace game {

class DRNewSkillWeightPPF final : public DataRow<DRNewSkillWeightPPF> {
public:
    static constexpr const char* TableName = "NewSkillWeightPPF";
    static constexpr int CommentCells = 1;
    GAME_DATA_ROW_COLUMNS(GAME_DRNEWSKILLWEIGHTPPF_COLUMNS)
};

} // namespace game
