#pragma once
// What one scene-configuration load asks for; travels with the load as its user data. The sub type
// matters only for the story mode: 1 is the guard phase, any other value the search phase.
#include "game/data/BattleModeEnum.h"

namespace game {

struct SceneCondition {
    int sceneConfigId = 0;
    BattleModeEnum battleMode = BattleModeEnum::CHAPTER;
    int subType = 0;
};

} // namespace game
