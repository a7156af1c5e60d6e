#pragma once
// An entity group: its shown entities in show order, and its hidden instances kept per asset for reuse.
// Its object ("Entity Group - {name}", under the entity manager's object) holds the instances that are not
// attached to another entity.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace fw {

class Entity;

class EntityGroup {
public:
    EntityGroup(std::string name, engine::GameObject* root);

    const std::string& Name() const { return m_Name; }
    engine::Transform* Root() const;
    int EntityCount() const;
    // Shown entities, in show order.
    std::vector<Entity*> Entities() const;
    // Whether it is one of the shown entities (a look at the entity itself, not a search of the list).
    bool HasEntity(const Entity* entity) const;
    // Hidden instances kept for reuse.
    int PooledCount(std::string_view assetName) const;
    int PooledCount() const;

private:
    friend class EntityComponent;

    struct Pooled {
        std::string asset;
        engine::Ref<engine::GameObject> object;
    };

    void Add(Entity& entity);
    void Remove(Entity& entity);
    void Recycle(std::string asset, engine::GameObject& instance);
    // The oldest live instance of the asset, taken out of the pool; null when there is none.
    engine::GameObject* TakePooled(std::string_view asset);

    std::string m_Name;
    engine::Ref<engine::GameObject> m_Root;
    std::vector<engine::Ref<Entity>> m_Entities;
    std::vector<Pooled> m_Pool;
};

} // namespace fw
