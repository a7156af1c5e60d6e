/*
 * Returns recycled data to its type id's queue and empties the pools; lookup by find means
 * recycling never creates a queue.
 */
#include "game/entity/BattleEntityDataPoolManager.h"

namespace game {

void EntityDataPool::RecycleData(const std::shared_ptr<SceneEntityData>& data) {
    if (!data) return;
    auto it = m_Pool.find(data->TypeId);
    if (it != m_Pool.end()) it->second.push_back(data);
}

void BattleEntityDataPoolManager::Clear() {
    for (auto& [type, pool] : m_Pools)
        pool.Clear();
    m_Pools.clear();
}

} // namespace game
