#pragma once
// Pieces of an enemy grenade throw and a straight skill projectile: the tree action that writes a
// grenade's parameters into shared variables for the tree's own tasks, the bomb that is thrown by its
// velocity, blasts below 0.2 and 0.2 s later damages everything bombable around it (in full nearer than
// 3, half beyond), and the projectile that flies one unit a frame for its time and hits what it touches
// until its penetrations are used up.
#include <memory>
#include <vector>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/BuffData.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class Collider;
class GameObject;
class RigidBody;
class TrailRenderer;
} // namespace engine

namespace game {

class DamageInfo;
class Enemy;
class TargetableObject;

class SetSkillGrenadeByEnemy : public bt::Action {
public:
    static constexpr float GrenadeFindRadius = 10.f;
    static constexpr int GrenadeTargetNumber = 1;
    static constexpr int GrenadeDamage = 100;
    static constexpr int GrenadeBombRange = 6;

    void Describe(bt::FieldBinder& b) override;
    void OnStart() override;
    bt::Status OnUpdate() override;

    bt::SharedGameObject StartPoint;
    bt::SharedFloat FindRadius;
    bt::SharedInt TargetNumber;
    bt::SharedInt AttackDamage;
    bt::SharedInt BombRange;
    bt::SharedInt TargetLayer;
    Enemy* enemyData = nullptr;
};

class SkillBombData : public SceneEntityData {
public:
    engine::Vector3 StartPos;
    engine::Vector3 Direction;
    engine::Vector3 EndPos;
    float FlyDuration = 0.f;
    int Damage = 0;
    float BackDis = 0.f;
    float ObsDamage = 0.f;
    float BombRange = 0.f;
    fw::EntityHandle<TargetableObject> AttackObject;
    BuffDataList BuffList;
};

class SkillBomb : public SceneEntity {
public:
    static constexpr float BlastHeight = 0.2f;
    static constexpr float DamageDelay = 0.2f;
    static constexpr float NearDistance = 3.f;
    static constexpr int BlastEffectId = 30001;
    static constexpr float BlastForce = 1000.f;

    // Damage by distance: in full nearer than 3, else half (truncated).
    int GetDamageByGoDistance(float distance) const;
    void Boom();
    void BoomAttack();
    // The bombable objects within the blast: an Enemy on the be-bomb layers.
    std::vector<Enemy*> FindBeBombedThings() const;

    std::shared_ptr<SkillBombData> m_Data;
    engine::Vector3 m_CurPosition;
    engine::RigidBody* m_Rigibody = nullptr;
    engine::TrailRenderer* m_TrailRenderer = nullptr;
    float m_FlyTimer = 0.f;
    float m_BombRange = 0.f;
    bool IsBoom = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    engine::Routine TrailOn();
};

class SkillStraightFlyData : public SceneEntityData {
public:
    engine::Vector3 StartPos;
    float Angle = 0.f;
    float FlyTime = 0.f;
    engine::Vector3 FlyDirection;
    std::shared_ptr<game::DamageInfo> DamageInfo;
    int TargetLayer = 0;
};

class SkillStraightFly : public SceneEntity {
public:
    void HitTarget(engine::GameObject& object);

    std::shared_ptr<SkillStraightFlyData> m_Data;
    float m_FlyTimer = 0.f;
    std::vector<engine::TrailRenderer*> m_TrailRenderers;
    float m_FlySpeed = 1.f;
    int count = 0;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

void RegisterGrenadePieces(bt::TaskRegistry& tasks);

#define GAME_GRENADE_ENTITIES(X)                                                                             \
    X(SkillBomb)                                                                                             \
    X(SkillStraightFly)

} // namespace game
