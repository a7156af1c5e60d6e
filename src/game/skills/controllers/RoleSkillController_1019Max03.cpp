#include "game/skills/controllers/RoleSkillController_1019Max03.h"

#include "game/battle/BattleManager.h"
#include "game/skills/RoleSkillManager.h"

namespace game {

void RoleSkillController_1019Max03::CDDown() {
    if (RoleSkillManager* skills = BattleManager::Instance().GetSkillManager()) ++skills->CDDownRequests;
}

} // namespace game
