#include "game/entity/PlayerSystem.h"

#include "game/battle/BattleManager.h"

namespace game {

void PlayerSystem::OnShow(const std::any& userData) {
    RoleBase::OnShow(userData);
    BattleManager::Instance().SetMainRole(this);
}

} // namespace game
