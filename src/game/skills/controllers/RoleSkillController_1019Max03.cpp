/*
 * Counts a static cooldown request on the running battle's skill manager; without a manager the
 * request is dropped.
 */
#include "game/skills/controllers/RoleSkillController_1019Max03.h"

#include "game/skills/RoleSkillManager.h"
#include "game/skills/SkillBattleContext.h"

namespace game {

void RoleSkillController_1019Max03::CDDown() {
    if (RoleSkillManager* skills = SkillBattleContext::Current().GetSkillManager()) ++skills->CDDownRequests;
}

} // namespace game
