#pragma once
// What the battle form is opened with: the stage being played (its StageMode is the stage's mission
// type: 0 chapter stage, 1 spider, 2 story, 3 mini-gun, 4 runaway, 5 road of trial).
#include "game/campaign/VOStageInfo.h"

namespace game {

struct BattleFormData {
    VOStageInfo StageInfo;
};

} // namespace game
