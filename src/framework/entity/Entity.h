#pragma once
// The framework's side of one entity instance: the id and asset of its current show, its group and its
// logic (the EntityLogic on the same object). The entity manager adds it to every instance it makes.
#include <string>

#include "engine/Behaviour.h"
#include "engine/core/SharedName.h"

namespace fw {

class EntityGroup;
class EntityLogic;

class Entity : public engine::Behaviour {
public:
    Entity() = default;
    Entity(const Entity& other) : engine::Behaviour(other) {}

    int Id() const { return m_Id; }
    const std::string& EntityAssetName() const { return *m_AssetName; }
    EntityGroup* GetEntityGroup() const { return m_Group; }
    // The logic on the same object, or null.
    EntityLogic* Logic() const;

private:
    friend class EntityComponent;
    friend class EntityGroup;

    int m_Id = 0;
    const std::string* m_AssetName = &engine::SharedName({}); // one copy per asset, shared by its entities
    EntityGroup* m_Group = nullptr;
    // The group whose shown entities list it, or null while it is hidden.
    const EntityGroup* m_ShownIn = nullptr;
    // The logic last found: it stays the object's first live logic until it is destroyed, as
    // components are only added after it.
    mutable engine::Ref<EntityLogic> m_Logic;
};

} // namespace fw
