/*
 * Gives the entity hooks their default behaviour: showing and hiding switch availability and the
 * object's active flag, attaching and detaching move its transform, and the other hooks do
 * nothing. An override that leaves out the base call loses these effects.
 */
#include "framework/entity/EntityLogic.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/entity/Entity.h"

namespace fw {

Entity* EntityLogic::GetEntity() const {
    return GetGameObject().GetComponent<Entity>();
}

int EntityLogic::EntityId() const {
    Entity* entity = GetEntity();
    return entity != nullptr ? entity->Id() : 0;
}

void EntityLogic::SetVisible(bool visible) {
    m_Visible = visible;
    // While unavailable only the wish is stored, and the next OnShow replaces it with true. The
    // comparison avoids setting the flag to the value it already has.
    if (m_Available && GetGameObject().ActiveSelf() != visible) GetGameObject().SetActive(visible);
}

const std::string& EntityLogic::Name() const {
    return GetGameObject().Name();
}

void EntityLogic::SetName(std::string name) {
    GetGameObject().SetName(std::move(name));
}

void EntityLogic::OnInit(const std::any& userData) {
    (void)userData;
}

void EntityLogic::OnShow(const std::any& userData) {
    (void)userData;
    // Must come before SetVisible, which touches the object only while available.
    m_Available = true;
    SetVisible(true);
}

void EntityLogic::OnHide(bool isShutdown, const std::any& userData) {
    (void)isShutdown;
    (void)userData;
    // Hidden while still available; in the other order the object would stay active.
    SetVisible(false);
    m_Available = false;
}

void EntityLogic::OnAttached(EntityLogic& childEntity, engine::Transform* parentTransform,
                             const std::any& userData) {
    (void)childEntity;
    (void)parentTransform;
    (void)userData;
}

void EntityLogic::OnDetached(EntityLogic& childEntity, const std::any& userData) {
    (void)childEntity;
    (void)userData;
}

void EntityLogic::OnAttachTo(EntityLogic& parentEntity, engine::Transform* parentTransform,
                             const std::any& userData) {
    (void)userData;
    // Without a given transform the parent entity's own one is used.
    GetTransform().SetParent(parentTransform != nullptr ? parentTransform : &parentEntity.GetTransform(),
                             true);
}

void EntityLogic::OnDetachFrom(EntityLogic& parentEntity, const std::any& userData) {
    (void)parentEntity;
    (void)userData;
    GetTransform().SetParent(m_OriginalParent, true);
}

void EntityLogic::OnUpdate(float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
}

} // namespace fw
