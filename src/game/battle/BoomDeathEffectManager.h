#pragma once
// Shows the deaths of many enemies in one shared pass instead of one effect per enemy.
// Shell: deaths are queued and taken off the queue a frame later; the effect itself comes with the
// enemies.
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/battle/EnemyDeathData.h"

namespace game {

class BoomDeathEffectManager : public SingletonBase<BoomDeathEffectManager> {
public:
    // Starts with no pending deaths.
    void Init();
    // Processes the deaths queued before this frame and removes them; a death queued during the pass
    // waits for the next frame. Nothing before Init.
    void Update(float deltaTime, float realDeltaTime);
    // Queues an enemy's death for the next pass (ignored before Init).
    void AddDeadEffet(const EnemyDeathData& enemyDeathData);

    size_t PendingCount() const { return m_Pending.size(); }
    // Deaths processed since Init.
    int ProcessedCount() const { return m_Processed; }

private:
    bool m_Inited = false;
    std::vector<EnemyDeathData> m_Pending;
    int m_Processed = 0;
};

} // namespace game
