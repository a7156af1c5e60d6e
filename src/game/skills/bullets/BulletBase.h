#pragma once
// The plain projectiles, which are no hero skill bullets: entities that fly, burst or draw a line and
// hurt targetable objects with a damage record their creator made (and may share between bullets). The
// base puts them on the bullet layer, clears their trails when they hide and applies a record to a hit
// target in one way for all:
//
// 1. a record whose attacker has a relic kill threshold at least the target's HP ratio is marked as an
//    instant kill (once marked, every later hit with it is one), which takes a normal or special enemy's
//    max HP x 5 (clamped) and shows effect 100205; elites and bosses take the plain damage;
// 2. the attack position becomes the target's ground position at the bullet's height, unless the record
//    is a BOOM;
// 3. the conditions of the record's buff list are examined once and taken off it (weak point: the
//    effect damage against a shield; cold pursuit: the effect damage below an HP ratio), the rose mark
//    adds its bonus per stack (at most three) and frozen vulnerability makes it 99999; a record without
//    a buff list gets none of these;
// 4. the target takes the record, and the attacker is healed by the record's AddHp.
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class GameObject;
class LineRenderer;
class TrailRenderer;
class Transform;
} // namespace engine

namespace game {

class DamageInfo;
class Enemy;
class TargetableObject;

// The record of a plain projectile; its type id and asset are the scene entity's.
class BulletNormalData : public SceneEntityData {
public:
    explicit BulletNormalData(int typeId) : SceneEntityData(typeId) {}

    engine::Vector3 TargetPosition;
    float LifeTime = 0.f;
    // Distance per frame along the forward axis (not scaled by the frame time).
    float Speed = 0.f;
    float Angle = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    int TargetMask = 0;
    int HitEffectId = 0;
    // Hits left before a penetrating bullet disappears; counted down on this record.
    int PenetrateNumber = 0;
    float BombRange = 0.f;
    int BombEffectId = 0;
    int BombSoundId = 0;
    // 0 or less: no limit.
    float MaxFlyDistance = 0.f;
    fw::EntityHandle<TargetableObject> Target;
    std::vector<fw::EntityHandle<TargetableObject>> TargetList;
    engine::Ref<engine::GameObject> HitedHideObject;
    int ResidueId = 0;
    // 0 never turns toward the target.
    float FollowDistance = 0.f;
    float ActiveDelay = 0.f;
    engine::Vector3 BombEffectScale{1.f, 1.f, 1.f};
};

class BulletLineRenderData : public SceneEntityData {
public:
    explicit BulletLineRenderData(int typeId) : SceneEntityData(typeId) {}

    engine::Ref<engine::Transform> GunFireTransform;
    float LifeTime = 0.f;
    std::shared_ptr<DamageInfo> Damage;
    int DamageEffectId = 0;
    fw::EntityHandle<TargetableObject> Target;
};

class BulletBase : public SceneEntity {
public:
    // The effect an instant kill shows.
    static constexpr int SecKillEffectId = 100205;
    // The damage of a hit on a target holding frozen vulnerability.
    static constexpr int FrozenVulnerabilityDamage = 99999;

    // The targetable object on the object or its nearest parent that has one gets the record.
    void HitTargetObject(engine::GameObject& object, const std::shared_ptr<DamageInfo>& damage);
    virtual void HitTargetableObject(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage);
    // The conditions of the record's buff list on this hit, the rose mark and frozen vulnerability.
    DamageInfo& ProDamageBuff(TargetableObject& target, DamageInfo& damage);
    // Shows the effect at the point looking along the bullet for a second; nothing below id 1.
    void EnemyHitEffect(const engine::Vector3& point, int effectId);
    void ClearTrailRenders();

protected:
    void OnInit(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    std::vector<engine::TrailRenderer*> m_TrailRenderers;
};

} // namespace game

namespace game {

// Flies straight at Speed per frame, may turn toward its target once it is nearer than FollowDistance (at
// most once a life), hurts what enters it on TargetMask and hides when its penetrations are used up, its
// life ends or it has flown beyond MaxFlyDistance. The mini-gun's bullet.
class BulletEntity : public BulletBase {
public:
    virtual void HitTarget(engine::GameObject& object);
    virtual void FollowTarget();

    std::shared_ptr<BulletNormalData> m_BulletData;
    bool isFollowing = false;
    float m_LifeTimer = 0.f;
    engine::Vector3 m_InitPos;
    float m_SqrFlyDis = 0.f;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::RoutineHandle m_Turn;
};

// Seeks the nearest enemy (around its attacker first, then around itself) and flies into it; hides on
// its first hit of a targetable object, and bursts when its life ends.
class BulletFollow : public BulletEntity {
public:
    void HitTargetableObject(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage) override;
    void HitTarget(engine::GameObject& object) override;
    // The chased enemy's position raised by 1.
    engine::Vector3 GetTargetPos() const;

    fw::EntityHandle<Enemy> m_TargetTrans;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// Draws a line from its start to its target point; when it hides it hits the targets of its list in
// turn, the first at once and each next 0.1 s later, or its target once. The later hits run on the
// battle's routine host with their own copy of the targets and the record, so they land after the bullet
// has gone; a battle cleared before them cancels them.
class BulletLinePenetrate : public BulletBase {
public:
    static constexpr float HitSpacing = 0.1f;

    std::shared_ptr<BulletNormalData> m_BulletData;
    engine::LineRenderer* m_LineRenderer = nullptr;
    float m_LifeTime = 0.f;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
};

// Draws lines from a muzzle to its target while it lives and hits that target once when it hides; a
// missing target or muzzle deactivates its object at once (the hit at its end then finds no target).
class BulletLineRender : public BulletBase {
public:
    std::shared_ptr<BulletLineRenderData> m_BulletData;
    std::vector<engine::LineRenderer*> m_LineRenderers;
    float m_LifeTime = 0.f;
    float m_DamageTimer = 0.f;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void UpdateLines();
};

// Shows the record's plain bullet, a BulletEntity: from the effect asset its AssetName names, in the
// bullet group at the bullets' priority, the record's id as the entity id (the mini-gun fires so).
void ShowBulletEntity(std::shared_ptr<BulletNormalData> data);

#define GAME_PLAIN_BULLETS(X)                                                                                \
    X(BulletEntity)                                                                                          \
    X(BulletFollow)                                                                                          \
    X(BulletLinePenetrate)                                                                                   \
    X(BulletLineRender)

} // namespace game
