#pragma once
// What the breakthrough confirmation is opened with: the skill section's page (0 none, 1 a skill
// unlocked, 2 a skill upgraded), the combat power now and after the step, the step's cost, and what a
// confirmation runs.
#include <functional>
#include <vector>

#include "game/heroes/VOItemInfo.h"

namespace game {

struct RoleLevelUpTipsFormData {
    int ShowType = 0;
    std::vector<int> RoleCEList;
    std::vector<VOItemInfo> ConsumeItemInfoList;
    std::function<void()> ConfirmAction;
};

} // namespace game
