/*
 * Between frames deaths gather in a pending list, which each update empties into a running count.
 */
#include "game/battle/BoomDeathEffectManager.h"

namespace game {

void BoomDeathEffectManager::Init() {
    m_Inited = true;
    m_Pending.clear();
    m_Processed = 0;
}

void BoomDeathEffectManager::Update(float deltaTime, float realDeltaTime) {
    (void)deltaTime;
    (void)realDeltaTime;
    if (!m_Inited) return;
    std::vector<EnemyDeathData> batch;
    // Swapping empties the queue in one step: three queued deaths raise m_Processed by 3, and the
    // next pass adds 0.
    batch.swap(m_Pending);
    m_Processed += int(batch.size());
}

void BoomDeathEffectManager::AddDeadEffet(const EnemyDeathData& enemyDeathData) {
    if (!m_Inited) return;
    m_Pending.push_back(enemyDeathData);
}

} // namespace game
