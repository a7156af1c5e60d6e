#pragma once
// What the ready-battle form is opened with: the battle mode and the stage. Chapter stages are opened
// in the chapter mode; a daily-mission stage in the mode of its StageMode.
#include "game/campaign/VOStageInfo.h"
#include "game/data/BattleModeEnum.h"

namespace game {

class MenuReadyBattleFormData {
public:
    BattleModeEnum BattleMode = BattleModeEnum::CHAPTER;
    VOStageInfo StageInfo;
};

} // namespace game
