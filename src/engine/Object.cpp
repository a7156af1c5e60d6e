/*
 * Manages an object's name, its identity in a world and the slot through which Refs find it.
 * Register takes the slot, MarkDestroyedFlag invalidates it and the destructor releases it. The
 * static functions pass the work to the world of the object they are given.
 */
#include "engine/Object.h"

#include "engine/World.h"

namespace engine {

const std::string& Object::NoName() {
    static const std::string none;
    return none;
}

void Object::SetName(std::string name) {
    // No box means no name, so clearing a name frees its storage.
    if (name.empty())
        m_Name.reset();
    else if (m_Name)
        m_Name->text = std::move(name);
    else
        m_Name = std::make_unique<NameBox>(NameBox{{}, std::move(name)});
}

Object::~Object() {
    // Slot 0 means the object was never registered and has nothing to release.
    if (m_RefSlot != 0) RefSlots::Release(m_RefSlot);
}

void Object::Register(World* world, int instanceId) {
    m_World = world;
    m_InstanceId = instanceId;
    // Registering again changes the world and id but keeps the slot.
    if (m_RefSlot == 0) m_RefSlot = RefSlots::Acquire(this, m_RefGeneration);
}

void Object::MarkDestroyedFlag() {
    // Only the first call invalidates the slot.
    if (m_Destroyed) return;
    m_Destroyed = true;
    RefSlots::Invalidate(m_RefSlot);
}

void Object::Destroy(Object* obj, float delay) {
    // Null, or an object not in a world, is ignored.
    if (obj && obj->m_World) obj->m_World->Destroy(obj, delay);
}

void Object::DestroyNow(Object* obj) {
    if (obj && obj->m_World) obj->m_World->DestroyNow(obj);
}

GameObject& Object::Instantiate(const GameObject& source, Transform* parent, bool keepWorld) {
    // The source must already be in a world, as that world makes the copy.
    return source.GetWorld()->Instantiate(source, parent, keepWorld);
}

GameObject& Object::Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return source.GetWorld()->Instantiate(source, position, rotation, parent);
}

void Object::KeepAcrossSceneLoads(GameObject& go) {
    if (go.GetWorld()) go.GetWorld()->KeepAcrossSceneLoads(go);
}

} // namespace engine
