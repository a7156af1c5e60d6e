#pragma once
// The battle's store of entity data objects, organised by data class, then type id, then a queue. No
// queue is ever made, so every request constructs a new data object (through the class's constructor that
// takes the type id, which takes a fresh entity id) and recycled objects are dropped; callers set every
// field they need on the object they get.
#include <deque>
#include <map>
#include <memory>
#include <typeindex>

#include "game/base/SingletonBase.h"
#include "game/entity/GameEntityData.h"

namespace game {

class EntityDataPool {
public:
    // The first queued object of the type id, when such a queue holds one; otherwise a new T(typeId).
    template <class T> std::shared_ptr<T> GetData(int typeId) {
        auto it = m_Pool.find(typeId);
        if (it != m_Pool.end() && !it->second.empty()) {
            std::shared_ptr<SceneEntityData> data = std::move(it->second.front());
            it->second.pop_front();
            if (auto typed = std::dynamic_pointer_cast<T>(data)) return typed;
        }
        return MakeEntityData<T>(typeId);
    }
    // Queues the object when a queue of its type id exists; otherwise keeps nothing.
    void RecycleData(const std::shared_ptr<SceneEntityData>& data);
    void Clear() { m_Pool.clear(); }

private:
    std::map<int, std::deque<std::shared_ptr<SceneEntityData>>> m_Pool;
};

class BattleEntityDataPoolManager : public SingletonBase<BattleEntityDataPoolManager> {
public:
    // Empties the pool table (when a battle starts).
    void Init() { m_Pools.clear(); }
    // Empties every pool, then the table (when the battle is cleared).
    void Clear();
    // The pool of class T (made and registered on first use) asked for a data object.
    template <class T> std::shared_ptr<T> GetData(int typeId) {
        return m_Pools[std::type_index(typeid(T))].template GetData<T>(typeId);
    }
    // Hands the object to the pool registered for class T, when there is one.
    template <class T> void RecycleData(const std::shared_ptr<T>& data) {
        auto it = m_Pools.find(std::type_index(typeid(T)));
        if (it != m_Pools.end() && data) it->second.RecycleData(data);
    }
    int PoolCount() const { return static_cast<int>(m_Pools.size()); }

private:
    std::map<std::type_index, EntityDataPool> m_Pools;
};

} // namespace game
