#pragma once
// The deferred death presentations: a test switch queues a dying monster's presentation here instead
// of running it at once, and the battle runs the queue once a frame after the battle manager.
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/enemy/EnemyDeathData.h"

namespace game {

class BoomDeathEffectManager : public SingletonBase<BoomDeathEffectManager> {
public:
    // Starts with no pending deaths.
    void Init();
    // Runs the deaths queued before this pass, in order, and removes them; a death queued during the
    // pass waits for the next one. Nothing before Init.
    void Update(float deltaTime, float realDeltaTime);
    // Queues an enemy's death for the next pass (ignored before Init).
    void AddDeadEffet(const EnemyDeathData& enemyDeathData);
    // One death: a zombie's presentation, when the monster is still shown; a gone monster, or a kind
    // without a deferred presentation, does nothing.
    void ProDead(const EnemyDeathData& enemyDeathData);

    size_t PendingCount() const { return m_Pending.size(); }
    // Deaths processed since Init.
    int ProcessedCount() const { return m_Processed; }

private:
    int maxCount = 0;
    bool m_Inited = false;
    std::vector<EnemyDeathData> m_Pending;
    int m_Processed = 0;
};

} // namespace game
