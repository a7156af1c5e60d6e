/*
 * Handles the end of the runaway road and the things lying on it, turning a player's touch into a
 * game event. Initialisation makes sure each entity has a trigger sphere, and each showing rearms
 * it. Trigger contacts then pass a gate of flag, availability and layer before the event is fired
 * and the entity hides itself. The destination also looks at the role behind the collider.
 */
#include "game/battle/runaway/BattleRunawayEntities.h"

#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "framework/text/Text.h"
#include "game/battle/runaway/BattleRunawayEvents.h"
#include "game/core/Constant.h"
#include "game/core/GameEventFire.h"
#include "game/entity/RoleBase.h"
#include "game/entity/RoleData.h"

namespace game {

namespace {

// Reuses the object's own sphere if it has one and leaves its radius alone, so a caller that needs
// a fixed size must set it afterwards.
engine::SphereCollider& TriggerSphere(engine::GameObject& object) {
    engine::SphereCollider* collider = object.GetComponent<engine::SphereCollider>();
    if (collider == nullptr) collider = &object.AddComponent<engine::SphereCollider>();
    collider->SetIsTrigger(true);
    return *collider;
}

bool IsPlayerLayer(const engine::Collider& other) {
    return Constant::Layer::IsInLayerMask(other.GetGameObject().Layer(), Constant::Layer::PlayerLayerMask());
}

} // namespace

BattleRunawayPickThingData::BattleRunawayPickThingData(int typeId) : TypeId(typeId) {
    AssetName = AssetOf(typeId);
}

std::string BattleRunawayPickThingData::AssetOf(int typeId) {
    return fw::Text::Format("RunawayMode/PickThing/PickThing_{0}", typeId);
}

void BattleRunawayDestinationEntity::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    m_Collider = &TriggerSphere(GetGameObject());
}

void BattleRunawayDestinationEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_IsTriggered = false;
}

void BattleRunawayDestinationEntity::OnTriggerEnter(engine::Collider& other) {
    if (m_IsTriggered || !Available() || !IsPlayerLayer(other)) return;
    // A collider on a player layer is not enough: without a RoleBase on the same object, or
    // without role data, the contact is ignored and the trigger stays armed.
    const RoleBase* role = other.GetGameObject().GetComponent<RoleBase>();
    if (role == nullptr || !role->GetRoleData() || role->GetRoleData()->CreateType == ScriptedCreateType)
        return;
    // Set before the event goes out, so another contact during the event or the hiding cannot
    // report a second arrival.
    m_IsTriggered = true;
    FireGameEvent(this, BattleRunawayReachDestinationResponseEvent::Create());
    HideSelf();
}

void BattleRunawayPickThing::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    engine::SphereCollider& collider = TriggerSphere(GetGameObject());
    collider.SetRadius(TriggerRadius);
    m_Collider = &collider;
}

void BattleRunawayPickThing::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_PickThingData = EntityDataAs<BattleRunawayPickThingData>(userData);
    m_IsTriggered = false;
}

void BattleRunawayPickThing::OnTriggerEnter(engine::Collider& other) {
    if (m_IsTriggered || !Available() || !IsPlayerLayer(other)) return;
    m_IsTriggered = true;
    // An entity shown without pick-up data reports id 0.
    FireGameEvent(
        this, BattleRunawayPickThingGetResponseEvent::Create(m_PickThingData ? m_PickThingData->TypeId : 0));
    HideSelf();
}

} // namespace game
