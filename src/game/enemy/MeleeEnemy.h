#pragma once
// What the zombies and the specials driven by the six-state machine share: the squared ranges their
// condition checks and strikes read, the battle modes' rules that pick the state, the obstructions they
// go for in a mini-gun battle, and the strike itself: the main hero when it stands within the damage
// distance, else (mini-gun) the defence of the locked obstruction.
#include <vector>

#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyType.h"

namespace engine {
class Transform;
}

namespace game {

class LockControl;

// The object's component, else its parents', else its children's.
template <class T> T* FindNear(engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    if (T* found = object.FindInParents<T>(true)) return found;
    return object.FindInChildren<T>(true);
}

// The one lock-point choice the mini-gun enemies and the tree checks share: the nearest free point,
// where a full point restarts the comparison and ties go to the later point; when the chosen point is
// full, a random point of the list. Null for an empty list. The caller counts the point it takes.
LockControl* ChooseLockPoint(const engine::Vector3& from, const std::vector<LockControl*>& points);

class MeleeEnemy : public Enemy {
public:
    // Alive and in play, as the states ask before acting.
    bool IsAliveAndActive() const { return !IsDead() && IsActive(); }
    // Whether the state machine's rules see this monster as dead (no HP, and no special death).
    bool IsJudgedDead() const { return IsDead() && !IsSpecialDead; }

    // The state the battle mode's rules give now; stored in currentState by the mode checks. Always
    // Idle in spider and story battles (currentState left alone); 0 for a mode without rules.
    int CheckStateCondition();
    // Dead, Attack, Charm, Seek, WanderToTarget, else Idle.
    virtual EnemyState CheckEnemyState_Normal();
    // Dead, Attack when an obstruction is within attack range (it becomes the lock), Seek while a lock
    // is held or one is found, else Idle.
    virtual EnemyState CheckEnemyState_MiniGun();
    // As the chapter rules without wandering; an enemy of no cluster seeks the active squad anywhere.
    virtual EnemyState CheckEnemyState_RunAway();

    void Attack();
    virtual void Attack_Normal();
    virtual void Attack_MiniGun();
    // The locked obstruction in a mini-gun battle, else the main hero.
    engine::Transform* GetLockTarget() const;
    void UpdateAgent(float speed, float stopDis);
    // Chooses the obstruction to go for in mini-gun mode and counts it on its lock point.
    engine::GameObject* GetTargetObject();

    EnemyState currentState = EnemyState::EnemyIdle;
    float SqrAttackDis = 0.f;
    float ViewSqrDis = 0.f;
    float DamageDqrDis = 0.f;
    std::vector<engine::Ref<engine::GameObject>> MiniGun_Targets;
    engine::Ref<engine::GameObject> MiniGunLockTarget;

protected:
    // The squared ranges from the enemy's data and, in a mini-gun battle, every obstruction of the
    // world as a target; no lock yet.
    void InitAttackRanges();
};

} // namespace game
