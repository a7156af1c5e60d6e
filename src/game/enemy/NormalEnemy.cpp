/*
 * Carries a zombie through birth, movement, hits and death, and adapts the same path for
 * skeletons. OnShow hides and resets it; EnemyToBeBorn then starts DelayBorn, which puts it on
 * walkable ground, sets the ranges, makes it visible and starts its state machine in Idle.
 * Steering, clip numbers and control effects are small helpers that share the agent, the animation
 * controller and m_BackDisVec. A hit passes ApplyDamage, at once or after a wait, and reaches the
 * base's TakeHit; ProDead marks the death and AfterDead chooses how the body goes. Objects are
 * shown more than once, so InitProperty must clear whatever one life leaves behind.
 */
#include "game/enemy/NormalEnemy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "behavior/TreeComponent.h"
#include <typeinfo>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "fmt/format.h"
#include "framework/FsmComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/sceneconfig/SaveBaseConfigInfo.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "game/enemy/BoomDeathEffectManager.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/LockControl.h"
#include "game/enemy/NormalEnemyStates.h"
#include "game/entity/AnimController.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/EffectManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/scene_art/loading/AnimGPUComponent.h"
#include "game/scene_art/loading/EnemyBody.h"

namespace game {

namespace {

constexpr float FacingEpsilonDegrees = 3.f;
constexpr float PlainDeathHideDelay = 0.1f;

// Without the height, turns and knock-back directions stay level on slopes and steps.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.f;
    return v;
}

// The clip number a broken body plays (left hand, right hand, both hands lost), else the one drawn
// from [1, upper) on the first ask and kept until the next show.
int BrokenClipNumber(BrokenType broken, const std::array<int, 3>& byBroken, int& drawn, int upper) {
    switch (broken) {
    case BrokenType::HANDL:
        return byBroken[0];
    case BrokenType::HANDR:
        return byBroken[1];
    case BrokenType::HANDALL:
        return byBroken[2];
    default:
        break;
    }
    // Zero means not drawn yet, which works because the draw starts at 1. A broken body returns
    // above and leaves the drawn number alone.
    if (drawn == 0) drawn = engine::Random::Range(1, upper);
    return drawn;
}

} // namespace

NormalEnemy::NormalEnemy() = default;
NormalEnemy::~NormalEnemy() = default;

engine::InstancedAnimation* NormalEnemy::AnimInstancing() const {
    return m_AnimaInstancing.Get();
}

bool NormalEnemy::HidesHitNumberOnHeroes() const {
    // The exact type counts: an object of a derived class, such as a skeleton, gives false, where
    // a dynamic_cast would accept it.
    return typeid(*this) == typeid(NormalEnemy);
}

engine::NavAgent* NormalEnemy::Agent() const {
    return GetNavMeshAgent();
}

// ---- Entity hooks ----

void NormalEnemy::OnInit(const std::any& userData) {
    Enemy::OnInit(userData);
    engine::GameObject& go = GetGameObject();
    m_AnimaInstancing = go.FindInChildren<engine::InstancedAnimation>(true);
    AnimController* controller = go.GetComponent<AnimController>();
    // The controller is added only when the object has none, so a second one never drives the same
    // clips.
    if (controller == nullptr) controller = &go.AddComponent<AnimController>();
    controller->BindAnimInstance(m_AnimaInstancing.Get());
    m_AnimController = controller;
    if (AnimGPUComponent* gpu = GameEntry::AnimGPU()) m_EnemyBody = gpu->enemyBody.Get();
    EnemyBody::BloodBody(m_AnimaInstancing.Get(), 0.3f);
    // The state machine makes this zombie's decisions, so the tree is emptied here and DelayBorn
    // destroys the component itself.
    if (auto* tree = GetBTree()) tree->SetTree(nullptr);
}

void NormalEnemy::OnShow(const std::any& userData) {
    // It stays out of sight, and its collider off, until EnemyBorn, so nobody sees or touches it
    // before it has its place.
    ShowRenderer(false);
    Enemy::OnShow(userData); // runs InitProperty
    SetVariant(false, 0);
}

void NormalEnemy::InitProperty() {
    m_IsChangedCluster = false;
    m_IsPlayHitSound = false;
    m_IsBroken = false;
    SetActive(false);
    IsBorn = false;
    m_BrokenType = BrokenType::NONE;
    m_AnimationSpeed = 0.f;
    // Zero makes the next ask draw a new number, so an object used again does not keep its old
    // gait.
    m_RunAniType = m_AttackAniType = m_WalkAniType = 0;
    m_NavSpeed = 0.f;
    const SaveBaseConfigInfo* scene = EnemyBattleContext::Current().GetSceneCommonConfig();
    // BirthEffect reads this to choose between its two effects; no scene config counts as a scene
    // without dust.
    m_IsDustScnen = scene != nullptr && scene->sceneName.find("Dust") != std::string::npos;
    if (engine::NavAgent* agent = Agent()) agent->SetAvoidancePriority(50);
    RandomRotate();
    Enemy::InitProperty();
}

void NormalEnemy::RandomRotate() {
    engine::Transform& t = CachedTransform();
    // The zero vector stands for no corpse. A zombie with one faces it, and the others get a
    // random heading.
    if (m_EnemyData && m_EnemyData->GnawCorpse != engine::Vector3{}) {
        t.LookAt(m_EnemyData->GnawCorpse);
        return;
    }
    // The integer range leaves out its upper end, so the heading is a whole degree from 0 to 359.
    t.SetLocalRotation(
        engine::Quaternion::Euler(0.f, static_cast<float>(engine::Random::Range(0, 360)), 0.f));
}

void NormalEnemy::ShowRenderer(bool isActive) {
    Enemy::ShowRenderer(isActive);
    if (engine::InstancedAnimation* inst = AnimInstancing()) inst->SetEnabled(isActive);
    // The collider follows the visibility, so a hidden zombie cannot be touched either.
    EnableCollider(isActive);
}

void NormalEnemy::OnUpdate(float elapse, float realElapse) {
    Enemy::OnUpdate(elapse, realElapse);
    // The renderer can lose its visibility while on screen; it is given back with a warning.
    engine::InstancedAnimation* inst = AnimInstancing();
    // An inactive zombie is meant to be hidden, for example before its birth, so the repair leaves
    // it alone.
    if (inst == nullptr || inst->Visible || !IsActive()) return;
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const engine::Vector3 view = camera->WorldToViewport(CachedTransform().Position());
    // In viewport space z is the distance ahead of the camera, and x and y run from 0 to 1 across
    // the screen. A point at (0.5, 0.5, 12) with a far plane of 100 is on screen; a negative z
    // lies behind the camera.
    if (view.z > 0.f && view.z < camera->Far() && view.x > 0.f && view.x < 1.f && view.y > 0.f &&
        view.y < 1.f) {
        inst->Visible = true;
        fw::Log::Warning("{0} 发生异常 m_AnimaInstancing.Visible = false;", GetGameObject().Name());
    }
}

void NormalEnemy::OnHide(bool isShutdown, const std::any& userData) {
    if (AnimController* controller = m_AnimController.Get()) controller->PlayStop();
    Enemy::OnHide(isShutdown, userData);
    ClearAi();
}

void NormalEnemy::SetVariant(bool isOpen, int variantIndex) {
    EnemyBody::SetVariant(AnimInstancing(), isOpen, variantIndex);
}

void NormalEnemy::BirthEffect() {
    if (!m_EnemyData || m_EnemyData->m_BronType != EnemyBronType::CLIMBOUT) return;
    EffectManager::Instance().AddGameEffect(m_IsDustScnen ? 20013 : 20001, 3.f, CachedTransform().Position(),
                                            1.f);
}

// ---- Birth ----

void NormalEnemy::EnemyToBeBorn() {
    StartRoutine(DelayBorn());
}

bool NormalEnemy::SearchBornPoint(float radiusGrowth) {
    engine::NavAgent* agent = Agent();
    if (agent == nullptr) return false;
    // An agent already on walkable ground stays where it is and no sampling is done.
    if (agent->IsOnArea()) return true;
    float radius = 1.f;
    for (int attempt = 0; attempt < BornSearchAttempts; ++attempt) {
        // The radius grows before the first sampling: a growth of 2 tries 3, 5, 7 and so on, a
        // growth of 1.5 tries 2.5, 4, 5.5. The first hit wins, so the zombie lands close to its
        // intended place.
        radius += radiusGrowth;
        // A point at the origin is a real hit: the sampling reports a miss apart.
        if (auto point =
                CommonUtility::NavMeshSamplePosition(CachedTransform().Position(), radius, BornSampleTries)) {
            agent->Warp(*point);
            return true;
        }
    }
    return false;
}

engine::Routine NormalEnemy::DelayBorn() {
    co_await engine::WaitEndOfFrame{};
    // Missing data counts as standing out, so such a zombie still gets its search.
    const EnemyBronType bron = m_EnemyData ? m_EnemyData->m_BronType : EnemyBronType::STANDOUT;
    // Other birth types skip the search and keep the agent as it is, but still go on to InitAiData
    // below.
    if (bron == EnemyBronType::STANDOUT || bron == EnemyBronType::CLIMBOUT) {
        if (engine::NavAgent* agent = Agent()) {
            if (SearchBornPoint(bron == EnemyBronType::STANDOUT ? 2.f : 1.5f)) {
                // The agent is enabled only after the search has put it on walkable ground.
                agent->SetEnabled(true);
                agent->SetStopped(false);
            } else {
                // No walkable point near: born in place so that no battle waits on it; it still fights
                // and can be killed, it only does not walk.
                agent->SetEnabled(false);
                const engine::Vector3 p = CachedTransform().Position();
                fw::Log::Error(
                    "Monster {0} (entity {1}) at ({2}, {3}, {4}) found no walkable point after {5} "
                    "attempts; it is born where it stands, without walking.",
                    MonsterId(), Id(), p.x, p.y, p.z, BornSearchAttempts);
            }
        }
    }
    if (auto* tree = GetBTree()) engine::Object::Destroy(tree);
    InitAiData();
}

void NormalEnemy::InitAiData() {
    // The ranges come first because the state checks read them, and EnemyBorn starts the machine.
    // The machine of an earlier life is cleared in between, so two never drive one zombie.
    InitAttackRanges();
    ClearAi();
    EnemyBorn();
}

void NormalEnemy::EnemyBorn() {
    IsBorn = true;
    SetActive(true);
    ShowRenderer(true);
    PlayAnimation(m_Prefix + "_Idle_1", 0.2f);
    // The machine starts last, so its first state already finds the zombie born, active and
    // visible.
    CreateEnemyState();
}

// A machine named after the object over the states every zombie shares, started in Idle. None without a
// machine component.
void NormalEnemy::CreateEnemyState() {
    fw::FsmComponent* machines = GameEntry::Fsm();
    if (machines == nullptr) return;
    // The machine refers to this object as its owner, so it must not outlive it; OnHide clears it
    // through ClearAi.
    m_EnemyStates = machines->CreateFsm("State_" + GetGameObject().Name(), *this, NormalEnemyStateTable());
    m_EnemyStates->Start<NormalEnemyStateIdle>();
}

void NormalEnemy::ClearAi() {
    DestroyEnemyMachine(m_EnemyStates);
}

// ---- Steering ----

bool NormalEnemy::UpdateAgentRotate() {
    engine::NavAgent* agent = Agent();
    if (agent == nullptr) return true;
    engine::Transform& t = CachedTransform();
    // The next corner of the path is faced, not the final goal, so the zombie looks along the way
    // it walks around obstacles.
    const engine::Vector3 dir = Flat(agent->NextCorner() - t.Position());
    // The zombie practically stands on the corner, where a direction would be meaningless, so it
    // counts as turned.
    if (dir.SqrMagnitude() < 1e-8f) return true;
    const engine::Quaternion look = engine::Quaternion::LookRotation(dir);
    const float angle = engine::Quaternion::Angle(t.Rotation(), look);
    if (angle <= FacingEpsilonDegrees) return true;
    t.SetRotation(engine::Quaternion::RotateTowards(t.Rotation(), look, angle * 0.5f));
    return false;
}

void NormalEnemy::AgentRotateToTarget() {
    engine::Transform* target = GetLockTarget();
    if (target == nullptr) return;
    engine::Transform& t = CachedTransform();
    const engine::Vector3 dir = Flat(target->Position() - t.Position());
    if (dir.SqrMagnitude() < 1e-8f) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(dir);
    // This turn is done in one step, unlike UpdateAgentRotate's. Differences of up to 3 degrees
    // are left, so small moves of the target do not make the body twitch.
    if (engine::Quaternion::Angle(t.Rotation(), look) > FacingEpsilonDegrees) t.SetRotation(look);
}

// Draws anew on each call. The upper end is left out: 1 or 2 for standing and wandering zombies
// and outside the run-away mode, 3 to 5 for gnawing ones, and 0 for one of no cluster in that
// mode.
int NormalEnemy::GetIdleType() const {
    if (EnemyBattleContext::Current().CurrentBattleMode() == BattleModeEnum::RUNAWAY && m_EnemyData) {
        switch (m_EnemyData->ClusterType) {
        case ClusterType::STAND:
        case ClusterType::WANDOR:
            return engine::Random::Range(1, 3);
        case ClusterType::GNAW:
            return engine::Random::Range(3, 6);
        case ClusterType::NONE:
            return 0;
        }
    }
    return engine::Random::Range(1, 3);
}

// ---- Animation ----

void NormalEnemy::PlayAnimation(const std::string& aniName, float crossFadeTime) {
    if (AnimController* controller = m_AnimController.Get())
        controller->PlayEnemyAnim(aniName, crossFadeTime);
}

float NormalEnemy::AnimationSpeed(const std::string& animName) {
    // Four walk clips get a factor of their own, matched by the full name; other clips keep 1.
    // With a data multiplier of 1.5, ZB001_Walk_1 gives 1.2 * 1.5 = 1.8.
    float factor = 1.f;
    if (animName == "ZB001_Walk_1")
        factor = 1.2f;
    else if (animName == "ZB001_Walk_2")
        factor = 1.1f;
    else if (animName == "ZB001_Walk_3")
        factor = 1.2f;
    else if (animName == "ZB001_Walk_4")
        factor = 0.7f;
    return factor * (m_EnemyData ? m_EnemyData->AnimationSpeedMultiple() : 1.f);
}

void NormalEnemy::SetPlaySpeed(float speed) {
    // The data's multiplier is applied here too, so the caller passes a speed that does not
    // contain it yet.
    if (AnimController* controller = m_AnimController.Get())
        controller->SetAnimationSpeed(speed * (m_EnemyData ? m_EnemyData->AnimationSpeedMultiple() : 1.f));
}

float NormalEnemy::CurAnimationTime() {
    AnimController* controller = m_AnimController.Get();
    return controller != nullptr ? controller->GetAnimationTime() : 0.f;
}

float NormalEnemy::AssignAnimationTime(const std::string& aniName) {
    AnimController* controller = m_AnimController.Get();
    return controller != nullptr ? controller->GetAnimationTime(aniName) : 0.f;
}

int NormalEnemy::GetAttackAniType() {
    // The three numbers belong to a lost left hand, a lost right hand and both lost. An unbroken
    // body gets 1 to 4, kept for this life.
    return BrokenClipNumber(m_BrokenType, {2, 1, 3}, m_AttackAniType, 5);
}

int NormalEnemy::GetRunAniType() {
    // An unbroken body gets 1 to 9. Losing the right hand or both hands leads to the same clip, 4.
    return BrokenClipNumber(m_BrokenType, {2, 4, 4}, m_RunAniType, 10);
}

int NormalEnemy::GetWalkAniType() {
    // Lost hands do not change the walk: one number from 1 to 6 is drawn and kept until
    // InitProperty sets it back to 0.
    if (m_WalkAniType == 0) m_WalkAniType = engine::Random::Range(1, 7);
    return m_WalkAniType;
}

int NormalEnemy::GetDeathAniType() {
    // Nothing is stored, so two calls can give different clips from 2 to 7; a caller that needs
    // the same one again must keep it.
    return engine::Random::Range(2, 8);
}

int NormalEnemy::GetBornAniType() {
    return m_EnemyData && m_EnemyData->m_BronType == EnemyBronType::CLIMBOUT ? 2 : 3;
}

// Besides the clip number this sets m_BackDisVec, which BackToAttack follows, so it has to run
// before the knock-back. Types that fall to the default leave the earlier direction in place.
int NormalEnemy::GetHurtAniType(const std::shared_ptr<DamageInfo>& damageInfoPtr) {
    if (!damageInfoPtr) return 1;
    const DamageInfo& damageInfo = *damageInfoPtr;
    switch (damageInfo.DamageType) {
    case DamageType::NORMAL:
    case DamageType::REAL:
    case DamageType::PENETRATE:
    case DamageType::SKILL:
    case DamageType::MACHINEGUN:
    case DamageType::MACHINEGUNBIG: {
        // Shots push the zombie straight away from the hero, whatever point they came from;
        // without a hero the old direction stays.
        if (PlayerSystem* hero = EnemyBattleContext::Current().GetMainRole())
            m_BackDisVec =
                Flat(CachedTransform().Position() - hero->CachedTransform().Position()).Normalized();
        return engine::Random::Range(1, 5);
    }
    case DamageType::BOOM:
    case DamageType::BLUNT: {
        const engine::Vector3 v = damageInfo.attackObjPos - CachedTransform().Position();
        // A blast pushes away from its own centre, not from the hero.
        m_BackDisVec = Flat(-v).Normalized();
        const float near = damageInfo.BoomRaduis * damageInfo.BoomNearFarRatio;
        // Outside the near part of the blast the side does not matter. With a radius of 6 and a
        // ratio of 0.5 the near part reaches 3, so a blast 4 away gives 16 >= 9 and clip 5.
        if (v.SqrMagnitude() >= near * near) return 5;
        // The angle runs from the zombie's front to the blast, and each quarter has its clip: 10
        // degrees gives 1, 90 gives 3, -90 gives 4, and 170, behind it, gives 2.
        const float a =
            CommonUtility::AngleSigned(Flat(CachedTransform().Forward()), Flat(v), engine::Vector3::up);
        if (a > -45.f && a <= 45.f) return 1;
        if (a > 45.f && a <= 135.f) return 3;
        if (a > -135.f && a <= -45.f) return 4;
        return 2;
    }
    default:
        return 1;
    }
}

// ---- Hits ----

void NormalEnemy::ApplyDamage(const std::shared_ptr<DamageInfo>& applyDamageInfo) {
    if (!applyDamageInfo || !m_Data || IsInvincible() || !IsActive() || m_IsDeaded || IsDead()) return;
    // The bomb pickup's blast neither uses nor is stopped by free hits.
    if (m_EnemyData && m_EnemyData->InjuryFreeNum > 0 && applyDamageInfo->SkillId != -999999) {
        --m_EnemyData->InjuryFreeNum;
        if (m_EnemyData->InjuryFreeNum < 1) return;
    }
    if (applyDamageInfo->DamageType == DamageType::FLOATING) {
        if (applyDamageInfo->DelayedDamage > 0.f) m_waitDamageTimes = applyDamageInfo->DelayedDamage;
        StartRoutine(WaitForDamage(applyDamageInfo));
        return;
    }
    ProDamage(applyDamageInfo);
}

// The hit is taken by value so the routine shares its ownership; a reference could dangle once the
// caller has returned and the wait is still on.
engine::Routine NormalEnemy::WaitForDamage(std::shared_ptr<DamageInfo> applyDamageInfo) {
    if (m_waitDamageTimes > 0.f)
        co_await engine::WaitSeconds{m_waitDamageTimes};
    else
        co_await engine::NextFrame{};
    // The zombie can die or leave play during the wait, so ApplyDamage's checks on that are made
    // again before the hit lands.
    if (!m_Data || m_IsDeaded || IsDead() || !IsActive()) co_return;
    ProDamage(applyDamageInfo);
}

void NormalEnemy::ProDamage(const std::shared_ptr<DamageInfo>& applyDamageInfo) {
    // The base's order: the copy, scaling, formula, shields, report, durability, buffs, number; the hit
    // reaction with the stun and knock-back; then the death decision.
    TakeHit(applyDamageInfo, true);
}

void NormalEnemy::PlayHitSound(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (!damageInfo || !damageInfo->isPlayeHitSound) return;
    if (fw::SoundComponent* sound = GameEntry::Sound()) {
        // An id of -1 means the hit names no sound, and one from 10018 to 10024 is drawn.
        const int id =
            damageInfo->hitSoundID == -1 ? engine::Random::Range(10018, 10025) : damageInfo->hitSoundID;
        SoundExtension::PlayFightSound(*sound, id, true, engine::Ref<engine::GameObject>(&GetGameObject()));
    }
    Enemy::PlayHitSound();
}

void NormalEnemy::BoomSound() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, 30301);
}

// ---- Death ----

void NormalEnemy::ProDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    EnemyDie();
    // The death is settled before the body's end is chosen, so both ways below work on a zombie
    // that already counts as dead.
    OnDead();
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    // Both switches must be on. The effect manager then takes over the body, and AfterDead with
    // its blood, burst and hiding is not run.
    if (test != nullptr && test->IsTestData && test->IsOptimizesDead) {
        BoomDeathEffectManager::Instance().AddDeadEffet(
            EnemyDeathData(this, EnemyDeadType::Zombies, damageInfo));
        return;
    }
    AfterDead(damageInfo);
}

void NormalEnemy::AfterDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    // A death without a hit counts as type NONE and takes the plain end below, unless the zombie
    // is in the air.
    const DamageType type = damageInfo ? damageInfo->DamageType : DamageType::NONE;
    if (type == DamageType::MACHINEGUNBIG) {
        BoomDead(damageInfo);
        return;
    }
    if (type == DamageType::MACHINEGUN) {
        // The other half leaves the body to the dead state's death clip and sinking.
        if (CommonUtility::IsPercentTrigger(50.f)) MachineGunDead(damageInfo);
        return;
    }
    if (type == DamageType::BOOM) {
        BoomDead(damageInfo);
        return;
    }
    // A zombie killed in the air bursts whatever the remaining type is, so no body is left hanging
    // there.
    if (type == DamageType::PUSH || IsInAir) {
        BoomDead(damageInfo);
        if (fw::SoundComponent* sound = GameEntry::Sound())
            SoundExtension::PlayGameSoundRandom(*sound, bloodSounds);
        return;
    }
    Effect_DeathBlood(damageInfo);
    // The short delay keeps the body for a moment after the blood effect starts, then it goes
    // without waiting for a death clip.
    StartRoutine(HideAfter(PlainDeathHideDelay));
    if (CommonUtility::IsPercentTrigger(15.f)) PlayDeathSound();
}

// ---- Control effects ----

void NormalEnemy::Frozen(bool isFreeze) {
    if (m_IsDeaded) return;
    if (isFreeze) {
        // A freeze on a frozen zombie changes nothing here, so renewed effects do not pause and
        // stop it again.
        if (!m_IsFreezing) {
            StopAction();
            StopMove();
            m_IsFreezing = true;
        }
    } else {
        // The flag is cleared before IsCanResume is asked, so the freeze that just ended is not on
        // record any more. Animation and movement come back only if it agrees.
        m_IsFreezing = false;
        if (IsCanResume(BuffType::冰冻)) {
            ResumeAction();
            ResumeMove();
        }
    }
    Enemy::Frozen(isFreeze);
}

engine::Routine NormalEnemy::StopMoveLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    StopMove();
}

// Shared by stun and paralysis, each with a flag of its own passed by reference, so one can end
// while the other still holds. Repeated holds return early and do not restart the idle clip.
void NormalEnemy::HoldStill(bool isHeld, bool& heldFlag, BuffType buffType) {
    if (isHeld) {
        if (heldFlag) return;
        // The stop waits as long as the idle clip fades in, 0.13 s, so the legs do not freeze in
        // mid-step.
        StartRoutine(StopMoveLater(0.13f));
        PlayAnimation("ZB001_Idle_1", 0.13f);
        SetPlaySpeed(1.f);
        heldFlag = true;
        return;
    }
    heldFlag = false;
    if (IsCanResume(buffType)) ResumeMove();
}

void NormalEnemy::Dizziness(bool isDizziness) {
    if (IsDead()) return;
    HoldStill(isDizziness, m_IsDizziness, BuffType::眩晕);
    Enemy::Dizziness(isDizziness);
}

void NormalEnemy::Paralysis(bool isParalysis) {
    if (IsDead()) return;
    // The agent is left as it is.
    HoldStill(isParalysis, m_IsParalysis, BuffType::麻痹);
}

void NormalEnemy::FrozenReduceSpeed(bool isFreezeReduceSpeed) {
    // Just the body is handed the change; this method does not touch the agent's speed.
    EnemyBody::FreezeBody(isFreezeReduceSpeed, AnimInstancing());
}

void NormalEnemy::StopAction() {
    AnimController* controller = m_AnimController.Get();
    if (controller == nullptr || controller->IsPause()) return;
    controller->PlayPause();
}

void NormalEnemy::ResumeAction() {
    if (AnimController* controller = m_AnimController.Get()) controller->PlayResume();
}

void NormalEnemy::StopMove() {
    // Only the speed goes to 0: the agent stays enabled and its destination is not touched, so a
    // new speed is enough to set it moving.
    if (engine::NavAgent* agent = Agent()) agent->SetSpeed(0.f);
}

void NormalEnemy::ResumeMove() {
    // The speed comes back with the state machine's next steering step.
}

void NormalEnemy::BackToAttack(float backDis) {
    // backDis is a speed in units per second, so this is called every frame of the knock-back: 3
    // at a frame of 0.02 s moves it 0.06.
    CachedTransform().Translate(m_BackDisVec * backDis * engine::Time::DeltaTime(), engine::Space::World);
}

void NormalEnemy::UpToAir(float upDis, float maxHeight) {
    engine::Transform& t = CachedTransform();
    engine::Vector3 p = t.Position();
    // upDis is a step per call, not scaled by time, and the cap holds: from 1.8 with a step of 0.5
    // and a maximum of 2 it ends at 2.
    p.y = std::min(p.y + upDis, maxHeight);
    t.SetPosition(p);
}

void NormalEnemy::BackToGround() {
    engine::Transform& t = CachedTransform();
    engine::Vector3 p = t.Position();
    // Ground is taken as height 0. Each call drops the zombie 0.6 and stops there: 1.5, 0.9, 0.3,
    // 0.
    if (p.y == 0.f) return;
    p.y = std::max(0.f, p.y - 0.6f);
    t.SetPosition(p);
}

void NormalEnemy::CharmEnemy(engine::GameObject* target) {
    IsCharm = true;
    CharmObject = target;
    engine::NavAgent* agent = Agent();
    // A zombie born off walkable ground has its agent disabled; it still counts as charmed but
    // gets no destination. The target's position is read once, so following a moving one takes
    // further calls.
    if (target != nullptr && agent != nullptr && agent->Enabled())
        agent->SetDestination(target->GetTransform().Position());
}

void NormalEnemy::FindTarget(engine::GameObject* target, bool isWander) {
    (void)target;
    (void)isWander;
    // The change to wandering happens once per life; InitProperty allows it again at the next
    // show.
    if (m_IsChangedCluster) return;
    m_IsChangedCluster = true;
    if (auto* tree = GetBTree(); tree != nullptr && tree->HasVariable("ClusterType"))
        tree->SetVariable<int>("ClusterType", static_cast<int>(ClusterType::WANDOR));
}

bool NormalEnemy::IsQuickLockTarget() {
    // Without data or a table row the answer is no.
    const DRMonsterBase* row = m_EnemyData ? m_EnemyData->BaseData() : nullptr;
    // Only the monsters whose row lets them run give the base's answer.
    return row != nullptr && row->IsRun() && Enemy::IsQuickLockTarget();
}

// ---- Skeletons ----

void NormalEnemy_Skeleton::OnInit(const std::any& userData) {
    NormalEnemy::OnInit(userData);
    // This has to follow the base's OnInit, which sets 0.3 for zombies; called before it, the
    // skeleton's 0 would be overwritten.
    EnemyBody::BloodBody(AnimInstancing(), 0.f);
}

void NormalEnemy_Skeleton::OnShow(const std::any& userData) {
    NormalEnemy::OnShow(userData);
    // The scale is set after the base's show, so it replaces any scale given there.
    CachedTransform().SetLocalScale({FixedScale, FixedScale, FixedScale});
}

void NormalEnemy_Skeleton::InitProperty() {
    NormalEnemy::InitProperty();
    // Cleared for each life, or a skeleton once killed by a blast would keep that death clip after
    // its next show.
    isBoomDead = false;
}

void NormalEnemy_Skeleton::ApplyDamage(const std::shared_ptr<DamageInfo>& applyDamageInfo) {
    // The effect id is written into the caller's own hit, before the base makes its copy, so the
    // copy carries it too.
    if (applyDamageInfo) applyDamageInfo->HitEffectId = HitEffect;
    NormalEnemy::ApplyDamage(applyDamageInfo);
}

void NormalEnemy_Skeleton::PlayHitEffect(const std::shared_ptr<DamageInfo>& damageInfo) {
    if (damageInfo) {
        // One unit towards the hit, never past it.
        const engine::Vector3 toHit = damageInfo->hitObjPos - damageInfo->attackObjPos;
        // A hit 4 units away moves the start to 3 units; at 0.5 a full step would overshoot, so
        // the start is put on the hit point itself.
        if (toHit.SqrMagnitude() <= 1.f)
            damageInfo->attackObjPos = damageInfo->hitObjPos;
        else
            damageInfo->attackObjPos += toHit.Normalized();
    }
    Enemy::PlayHitEffect(damageInfo);
}

int NormalEnemy_Skeleton::GetDeathAniType() {
    // Without a blast the clip is 8, 9 or 10, drawn on each call.
    return isBoomDead ? BoomDeathClip : engine::Random::Range(8, 11);
}

int NormalEnemy_Skeleton_1::GetDeathAniType() {
    // This kind has a single ordinary death clip, so nothing is drawn.
    return isBoomDead ? BoomDeathClip : 8;
}

// The kind of death is noted here for GetDeathAniType, so this must run before the clip number is
// asked for. A death without a hit counts as an ordinary one.
void NormalEnemy_Skeleton::AfterDead(const std::shared_ptr<DamageInfo>& damageInfo) {
    // The body stays for the dead state's clip and sinking: no blood, no burst, no early hide.
    isBoomDead = damageInfo && damageInfo->DamageType == DamageType::BOOM;
    if (CommonUtility::IsPercentTrigger(DeathSoundPercent)) PlayDeathSound();
}

} // namespace game
