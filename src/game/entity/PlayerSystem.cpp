#include "game/entity/PlayerSystem.h"

#include "game/battle/BattleManager.h"
#include "game/battle/IBattleRoleGroup.h"

namespace game {

void PlayerSystem::OnShow(const std::any& userData) {
    RoleBase::OnShow(userData);
    IsInputMove = false;
    if (IBattleRoleGroup* group = BattleManager::Instance().BattleRoleGroup()) group->SetMainRole(this);
}

} // namespace game
