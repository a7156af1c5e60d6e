#pragma once
// The tree conditions on the enemy's own state (born, shown, dead, hurting, on a link, charmed,
// clustered, shielded), its skills, the hits it hears and the targets the tree holds. Each answers
// Success or Failure; without an enemy every test on it fails.
#include <memory>
#include <string>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "game/enemy/EnemyType.h"
#include "game/enemy/tree/EnemyTreeTypes.h"
#include "game/entity/DamageType.h"

namespace game {

class RoleBase;

// A conditional that takes the enemy carrying its tree when it starts ("enemy 没有指定" without one).
class EnemyOwnConditional : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

protected:
    virtual bool Test(Enemy& enemy) = 0;
    Enemy* OwnEnemy() const { return m_Enemy.Get(); }

private:
    engine::Ref<Enemy> m_Enemy;
};

#define GAME_ENEMY_STATE_TESTS(X)                                                                            \
    X(EnemyIsBorn)                                                                                           \
    X(EnemyIsSplitBorn)                                                                                      \
    X(IsActiveEnemy)                                                                                         \
    X(EnemyIsHurtting)                                                                                       \
    X(IsCanOverTurnObstacle)                                                                                 \
    X(IsCluster)                                                                                             \
    X(IsOffMeshLink)                                                                                         \
    X(EnemyIsCross)                                                                                          \
    X(EnemyIsDrop)
#define GAME_ENEMY_STATE_TEST_DECL(Name)                                                                     \
    class Name : public EnemyOwnConditional {                                                                \
    protected:                                                                                               \
        bool Test(Enemy& enemy) override;                                                                    \
    };
GAME_ENEMY_STATE_TESTS(GAME_ENEMY_STATE_TEST_DECL)
#undef GAME_ENEMY_STATE_TEST_DECL

// The boss has not been shown yet.
class EnemyIsShow : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
};

// The dead flag equals isBeDead, and the death is not the kind's own.
class EnemyIsDead : public EnemyOwnConditional {
public:
    void Describe(bt::FieldBinder& b) override { b.Value("isBeDead", isBeDead); }
    bool isBeDead = true;

protected:
    bool Test(Enemy& enemy) override;
};

class EnemyDeathConditional : public BaseConditional {
public:
    bt::Status OnUpdate() override;
};

class IsEnemySelectRallyType : public EnemyOwnConditional {
public:
    void Describe(bt::FieldBinder& b) override { b.Value("rallyType", rallyType); }
    int rallyType = 0;

protected:
    bool Test(Enemy& enemy) override;
};

class IsHaveEnemyMoveTarget : public EnemyOwnConditional {
public:
    void Describe(bt::FieldBinder& b) override { b.Shared("returnTagetObject", returnTagetObject); }
    bt::SharedGameObject returnTagetObject;

protected:
    bool Test(Enemy& enemy) override;
};

class EnemyCharmConditional : public BaseConditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject CharmTarget;
};

class IsShieldEliteBigMan : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;

private:
    engine::Ref<Enemy> m_BigMan;
};

class IsEnemySkillCdOver : public EnemyOwnConditional {
public:
    void Describe(bt::FieldBinder& b) override { b.Value("skill_id", skill_id); }
    int skill_id = 0;

protected:
    bool Test(Enemy& enemy) override;
};

// The skill the tree chose (SkillId) is skill_id: a branch of one skill among the choices.
class IsChosenSkill : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override {
        b.Shared("SkillId", SkillId);
        b.Value("skill_id", skill_id);
    }
    bt::SharedInt SkillId;
    int skill_id = 0;
};

// The enemy may cast, and a skill fits its HP and the distance to LockTarget (to the squad when the
// target is one of its heroes): its id goes to ReturnSkillid.
class IsEnemySkillsCanUse : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedInt ReturnSkillid;
    bt::SharedGameObject LockTarget;

private:
    engine::Ref<Enemy> m_Enemy;
};

// A hit is held and it is not a freezing one.
class IsFrozenHit : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("DamageInfo", DamageInfo); }
    SharedDamageInfo DamageInfo;
};

class IsNullGameObject : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject Obj;
    bt::SharedBool IsNotNull;
};

class CheckLockedTargetTag : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject Obj;
    bt::SharedString Tag;
};

// The target is a living hero (else the first living object of TargetList takes its place), or an
// active mini-gun in that battle; otherwise the target is cleared.
class IsActivePlayer : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override { m_Found = false; }
    void OnBehaviorComplete() override { m_Found = false; }
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject Target;
    bt::SharedGameObjectList TargetList;

private:
    bool m_Found = false;
};

// Hears the hits the enemy reports through its tree event: a hit of BeingAttackType (or an event
// without argument) passes the next tick. Every hit heard goes to ReturnDamageInfo; a blast tells
// whether the enemy stood in its inner part.
class IsBeingAttacked : public BaseConditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    void OnBehaviorComplete() override;
    void OnReset() override { eventName.SetValue({}); }
    void Describe(bt::FieldBinder& b) override;

    int BeingAttackType = static_cast<int>(DamageType::NONE);
    bt::SharedString eventName;
    bt::SharedBool ReturnIsNearbyBoom;
    SharedDamageInfo ReturnDamageInfo;

protected:
    // Whether the hit's type is one the test listens for.
    virtual bool Accepts(DamageType type) const { return type == static_cast<DamageType>(BeingAttackType); }
    virtual bool IsBlast(DamageType type) const { return type == DamageType::BOOM; }
    bool Heard() const { return m_Received; }

private:
    void Unlisten();

    bool m_Listening = false;
    bool m_Received = false;
    int m_Listener = 0;
    std::string m_Name;
};

class IsBeingKnockdownAttacked : public IsBeingAttacked {
protected:
    bool Accepts(DamageType type) const override {
        return type == DamageType::BLUNT || type == DamageType::BOOM;
    }
    bool IsBlast(DamageType type) const override { return Accepts(type); }
};

class EnemyBeAttackConditional : public IsBeingAttacked {
public:
    bt::Status OnUpdate() override;
};

class EnemyInAirConditional : public IsBeingAttacked {
public:
    bt::Status OnUpdate() override;
};

void RegisterEnemyConditionals(bt::TaskRegistry& tasks);

} // namespace game
