/*
 * Runs a skill's own end work, then restores the enemy's normal play speed.
 */
#include "game/enemy/skills/EnemySkillAction.h"

#include "engine/GameObject.h"
#include "game/enemy/Enemy.h"

namespace game {

void EnemySkillActionBase::OnEnd() {
    // Comes first, so a play speed set in OnSkillEnd is overwritten by 1.
    OnSkillEnd();
    if (Enemy* enemy = OwnerEnemy()) enemy->SetPlaySpeed(1.f);
}

Enemy* EnemySkillActionBase::OwnerEnemy() const {
    engine::GameObject* owner = Owner();
    return owner != nullptr ? owner->GetComponent<Enemy>() : nullptr;
}

} // namespace game
