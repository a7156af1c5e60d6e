/*
 * Runs the special monsters' life: showing and hiding, birth, steering, hits, death, freezing,
 * skills, and the six states of the kinds that use a state machine. A hit goes from ApplyDamage
 * through OnHit to ProDamage, at once or after a delay, and a lethal one continues through ProDead
 * to AfterDead, which picks how the body goes. OnHit has to run first, because it stores the
 * knock-back direction that BackToAttack later uses. Birth takes one of two paths: EnemyToBeBorn
 * starts the agent and the behaviour tree, while InitAiData builds the machine whose states call
 * back into this class for turning, moving and striking. The health bar arrives through a
 * callback, so its users check for null.
 */
#include "game/enemy/SpecialEnemy.h"

#include <algorithm>
#include <typeindex>

#include "behavior/TreeComponent.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/navigation/NavAgent.h"
#include "framework/FsmComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/utility/CommonUtility.h"
#include "game/enemy/AIUtility.h"
#include "game/enemy/BattleBossHpUptadeEventArgs.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/LockControl.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/SpecialEnemyStates.h"
#include "game/entity/AnimController.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/HPController.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"
#include "game/scene_art/loading/AnimGPUComponent.h"
#include "game/scene_art/loading/EnemyBody.h"

namespace game {

namespace {

// A hit of this skill id (the bomb pickup's blast) is never absorbed by free hits.
constexpr int UnabsorbableSkillId = -999999;
constexpr int SpecialAvoidancePriority = 40;
// Share of the remaining angle covered by one UpdateAgentRotate call: 90 degrees off becomes 27,
// then 8.1, so the turn slows as it closes.
constexpr float TurnShare = 0.7f;

// Drops the height difference so that facing and knock-back stay in the ground plane and never
// tilt the body.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.f;
    return v;
}

} // namespace

SpecialEnemy::SpecialEnemy() = default;
SpecialEnemy::~SpecialEnemy() = default;

bool SpecialEnemy::IsNoBloodMonster(int monsterId) {
    return monsterId == 20050 || monsterId == 22010 || monsterId == 20301 || monsterId == 20302;
}

engine::InstancedAnimation* SpecialEnemy::AnimInstancing() const {
    return m_AnimaInstancing.Get();
}

// ---------------------------------------------------------------- life cycle

void SpecialEnemy::OnInit(const std::any& userData) {
    Enemy::OnInit(userData);
    engine::GameObject& go = GetGameObject();
    // The argument true includes inactive children, which matters because the body may be switched
    // off at this point.
    m_AnimaInstancing = go.FindInChildren<engine::InstancedAnimation>(true);
    AnimController* controller = go.GetComponent<AnimController>();
    // A prefab without a controller gets one here, so the animation methods have something to
    // drive after init.
    if (controller == nullptr) controller = &go.AddComponent<AnimController>();
    controller->BindAnimInstance(m_AnimaInstancing.Get());
    m_AnimController = controller;
    if (AnimGPUComponent* gpu = GameEntry::AnimGPU()) m_EnemyBody = gpu->enemyBody.Get();
    const auto data = EntityDataAs<EnemyData>(userData);
    // Missing entity data is treated like a no-blood kind: the blood amount is set to 0 rather
    // than left as it was.
    if (!data || IsNoBloodMonster(data->MonsterId())) EnemyBody::BloodBody(m_AnimaInstancing.Get(), 0.f);
}

void SpecialEnemy::OnShow(const std::any& userData) {
    Enemy::OnShow(userData);
    // The body starts each show switched off, with its collider; for the machine-driven kinds
    // EnemyBorn switches it on again.
    ShowRenderer(false);
    InitSkill();
    // Clears a freeze look left on the body by an earlier life, since FrozenReduceSpeed may have
    // set it.
    ResumeBody();
    // On a first show the bar may not have loaded yet; then the callback in AddUIHp gives it its
    // starting HP instead.
    if (HPController* bar = m_ui_Hp.Get()) bar->InitHp(CurHp());
    if (engine::NavAgent* agent = GetNavMeshAgent()) agent->SetAvoidancePriority(SpecialAvoidancePriority);
}

void SpecialEnemy::OnHide(bool isShutdown, const std::any& userData) {
    if (AnimController* controller = m_AnimController.Get()) controller->PlayStop();
    Enemy::OnHide(isShutdown, userData);
    // Nothing of a hidden life may keep running: its next show starts a fresh machine in Idle.
    ClearAi();
}

void SpecialEnemy::OnUpdate(float elapse, float realElapse) {
    Enemy::OnUpdate(elapse, realElapse);
    engine::InstancedAnimation* inst = AnimInstancing();
    // Recovers a body whose Visible flag is off while the monster is active and its position is
    // inside the main camera's view; outside the view the flag is left alone.
    if (inst != nullptr && !inst->Visible && IsActive())
        if (engine::Camera* camera = engine::Camera::Main()) {
            const engine::Vector3 view = camera->WorldToViewport(CachedTransform().Position());
            // Viewport coordinates run from 0 to 1 across the screen, and z is the distance in
            // front of the camera, so a point behind it or past the far plane does not count.
            if (view.z > 0.f && view.z < camera->Far() && view.x > 0.f && view.x < 1.f && view.y > 0.f &&
                view.y < 1.f) {
                inst->Visible = true;
                fw::Log::Warning("{0} 发生异常 m_AnimaInstancing.Visible = false;", GetGameObject().Name());
            }
        }
    UpdateHp();
}

// Registers each skill id of the monster's data; without data there are no skills and UseSkill has
// nothing to release.
void SpecialEnemy::InitSkill() {
    if (!m_EnemyData) return;
    for (const auto& [skillId, row] : m_EnemyData->SkillDatas()) {
        (void)row;
        AddSkill(skillId);
    }
}

// Renderer, active flag and collider change together, so a hidden monster is also inactive and
// ApplyDamage rejects hits on it.
void SpecialEnemy::ShowRenderer(bool isActive) {
    Enemy::ShowRenderer(isActive);
    if (engine::InstancedAnimation* inst = AnimInstancing()) inst->SetEnabled(isActive);
    SetActive(isActive);
    EnableCollider(isActive);
}

void SpecialEnemy::ResumeBody() {
    EnemyBody::FreezeBody(false, AnimInstancing());
}

// Runs every update, but stops at death so that the bar hidden by OnDead is not touched again.
void SpecialEnemy::UpdateHp() {
    if (IsDead()) return;
    if (HPController* bar = m_ui_Hp.Get()) bar->UpdateHp(CurHp());
}

void SpecialEnemy::AddUIHp(float hpHeight) {
    HpParentData data;
    data.Type = 0;
    data.Owner = &GetGameObject();
    data.Hp_Height = hpHeight;
    // The bar can finish loading after this call returns, so the callback holds a checked
    // reference, not a raw this, and does nothing if the monster is gone.
    engine::Ref<SpecialEnemy> self(this);
    data.InitAction = [self] {
        SpecialEnemy* enemy = self.Get();
        if (enemy == nullptr) return;
        auto bars = enemy->GetGameObject().FindAllInChildren<HPController>(true);
        if (bars.empty()) return;
        enemy->m_ui_Hp = bars.front();
        bars.front()->InitHp(enemy->CurHp());
        // The bar stays hidden until the first damage, when ProDamage shows it.
        bars.front()->ShowHP(false);
    };
    HPController::AddHpToObject(data);
}

void SpecialEnemy::ShowUIHp(bool show) {
    if (HPController* bar = m_ui_Hp.Get()) bar->ShowHP(show);
}

// ---------------------------------------------------------------- birth

void SpecialEnemy::EnemyToBeBorn() {
    // The agent is enabled before the tree starts, so the tree's first actions find a working
    // agent.
    EnableAgent(true);
    // The tree is given first: enabling starts only a tree the component holds.
    Enemy::EnemyToBeBorn();
    EnableBTree(true);
    engine::NavAgent* agent = GetNavMeshAgent();
    // The stop flag is cleared only on an enabled agent in an active object, as a navigation agent
    // cannot take the order otherwise.
    if (agent != nullptr && agent->GetGameObject().ActiveInTree() && agent->Enabled())
        agent->SetStopped(false);
}

void SpecialEnemy::InitTreeVariables() {
    SetTreeVariablesFromData();
}

void SpecialEnemy::InitAiData() {
    InitAttackRanges();
    // Any earlier machine is destroyed before EnemyBorn creates a new one, so a repeated call does
    // not leave two machines driving the same monster.
    ClearAi();
    EnemyBorn();
}

// The monster is made active and visible before its machine starts, because the states check
// AliveAndActive on entry and would skip their clip on an inactive owner.
void SpecialEnemy::EnemyBorn() {
    IsBorn = true;
    SetActive(true);
    ShowRenderer(true);
    PlayAnimation(AnimationName(AnimName::Idle), 0.2f);
    CreateEnemyState();
}

void SpecialEnemy::CreateEnemyState() {
    SpecialEnemyStates::Start(*this, m_FsmStateList, m_EnemyStates);
}

void SpecialEnemy::ClearAi() {
    DestroyEnemyMachine(m_EnemyStates);
}

// ---------------------------------------------------------------- steering

bool SpecialEnemy::UpdateAgentRotate(bool isAttack) {
    engine::Transform& t = CachedTransform();
    // The aim starts at the monster's own position, so with no hero or no agent the direction is
    // zero and the method reports that it is already facing the aim.
    engine::Vector3 aim = t.Position();
    if (isAttack) {
        if (PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole())
            aim = hero->CachedTransform().Position();
    } else if (engine::NavAgent* agent = GetNavMeshAgent()) {
        aim = agent->NextCorner();
    }
    const engine::Vector3 dir = Flat(aim - t.Position());
    // A direction this short has no usable heading, and building a rotation from it would be
    // meaningless.
    if (dir.SqrMagnitude() < 1e-8f) return true;
    const engine::Quaternion look = engine::Quaternion::LookRotation(dir);
    const float angle = engine::Quaternion::Angle(t.Rotation(), look);
    if (angle <= 0.f) return true;
    // The step is a share of the current angle and false is returned even after a large turn;
    // callers that wait for true must call again.
    t.SetRotation(engine::Quaternion::RotateTowards(t.Rotation(), look, angle * TurnShare));
    return false;
}

// Turns the whole way in one call, unlike UpdateAgentRotate; the attack state uses it on entry so
// that the swing starts facing the lock target.
void SpecialEnemy::AgentRotateToTarget() {
    engine::Transform* target = GetLockTarget();
    if (target == nullptr) return;
    engine::Transform& t = CachedTransform();
    const engine::Vector3 dir = Flat(target->Position() - t.Position());
    if (dir.SqrMagnitude() < 1e-8f) return;
    t.SetRotation(engine::Quaternion::LookRotation(dir));
}

// ---------------------------------------------------------------- hits

void SpecialEnemy::ApplyDamage(const std::shared_ptr<DamageInfo>& info) {
    if (!info || !m_Data || !IsActive() || IsDead() || m_IsDeaded || !IsCanHurt || IsInvincible()) return;
    if (m_EnemyData && m_EnemyData->InjuryFreeNum > 0 && info->SkillId != UnabsorbableSkillId) {
        --m_EnemyData->InjuryFreeNum;
        if (m_EnemyData->InjuryFreeNum < 1) return;
    }
    // Feedback and the knock-back direction come before the damage, since ProDamage may kill the
    // monster and AfterDead may then push it along that direction.
    OnHit(info);
    if (info->DamageType == DamageType::FLOATING) {
        StartRoutine(DelayedDamage(info));
        return;
    }
    ProDamage(info);
}

// The info is taken by value: the routine outlives ApplyDamage, and its own shared pointer keeps
// the hit alive through the wait.
engine::Routine SpecialEnemy::DelayedDamage(std::shared_ptr<DamageInfo> info) {
    co_await engine::WaitSeconds{info->DelayedDamage};
    ProDamage(info);
    // The lift of a floating hit ends once its damage has landed: a survivor comes back down.
    IsInAir = false;
}

void SpecialEnemy::OnHit(const std::shared_ptr<DamageInfo>& info) {
    m_BackDisVec = Flat(CachedTransform().Position() - info->hitObjPos);
    // When the hit comes from exactly the body's ground position there is no direction, so the
    // vector stays zero and a later push moves nothing.
    m_BackDisVec = m_BackDisVec.SqrMagnitude() > 0.f ? m_BackDisVec.Normalized() : engine::Vector3{};
    Enemy::OnHit(info);
}

// Settles the HP side of a hit. It writes the reduced damage back into the shared info, so
// whatever reads it afterwards sees the final number and not the raw one.
void SpecialEnemy::ProDamage(const std::shared_ptr<DamageInfo>& info) {
    if (!m_Data) return;
    DamageInfo& d = *info;
    if (d.Damage > 0) {
        // Real damage skips both the formula and the shields; IgnoreDefenses skips only the
        // formula, so shields still absorb such a hit.
        if (d.DamageType != DamageType::REAL) {
            if (!d.IgnoreDefenses) {
                bool isCrit = false;
                d.Damage =
                    std::max(0, DamageFormula::GetDamage(d.Damage, d.GetCritRate(), d.GetCritBoost(),
                                                         m_Data->Defense(), m_Data->CritResist(), isCrit));
            }
            d.Damage = ConsumeShield(d.Damage);
        }
        // The reported amount is what is left after defence and shields, and hits without a
        // positive skill id are not reported.
        if (d.SkillId > 0)
            FireGameEvent(this, BattleReportRecordDamageRequestEvent::Create(d.SkillId, Id(), d.Damage));
        ConsumeHP(d.Damage);
        if (HPController* bar = m_ui_Hp.Get()) {
            bar->ShowHP(true);
            bar->UpdateHp(CurHp());
        }
        // Whether buffs apply is decided by the incoming damage: a hit that shields reduce to 0
        // still adds its buffs, while one that arrived with 0 adds none.
        AddBuffList(d.BuffList);
    }
    // This check stands outside the damage block, so a hit with no damage can still carry out a
    // death when HP is already 0.
    if (CurHp() > 0) return;
    CheckFeezeDead(info);
    if (CheckStopTimeDead()) return;
    // HP of 0 alone does not bring death: the stop-time check above can end the method first, and
    // the death flag must be set.
    if (m_IsDeaded) ProDead(info);
}

void SpecialEnemy::ProDead(const std::shared_ptr<DamageInfo>& info) {
    EnemyDie();
    OnDead();
    AfterDead(info);
}

void SpecialEnemy::OnDead() {
    Enemy::OnDead();
    ShowUIHp(false);
    EnableAgent(false);
}

void SpecialEnemy::AfterDead(const std::shared_ptr<DamageInfo>& info) {
    // A death without hit info counts as type NONE, so the blast branch below can read info
    // without another null check.
    const DamageType type = info ? info->DamageType : DamageType::NONE;
    if (type == DamageType::BOOM) {
        // The near zone is a share of the blast radius: radius 6 and ratio 0.5 give 3, so beyond a
        // squared distance of 9 the push becomes possible. Comparing squares avoids a square root.
        const float near = info->BoomRaduis * info->BoomNearFarRatio;
        const float sqr = (info->attackObjPos - CachedTransform().Position()).SqrMagnitude();
        if (CommonUtility::IsPercentTrigger(50.f) && sqr > near * near) {
            BackToAttack(info->BackDis);
            return;
        }
        BoomDead(info);
        return;
    }
    // IsInAir is still set when a floating hit kills, because DelayedDamage clears it only after
    // ProDamage returns.
    if (IsInAir || type == DamageType::PUSH) {
        BoomDead(info);
        return;
    }
    Effect_DeathBlood(info);
    HideSelf(false);
    if (CommonUtility::IsPercentTrigger(40.f)) PlayDeathSound();
}

void SpecialEnemy::AddHP(int amount) {
    if (IsHaveBuff(BuffType::禁疗) || IsHaveBuff(BuffType::凝滞)) return;
    TargetableObject::AddHP(amount);
    // Fired after the heal, so the event carries the new HP.
    FireGameEvent(this, BattleBossHpUptadeEventArgs::Create(MonsterId(), CurHp(), MaxHp(), false));
}

// ---------------------------------------------------------------- control effects

void SpecialEnemy::Frozen(bool isFreeze) {
    if (m_IsDeaded) return;
    if (isFreeze) {
        // Repeated freezes pause the body only once, but each one is still passed on to the base
        // class.
        if (!m_IsFreezing) {
            StopAction();
            StopMove();
            m_IsFreezing = true;
        }
        Enemy::Frozen(true);
        return;
    }
    // Cleared before the stun check, because Dizziness refuses to resume anything while this flag
    // is set.
    m_IsFreezing = false;
    // Still stunned: the body stays stopped until the stun ends (Dizziness(false) resumes it).
    if (IsHaveBuff(BuffType::眩晕)) return;
    ResumeAction();
    ResumeMove();
    Enemy::Frozen(false);
}

void SpecialEnemy::Dizziness(bool isDizziness) {
    // A stun does not stop a special monster; but a thaw it held back resumes when it ends.
    if (isDizziness || m_IsDeaded || m_IsFreezing || !IsCanResume(BuffType::眩晕)) return;
    ResumeAction();
    ResumeMove();
    EnableAgent(true);
}

// Changes only the look of the body; no speed is touched here.
void SpecialEnemy::FrozenReduceSpeed(bool isFreezeReduceSpeed) {
    EnemyBody::FreezeBody(isFreezeReduceSpeed, AnimInstancing());
}

void SpecialEnemy::StopAction() {
    AnimController* controller = m_AnimController.Get();
    // An already paused controller means the stop was done before; without a controller the tree
    // is still paused below.
    if (controller != nullptr && controller->IsPause()) return;
    if (controller != nullptr) controller->PlayPause();
    if (bt::TreeComponent* tree = GetBTree()) tree->Disable(true);
}

void SpecialEnemy::ResumeAction() {
    if (AnimController* controller = m_AnimController.Get()) controller->PlayResume();
    // Only a paused tree is enabled, so a tree that was never started is not started by a thaw.
    if (bt::TreeComponent* tree = GetBTree(); tree != nullptr && tree->IsPaused()) tree->Enable();
}

void SpecialEnemy::StopMove() {
    if (engine::NavAgent* agent = GetNavMeshAgent()) agent->SetSpeed(0.f);
    if (bt::TreeComponent* tree = GetBTree()) tree->Disable(true);
}

void SpecialEnemy::ResumeMove() {
    if (bt::TreeComponent* tree = GetBTree(); tree != nullptr && tree->IsPaused()) tree->Enable();
}

// ---------------------------------------------------------------- skills

float SpecialEnemy::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) {
    return UseSkill(skillId, targetPos, actionName, 0.1f);
}

float SpecialEnemy::UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName,
                             float crossFadeTime) {
    (void)targetPos;
    // A result of 0 means the skill was refused and nothing changed: no use is recorded and no
    // clip is played.
    if (!m_SkillManager || !m_SkillManager->IsCanUsedSkill(skillId, 0.f)) return 0.f;
    m_SkillManager->UsedSkill(skillId);
    PlayAnimation(actionName, crossFadeTime);
    // The caller gets the length of the named clip, which does not take the current play speed
    // into account.
    return AssignAnimationTime(actionName);
}

// ---------------------------------------------------------------- movement

void SpecialEnemy::BackToAttack(float backDis) {
    CachedTransform().Translate(m_BackDisVec * backDis, engine::Space::World);
}

void SpecialEnemy::UpToAir(float upDis, float maxHeight) {
    engine::Transform& t = CachedTransform();
    engine::Vector3 p = t.Position();
    p.y += upDis;
    // The cap also pulls down a monster that was already above maxHeight.
    if (p.y > maxHeight) p.y = maxHeight;
    t.SetPosition(p);
}

// Sinks 0.6 units per call, not per second, and clamps at height 0: from 1.0 it goes to 0.4, then
// to 0. The ground is taken to be at y = 0.
void SpecialEnemy::BackToGround() {
    engine::Transform& t = CachedTransform();
    engine::Vector3 p = t.Position();
    if (p.y == 0.f) return;
    p.y -= 0.6f;
    if (p.y <= 0.f) p.y = 0.f;
    t.SetPosition(p);
}

// ---------------------------------------------------------------- animation

void SpecialEnemy::PlayAnimation(const std::string& aniName, float crossFadeTime) {
    if (AnimController* controller = m_AnimController.Get())
        controller->PlayEnemyAnim(aniName, crossFadeTime);
}

void SpecialEnemy::SetPlaySpeed(float speed) {
    if (AnimController* controller = m_AnimController.Get()) controller->SetAnimationSpeed(speed);
}

float SpecialEnemy::CurAnimationTime() {
    AnimController* controller = m_AnimController.Get();
    return controller != nullptr ? controller->GetAnimationTime() : 0.f;
}

float SpecialEnemy::AssignAnimationTime(const std::string& aniName) {
    AnimController* controller = m_AnimController.Get();
    return controller != nullptr ? controller->GetAnimationTime(aniName) : 0.f;
}

// ---------------------------------------------------------------- the six states

std::type_index MachineStateClass(const SpecialEnemy& owner, EnemyState state) {
    (void)owner;
    return SpecialEnemyStates::ClassOf(state);
}

void SpecialEnemyStateIdle::OnEnter(SpecialEnemyFsm& fsm) {
    SpecialEnemyStateBase::OnEnter(fsm);
    if (AliveAndActive()) Owner->PlayAnimation(Owner->AnimationName(AnimName::Idle), 0.2f);
}

void SpecialEnemyStateWanderToTarget::OnEnter(SpecialEnemyFsm& fsm) {
    SpecialEnemyStateBase::OnEnter(fsm);
    if (!AliveAndActive()) return;
    Owner->PlayAnimation(Owner->AnimationName(AnimName::Walk), 0.22f);
    const auto& data = Owner->GetEnemyData();
    // The clip speed follows the movement multiplier so that the steps match the pace; missing
    // data falls back to normal speed.
    Owner->SetPlaySpeed(data ? data->MoveSpeedMultiple() : 1.f);
    Owner->UpdateAgentRotate(false);
    m_SeekCount = 0;
}

void SpecialEnemyStateWanderToTarget::OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) {
    SpecialEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (!AliveAndActive()) return;
    ++m_SeekCount;
    // Counts updates and lets the seek check for this enemy type decide when to act, which spreads
    // the steering work over several frames.
    if (!AIUtility::IsEnemyCanSeek(m_SeekCount, Owner->GetEnemyType())) return;
    m_SeekCount = 0;
    // A walking monster turns first and moves later: while the turn is unfinished this step ends
    // without a new move order.
    if (!Owner->UpdateAgentRotate(false)) return;
    const auto& data = Owner->GetEnemyData();
    Owner->UpdateAgent(data ? data->MoveSpeed() : 0.f, 1.f);
}

void SpecialEnemyStateSeek::OnEnter(SpecialEnemyFsm& fsm) {
    SpecialEnemyStateBase::OnEnter(fsm);
    if (!AliveAndActive()) return;
    Owner->PlayAnimation(Owner->AnimationName(AnimName::Run), 0.22f);
    const auto& data = Owner->GetEnemyData();
    Owner->SetPlaySpeed(data ? data->Attributes().FinalAttr().RunSpeedMultiple() : 1.f);
    Owner->UpdateAgentRotate(false);
    m_SeekCount = 0;
}

void SpecialEnemyStateSeek::OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) {
    SpecialEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (!AliveAndActive()) return;
    ++m_SeekCount;
    // A running monster turns on every second count and, unlike the walking one, does not wait for
    // the turn to finish before moving.
    if (m_SeekCount % 2 == 0) Owner->UpdateAgentRotate(false);
    if (!AIUtility::IsEnemyCanSeek(m_SeekCount, Owner->GetEnemyType())) return;
    m_SeekCount = 0;
    const auto& data = Owner->GetEnemyData();
    Owner->UpdateAgent(data ? data->RunSpeed() : 0.f, 1.f);
}

void SpecialEnemyStateCharm::OnEnter(SpecialEnemyFsm& fsm) {
    SpecialEnemyStateBase::OnEnter(fsm);
    Owner->PlayAnimation(Owner->AnimationName(AnimName::Run), 0.2f);
}

void SpecialEnemyStateAttack::OnEnter(SpecialEnemyFsm& fsm) {
    SpecialEnemyStateBase::OnEnter(fsm);
    m_TimeCount = 0.f;
    IsCanAttack = true;
    if (!AliveAndActive()) return;
    // Speed 0 holds the monster in place while it attacks.
    Owner->UpdateAgent(0.f, 2.f);
    const std::string clip = Owner->AnimationName(AnimName::Atk);
    Owner->PlayAnimation(clip, 0.1f);
    AniSpeed = Owner->GetEnemyData() ? Owner->GetEnemyData()->AttackSpeed() : 1.f;
    const float length = Owner->AssignAnimationTime(clip);
    Owner->SetPlaySpeed(AniSpeed);
    // Playing faster shortens the cycle: a 1.2 s clip at speed 1.5 lasts 0.8 s, and a strike share
    // of 0.5 puts the strike at 0.4 s. A speed of 0 gives 0 instead of a division by zero.
    AllAnimTime = AniSpeed > 0.f ? length / AniSpeed : 0.f;
    AniAttackTime = AllAnimTime * Owner->GetPercentOfAttackBefore();
    Owner->AgentRotateToTarget();
}

void SpecialEnemyStateAttack::OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) {
    SpecialEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    if (!AliveAndActive()) return;
    m_TimeCount += elapse;
    Owner->UpdateAgentRotate(true);
    // Starts the next swing while the state lasts. The count returns to 0, so time past the end of
    // the cycle is dropped, and the strike is armed again.
    if (m_TimeCount >= AllAnimTime) {
        m_TimeCount = 0.f;
        IsCanAttack = true;
        Owner->PlayAnimation(Owner->AnimationName(AnimName::Atk), 0.2f);
    }
    if (m_TimeCount >= AniAttackTime && IsCanAttack) {
        // Disarmed before the strike, so one cycle lands one blow however many updates follow it.
        IsCanAttack = false;
        Owner->Attack();
    }
}

void SpecialEnemyStateAttack::OnLeave(SpecialEnemyFsm& fsm, bool isShutdown) {
    // Attack speed applies to the whole controller, so it is put back to 1 or the next clip would
    // play at the attack's pace.
    if (AliveAndActive()) Owner->SetPlaySpeed(1.f);
    SpecialEnemyStateBase::OnLeave(fsm, isShutdown);
}

void SpecialEnemyStateDead::OnEnter(SpecialEnemyFsm& fsm) {
    SpecialEnemyStateBase::OnEnter(fsm);
    if (Owner == nullptr) return;
    Owner->PlayAnimation(Owner->AnimationName(AnimName::Die), 0.2f);
    // Read right after the death clip is started, as the time is that of the controller's current
    // animation.
    AllAnimTime = Owner->CurAnimationTime();
    m_Sunk = false;
}

void SpecialEnemyStateDead::OnUpdate(SpecialEnemyFsm& fsm, float elapse, float realElapse) {
    SpecialEnemyStateBase::OnUpdate(fsm, elapse, realElapse);
    // Once m_Sunk is set the state does nothing more, so DeathEffect runs once per entry.
    if (Owner == nullptr || m_Sunk) return;
    // Counts down in real elapsed time, whereas the attack state counts in elapse. A clip time of
    // 0 triggers the effect on the first update.
    if (AllAnimTime > 0.f) AllAnimTime -= realElapse;
    if (AllAnimTime <= 0.f) {
        m_Sunk = true;
        Owner->DeathEffect();
    }
}

} // namespace game
