#include "game/battle/PlayerSystem.h"

#include <algorithm>

namespace game {

void PlayerSystem::AddHP(int amount) {
    if (amount <= 0 || IsDead()) return;
    // Widened so a huge heal cannot overflow the sum.
    m_HP = int(std::min<long long>(m_MaxHP, (long long)m_HP + amount));
}

} // namespace game
