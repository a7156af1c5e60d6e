#pragma once
// What the finish form is opened with: the battle's result and the stage it was played on.
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/VOStageInfo.h"

namespace game {

struct FinishFormData {
    BattleFinishResultEnum FinishResult = BattleFinishResultEnum::NONE;
    // For the road of trial the finish phase has put the run's trial reward in RewardCommon.
    VOStageInfo StageInfo;
};

} // namespace game
