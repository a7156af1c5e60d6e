#pragma once
// Effects of the second family: shown through EffectSystem, timed, and either standing at a pose or
// following a transform or a targetable object; an effect whose target dies, or whose followed transform
// goes, disappears.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/GameEntity.h"

namespace engine {
class Transform;
class TrailRenderer;
} // namespace engine

namespace game {

class TargetableObject;

class EffectDataBase : public SceneEntityData {
public:
    // The row's asset: its low-quality one while the battle runs at low quality.
    EffectDataBase(int effectType, TargetableObject* target, float lifeTime);
    EffectDataBase(int effectType, engine::Transform* follow, float lifeTime);
    EffectDataBase(int effectType, TargetableObject* target, engine::Transform* follow, float lifeTime);
    EffectDataBase(int effectType, const engine::Vector3& position, const engine::Quaternion& rotation,
                   float lifeTime);
    EffectDataBase(int effectType, const engine::Vector3& position, const engine::Quaternion& rotation,
                   const engine::Vector3& scale, float lifeTime);

    engine::Ref<engine::Transform> followTrans;
    fw::EntityHandle<TargetableObject> followTarget;
    float lifeTime = 0.f;
    bool isFollow = false;

private:
    void TakeRow(int effectType);
};

class EffectEntity : public SceneEntity {
public:
    const std::shared_ptr<EffectDataBase>& GetEffectData() const { return effectData; }

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // Each engine frame: ages, vanishes when its time is up, its followed transform gone or its target
    // dead, and otherwise moves to the followed transform.
    void OnFrameUpdate() override;

    float time = 0.f;

protected:
    std::shared_ptr<EffectDataBase> effectData;
    bool m_HasTarget = false;
};

// Shows EffectEntity effects; every form returns the entity id.
class EffectSystem {
public:
    int AddEff(int effectType, TargetableObject* followTarget, float lifeTime);
    int AddEff(int effectType, engine::Transform* followTransform, float lifeTime);
    int AddEff(int effectType, TargetableObject* followTarget, engine::Transform* followTransform,
               float lifeTime);
    int AddEff(int effectType, const engine::Vector3& position, const engine::Quaternion& rotation,
               float lifeTime);
    int AddEff(int effectType, const engine::Vector3& position, const engine::Quaternion& rotation,
               const engine::Vector3& scale, float lifeTime);
    void RemoveEff(int entityId);

private:
    int Show(std::shared_ptr<EffectDataBase> data);
};

} // namespace game
