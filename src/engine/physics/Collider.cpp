/*
 * Ties a collider's life to its registration with the physics: enabling adds it, disabling or
 * destruction removes it, and m_Physics is non-null only in between. Edits are reported through
 * that pointer, so an unregistered collider just counts them.
 */
#include "engine/physics/Collider.h"

#include "engine/ContentJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::~Collider() {
    if (m_Physics) m_Physics->Remove(*this);
}

RigidBody* Collider::Body() const {
    return GetGameObject().FindInParents<RigidBody>(true);
}

void Collider::SetIsTrigger(bool trigger) {
    m_IsTrigger = trigger;
    if (m_Physics) m_Physics->TriggerChanged(*this);
}

void Collider::Load(const nlohmann::json& fields) {
    ++m_ShapeEdits; // the derived loads read the shape's fields after this
    // Only queues the collider for the next sync; a Refresh here would rebuild the shape from the
    // old fields.
    if (m_Physics) m_Physics->ShapeEdited(*this);
    bool trigger = m_IsTrigger;
    content::ReadIf(fields, "isTrigger", trigger, content::ReadBool);
    // Goes through the setter because the physics keeps its own copy of the flag.
    SetIsTrigger(trigger);
    bool enabled = Enabled();
    content::ReadIf(fields, "enabled", enabled, content::ReadBool);
    if (enabled != Enabled()) SetEnabled(enabled);
}

void Collider::OnEnable() {
    if (World* world = GetWorld()) Physics::Of(world->GetEngine()).Add(*this);
}

void Collider::OnDisable() {
    if (m_Physics) m_Physics->Remove(*this);
}

void Collider::ShapeChanged() {
    ++m_ShapeEdits;
    if (m_Physics) m_Physics->Refresh(*this);
}

} // namespace engine
