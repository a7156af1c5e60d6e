#pragma once
// The tree actions that cross and drop off links, switch the agent, and drive the enemy's clips: play
// a clip named from prefix, role and variant for a share of its length, pick the variant and speed of
// a role, name a kind's clip, play an instancing or animator clip, time a turn.
#include <string>

#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "engine/core/Ref.h"
#include "game/enemy/AgentLinkMover.h"
#include "game/enemy/tree/EnemyTreeTypes.h"

namespace engine {
class Animator;
class InstancedAnimation;
} // namespace engine

namespace game {

// The base of the actions that take the enemy carrying the tree when they start ("enemy 没有指定"
// without one) and fail their ticks without it.
class EnemyOwnAction : public bt::Action {
public:
    void OnStart() override;

protected:
    Enemy* OwnEnemy() const { return m_Enemy.Get(); }

private:
    engine::Ref<Enemy> m_Enemy;
};

// Crosses the current link at the run speed: done once off the link or when the link is a drop;
// running while the enemy is not in play yet.
class EnemyCross : public EnemyOwnAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Value("moveMethod", moveMethod); }
    int moveMethod = static_cast<int>(OffMeshLinkMoveMethod::NormalSpeed);
};

class EnemyDrop : public EnemyOwnAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
};

class EnemyGetUp : public EnemyOwnAction {
public:
    bt::Status OnUpdate() override;
};

class EnemyIdle : public EnemyOwnAction {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("AnimationType", AnimationType); }
    bt::SharedInt AnimationType;
};

class EnemyWalk : public EnemyOwnAction {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("AnimationType", AnimationType); }
    bt::SharedInt AnimationType;
};

class NavMeshAgentChange : public EnemyOwnAction {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Value("OpenAgent", OpenAgent); }
    bool OpenAgent = false;
};

// Plays "{prefix}_{role}_{variant}" and, when IsPlayComplate, runs for RollForWardRate of the clip's
// time at AnimationSpeed (scaled by PlayTimeRate); what is left goes to AnimEndTime.
class EnemyPlayAnimation : public EnemyBaseAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnEnd() override;
    void Describe(bt::FieldBinder& b) override;

    SharedAnimPrefix Prefix;
    int AnimName = 0;
    bt::SharedInt AniType{1};
    bool IsAwaysRunning = false;
    float CrossFadeDuration = 0.f;
    bool IsPlayComplate = false;
    float PlayTimeRate = 1.f;
    float RollForWardRate = 1.f;
    bt::SharedFloat AnimationSpeed{1.f};
    bt::SharedFloat AnimEndTime;
    bool IsManualSetAniType = false;
    bool IsManualAtkAniSpeed = false;
    bool IsManualRandomAtkAniType = false;
    bool IsManualRandomIdleAniType = false;
    int RandomL = 0;
    int RandomR = 0;

    std::string LastClip() const { return m_Clip; }

private:
    float m_RunTime = 0.f;
    float m_Count = 0.f;
    std::string m_Clip;
};

// The variant and speed of a role's clip. A role past Die is a tree error: it is logged and fails.
class EnemyAnimationSelect : public EnemyOwnAction {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;

    SharedAnimPrefix Prefix;
    int SelectType = 0;
    bt::SharedInt ReturnActionType;
    bt::SharedFloat ReturnAnimationSpeed;
    SharedDamageInfo DamageInfo;

private:
    std::shared_ptr<game::DamageInfo> m_Hit;
};

class AnimationSelect : public EnemyOwnAction {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    int SelectType = 0;
    bt::SharedString ReturnAnimationName;
};

class PlayAnimation : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void OnReset() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedGameObject targetGameObject;
    bt::SharedString AnimationName;

private:
    engine::Ref<engine::GameObject> m_Object;
    engine::Ref<engine::InstancedAnimation> m_AnimationInstancing;
};

// Type 1 plays the clip and runs for its length (for ever for a clip the animator lacks); type 2
// plays it and succeeds.
class PlayAnimationByAnimator : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    int PlayType = 1;
    std::string AnimationName;

private:
    engine::Ref<engine::Animator> m_Animator;
    float m_Timer = 0.f;
};

class AnimationInstancingEnable : public bt::Action {
public:
    void OnStart() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("isEnable", isEnable); }
    bt::SharedBool isEnable;
};

class EnemySetData : public EnemyOwnAction {
public:
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override;
    bt::SharedFloat AnimationSpeed;
    bt::SharedInt ActionType;
};

// Turns towards the target for RotateDuration seconds, then succeeds.
class RotateTowardsFromTime : public bt::Action {
public:
    bt::Status OnUpdate() override;
    void OnEnd() override { m_Timer = 0.f; }
    void Describe(bt::FieldBinder& b) override;
    float rotationEpsilon = 0.5f;
    float maxLookAtRotationDelta = 1.f;
    bool onlyY = false;
    bool usePhysics2D = false;
    bt::SharedGameObject target;
    bt::SharedVector3 targetRotation;
    float RotateDuration = 0.f;

private:
    float m_Timer = 0.f;
};

void RegisterEnemyAnimationActions(bt::TaskRegistry& tasks);

} // namespace game
