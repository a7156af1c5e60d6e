/*
 * Replays queued enemy deaths in batches. AddDeadEffet appends to a list that Update takes whole
 * and passes to ProDead, which chooses the presentation by death kind and concrete enemy type.
 * Init has to come first, since both calls return at once until then, and calling it again drops
 * whatever is queued.
 */
#include "game/enemy/BoomDeathEffectManager.h"

#include "game/enemy/NormalEnemy.h"
#include "game/enemy/SpecialKinds.h"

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
    // The swap empties the queue before the loop, so a death that queues another cannot reallocate
    // the vector being walked.
    batch.swap(m_Pending);
    for (const EnemyDeathData& death : batch)
        ProDead(death);
    m_Processed += int(batch.size());
}

void BoomDeathEffectManager::AddDeadEffet(const EnemyDeathData& enemyDeathData) {
    if (!m_Inited) return;
    m_Pending.push_back(enemyDeathData);
}

void BoomDeathEffectManager::ProDead(const EnemyDeathData& enemyDeathData) {
    if (enemyDeathData.enemyDeadType == EnemyDeadType::Spiders) {
        if (auto* spider = dynamic_cast<Special_DustSpider*>(enemyDeathData.enemy.Get())) spider->ProDead();
        return;
    }
    if (auto* zombie = dynamic_cast<NormalEnemy*>(enemyDeathData.enemy.Get()))
        zombie->DeadEffect(enemyDeathData.damageInfo);
}

} // namespace game
