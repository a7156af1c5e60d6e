/*
 * Damage and maximum-health changes keep health between 0 and the maximum, which is at least 1.
 */
#include "game/battle/RoleBase.h"

#include <algorithm>

namespace game {

void RoleBase::ReduceHP(const DamageInfo& damageInfo) {
    if (damageInfo.Damage <= 0) return;
    m_HP = std::max(0, m_HP - damageInfo.Damage);
}

void RoleBase::SetMaxHP(int maxHP) {
    m_MaxHP = std::max(1, maxHP);
    m_HP = m_MaxHP;
}

} // namespace game
