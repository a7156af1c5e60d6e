#include "game/enemy/Enemy.h"

namespace game {

void Enemy::OnShow(const std::any& userData) {
    TargetableObject::OnShow(userData);
    m_EnemyData = EntityDataAs<EnemyData>(userData);
}

} // namespace game
