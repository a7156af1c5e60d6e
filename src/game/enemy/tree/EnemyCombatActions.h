#pragma once
// The tree actions with which an enemy enters the battle, reacts to hits, strikes, dies and sets its
// flags. Each finds the enemy carrying its tree when it starts, logs "enemy 没有指定" when there is
// none and then fails its ticks.
#include <memory>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemy/tree/EnemyTreeTypes.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class Elite_BigMan;
class SkillEnemy;
class TargetableObject;
class DamageControl;

// Marks the enemy born and no longer hurting, shows or hides its model, and activates it on demand.
class EnemyBron : public EnemyBaseAction {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    bt::SharedBool IsShowModel{true};
    bool IsManualActive = false;
};

// A boss's entrance: asks for it (with the intro timeline when its row has one) and runs until the
// battle answers that the entrance is over. A boss already shown asks nothing and never ends.
class EnemyShow : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    bool IsListening() const { return m_Listening; }

private:
    void OnResponse(void* sender, const fw::GameEventArgs& e);

    engine::Ref<SkillEnemy> m_Enemy;
    bool m_IsEnd = false;
    bool m_Listening = false;
};

// Pushes the enemy back by the hit's BackDis over five ticks.
class EnemyHurt : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    void OnBehaviorComplete() override { m_IsBack = false; }
    void Describe(bt::FieldBinder& b) override { b.Shared("DamageInfo", DamageInfo); }

    SharedDamageInfo DamageInfo;

private:
    engine::Ref<Enemy> m_Enemy;
    bool m_IsBack = false;
    int m_Count = 0;
    float m_BackDis = 0.f;
};

// Holds a floating hit's enemy up (rising by the hit's UpDis over five ticks, 0.2 a tick at least, to
// 6), then brings it down 0.6 a tick and lets it walk again.
class EnemyInAir : public EnemyBaseAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    void Describe(bt::FieldBinder& b) override;

    SharedDamageInfo DamageInfo;

private:
    float m_UpDis = 0.f;
};

// The death's sinking (or the hide of an invisible body), and the tree switched off.
class EnemyDead : public EnemyBaseAction {
public:
    bt::Status OnUpdate() override;
};

// Self-destruction: the clip plays at triple speed and the HP empties once StartPro of it has played
// (0.1 s without a clip).
class EnemyBoom : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    bt::SharedString ActionName;
    float StartPro = 0.2f;

private:
    engine::Ref<Enemy> m_Enemy;
    float m_Timer = 0.f;
};

// Strikes the target once at start when it stands strictly within DamageDistance, then waits WaitTime.
class EnemyAttackPlayer : public EnemyBaseAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    bt::SharedGameObject AtkTarget;
    bt::SharedFloat DamageDistance;
    bt::SharedFloat WaitTime;

private:
    float m_SqrDistance = 0.f;
    engine::Vector3 m_TargetPos;
};

// One blow on an obstruction standing strictly within DamageDistance.
class EnemyAttackObstructions : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    bt::SharedGameObject AtkTarget;
    bt::SharedFloat DamageDistance;
    bt::SharedInt AnimationType;

private:
    engine::Ref<Enemy> m_Enemy;
    engine::Ref<DamageControl> m_Control;
    float m_SqrDistance = 0.f;
    engine::Vector3 m_TargetPos;
};

class EnemyBigManOpenShield : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    engine::Ref<Elite_BigMan> m_BigMan;
    bool m_Looked = false;
};

class EnemySetActiveState : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("m_IsActive", m_IsActive); }

    bt::SharedBool m_IsActive;

private:
    engine::Ref<Enemy> m_Enemy;
};

class EnemySetHurtting : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    engine::Ref<Enemy> m_Enemy;
};

// Writes its ActionType into the tree variable "ActionType".
class EnemySetActionTypeAction : public bt::Action {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("ActionType", ActionType); }

    bt::SharedInt ActionType;
};

void RegisterEnemyCombatActions(bt::TaskRegistry& tasks);

} // namespace game
