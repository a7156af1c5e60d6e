#pragma once
// Two support entities of hero skills and the spare records of three more. The mirage is a decoy on the
// ground: every 0.3 s it taunts the ordinary enemies within its range that it has not taunted yet (never
// elites or bosses) and gives them its buffs; when its time is over it lets them go, takes the buffs
// back and hides. The time fairy circles its owner, 1.5 above it, one full turn in 80 frames; handed to a
// new owner it closes in on it and vanishes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/BuffData.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class DamageInfo;
class Enemy;
class TargetableObject;

class SkillMirageData : public SceneEntityData {
public:
    float RidiculeRange = 0.f;
    fw::EntityHandle<TargetableObject> AttackObject;
    float MirageTime = 0.f;
    BuffDataList BuffList;
};

class SkillMirage : public SceneEntity {
public:
    static constexpr float CheckInterval = 0.3f;

    const std::vector<fw::EntityHandle<Enemy>>& Ridiculed() const { return ridiculedList; }
    void SetParticle();
    void FindTargets();
    void EndRidiculeEnemy();
    // Offered: the effect at the mirage's ground point (0.1 up), hung on the enemy, for the life.
    void AddEffect(int effectId, float lifeTime, Enemy& enemy);

    std::shared_ptr<SkillMirageData> m_Data;
    std::vector<fw::EntityHandle<Enemy>> ridiculedList;
    float timer = 0.f;
    float checkTimer = 0.f;
    engine::ParticleSystem* mainParticle = nullptr;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

class TimeFairyData : public SceneEntityData {
public:
    explicit TimeFairyData(int typeId) : SceneEntityData(typeId) {}

    fw::EntityHandle<TargetableObject> Owner;
    fw::EntityHandle<GameEntity> ParentEntity;
    engine::Ref<engine::Transform> ParentTransform;
};

class TimeFairy : public GameEntity {
public:
    // Hands the fairy to a new owner: it closes in on it and hides once within reach.
    void Heal(TargetableObject* newOwner);
    // Spreads several fairies on one circle: the angle 2 pi / count x index.
    void ChangeAngle(int count, int index);
    virtual void CenterPositionUpdate();
    virtual engine::Vector3 GetCurrentDestination() const;

    fw::EntityHandle<TargetableObject> Owner;
    float Speed = 0.1f;
    float Radius = 1.f;
    float YFix = 1.5f;
    float SwingHeight = 0.f;
    engine::Vector3 Center;
    float Angle = 0.f;
    float RotateSpeed = 0.07853982f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
};

// Spare records: a mirage bomb, a skill that drags enemies, an air attack. No entity is shown from them.
class SkillMirageBombData : public SceneEntityData {
public:
    engine::Vector3 StartPos;
    engine::Vector3 Direction;
    engine::Vector3 EndPos;
    float FlyDuration = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    float MirageTime = 0.f;
    float MirageScale = 0.f;
};

class TheWeakLeaveData : public SceneEntityData {
public:
    explicit TheWeakLeaveData(int typeId) : SceneEntityData(typeId) {}

    std::vector<fw::EntityHandle<Enemy>> DragedEnemyList;
    float SkillDamageRange = 0.f;
    std::shared_ptr<DamageInfo> Damage;
};

class AirAtkData : public SceneEntityData {
public:
    explicit AirAtkData(int typeId) : SceneEntityData(typeId) {}

    engine::Vector3 TargetPosition;
    float DamageInterval = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    int TargetMask = 0;
    int AttackMaxPrecent = 0;
    fw::EntityHandle<TargetableObject> Target;
};

#define GAME_SUPPORT_ENTITIES(X)                                                                             \
    X(SkillMirage)                                                                                           \
    X(TimeFairy)

} // namespace game
