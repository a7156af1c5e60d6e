#pragma once
// The object pools of the game (floating-text pools and the like), one per (class, name).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/ObjectPool.h"

namespace fw {

class ObjectPoolComponent : public FrameworkComponent {
public:
    ObjectPoolComponent() = default;
    ~ObjectPoolComponent() override;

    // A second pool of one class and name throws fw::FrameworkError.
    template <class T>
    ObjectPool<T>* CreatePool(std::string name, int capacity, SpawnMode mode = SpawnMode::Single) {
        if (FindPool(typeid(T), name) != nullptr) {
            throw FrameworkError("Object pool '" + name + "' already exists.");
        }
        auto pool = std::make_unique<ObjectPool<T>>(name, capacity, mode);
        ObjectPool<T>* made = pool.get();
        m_Pools.push_back(Entry{typeid(T), std::move(pool)});
        return made;
    }
    template <class T> ObjectPool<T>* GetPool(std::string_view name = {}) const {
        return static_cast<ObjectPool<T>*>(FindPool(typeid(T), name));
    }
    template <class T> bool HasPool(std::string_view name = {}) const {
        return FindPool(typeid(T), name) != nullptr;
    }
    // Releases every object of the pool (isShutdown) and removes it. False when there is none.
    template <class T> bool DestroyPool(std::string_view name = {}) { return DestroyPool(typeid(T), name); }
    int Count() const { return static_cast<int>(m_Pools.size()); }
    // Every pool releases all of its unused objects.
    void ReleaseAllUnused();

    FrameworkStage Stage() const override { return FrameworkStage::ObjectPools; }
    // Each pool releases its unused objects above its capacity.
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Destroys every pool.
    void FrameworkShutdown() override;

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<ObjectPoolBase> pool;
    };
    ObjectPoolBase* FindPool(std::type_index type, std::string_view name) const;
    bool DestroyPool(std::type_index type, std::string_view name);

    std::vector<Entry> m_Pools;
};

} // namespace fw
