/*
 * Launches an axe once and leaves its flight to the rigid body, while the updates watch its age
 * and height. OnInit caches the components, and OnShow uses them to undo what an earlier landing
 * switched off before it sets the launch velocity. Landing freezes the body, disables the collider
 * and sets m_Landed, which ends the hits made by OnTriggerEnter.
 */
#include "game/skills/bullets/FlyingAxe.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageInfo.h"

namespace game {

namespace {

// Walks the whole subtree, since a layer belongs to a single object and the children would
// otherwise keep theirs.
void PutOnLayer(engine::Transform& transform, int layer) {
    transform.GetGameObject().SetLayer(layer);
    for (engine::Transform* child : transform.Children())
        PutOnLayer(*child, layer);
}

constexpr const char* GroundFlag = "IsGround";

} // namespace

engine::Vector3 FlyingAxe::LaunchVelocity(const engine::Vector3& from, const engine::Vector3& endPos,
                                          float speed) {
    // The offset is not normalised, so a farther target means a faster throw: at speed 3 an aim 6
    // units away along x gives (6, 3, 0), at speed 6 it gives (12, 3, 0). The horizontal offset is
    // thus covered in 3 / speed seconds whatever the distance.
    return (endPos - from) * (speed / 3.f) + engine::Vector3(0.f, Lift, 0.f);
}

void FlyingAxe::OnInit(const std::any& userData) {
    BulletBase::OnInit(userData);
    PutOnLayer(CachedTransform(), Constant::Layer::DefaultLayerId());
    engine::GameObject& self = GetGameObject();
    m_Rigidbody = engine::Ref<engine::RigidBody>(self.GetComponent<engine::RigidBody>());
    m_Collider = engine::Ref<engine::Collider>(self.GetComponent<engine::Collider>());
    m_Animator = engine::Ref<engine::Animator>(self.FindInChildren<engine::Animator>(true));
    // As a trigger the axe passes through what it meets and reports it to OnTriggerEnter.
    if (engine::Collider* collider = m_Collider.Get()) collider->SetIsTrigger(true);
}

void FlyingAxe::OnShow(const std::any& userData) {
    BulletBase::OnShow(userData);
    SetName("FlyingAxe" + std::to_string(Id()));
    m_Data = EntityDataAs<FlyingAxeData>(userData);
    m_LifeTimer = 0.f;
    m_Landed = false;
    soundId = 0;
    // OnUpdate and OnTriggerEnter test m_Data as well, so an axe without data does nothing if they
    // still run.
    if (!m_Data) {
        fw::Log::Error("FlyingAxe {0}: it was shown without its data; it hides.", Id());
        HideSelf();
        return;
    }
    engine::RigidBody* body = m_Rigidbody.Get();
    // A landing leaves gravity off and the body kinematic. Both are restored before the velocity
    // is set below, as a kinematic body is not carried by its velocity.
    if (body != nullptr) {
        body->SetUseGravity(true);
        body->SetKinematic(false);
    }
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(true);
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(GroundFlag, false);
    engine::Transform& transform = CachedTransform();
    // A target at the launch point gives no direction to look in, so the axe then keeps its
    // rotation.
    if ((m_Data->EndPos - transform.Position()).SqrMagnitude() > 0.f) transform.LookAt(m_Data->EndPos);
    // HitTarget passes this record on, so it must carry the axe's effect before the first contact.
    if (m_Data->Damage) m_Data->Damage->HitEffectId = m_Data->HitEffectId;
    if (body != nullptr)
        body->SetVelocity(LaunchVelocity(transform.Position(), m_Data->EndPos, m_Data->Speed));
    else
        fw::Log::Error("FlyingAxe {0}: its asset \"{1}\" has no rigid body; it does not fly.", Id(),
                       m_Data->AssetName);
    if (fw::SoundComponent* sound = GameEntry::Sound())
        soundId = SoundExtension::PlayGameSound(*sound, FlySound);
}

void FlyingAxe::OnUpdate(float elapse, float realElapse) {
    BulletBase::OnUpdate(elapse, realElapse);
    if (!m_Data) return;
    m_LifeTimer += elapse;
    if (m_LifeTimer > m_Data->LifeTime) HideSelf();
    // An axe launched from below this height lands at its first update unless it has risen past it
    // by then. The steps below run again on each update while it lies there, and repeating them
    // changes nothing.
    if (CachedTransform().Position().y >= GroundHeight) return;
    // Down: it lies still and harmless until its life ends.
    m_Landed = true;
    if (engine::RigidBody* body = m_Rigidbody.Get()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
        body->SetVelocity(engine::Vector3::zero);
    }
    if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (soundId != 0) {
        if (fw::SoundComponent* sound = GameEntry::Sound()) sound->StopSound(soundId);
        // Zero marks that there is no sound left to stop, so later updates skip this block.
        soundId = 0;
    }
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool(GroundFlag, true);
}

void FlyingAxe::OnTriggerEnter(engine::Collider& other) {
    if (!m_Data || !Visible() || m_Landed) return;
    engine::GameObject& object = other.GetGameObject();
    // The two layer tests are independent: an object on both masks sets off the area injury around
    // the axe and then takes the direct hit. Without a damage record the area injury is skipped.
    if (Constant::Layer::IsInLayerMask(object.Layer(), Constant::Layer::BeInjureLayerMask()) &&
        m_Data->Damage)
        SkillUtility::InjureSceneObject(m_Data->Damage->ObsDamageValue, CachedTransform().Position(),
                                        InjureRadius);
    if (m_Data && Constant::Layer::IsInLayerMask(object.Layer(), m_Data->TargetMask)) HitTarget(object);
}

void FlyingAxe::HitTarget(engine::GameObject& object) {
    if (m_Data) HitTargetObject(object, m_Data->Damage);
}

} // namespace game
