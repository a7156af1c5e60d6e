#pragma once
// The evolution of skill 1019 that cuts the squad's cooldowns on a timer of its own. Until its own
// behaviour arrives it counts its cooldown and shows nothing, like the other classes not built yet; the
// experience gain already asks it to restart its timer.
#include "game/skills/controllers/RoleSkillControllerBase.h"

namespace game {

class RoleSkillController_1019Max03 final : public RoleSkillControllerBase {
public:
    using RoleSkillControllerBase::CDDown;
    // Restarts the cooldown-reduction timer (its remaining time becomes its full time); each request is
    // counted on the running battle's skill manager.
    static void CDDown();
};

} // namespace game
