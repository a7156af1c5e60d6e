/*
 * Shows timed visual effects that either stay at a fixed pose or follow a transform. Each AddEff
 * overload builds a data record and passes it through Show, which returns the entity id that
 * RemoveEff takes. Once shown, the entity reads that record every frame and hides itself when its
 * time runs out, its followed transform is gone, or its target is dead or gone.
 */
#include "game/entity/EffectEntity.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/entity/BattleContext.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/TargetableObject.h"

namespace game {

// ---------------------------------------------------------------- data

void EffectDataBase::TakeRow(int effectType) {
    const DRGameEffect& row = DataTableUtility::GetDRGameEffect(effectType);
    // The quality setting is read when the record is built, so a later change does not affect
    // effects already requested.
    AssetName = BattleContext::Current().IsLowQuality() ? row.LowAssetName() : row.AssetName();
}

// The target serves both as the thing followed and as a condition for staying visible. With a null
// target the record still counts as following, so the entity hides on its first update.
EffectDataBase::EffectDataBase(int effectType, TargetableObject* target, float lifeTime_)
    : SceneEntityData(effectType), followTarget(target), lifeTime(lifeTime_), isFollow(true) {
    TakeRow(effectType);
    if (target != nullptr) {
        followTrans = &target->CachedTransform();
        Position = target->CachedTransform().Position();
    }
}

EffectDataBase::EffectDataBase(int effectType, engine::Transform* follow, float lifeTime_)
    : SceneEntityData(effectType), followTrans(follow), lifeTime(lifeTime_), isFollow(true) {
    TakeRow(effectType);
    if (follow != nullptr) Position = follow->Position();
}

// The position comes from the transform alone, such as a point on the target's body; the target
// only decides how long the effect may stay.
EffectDataBase::EffectDataBase(int effectType, TargetableObject* target, engine::Transform* follow,
                               float lifeTime_)
    : SceneEntityData(effectType), followTrans(follow), followTarget(target), lifeTime(lifeTime_),
      isFollow(true) {
    TakeRow(effectType);
    if (follow != nullptr) Position = follow->Position();
}

// Nothing is followed and no target is set, so only the lifetime or an explicit removal ends this
// effect.
EffectDataBase::EffectDataBase(int effectType, const engine::Vector3& position,
                               const engine::Quaternion& rotation, float lifeTime_)
    : SceneEntityData(effectType), lifeTime(lifeTime_), isFollow(false) {
    TakeRow(effectType);
    Position = position;
    Rotation = rotation;
}

EffectDataBase::EffectDataBase(int effectType, const engine::Vector3& position,
                               const engine::Quaternion& rotation, const engine::Vector3& scale,
                               float lifeTime_)
    : EffectDataBase(effectType, position, rotation, lifeTime_) {
    Scale = scale;
}

// ---------------------------------------------------------------- entity

void EffectEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    effectData = EntityDataAs<EffectDataBase>(userData);
    // Remembers whether a target was given at all. Later an empty handle alone could not tell an
    // effect that never had a target from one whose target has gone.
    m_HasTarget = effectData && effectData->followTarget.Serial() != 0;
    time = 0.f;
}

void EffectEntity::OnHide(bool isShutdown, const std::any& userData) {
    SceneEntity::OnHide(isShutdown, userData);
    // Leftover trail points would otherwise be drawn if this object were shown again somewhere
    // else.
    for (engine::TrailRenderer* trail : GetGameObject().FindAllInChildren<engine::TrailRenderer>(true))
        trail->Clear();
}

void EffectEntity::OnFrameUpdate() {
    if (!Available() || !effectData) return;
    time += engine::Time::DeltaTime();
    engine::Transform* follow = effectData->followTrans.Get();
    const TargetableObject* target = effectData->followTarget.Get();
    const bool targetGone = m_HasTarget && (target == nullptr || target->IsDead());
    // The comparison is strict: with a lifetime of 1 and frames of 0.25, the fourth update reaches
    // exactly 1 and stays, and the fifth hides the effect. A dead target ends it even while the
    // followed transform still exists.
    if (time > effectData->lifeTime || (effectData->isFollow && follow == nullptr) || targetGone) {
        HideSelf();
        // Leaving here also protects the line below, which uses the followed transform without a
        // null check.
        return;
    }
    // Only the position is followed; rotation and scale are not updated here.
    if (effectData->isFollow) CachedTransform().SetPosition(follow->Position());
}

// ---------------------------------------------------------------- system

int EffectSystem::Show(std::shared_ptr<EffectDataBase> data) {
    // The id is read first because the record is moved away on the next line, leaving the pointer
    // empty.
    const int id = data->Id();
    EntityExtension::Show<EffectEntity>(EntityShow::ShowEffEntity, std::move(data));
    return id;
}

int EffectSystem::AddEff(int effectType, TargetableObject* followTarget, float lifeTime) {
    return Show(std::make_shared<EffectDataBase>(effectType, followTarget, lifeTime));
}

int EffectSystem::AddEff(int effectType, engine::Transform* followTransform, float lifeTime) {
    return Show(std::make_shared<EffectDataBase>(effectType, followTransform, lifeTime));
}

int EffectSystem::AddEff(int effectType, TargetableObject* followTarget, engine::Transform* followTransform,
                         float lifeTime) {
    return Show(std::make_shared<EffectDataBase>(effectType, followTarget, followTransform, lifeTime));
}

int EffectSystem::AddEff(int effectType, const engine::Vector3& position, const engine::Quaternion& rotation,
                         float lifeTime) {
    return Show(std::make_shared<EffectDataBase>(effectType, position, rotation, lifeTime));
}

int EffectSystem::AddEff(int effectType, const engine::Vector3& position, const engine::Quaternion& rotation,
                         const engine::Vector3& scale, float lifeTime) {
    return Show(std::make_shared<EffectDataBase>(effectType, position, rotation, scale, lifeTime));
}

void EffectSystem::RemoveEff(int entityId) {
    EntityExtension::HideGameEntity(entityId);
}

} // namespace game
