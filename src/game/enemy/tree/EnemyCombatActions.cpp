/*
 * Carries an enemy through its fight as tree tasks: birth, a boss's entrance, knockback, being
 * thrown into the air, death, strikes and a few state flags. Most of the state lives on the enemy,
 * in flags such as IsHurtting, IsInAir and IsShow, so one task can leave a mark that another reads
 * or clears. A task usually finds its enemy at the start, and its tick reports Failure when there
 * is none. Effects spread over time are counted in ticks for knockback and rise, and in seconds
 * for the explosion and the wait after a strike.
 */
#include "game/enemy/tree/EnemyCombatActions.h"

#include "behavior/TreeComponent.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/EliteKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/MeleeEnemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageInfo.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"

namespace game {

namespace {

// A hit's push and rise are divided by this number: a BackDis of 1.5 becomes 0.3 a tick. EnemyHurt
// also pushes for this many ticks, which adds up to the full distance.
constexpr int HurtSteps = 5;
// The rise a tick for a floating hit that brings no upward distance of its own; with 0 the enemy
// would be marked as in the air without gaining height.
constexpr float MinimumRise = 0.2f;
constexpr float MaxAirHeight = 6.f;
// Compared with the world height of the enemy, so landing is judged against a floor near y = 0.
constexpr float GroundHeight = 0.1f;
constexpr float BoomSpeed = 3.f;
// Seconds until the enemy dies when no clip is named.
constexpr float BoomWithoutClip = 0.1f;

// Finds a component on the task's owner. An entity logic that is not Available() is treated as
// missing, so the tasks do not act on it. The compile-time branch is needed because T may also be
// a type such as bt::TreeComponent, which is returned just as it was found.
template <class T> T* OwnerAs(const bt::Task& task) {
    engine::GameObject* owner = task.Owner();
    T* found = owner != nullptr ? owner->GetComponent<T>() : nullptr;
    if constexpr (std::is_base_of_v<fw::EntityLogic, T>)
        return found != nullptr && found->Available() ? found : nullptr;
    else
        return found;
}

// Null is a normal result that the caller has to handle; the tasks here store it and fail in their
// tick.
Enemy* FindEnemy(const bt::Task& task, bool warn = true) {
    Enemy* enemy = OwnerAs<Enemy>(task);
    if (enemy == nullptr && warn) fw::Log::Warning("enemy 没有指定");
    return enemy;
}

// The tree carrying the task has finished (success or failure).
bool TreeFinished(const bt::Task& task) {
    bt::TreeComponent* tree = OwnerAs<bt::TreeComponent>(task);
    // Without a tree the status counts as Inactive, that is, as not finished. The OnEnd methods
    // that use this then leave IsHurtting set.
    const bt::Status status = tree != nullptr ? tree->ExecutionStatus() : bt::Status::Inactive;
    return status == bt::Status::Failure || status == bt::Status::Success;
}

} // namespace

// ---------------------------------------------------------------- birth and entrance

bt::Status EnemyBron::OnUpdate() {
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    enemy->IsBorn = true;
    enemy->IsHurtting = false;
    enemy->ShowRenderer(IsShowModel.Value());
    // With IsManualActive off, the active state is left as it is for other code to set.
    if (IsManualActive) enemy->SetActive(true);
    return bt::Status::Success;
}

void EnemyBron::Describe(bt::FieldBinder& b) {
    EnemyBaseAction::Describe(b);
    b.Shared("IsShowModel", IsShowModel);
    b.Value("IsManualActive", IsManualActive);
}

// Asks for the boss's entrance once and then waits for the answer event. IsShow on the boss, not
// on the task, records that the request was made, so a second run or another tree task does not
// ask again.
void EnemyShow::OnStart() {
    m_IsEnd = false;
    m_Enemy = OwnerAs<SkillEnemy>(*this);
    SkillEnemy* boss = m_Enemy.Get();
    if (boss == nullptr) {
        fw::Log::Warning("enemy 没有指定");
        return;
    }
    if (boss->IsShow) return;
    // Subscribed before the request is fired, so that an answer given during the firing is not
    // missed.
    SubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                       fw::EventHandler::Of(this, &EnemyShow::OnResponse));
    m_Listening = true;
    // A boss without data or without a row is shown without the timeline.
    const DRMonsterBase* row = boss->GetEnemyData() ? boss->GetEnemyData()->BaseData() : nullptr;
    const BossExhibitEnum type =
        row != nullptr && row->IsShowTimeLine() ? BossExhibitEnum::ENTER : BossExhibitEnum::ENTER_NO_TIMELINE;
    FireGameEvent(this, BattleBossShowRequestEventArgs::Create(type, fw::EntityHandle<SkillEnemy>(boss)));
    boss->IsShow = true;
}

void EnemyShow::OnResponse(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast relies on the handler being subscribed only under this event's id. Only an answer
    // of type ENTER ends the wait.
    if (static_cast<const BattleBossShowResponseEventArgs&>(e).ExhibitType == BossExhibitEnum::ENTER)
        m_IsEnd = true;
}

bt::Status EnemyShow::OnUpdate() {
    if (m_Enemy.Get() == nullptr) return bt::Status::Failure;
    return m_IsEnd ? bt::Status::Success : bt::Status::Running;
}

void EnemyShow::OnEnd() {
    // The subscription exists only if OnStart got as far as making it, so the flag keeps subscribe
    // and unsubscribe in pairs. The handler points to this task, so it has to be removed when the
    // task ends.
    if (!m_Listening) return;
    UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &EnemyShow::OnResponse));
    m_Listening = false;
}

// ---------------------------------------------------------------- hits

void EnemyHurt::OnStart() {
    m_Enemy = FindEnemy(*this);
    m_IsBack = false;
    m_Count = 0;
    if (const auto& hit = DamageInfo.Value()) m_BackDis = hit->BackDis / static_cast<float>(HurtSteps);
}

// Pushes the enemy back one step a tick. The first four ticks return Running, and the fifth pushes
// once more and succeeds. The length therefore depends on the tick rate, not on seconds.
bt::Status EnemyHurt::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr || enemy->IsDead()) return bt::Status::Failure;
    // A tick after the last step succeeds without pushing again.
    if (m_IsBack) return bt::Status::Success;
    ++m_Count;
    enemy->BackToAttack(m_BackDis);
    if (m_Count < HurtSteps) return bt::Status::Running;
    m_Count = 0;
    m_IsBack = true;
    return bt::Status::Success;
}

void EnemyHurt::OnEnd() {
    // The enemy stays marked as hurt while the tree goes on and is released once the tree has
    // finished. EnemySetHurtting can clear the mark earlier.
    if (Enemy* enemy = m_Enemy.Get()) enemy->IsHurtting = !TreeFinished(*this);
    m_IsBack = false;
}

void EnemyInAir::Describe(bt::FieldBinder& b) {
    EnemyBaseAction::Describe(b);
    b.Shared("DamageInfo", DamageInfo);
}

// Works out the rise a tick and, for a floating hit only, puts the enemy in the air. For another
// kind of hit the flag is left alone, and the tick goes straight to the landing check unless the
// enemy is already in the air.
void EnemyInAir::OnStart() {
    EnemyBaseAction::OnStart();
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr) fw::Log::Warning("enemy 没有指定");
    const auto& hit = DamageInfo.Value();
    if (!hit) return;
    m_UpDis = hit->UpDis / static_cast<float>(HurtSteps);
    if (enemy == nullptr || hit->DamageType != DamageType::FLOATING) return;
    // UpDis 2 gives 0.4 a tick, while UpDis 0 falls back to 0.2.
    if (m_UpDis <= 0.f) m_UpDis = MinimumRise;
    // The agent goes off before the lift, so that it does not steer the enemy while its height is
    // being changed. OnUpdate turns it on again after landing.
    enemy->EnableAgent(false);
    enemy->IsInAir = true;
}

// Runs in two phases: rising while IsInAir is set, then sinking until the enemy is near the
// ground. In this task only death clears the flag; otherwise the rise lasts until it is cleared
// elsewhere.
bt::Status EnemyInAir::OnUpdate() {
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    if (enemy->IsDead()) enemy->IsInAir = false;
    if (enemy->IsInAir) {
        enemy->UpToAir(m_UpDis, MaxAirHeight);
        return bt::Status::Running;
    }
    if (enemy->CachedTransform().Position().y > GroundHeight) {
        enemy->BackToGround();
        return bt::Status::Running;
    }
    // Reached only when the enemy is down at 0.1 or lower, so the agent takes over on the ground
    // and not in mid-air.
    enemy->EnableAgent(true);
    return bt::Status::Success;
}

void EnemyInAir::OnEnd() {
    if (Enemy* enemy = GetEnemy()) enemy->IsHurtting = !TreeFinished(*this);
}

// ---------------------------------------------------------------- death

bt::Status EnemyDead::OnUpdate() {
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr) return bt::Status::Failure;
    enemy->DeathEffect();
    return bt::Status::Success;
}

void EnemyBoom::Describe(bt::FieldBinder& b) {
    b.Shared("ActionName", ActionName);
    b.Value("StartPro", StartPro);
}

void EnemyBoom::OnStart() {
    m_Enemy = FindEnemy(*this);
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr) return;
    const std::string& clip = ActionName.Value();
    if (clip.empty()) {
        // The short wait stands in for the clip; neither clip nor sound is started.
        m_Timer = BoomWithoutClip;
        return;
    }
    // StartPro is the share of the clip to play before the enemy dies, and the division allows for
    // the raised play speed. A 1.5 s clip with StartPro 0.8 gives 1.5 * 0.8 / 3 = 0.4 s.
    m_Timer = enemy->AssignAnimationTime(clip) * StartPro / BoomSpeed;
    enemy->PlayAnimation(clip, 0.1f);
    enemy->SetPlaySpeed(BoomSpeed);
    enemy->PlaySound(enemy->AttackSoundId, 100);
}

// EnemyDie is called in the tick that takes the timer to 0 or below, and that tick still returns
// Running. The next one sees the spent timer and succeeds before the countdown, so the call is not
// repeated; if the enemy is gone by then, it fails instead.
bt::Status EnemyBoom::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr) return bt::Status::Failure;
    if (m_Timer <= 0.f) return bt::Status::Success;
    m_Timer -= engine::Time::DeltaTime();
    if (m_Timer <= 0.f) enemy->EnemyDie();
    return bt::Status::Running;
}

// ---------------------------------------------------------------- strikes

void EnemyAttackPlayer::Describe(bt::FieldBinder& b) {
    EnemyBaseAction::Describe(b);
    b.Shared("AtkTarget", AtkTarget);
    b.Shared("DamageDistance", DamageDistance);
    b.Shared("WaitTime", WaitTime);
}

// The strike lands here, at the start; the ticks that follow only wait out WaitTime. The target
// has to be in range at this moment, as the distance is not tested again.
void EnemyAttackPlayer::OnStart() {
    EnemyBaseAction::OnStart();
    // Both sides are compared squared, which saves a square root.
    m_SqrDistance = DamageDistance.Value() * DamageDistance.Value();
    engine::GameObject* target = AtkTarget.Value().Get();
    if (target == nullptr) return;
    m_TargetPos = target->GetTransform().Position();
    TargetableObject* struck = FindNear<TargetableObject>(*target);
    if (struck == nullptr) fw::Log::Warning("没有找到TargetableObject组件");
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr) {
        fw::Log::Warning("enemy 没有指定");
        return;
    }
    engine::GameObject* self = Owner();
    if (self == nullptr || struck == nullptr) return;
    // The limit itself is out of range: with a DamageDistance of 2, a target exactly 2 away gives
    // 4 >= 4 and is not struck.
    if ((m_TargetPos - self->GetTransform().Position()).SqrMagnitude() >= m_SqrDistance) return;
    auto hit = std::make_shared<DamageInfo>(enemy);
    hit->DamageType = DamageType::NONE;
    // Without object data the hit is still delivered, with a damage of 0.
    hit->Damage = enemy->GetObjectData() ? enemy->GetObjectData()->Attack() : 0;
    struck->ApplyDamage(hit);
}

bt::Status EnemyAttackPlayer::OnUpdate() {
    Enemy* enemy = GetEnemy();
    if (enemy == nullptr || enemy->IsDead() || AtkTarget.Value().Get() == nullptr) return bt::Status::Failure;
    // The shared variable itself is counted down and stays at 0 or below afterwards, so it has to
    // be set again before another run that should wait.
    WaitTime.SetValue(WaitTime.Value() - engine::Time::DeltaTime());
    return WaitTime.Value() > 0.f ? bt::Status::Running : bt::Status::Success;
}

void EnemyAttackObstructions::Describe(bt::FieldBinder& b) {
    b.Shared("AtkTarget", AtkTarget);
    b.Shared("DamageDistance", DamageDistance);
    b.Shared("AnimationType", AnimationType);
}

// Only gathers what the strike needs; the distance test and the damage follow in the tick.
void EnemyAttackObstructions::OnStart() {
    m_SqrDistance = DamageDistance.Value() * DamageDistance.Value();
    // Cleared first, so that the control of an earlier target cannot be struck when the new target
    // is missing.
    m_Control = nullptr;
    engine::GameObject* target = AtkTarget.Value().Get();
    if (target == nullptr) return;
    m_TargetPos = target->GetTransform().Position();
    m_Control = FindNear<DamageControl>(*target);
    if (m_Control.Get() == nullptr) fw::Log::Warning("没有找到DamageControl组件");
    m_Enemy = FindEnemy(*this);
}

bt::Status EnemyAttackObstructions::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr || enemy->IsDead() || AtkTarget.Value().Get() == nullptr) return bt::Status::Failure;
    engine::GameObject* self = Owner();
    // Measures from the owner's present position to where the target stood at the start. Being
    // exactly at the limit counts as out of reach, as in EnemyAttackPlayer.
    if (self == nullptr || (m_TargetPos - self->GetTransform().Position()).SqrMagnitude() >= m_SqrDistance)
        return bt::Status::Failure;
    // Without a control nothing is damaged, yet the task still succeeds.
    if (DamageControl* control = m_Control.Get())
        control->BeInjure(enemy->GetObjectData() ? enemy->GetObjectData()->Attack() : 0.f);
    return bt::Status::Success;
}

// ---------------------------------------------------------------- flags

void EnemyBigManOpenShield::OnStart() {
    // The search is made once for the life of the task and its result is kept, even when nothing
    // was found, so the warning is logged at most once.
    if (m_Looked) return;
    m_Looked = true;
    m_BigMan = OwnerAs<Elite_BigMan>(*this);
    if (m_BigMan.Get() == nullptr) fw::Log::Warning("m_BigMan 没有指定");
}

bt::Status EnemyBigManOpenShield::OnUpdate() {
    Elite_BigMan* man = m_BigMan.Get();
    if (man == nullptr) return bt::Status::Failure;
    man->OpenShield();
    return bt::Status::Success;
}

void EnemySetActiveState::OnStart() {
    m_Enemy = FindEnemy(*this);
}

bt::Status EnemySetActiveState::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    // A dead enemy makes the task fail, so it cannot be switched on again from here.
    if (enemy == nullptr || enemy->IsDead()) return bt::Status::Failure;
    enemy->SetActive(m_IsActive.Value());
    return bt::Status::Success;
}

void EnemySetHurtting::OnStart() {
    m_Enemy = FindEnemy(*this);
}

bt::Status EnemySetHurtting::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr || enemy->IsDead()) return bt::Status::Failure;
    // Clears the mark that EnemyHurt and EnemyInAir may leave set when they end while the tree is
    // still running.
    enemy->IsHurtting = false;
    return bt::Status::Success;
}

// Copies the value into the tree's own "ActionType" variable, found by name, so that tasks sharing
// that variable see it. It happens at the start, before the first tick.
void EnemySetActionTypeAction::OnStart() {
    if (bt::TreeComponent* tree = OwnerAs<bt::TreeComponent>(*this))
        tree->SetVariable<int>("ActionType", ActionType.Value());
}

// Registers the tasks under fixed names. A class may be renamed freely, but a changed string cuts
// off the trees that use it.
void RegisterEnemyCombatActions(bt::TaskRegistry& tasks) {
    tasks.Register<EnemyBron>("GameMain.EnemyBron");
    tasks.Register<EnemyShow>("GameMain.EnemyShow");
    tasks.Register<EnemyHurt>("GameMain.EnemyHurt");
    tasks.Register<EnemyInAir>("GameMain.EnemyInAir");
    tasks.Register<EnemyDead>("GameMain.EnemyDead");
    tasks.Register<EnemyBoom>("GameMain.EnemyBoom");
    tasks.Register<EnemyAttackPlayer>("GameMain.EnemyAttackPlayer");
    tasks.Register<EnemyAttackObstructions>("GameMain.EnemyAttackObstructions");
    tasks.Register<EnemyBigManOpenShield>("GameMain.EnemyBigManOpenShield");
    tasks.Register<EnemySetActiveState>("GameMain.EnemySetActiveState");
    tasks.Register<EnemySetHurtting>("GameMain.EnemySetHurtting");
    tasks.Register<EnemySetActionTypeAction>("GameMain.EnemySetActionTypeAction");
}

} // namespace game
