#pragma once
// What every enemy tree task shares: the five game types a tree variable can hold, the two task bases
// that find the enemy carrying the tree, and the conditional that fills the tree's named variables
// from the enemy's data.
//
// A task on BaseConditional or EnemyBaseAction holds its enemy in the shared m_Enemy; when it starts
// and the variable holds none, it stores the Enemy of the object carrying the tree. Bound to one tree
// variable, the first task to start fills it for all; a BaseConditional empties it again when the tree
// completes (an EnemyBaseAction does not).
#include <memory>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"

namespace game {

class Enemy;
class RoleBase;
class DamageInfo;
struct SkillData;

// The animation name prefix of the normal enemies' models.
enum class AnimPrefix { ZB001 = 0 };

using SharedEnemy = bt::SharedVar<fw::EntityHandle<Enemy>>;
using SharedRole = bt::SharedVar<fw::EntityHandle<RoleBase>>;
using SharedDamageInfo = bt::SharedBox<DamageInfo>;
using SharedAnimPrefix = bt::SharedVar<AnimPrefix>;
// A holder: the variable type is its nested SharedSkill.
struct SharedSkillData {
    using SharedSkill = bt::SharedBox<SkillData>;
};

// The first live T of the object carrying the tree, as GetComponent finds it, kept in `held`: a task
// asks for it on every tick, and the kept one stays the answer as long as it lives on that object
// (components are only ever added after it or destroyed), so the object's components are searched
// again only once it is gone.
template <class T> T* OwnerComponent(const bt::Task& task, engine::Ref<T>& held) {
    engine::GameObject* owner = task.Owner();
    if (owner == nullptr) {
        held = nullptr;
        return nullptr;
    }
    T* kept = held.Get();
    if (kept == nullptr || &kept->GetGameObject() != owner) {
        kept = owner->GetComponent<T>();
        held = kept;
        // The tree's every tick reads it from now on.
        if (kept != nullptr) {
            task.NoteAhead(kept, sizeof(T));
            task.NoteAhead(engine::RefSlots::EntryAddress(held.Slot()), engine::RefSlots::EntryBytes());
        }
    }
    return kept;
}

// The enemy of the object carrying the tree (null when it has none, or it is not shown).
Enemy* TreeOwnerEnemy(const bt::Task& task);
// The same, kept in `held` between calls.
Enemy* TreeOwnerEnemy(const bt::Task& task, engine::Ref<Enemy>& held);
// Fills an empty m_Enemy with the tree owner's enemy; the enemy it then holds, or null.
Enemy* FillSharedEnemy(SharedEnemy& sharedEnemy, const bt::Task& task);

class BaseConditional : public bt::Conditional {
public:
    void OnStart() override { FillSharedEnemy(m_Enemy, *this); }
    void OnBehaviorComplete() override { m_Enemy.SetValue({}); }
    void Describe(bt::FieldBinder& b) override { b.Shared("m_Enemy", m_Enemy); }

    SharedEnemy m_Enemy;

protected:
    Enemy* GetEnemy() const { return m_Enemy.Value().Get(); }
};

class EnemyBaseAction : public bt::Action {
public:
    void OnStart() override { FillSharedEnemy(m_Enemy, *this); }
    void Describe(bt::FieldBinder& b) override { b.Shared("m_Enemy", m_Enemy); }

    SharedEnemy m_Enemy;

protected:
    Enemy* GetEnemy() const { return m_Enemy.Value().Get(); }
};

// When started: the base fill, then (with an enemy) the speeds and distances of its data, no lock
// target, its patrol points when it has any and the variable is bound, and the cluster type, point and
// distance only when the data sets them (NONE, (1, 1, 1) and 0 leave the asset's values). Succeeds.
class InitEnemyTreeVariables : public BaseConditional {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override;

    bt::SharedFloat WanderSpeed;
    bt::SharedFloat SeekSpeed;
    bt::SharedFloat AttackDistance;
    bt::SharedFloat SeekDistance;
    bt::SharedFloat DamageDistance;
    bt::SharedGameObject LockTarget;
    bt::SharedGameObjectList PatrolPoints;
    bt::SharedInt clusterType;
    bt::SharedVector3 ClusterPoint;
    bt::SharedFloat ClusterDis;
    bt::SharedBool IsKnockDown;
};

// The enemy tasks by their tree names ("GameMain." + the class).
void RegisterEnemyTreeTasks(bt::TaskRegistry& tasks);

} // namespace game
