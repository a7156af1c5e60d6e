/*
 * Lets a behaviour tree move an enemy over links and run its clips. Tasks look up their enemy or
 * component when they start, and their ticks report Failure when it is missing. Results travel
 * through shared variables: one task picks a variant and a play speed, a later one builds the clip
 * name from them, plays it and counts out its time. Plain picks and checks finish in one tick,
 * while tasks that wait for a clip, a link or a turn return Running until a timer or the enemy's
 * state lets them go.
 */
#include "game/enemy/tree/EnemyAnimationActions.h"

#include <cmath>

#include "behavior/TreeComponent.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/core/EnumTraits.h"
#include "fmt/format.h"
#include "framework/Log.h"
#include "game/core/utility/CustomExtension.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/SpecialEnemy.h"
#include "game/entity/DamageInfo.h"

namespace game {

namespace {

// The same role number indexes this table and is cast to game::AnimName in the switches below, so
// the table has to keep the order of that enum. A number outside the table gives an empty name
// instead of a read past its end.
const char* RoleName(int role) {
    static constexpr const char* names[] = {"Show", "Up",   "KO",     "Idle", "Walk",  "Run",   "Atk", "Hit",
                                            "Die",  "Drop", "DropUp", "Jump", "Paoku", "Skill", "Down"};
    return role >= 0 && role < static_cast<int>(std::size(names)) ? names[role] : "";
}

// Role 6 with variant 3 gives "ZB001_Atk_3". A role without a name still yields a string, such as
// "ZB001__3", so a bad role is not caught here.
std::string ClipName(AnimPrefix prefix, int role, int variant) {
    (void)prefix; // one prefix
    return fmt::format("ZB001_{0}_{1}", RoleName(role), variant);
}

// Finds the play speed at which the attack clip lasts AttackSpeed seconds. A 2 s clip with
// AttackSpeed 1.6 gives 2 / 1.6 = 1.25, and at speed 1.25 the clip takes 1.6 s. Without object
// data, or with an AttackSpeed of 0 or less, the result is 0 and the division is skipped.
float AttackClipSpeed(Enemy& enemy, int variant) {
    const auto& data = enemy.GetObjectData();
    const float attackSpeed = data ? data->AttackSpeed() : 0.f;
    if (attackSpeed <= 0.f) return 0.f;
    // This name has to agree with what ClipName makes for the Atk role, or the speed would be
    // worked out from a clip other than the one played.
    return CustomExtension::GetRound(
        enemy.AssignAnimationTime("ZB001_Atk_" + std::to_string(variant)) / attackSpeed, 2);
}

// Asks for the state of the whole tree, not of the task. A task without an owner or a tree counts
// as not failed.
bool TreeFailed(const bt::Task& task) {
    engine::GameObject* owner = task.Owner();
    bt::TreeComponent* tree = owner != nullptr ? owner->GetComponent<bt::TreeComponent>() : nullptr;
    return tree != nullptr && tree->ExecutionStatus() == bt::Status::Failure;
}

} // namespace

// A missing enemy is only logged here; the failure comes from the tick, when OwnEnemy() is null. A
// derived class that overrides OnStart has to call this one before it uses OwnEnemy().
void EnemyOwnAction::OnStart() {
    m_Enemy = TreeOwnerEnemy(*this, m_Enemy);
    if (m_Enemy.Get() == nullptr) fw::Log::Warning("enemy 没有指定");
}

// ---------------------------------------------------------------- links and agent

void EnemyCross::OnStart() {
    // The base call comes first because it fills the reference that OwnEnemy() reads on the next
    // line.
    EnemyOwnAction::OnStart();
    if (Enemy* enemy = OwnEnemy()) enemy->AgentLinKMove(static_cast<OffMeshLinkMoveMethod>(moveMethod));
}

// The move itself was started in OnStart, so the tick only polls. On a link that is not a drop,
// the task ends as soon as the enemy is active.
bt::Status EnemyCross::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    if (!enemy->IsOffLink() || enemy->IsDropDownHeight(false)) return bt::Status::Success;
    return enemy->IsActive() ? bt::Status::Success : bt::Status::Running;
}

// Unlike EnemyCross, the move method is fixed to the parabola and cannot be set from the tree.
void EnemyDrop::OnStart() {
    EnemyOwnAction::OnStart();
    if (Enemy* enemy = OwnEnemy()) enemy->AgentLinKMove(OffMeshLinkMoveMethod::Parabola);
}

bt::Status EnemyDrop::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    // On a drop link the landing effect waits until the enemy is active, and no sound is played.
    // In the other case the effect and the sound come at once, in the first tick.
    if (enemy->IsOffLink() && enemy->IsDropDownHeight(true)) {
        if (!enemy->IsActive()) return bt::Status::Running;
        enemy->DropDownEffect();
        return bt::Status::Success;
    }
    enemy->DropDownEffect();
    enemy->PlayDropDownSound();
    return bt::Status::Success;
}

// Works as a gate: it starts no clip and only checks that the enemy found at the start still
// exists.
bt::Status EnemyGetUp::OnUpdate() {
    return OwnEnemy() != nullptr ? bt::Status::Success : bt::Status::Failure;
}

// Succeeds in the tick it is asked, so it never holds the tree in an idle state; a dead enemy
// turns it into Failure.
bt::Status EnemyIdle::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    return enemy != nullptr && !enemy->IsDead() ? bt::Status::Success : bt::Status::Failure;
}

bt::Status EnemyWalk::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    return enemy != nullptr && !enemy->IsDead() ? bt::Status::Success : bt::Status::Failure;
}

// Whichever of agent and obstacle has to go off is switched off first, so that this switch never
// has both enabled at the same moment. Keep that order in both branches.
bt::Status NavMeshAgentChange::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    if (OpenAgent) {
        enemy->EnableObstacle(false);
        enemy->EnableAgent(true);
    } else {
        enemy->EnableAgent(false);
        enemy->EnableObstacle(true);
    }
    return bt::Status::Success;
}

// ---------------------------------------------------------------- the enemy's clips

void EnemyPlayAnimation::Describe(bt::FieldBinder& b) {
    // The base binds its own fields first. Shared is for fields declared as shared variables,
    // which other tasks may read or write, and Value is for plain settings of this task.
    EnemyBaseAction::Describe(b);
    b.Shared("Prefix", Prefix);
    b.Value("AnimName", AnimName);
    b.Shared("AniType", AniType);
    b.Value("IsAwaysRunning", IsAwaysRunning);
    b.Value("CrossFadeDuration", CrossFadeDuration);
    b.Value("IsPlayComplate", IsPlayComplate);
    b.Value("PlayTimeRate", PlayTimeRate);
    b.Value("RollForWardRate", RollForWardRate);
    b.Shared("AnimationSpeed", AnimationSpeed);
    b.Shared("AnimEndTime", AnimEndTime);
    b.Value("IsManualSetAniType", IsManualSetAniType);
    b.Value("IsManualAtkAniSpeed", IsManualAtkAniSpeed);
    b.Value("IsManualRandomAtkAniType", IsManualRandomAtkAniType);
    b.Value("IsManualRandomIdleAniType", IsManualRandomIdleAniType);
    b.Value("RandomL", RandomL);
    b.Value("RandomR", RandomR);
}

// Settles variant, speed, clip and running time, in that order, as each step uses the one before.
// The choices are written into the shared AniType and AnimationSpeed, so they replace whatever was
// there when the task started.
void EnemyPlayAnimation::OnStart() {
    EnemyBaseAction::OnStart();
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr) {
        fw::Log::Warning("enemy 没有指定");
        return;
    }
    const auto role = static_cast<game::AnimName>(AnimName);
    if (IsManualSetAniType) {
        switch (role) {
        case game::AnimName::Show:
            AniType.SetValue(enemy->GetBornAniType());
            break;
        case game::AnimName::Walk:
            AniType.SetValue(enemy->GetWalkAniType());
            break;
        case game::AnimName::Run:
            AniType.SetValue(enemy->GetRunAniType());
            break;
        case game::AnimName::Atk:
            AniType.SetValue(enemy->GetAttackAniType());
            break;
        // Hit takes the death variant here. The variant that depends on the hit record is picked
        // by EnemyAnimationSelect.
        case game::AnimName::Hit:
        case game::AnimName::Die:
            AniType.SetValue(enemy->GetDeathAniType());
            break;
        default:
            AniType.SetValue(0);
            break;
        }
    }
    // Runs after the switch, so for an attack the random variant replaces the one just taken from
    // the enemy.
    if (IsManualRandomAtkAniType && role == game::AnimName::Atk)
        AniType.SetValue(engine::Random::Range(1, 5));
    // The speed depends on the clip's length, so it has to be worked out after the last change to
    // the attack variant.
    if (IsManualAtkAniSpeed && role == game::AnimName::Atk)
        AnimationSpeed.SetValue(AttackClipSpeed(*enemy, AniType.Value()));
    // The upper bound is passed one past the last variant: RandomL 1 and RandomR 3 give Range(1,
    // 4), for variants 1 to 3.
    if (IsManualRandomIdleAniType && role == game::AnimName::Idle)
        AniType.SetValue(engine::Random::Range(RandomL, RandomR + 1));
    m_Clip = ClipName(Prefix.Value(), AnimName, AniType.Value());
    enemy->PlayAnimation(m_Clip, CrossFadeDuration);
    // Read after PlayAnimation, so that the length belongs to the clip just started. The play
    // speed is brought in by the division below.
    const float length = enemy->CurAnimationTime();
    enemy->SetPlaySpeed(AnimationSpeed.Value());
    // A 2 s clip with PlayTimeRate 1 at speed 2 plays for 1 s; with RollForWardRate 0.75 the task
    // runs for 0.75 s and AnimEndTime gets the other 0.25 s. A speed of 0 gives 0 for both instead
    // of a division by zero.
    const float played = AnimationSpeed.Value() != 0.f ? length * PlayTimeRate / AnimationSpeed.Value() : 0.f;
    m_RunTime = played * RollForWardRate;
    AnimEndTime.SetValue(played - m_RunTime);
}

bt::Status EnemyPlayAnimation::OnUpdate() {
    if (GetEnemy() == nullptr) return bt::Status::Failure;
    // Tested before IsPlayComplate, so with both set the task keeps running and the clip's time is
    // not counted.
    if (IsAwaysRunning) return bt::Status::Running;
    if (!IsPlayComplate) return bt::Status::Success;
    m_Count += engine::Time::DeltaTime();
    if (m_RunTime > m_Count) return bt::Status::Running;
    // The count is cleared on finishing, so the next run of this task starts from zero.
    m_Count = 0.f;
    return bt::Status::Success;
}

void EnemyPlayAnimation::OnEnd() {
    // The warning depends on the tree having failed, so it can appear even when this task itself
    // succeeded.
    if (TreeFailed(*this))
        fw::Log::Warning("播放动画失败" + std::string("ZB001") + RoleName(AnimName) +
                         std::to_string(AniType.Value()));
}

void EnemyAnimationSelect::Describe(bt::FieldBinder& b) {
    b.Shared("Prefix", Prefix);
    b.Value("SelectType", SelectType);
    b.Shared("ReturnActionType", ReturnActionType);
    b.Shared("ReturnAnimationSpeed", ReturnAnimationSpeed);
    b.Shared("DamageInfo", DamageInfo);
}

void EnemyAnimationSelect::OnStart() {
    EnemyOwnAction::OnStart();
    // Holding the pointer keeps the hit record alive, and keeps the tick on the same record if the
    // shared variable is changed meanwhile.
    m_Hit = DamageInfo.Value();
}

// Writes the variant first and then the speed of the clip which that variant names. Both results
// are ready in the same tick, so a task that plays the clip can follow directly.
bt::Status EnemyAnimationSelect::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    switch (static_cast<game::AnimName>(SelectType)) {
    case game::AnimName::Show:
        ReturnActionType.SetValue(enemy->GetBornAniType());
        break;
    case game::AnimName::Walk:
        ReturnActionType.SetValue(enemy->GetWalkAniType());
        break;
    case game::AnimName::Run:
        ReturnActionType.SetValue(enemy->GetRunAniType());
        break;
    case game::AnimName::Atk:
        ReturnActionType.SetValue(enemy->GetAttackAniType());
        break;
    case game::AnimName::Die:
        ReturnActionType.SetValue(enemy->GetDeathAniType());
        break;
    case game::AnimName::KO:
    case game::AnimName::Hit:
        ReturnActionType.SetValue(enemy->GetHurtAniType(m_Hit));
        break;
    // These roles leave ReturnActionType as it is, and the speed below is looked up for the
    // variant already stored there.
    case game::AnimName::Up:
    case game::AnimName::Idle:
        break;
    default:
        // Only the roles Show to Die have variants: a tree asking for another is wrong, not fatal.
        fw::Log::Error("EnemyAnimationSelect: SelectType " + std::to_string(SelectType) +
                       " has no variants (Show to Die only)");
        return bt::Status::Failure;
    }
    ReturnAnimationSpeed.SetValue(
        enemy->AnimationSpeed(ClipName(Prefix.Value(), SelectType, ReturnActionType.Value())));
    return bt::Status::Success;
}

void AnimationSelect::Describe(bt::FieldBinder& b) {
    b.Value("SelectType", SelectType);
    b.Shared("ReturnAnimationName", ReturnAnimationName);
}

// The name comes from the enemy itself, not from ClipName, so each kind of enemy can answer with
// its own.
bt::Status AnimationSelect::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    ReturnAnimationName.SetValue(enemy->GetAnimationName(SelectType));
    return bt::Status::Success;
}

// ---------------------------------------------------------------- other clips

void PlayAnimation::Describe(bt::FieldBinder& b) {
    b.Shared("targetGameObject", targetGameObject);
    b.Shared("AnimationName", AnimationName);
}

// Without a target the clip plays on the owner. The search through the children is repeated only
// when the object differs from the last one, so a task restarted on the same object reuses its
// component.
void PlayAnimation::OnStart() {
    engine::GameObject* object = targetGameObject.Value().Get();
    if (object == nullptr) object = Owner();
    if (object != m_Object.Get()) {
        m_Object = object;
        m_AnimationInstancing =
            object != nullptr ? object->FindInChildren<engine::InstancedAnimation>(true) : nullptr;
    }
}

bt::Status PlayAnimation::OnUpdate() {
    engine::InstancedAnimation* instancing = m_AnimationInstancing.Get();
    if (instancing == nullptr) {
        fw::Log::Warning("m_AnimationInstancing is null");
        return bt::Status::Failure;
    }
    instancing->Play(AnimationName.Value());
    return bt::Status::Success;
}

// Forgetting the object as well as the component makes the next start search again; with the
// object kept, OnStart would take it as unchanged and leave the component empty.
void PlayAnimation::OnReset() {
    m_Object = nullptr;
    m_AnimationInstancing = nullptr;
    AnimationName.SetValue({});
}

void PlayAnimationByAnimator::Describe(bt::FieldBinder& b) {
    b.Value("PlayType", PlayType);
    b.Value("AnimationName", AnimationName);
}

// Looks on the owner itself, not in its children as PlayAnimation does.
void PlayAnimationByAnimator::OnStart() {
    engine::GameObject* owner = Owner();
    m_Animator = owner != nullptr ? owner->GetComponent<engine::Animator>() : nullptr;
}

bt::Status PlayAnimationByAnimator::OnUpdate() {
    // A timer above 0 means the clip is already playing, so this branch comes before Play and
    // keeps the clip from being restarted. With a 0.5 s clip and ticks of 0.2 s the timer goes
    // 0.3, 0.1, 0, and the third of these ticks succeeds. Ending at 0 lets the next run play the
    // clip anew.
    if (m_Timer > 0.f) {
        m_Timer = std::max(0.f, m_Timer - engine::Time::DeltaTime());
        return m_Timer > 0.f ? bt::Status::Running : bt::Status::Success;
    }
    engine::Animator* animator = m_Animator.Get();
    if (animator != nullptr) animator->Play(AnimationName);
    switch (PlayType) {
    case 1:
        m_Timer = animator != nullptr && animator->Controller()
                      ? animator->Controller()->ClipLength(AnimationName)
                      : 0.f;
        return bt::Status::Running;
    case 2:
        if (animator != nullptr) animator->Play(AnimationName);
        return bt::Status::Success;
    default:
        return bt::Status::Running;
    }
}

void AnimationInstancingEnable::OnStart() {
    engine::GameObject* owner = Owner();
    engine::InstancedAnimation* instancing =
        owner != nullptr ? owner->FindInChildren<engine::InstancedAnimation>(true) : nullptr;
    // An unbound isEnable counts as false, so the component is then switched off. All of the work
    // is done at the start, not in the tick.
    if (instancing != nullptr) instancing->SetEnabled(isEnable.IsBound() && isEnable.Value());
}

void EnemySetData::Describe(bt::FieldBinder& b) {
    b.Shared("AnimationSpeed", AnimationSpeed);
    b.Shared("ActionType", ActionType);
}

// Makes the same speed as EnemyPlayAnimation does with IsManualAtkAniSpeed, for the variant in
// ActionType. That variant has to be chosen before this task runs.
bt::Status EnemySetData::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    AnimationSpeed.SetValue(AttackClipSpeed(*enemy, ActionType.Value()));
    return bt::Status::Success;
}

void RotateTowardsFromTime::Describe(bt::FieldBinder& b) {
    b.Value("rotationEpsilon", rotationEpsilon);
    b.Value("maxLookAtRotationDelta", maxLookAtRotationDelta);
    b.Value("onlyY", onlyY);
    b.Value("usePhysics2D", usePhysics2D);
    b.Shared("target", target);
    b.Shared("targetRotation", targetRotation);
    b.Value("RotateDuration", RotateDuration);
}

// Ends by whichever comes first: the time is up, or the owner faces the aim within rotationEpsilon
// degrees. The time is tested before the turn, so a RotateDuration of 0 succeeds in the first tick
// without turning.
bt::Status RotateTowardsFromTime::OnUpdate() {
    m_Timer += engine::Time::DeltaTime();
    if (m_Timer >= RotateDuration) {
        m_Timer = 0.f;
        return bt::Status::Success;
    }
    engine::GameObject* owner = Owner();
    if (owner == nullptr) return bt::Status::Failure;
    engine::Transform& self = owner->GetTransform();
    engine::Quaternion aim;
    if (engine::GameObject* towards = target.Value().Get()) {
        engine::Vector3 dir = towards->GetTransform().Position() - self.Position();
        // Dropping the height difference keeps the owner upright when the target stands higher or
        // lower.
        if (onlyY) dir.y = 0.f;
        // At the target's own position there is no direction to look in, so the turn counts as
        // done.
        if (dir.SqrMagnitude() <= 0.f) return bt::Status::Success;
        aim = engine::Quaternion::LookRotation(dir);
    } else {
        // Without a target object, targetRotation is taken as Euler angles to turn to.
        const engine::Vector3 e = targetRotation.Value();
        aim = engine::Quaternion::Euler(e.x, e.y, e.z);
    }
    if (engine::Quaternion::Angle(self.Rotation(), aim) < rotationEpsilon) return bt::Status::Success;
    // The step is in degrees a tick and is not scaled by the frame time: with a delta of 1, a 30
    // degree turn needs about 30 ticks, and RotateDuration may end it sooner.
    self.SetRotation(engine::Quaternion::RotateTowards(self.Rotation(), aim, maxLookAtRotationDelta));
    return bt::Status::Running;
}

// The strings are the names the tasks are registered under, separate from the C++ class names.
// Renaming a class does not change them, and a tree that uses a name depends on it staying the
// same.
void RegisterEnemyAnimationActions(bt::TaskRegistry& tasks) {
    tasks.Register<EnemyCross>("GameMain.EnemyCross");
    tasks.Register<EnemyDrop>("GameMain.EnemyDrop");
    tasks.Register<EnemyGetUp>("GameMain.EnemyGetUp");
    tasks.Register<EnemyIdle>("GameMain.EnemyIdle");
    tasks.Register<EnemyWalk>("GameMain.EnemyWalk");
    tasks.Register<NavMeshAgentChange>("GameMain.NavMeshAgentChange");
    tasks.Register<EnemyPlayAnimation>("GameMain.EnemyPlayAnimation");
    tasks.Register<EnemyAnimationSelect>("GameMain.EnemyAnimationSelect");
    tasks.Register<AnimationSelect>("GameMain.AnimationSelect");
    tasks.Register<PlayAnimation>("GameMain.PlayAnimation");
    tasks.Register<PlayAnimationByAnimator>("GameMain.PlayAnimationByAnimator");
    tasks.Register<AnimationInstancingEnable>("GameMain.AnimationInstancingEnable");
    tasks.Register<EnemySetData>("GameMain.EnemySetData");
    tasks.Register<RotateTowardsFromTime>("GameMain.RotateTowardsFromTime");
}

} // namespace game
