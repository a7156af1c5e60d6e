#pragma once
// The logic of an entity: a behaviour on the entity's object, beside the framework's Entity. The entity
// manager calls these hooks; a game entity overrides them and calls the base first. An instance is kept
// when its entity is hidden and reused by a later show of the same asset in the same group, so OnInit
// runs once per instance while OnShow and OnHide run for every show.
#include <any>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace fw {

class Entity;

class EntityLogic : public engine::Behaviour {
public:
    EntityLogic() = default;
    EntityLogic(const EntityLogic& other) : engine::Behaviour(other) {}

    // The framework entity on the same object, or null.
    Entity* GetEntity() const;
    // The id of the current (or last) show; 0 before the first one.
    int EntityId() const;
    // True from OnShow to OnHide.
    bool Available() const { return m_Available; }
    // Whether the object is shown; setting it switches the object's active flag while available.
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);
    // The entity's name is its object's name.
    const std::string& Name() const;
    void SetName(std::string name) override;
    // Every component keeps its object's transform at hand, so this is one read.
    engine::Transform& CachedTransform() const { return GetTransform(); }
    // Asks for the memory of the show state and of the start of the logic ahead of reading them: a loop
    // over many entities calls it for each before reading any, so their reads overlap.
    void PrefetchShowState() const {
        __builtin_prefetch(&m_Available);
        __builtin_prefetch(this);
    }
    // Grows with every show of any entity; a handle taken during one show compares it (EntityHandle).
    uint64_t ShowSerial() const { return m_ShowSerial; }

    // ---- Hooks (the entity manager calls them) ----
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle() {}
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    virtual void OnAttached(EntityLogic& childEntity, engine::Transform* parentTransform,
                            const std::any& userData);
    virtual void OnDetached(EntityLogic& childEntity, const std::any& userData);
    // Moves the object under the parent's transform (keeping its world pose).
    virtual void OnAttachTo(EntityLogic& parentEntity, engine::Transform* parentTransform,
                            const std::any& userData);
    // Moves the object back under its group.
    virtual void OnDetachFrom(EntityLogic& parentEntity, const std::any& userData);
    virtual void OnUpdate(float elapse, float realElapse);

private:
    friend class EntityComponent;

    engine::Transform* m_OriginalParent = nullptr; // the group's object, taken at OnInit
    bool m_Available = false;
    bool m_Visible = false;
    uint64_t m_ShowSerial = 0;
};

} // namespace fw
