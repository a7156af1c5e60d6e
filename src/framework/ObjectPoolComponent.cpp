/*
 * Looks up, updates and tears down object pools that are stored behind their common base class. A
 * pool is identified by its object type together with its name, so two types can share a name.
 */
#include "framework/ObjectPoolComponent.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace fw {

ObjectPoolComponent::~ObjectPoolComponent() {
    FrameworkShutdown();
}

ObjectPoolBase* ObjectPoolComponent::FindPool(std::type_index type, std::string_view name) const {
    for (const Entry& e : m_Pools) {
        if (e.type == type && e.pool->Name() == name) return e.pool.get();
    }
    return nullptr;
}

bool ObjectPoolComponent::DestroyPool(std::type_index type, std::string_view name) {
    auto it = std::find_if(m_Pools.begin(), m_Pools.end(),
                           [&](const Entry& e) { return e.type == type && e.pool->Name() == name; });
    if (it == m_Pools.end()) return false;
    // The pool leaves the list before its objects are released, so code run by a release no longer
    // finds it and may change the list.
    std::unique_ptr<ObjectPoolBase> pool = std::move(it->pool);
    m_Pools.erase(it);
    pool->Shutdown();
    return true;
}

void ObjectPoolComponent::ReleaseAllUnused() {
    for (Entry& e : m_Pools)
        e.pool->ReleaseAllUnused();
}

void ObjectPoolComponent::FrameworkUpdate(float, float) {
    // Walks by index because an update may create a pool, and a growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < m_Pools.size(); ++i) {
        ObjectPoolBase* pool = m_Pools[i].pool.get();
        engine::RunGuardedNamedOnError([pool] { return "ObjectPool '" + pool->Name() + "' update"; },
                                       [&] { pool->Update(); });
    }
}

void ObjectPoolComponent::FrameworkShutdown() {
    std::vector<Entry> pools;
    pools.swap(m_Pools);
    // Last created goes first: pools A, B, C shut down as C, B, A.
    for (auto it = pools.rbegin(); it != pools.rend(); ++it) {
        engine::RunGuarded("ObjectPool '" + it->pool->Name() + "' shutdown", [&] { it->pool->Shutdown(); });
    }
}

} // namespace fw
