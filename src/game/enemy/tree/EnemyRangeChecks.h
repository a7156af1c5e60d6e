#pragma once
// The tree conditions with which an enemy finds something to go for and decides whether it is in
// reach: the squad (seek, attack, quick lock, wander after a delay), lock points and obstructions by
// tag, objects in sight, and whatever lies in a circle, a sector or a rectangle in front of it. Each
// answers Success or Failure and writes what it found into the tree's variables.
#include <string>
#include <vector>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "game/enemy/tree/EnemyTreeTypes.h"

namespace engine {
class Collider;
}

namespace game {

class Enemy;

// The squad within SeekDistance. In a runaway battle a clustered enemy waits until the squad has once
// come within ViewDistance of targetPos; an unclustered enemy or a boss seeks at once.
class EnemySeekConditional : public BaseConditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedVector3 targetPos;
    bt::SharedFloat ViewDistance;
    bt::SharedFloat SeekDistance;
    bt::SharedGameObject ReturnLockTarget;

private:
    bool m_IsRunAway = false;
    bool m_IsSeek = false;
    float m_SqrView = 0.f;
    float m_SqrSeek = 0.f;
};

// The active squad within AttackDistance of a living, active enemy.
class EnemyAttackConditional : public BaseConditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject ReturnLockTarget;
    bt::SharedFloat AttackDistance;
};

// The squad within ViewDistance of a living enemy (the target is cleared when it is not).
class IsFindTarget : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject ReturnLockTarget;
    bt::SharedFloat ViewDistance;

protected:
    Enemy* OwnEnemy() { return TreeOwnerEnemy(*this, m_Owner); }

private:
    engine::Ref<Enemy> m_Owner;
};

// The enemy's quick-lock strategy asks for the squad.
class IsQuickLockTarget : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject ReturnLockTarget;
    bt::SharedInt LessNum;
    bt::SharedInt MoreNum;

private:
    engine::Ref<Enemy> m_Owner;
};

// The battle has run WaitTime seconds: the squad becomes the target of a living, active enemy.
class IsWanderToPlayer : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    float WaitTime = 30.f;
    bt::SharedGameObject Returntarget;

private:
    engine::Ref<Enemy> m_Owner;
};

// The lock target farther than SeekDistance (CheckLockTarget), else the squad (99999 away without
// one) at least SeekDistance away (WithInSeek) or nearer than it.
class IsCanSeek : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedFloat SeekDistance;
    bt::SharedBool WithInSeek;
    bt::SharedBool CheckLockTarget;
    bt::SharedGameObject LockTarget;
};

// Always outside a runaway battle; there, once lockTarget has come within ViewDistance of targetPos
// (at once for an unclustered enemy or a boss), until the tree completes.
class WithinSpecifiedLocationDistance : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnBehaviorComplete() override { m_IsSeek = false; }
    void Describe(bt::FieldBinder& b) override;
    bt::SharedVector3 targetPos;
    bt::SharedFloat ViewDistance;
    int objectLayerMask = 0;
    bt::SharedGameObject lockTarget;

private:
    bool m_IsRunAway = false;
    bool m_IsSeek = false;
    float m_SqrView = 0.f;
    engine::Ref<Enemy> m_Owner;
};

enum class JudgeType { Within = 0, Without = 1, Equal = 2 };

// The squared distance to LockTarget below, above or within 0.1 of Distance squared.
class IsCanUseSkillDistance : public bt::Conditional {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject LockTarget;
    int judgeType = static_cast<int>(JudgeType::Within);
    bt::SharedFloat Distance;

private:
    engine::Ref<Enemy> m_Owner;
};

// Keeps the lock point it holds, else chooses the nearest free point of the tag and counts itself on
// it ("没有找到锁定点" when the tag has none).
class EnemySeekObstructionsConditional : public BaseConditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject LockTarget;
    std::string targetTag;

private:
    std::vector<engine::Ref<engine::GameObject>> m_Points;
};

// Chooses a lock point of the tag into Returntarget; passes without choosing when no tag is set.
class IsFindTag : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnBehaviorComplete() override { m_Points.clear(); }
    void Describe(bt::FieldBinder& b) override;
    bt::SharedString targetTag;
    bt::SharedGameObject Returntarget;

private:
    std::vector<engine::Ref<engine::GameObject>> m_Points;
};

// An object of TagName (listed when the task starts) within AttackDistance becomes the lock target.
class EnemyAttackObstructionConditional : public BaseConditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject LockTarget;
    bt::SharedFloat AttackDistance;
    std::string TagName;

private:
    std::vector<engine::Ref<engine::GameObject>> m_Objects;
    float m_SqrAttack = 0.f;
};

// The object of the tag with the fewest monsters within CheckRadius (the first without any at once).
class FindObstructions : public bt::Conditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedString targetTag;
    bt::SharedGameObject Returntarget;
    bt::SharedFloat CheckRadius{4.f};

private:
    engine::GameObject* Choose() const;
};

// A target for the enemy: a random one near a scripted enemy, the marked squad (the mini gun in its
// battle), the squad when IsNearby, the squad on a quick lock, else the first object in sight on the
// mask or of the tag.
class IsFindObject : public BaseConditional {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    std::vector<engine::Ref<engine::GameObject>> ReturnTargets;
    bt::SharedGameObjectList ReturnTargetList;
    bt::SharedFloat ViewDistance;
    bt::SharedFloat ViewAngle;
    bt::SharedGameObject Returntarget;
    int maxCollisionCount = 0;
    int objectLayerMask = 0;
    bt::SharedString targetTag;
    bool IsNearby = true;

private:
    bool InSight(engine::GameObject& object) const;
    std::vector<engine::Collider*> m_Hits;
    float m_SqrView = 0.f;
};

// The shape checks: the objects on TargetLayer found within the search sphere and inside the shape are
// appended to ReturnTarget (a new list each start); they pass when it holds any. The shape is drawn
// only under the debug switch of skill ranges.
class EnemyShapeCheck : public bt::Conditional {
public:
    void OnStart() override { ReturnTarget.SetValue({}); }
    bt::Status OnUpdate() override;
    bt::SharedInt TargetLayer;
    bt::SharedGameObjectList ReturnTarget;

protected:
    virtual float SearchRadius() const = 0;
    // d: from the own position to the object.
    virtual bool Inside(const engine::Vector3& d, const engine::Transform& own) const = 0;
    virtual void Draw(const engine::Transform& own) = 0;
    engine::Ref<engine::GameObject> m_Drawing;
};

class WithinAttackCir : public EnemyShapeCheck {
public:
    void Describe(bt::FieldBinder& b) override;
    bt::SharedFloat CirRadius{2.f};
    bool IsShowDraw = false;

protected:
    float SearchRadius() const override { return CirRadius.Value(); }
    bool Inside(const engine::Vector3& d, const engine::Transform& own) const override;
    void Draw(const engine::Transform& own) override;
};

class WithinAttackSector : public EnemyShapeCheck {
public:
    void Describe(bt::FieldBinder& b) override;
    bt::SharedFloat SectorAngle{90.f};
    bt::SharedFloat SectorRadius{2.f};

protected:
    float SearchRadius() const override { return SectorRadius.Value(); }
    bool Inside(const engine::Vector3& d, const engine::Transform& own) const override;
    void Draw(const engine::Transform& own) override;
};

// RectWeight is the half-width.
class WithinAttackRectangle : public EnemyShapeCheck {
public:
    void Describe(bt::FieldBinder& b) override;
    bt::SharedFloat RectLength{4.f};
    bt::SharedFloat RectWeight{2.f};

protected:
    float SearchRadius() const override;
    bool Inside(const engine::Vector3& d, const engine::Transform& own) const override;
    void Draw(const engine::Transform& own) override;
};

void RegisterEnemyRangeChecks(bt::TaskRegistry& tasks);

} // namespace game
