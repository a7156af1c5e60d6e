#pragma once
// What the breakthrough result is opened with: the skill section's page (the breakthrough's skill
// handling) and the hero before and after the step, in that order.
#include <vector>

#include "game/heroes/VONewRoleInfo.h"

namespace game {

struct RoleLevelUpSuccessTipsFormData {
    int ShowType = 0;
    std::vector<VONewRoleInfo> VORoleInfoList;
};

} // namespace game
