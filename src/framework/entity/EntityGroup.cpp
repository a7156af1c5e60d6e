/*
 * Keeps references to the shown entities and to the hidden instances waiting for reuse. Add and
 * Remove keep the shown list and the entity's own m_ShownIn in step, which lets HasEntity answer
 * without a search. References to destroyed objects read null: the counts skip them, and Remove
 * and TakePooled sweep them out.
 */
#include "framework/entity/EntityGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/entity/Entity.h"

namespace fw {

EntityGroup::EntityGroup(std::string name, engine::GameObject* root)
    : m_Name(std::move(name)), m_Root(root) {}

engine::Transform* EntityGroup::Root() const {
    engine::GameObject* root = m_Root.Get();
    return root != nullptr ? &root->GetTransform() : nullptr;
}

int EntityGroup::EntityCount() const {
    // Builds the whole list in order to count live entities only; m_Entities itself may still hold
    // dead references.
    return static_cast<int>(Entities().size());
}

std::vector<Entity*> EntityGroup::Entities() const {
    std::vector<Entity*> out;
    for (const auto& ref : m_Entities)
        if (Entity* entity = ref.Get()) out.push_back(entity);
    return out;
}

bool EntityGroup::HasEntity(const Entity* entity) const {
    return entity != nullptr && entity->m_ShownIn == this && !entity->IsDestroyed();
}

int EntityGroup::PooledCount(std::string_view assetName) const {
    return static_cast<int>(std::count_if(m_Pool.begin(), m_Pool.end(), [&](const Pooled& p) {
        return p.asset == assetName && p.object.Get() != nullptr;
    }));
}

int EntityGroup::PooledCount() const {
    return static_cast<int>(std::count_if(m_Pool.begin(), m_Pool.end(),
                                          [](const Pooled& p) { return p.object.Get() != nullptr; }));
}

void EntityGroup::Add(Entity& entity) {
    // Makes no check for a duplicate, so the caller must add an entity once per show.
    m_Entities.emplace_back(&entity);
    entity.m_ShownIn = this;
}

void EntityGroup::Remove(Entity& entity) {
    std::erase_if(m_Entities, [&](const auto& ref) { return ref.Get() == &entity || ref.Get() == nullptr; });
    entity.m_ShownIn = nullptr;
}

void EntityGroup::Recycle(std::string asset, engine::GameObject& instance) {
    m_Pool.push_back(Pooled{std::move(asset), engine::Ref<engine::GameObject>(&instance)});
}

engine::GameObject* EntityGroup::TakePooled(std::string_view asset) {
    // Dead entries go first, so a match below is a live object.
    std::erase_if(m_Pool, [](const Pooled& p) { return p.object.Get() == nullptr; });
    // Recycle appends, so searching from the front finds the oldest: from A1, B1, A2 a request for
    // A takes A1.
    for (auto it = m_Pool.begin(); it != m_Pool.end(); ++it) {
        if (it->asset != asset) continue;
        engine::GameObject* object = it->object.Get();
        m_Pool.erase(it);
        return object;
    }
    return nullptr;
}

} // namespace fw
