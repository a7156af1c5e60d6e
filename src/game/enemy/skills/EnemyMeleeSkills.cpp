/*
 * Runs the enemies' close-range attacks on timers, many of them measured against an animation
 * clip. A set-up task's start turns the row, the tree's values or a clip length into moments and
 * speeds; the action task, linked through skillData, adds up frame time in its update and turns,
 * moves and hits as the moments pass, so the set-up has to run first. One-shot flags, cleared in
 * the action's start, keep a timed hit from repeating. The helpers at the top share the turning,
 * charging, hitting and time counting. Two skills also launch an entity that takes the cast's
 * values with it.
 */
#include "game/enemy/skills/EnemyMeleeSkills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IEnemySkillWorld.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BuffType.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

namespace {

float Dt() {
    return engine::Time::DeltaTime();
}

engine::Transform* SelfTransform(const EnemySkillBaseAction& s) {
    Enemy* enemy = s.GetSelf();
    return enemy != nullptr ? &enemy->CachedTransform() : nullptr;
}

engine::Vector3 SelfPos(const EnemySkillBaseAction& s) {
    engine::Transform* self = SelfTransform(s);
    // Without a caster this is the default vector, not a real place, so the actions test GetSelf
    // before they use it.
    return self != nullptr ? self->Position() : engine::Vector3{};
}

engine::Vector3 Ahead(const EnemySkillBaseAction& s, float distance) {
    engine::Transform* self = SelfTransform(s);
    if (self == nullptr) return {};
    return self->Position() + self->Forward().Normalized() * distance;
}

engine::GameObject* Target(const EnemySkillBaseAction& s) {
    // Null when no target is locked or its object is gone; the helpers below then neither turn nor
    // move the enemy.
    return s.LockTarget.Value().Get();
}

// The squared distance to the lock target is above the square of the stop distance.
bool FartherThan(const EnemySkillBaseAction& s, float stopDistance) {
    engine::Transform* self = SelfTransform(s);
    engine::GameObject* target = Target(s);
    // No target counts as not farther, so an enemy without one stands still instead of charging
    // ahead.
    if (self == nullptr || target == nullptr) return false;
    // Comparing squares saves the root: 5 away with a stop distance of 3 gives 25 > 9 and the
    // enemy moves on. Height counts too, and exactly at the stop distance it halts.
    return (target->GetTransform().Position() - self->Position()).SqrMagnitude() >
           stopDistance * stopDistance;
}

// Turns about the up axis toward the lock target by at most maxDegrees this tick.
void TurnToTarget(const EnemySkillBaseAction& s, float maxDegrees) {
    engine::Transform* self = SelfTransform(s);
    engine::GameObject* target = Target(s);
    if (self == nullptr || target == nullptr) return;
    engine::Vector3 direction = target->GetTransform().Position() - self->Position();
    // Height is dropped so that the enemy turns only about the up axis, and a target straight
    // above or below leaves no direction to turn to.
    direction.y = 0.f;
    if (direction.SqrMagnitude() <= 0.f) return;
    const float angle = CommonUtility::AngleSigned(self->Forward(), direction, engine::Vector3::up);
    // maxDegrees is a limit per tick and is not scaled by frame time: with 3, a target 10 degrees
    // aside is faced on the fourth tick.
    self->Rotate(engine::Vector3::up, std::clamp(angle, -maxDegrees, maxDegrees), engine::Space::World);
}

void MoveForward(const EnemySkillBaseAction& s, float distance) {
    if (engine::Transform* self = SelfTransform(s))
        self->SetPosition(self->Position() + self->Forward().Normalized() * distance);
}

// The charge: beyond the stop distance the speed grows (a positive acceleration only), then the enemy
// moves along its forward.
void Charge(const EnemySkillBaseAction& s, float stopDistance, float& speed, float acceleration) {
    if (!FartherThan(s, stopDistance)) return;
    // speed is the caller's own variable, so the gain adds up over the ticks: 5 with an
    // acceleration of 2 and a tick of 0.1 s becomes 5.2, and the enemy moves 0.52. Inside the stop
    // distance neither speed nor place changes.
    if (acceleration > 0.f) speed += acceleration * Dt();
    MoveForward(s, speed * Dt());
}

void HitAt(EnemySkillBaseAction& s, const engine::Vector3& at) {
    if (engine::Transform* self = SelfTransform(s)) s.SkillDamage(*self, at);
}

// Fire left on the ground, only while the enemy burns with raging fire.
void LayFire(const EnemySkillBaseAction& s, int residueId, const engine::Vector3& at, float scale,
             float durationTime = -1.f) {
    if (!s.IsHaveSkillBuff(static_cast<int>(BuffType::熊熊烈火))) return;
    IEnemySkillWorld* world = IEnemySkillWorld::Current();
    if (world == nullptr) return;
    world->ShowResidue(residueId, at, scale, s.GetSelf(), Constant::Layer::PlayerLayerMask(), durationTime);
}

float ClipLength(const EnemySkillBaseAction& s, const std::string& clip) {
    Enemy* enemy = s.GetSelf();
    // Without an enemy the length is 0, and the moments worked out as shares of it become 0 as
    // well.
    return enemy != nullptr ? enemy->AssignAnimationTime(clip) : 0.f;
}

void Play(const EnemySkillBaseAction& s, const std::string& clip, float crossFade) {
    if (Enemy* enemy = s.GetSelf()) enemy->PlayAnimation(clip, crossFade);
}

// The time count: Running while within the skill's time; past it the count restarts and the skill
// succeeds.
bt::Status CountTime(float& count, float skillTime) {
    count += Dt();
    // Success needs strictly more than the skill's time: at 1 s with ticks of 0.3 s the counts
    // 0.3, 0.6 and 0.9 keep running and 1.2 succeeds. The 0.2 left over is dropped, not carried
    // into the next run.
    if (count <= skillTime) return bt::Status::Running;
    count = 0.f;
    return bt::Status::Success;
}

std::shared_ptr<DamageInfo> FreshDamage(const EnemySkillBaseAction& s) {
    // Each call builds a new object, so a cast does not share its damage with an earlier one.
    // Without a row the buff list stays as the constructor left it.
    auto damage = std::make_shared<DamageInfo>(s.GetSelf());
    if (s.DrSkillData != nullptr)
        damage->BuffList = BuffUtility::GetBuffDataList(s.DrSkillData->SkillBuff(), s.GetSelf());
    damage->Damage = s.GetSKillDamageValue();
    return damage;
}

} // namespace

// ---------------------------------------------------------------- death chainsaw

std::span<const SkillParamKind> SetSkillDeathChainsaw::OtherParamKinds() const {
    // The order here is the order of the indices read in OnStart, six floats and then the
    // whole-number hit count; a change to one has to be made in both. The array is static because
    // the returned span only points at it.
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float,
                                      SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float,
                                      SkillParamKind::Int};
    return kinds;
}

void SetSkillDeathChainsaw::Describe(bt::FieldBinder& b) {
    // The base's fields are bound first, then this class's own. The string is the name a value is
    // looked up by, so it has to match the tree data even where a member is spelled oddly.
    EnemySkillBaseAction::Describe(b);
    b.Value("AddResidueIntervalTime", AddResidueIntervalTime);
}

void SetSkillDeathChainsaw::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    // The row's parameters replace whatever the tree set in these fields, on each start that is
    // ready. That also brings MoveSpeed back to its starting value after a charge has raised it.
    MoveTime = ParamFloat(0);
    MoveSpeed = ParamFloat(1);
    RotaSpeed = ParamFloat(2);
    StopDistance = ParamFloat(3);
    Acceleration = ParamFloat(4);
    AtkInterval = ParamFloat(5);
    AtkNum = ParamInt(6);
    // The charge and the closing clip follow each other: 4 s of MoveTime and a clip of 1.5 s make
    // a skill of 5.5 s.
    SkillTime = MoveTime + ClipLength(*this, "Skill_2_3");
}

void SetSkillDeathChainsaw::PlayAnimation1() {
    Play(*this, "Skill_2_2", 0.13f);
}
void SetSkillDeathChainsaw::PlayAnimation2() {
    Play(*this, "Skill_2_3", 0.05f);
}

// The stop distance is the set-up task's as the tree wakes this task: its default or tree value, before
// any row's parameters reach it (without a link yet, the first start takes it).
void SkillDeathChainsaw::OnLoad() {
    // The flag records whether the link was there, so that OnStart copies the distance only if
    // this could not.
    m_IsLoadStopDistance = skillData != nullptr;
    if (skillData != nullptr) m_StopDistance = skillData->StopDistance;
}

void SkillDeathChainsaw::OnStart() {
    if (skillData == nullptr) return;
    if (!m_IsLoadStopDistance) {
        m_StopDistance = skillData->StopDistance;
        m_IsLoadStopDistance = true;
    }
    m_IsPlayAni2 = false;
    m_MoveTimer = 0.f;
    m_AtkCount = 0;
    // The charge clip plays at 0.8 speed; OnUpdate sets it back to 1 when the closing clip begins.
    if (Enemy* enemy = skillData->GetSelf()) enemy->SetPlaySpeed(0.8f);
    skillData->PlayAnimation1();
    // This is the life of a trail laid at the very start, and it counts down with the skill. With
    // a MoveTime of 4 s it begins at 7, so a trail laid at 2 s gets about 5 s and also ends near
    // 7.
    m_ResidueTime = skillData->MoveTime + 3.f;
}

bt::Status SkillDeathChainsaw::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillDeathChainsaw& s = *skillData;
    const float dt = Dt();
    // Hits and fire while the charge lasts.
    m_AtkTimer += dt;
    if (m_TimeCount < s.MoveTime) {
        if (m_AtkTimer >= s.AtkInterval) {
            ++m_AtkCount;
            // The count limits the hits: with an AtkNum of 3 the first three due moments strike,
            // and later ones in the charge only raise the count.
            if (m_AtkCount <= s.AtkNum) {
                m_AtkTimer = 0.f;
                HitAt(s, SelfPos(s));
            }
        }
        m_ResidueTimer += dt;
        if (m_ResidueTimer >= s.AddResidueIntervalTime) {
            m_ResidueTimer = 0.f;
            // Each trail lasts as long as is left of the first, so the trail vanishes all at once.
            LayFire(s, FireResidue, SelfPos(s), 0.1f, m_ResidueTime);
        }
    }
    // The charge.
    m_MoveTimer += dt;
    if (m_MoveTimer < s.MoveTime) {
        // Turning comes before moving, so the step already follows the new heading. Charge raises
        // the set-up task's MoveSpeed itself, which is why that has to be read again from the row
        // at the next start.
        TurnToTarget(s, s.RotaSpeed);
        Charge(s, m_StopDistance, s.MoveSpeed, s.Acceleration);
    } else if (!m_IsPlayAni2) {
        // The flag starts the closing clip once; without it the clip would be started again on
        // each tick to the end of the skill.
        m_IsPlayAni2 = true;
        s.GetSelf()->SetPlaySpeed(1.f);
        s.PlayAnimation2();
    }
    m_ResidueTime -= dt;
    return CountTime(m_TimeCount, s.SkillTime);
}

// ---------------------------------------------------------------- spin forward, first slash

void SetSkillPursuitBase::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("RotaSpeed", RotaSpeed);
    b.Value("Acceleration", Acceleration);
    b.Value("StopDistance", StopDistance);
    b.Value("AtkInterval", AtkInterval);
}

void SetSkillSpinForward::Describe(bt::FieldBinder& b) {
    SetSkillPursuitBase::Describe(b);
    b.Value("ActionName1", ActionName1);
    b.Value("ActionName2", ActionName2);
}

void SetSkillSpinForward::OnStart() {
    // The fixed id is set before the base's start, so that the base works with this skill whatever
    // the tree put there.
    SkillId.SetValue(FixedSkill);
    EnemySkillBaseAction::OnStart();
}

bt::Status SetSkillSpinForward::OnUpdate() {
    if (GetSelf() == nullptr) return bt::Status::Failure;
    // The duration is taken from the row after the base's start has run, so it is this value that
    // the action counts against. With no row the earlier SkillTime stays.
    if (DrSkillData != nullptr) SkillTime = DrSkillData->SkillDuration();
    return bt::Status::Success;
}

void SetSkillSpinForward::PlayAnimation1() {
    Play(*this, ActionName1, 0.2f);
}
void SetSkillSpinForward::PlayAnimation2() {
    Play(*this, ActionName2, 0.1f);
}

void SkillSpinForward::OnStart() {
    if (skillData != nullptr) skillData->PlayAnimation1();
}

bt::Status SkillSpinForward::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillSpinForward& s = *skillData;
    m_AtkTimer += Dt();
    if (m_AtkTimer >= s.AtkInterval) {
        // The timer goes back to zero, not down by the interval, so the part of a tick beyond the
        // interval is lost and hits come slightly later than exact multiples.
        m_AtkTimer = 0.f;
        SkillUtility::PlayEffect(SelfPos(s));
        HitAt(s, SelfPos(s));
    }
    TurnToTarget(s, s.RotaSpeed);
    Charge(s, s.StopDistance, s.MoveSpeed, s.Acceleration);
    m_TimeCount += Dt();
    // Reaching the skill's time is enough here, where CountTime asks for more than it. The closing
    // clip starts as the task succeeds and plays on without it.
    if (m_TimeCount < s.SkillTime) return bt::Status::Running;
    m_TimeCount = 0.f;
    s.PlayAnimation2();
    return bt::Status::Success;
}

void SetSkillBoneSawSlashOne::OnStart() {
    SkillId.SetValue(FixedSkill);
    EnemySkillBaseAction::OnStart();
}

void SkillBoneSawSlashOne::OnStart() {
    // A first hit falls at the start, before the interval timer has run; the later ones come from
    // OnUpdate.
    if (skillData != nullptr && skillData->GetSelf() != nullptr) HitAt(*skillData, SelfPos(*skillData));
}

bt::Status SkillBoneSawSlashOne::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillBoneSawSlashOne& s = *skillData;
    m_AtkTimer += Dt();
    if (m_AtkTimer >= s.AtkInterval) {
        m_AtkTimer = 0.f;
        // The effect is shown 3 ahead of the enemy, while the hit itself is centred on the enemy.
        SkillUtility::PlayEffect(Ahead(s, 3.f));
        HitAt(s, SelfPos(s));
    }
    TurnToTarget(s, s.RotaSpeed);
    Charge(s, s.StopDistance, s.MoveSpeed, s.Acceleration);
    return CountTime(m_TimeCount, s.SkillTime);
}

// ---------------------------------------------------------------- death claws

void SetSkillDeathClaw::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Shared("SkillAniName", SkillAniName);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("RotaSpeed", RotaSpeed);
    b.Value("StopDistance", StopDistance);
    b.Value("Acceleration", Acceleration);
    b.Value("MoveDistance", MoveDistance);
}

void SetSkillDeathClaw::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    // The moments are shares of the clip. For a clip of 2 s the dash begins after 0.8 s, lasts 0.4
    // s and ends at 1.2 s, so the hit at 1 s falls in the middle of it.
    const float a = ClipLength(*this, SkillAniName.Value());
    SkillTime = a;
    MoveStartTime1 = 0.4f * a;
    MoveTime = 0.2f * a;
    AtkTime = 0.5f * a;
}

void SkillDeathClaw::OnStart() {
    m_IsMoveOver = false;
    m_MoveDis = 0.f;
    m_IsAtk = false;
    // The speed is copied because the dash raises it; the set-up task's MoveSpeed stays as the
    // value to return to.
    if (skillData != nullptr) m_Speed = skillData->MoveSpeed;
}

bt::Status SkillDeathClaw::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillDeathClaw& s = *skillData;
    const float dt = Dt();
    m_TimeCount += dt;
    if (m_TimeCount > s.MoveStartTime1 && !m_IsMoveOver) {
        m_MoveTimer += dt;
        if (m_MoveTimer <= s.MoveTime) {
            // The distance is tested before the step, so the last step may run past it: with a
            // MoveDistance of 1.5 and steps of 1 the enemy covers 2.
            if (m_MoveDis < s.MoveDistance) {
                TurnToTarget(s, s.RotaSpeed);
                if (s.Acceleration > 0.f) m_Speed += s.Acceleration * dt;
                m_MoveDis += m_Speed * dt;
                MoveForward(s, m_Speed * dt);
            }
        } else {
            // The first tick past the window closes the dash and clears its values for the next
            // run; m_IsMoveOver keeps it closed until OnStart.
            m_IsMoveOver = true;
            m_MoveDis = 0.f;
            m_MoveTimer = 0.f;
            m_Speed = s.MoveSpeed;
        }
    }
    // The hit does not depend on the dash: it falls once, on the first tick at or past AtkTime,
    // where the enemy then stands.
    if (!m_IsAtk && m_TimeCount >= s.AtkTime) {
        m_IsAtk = true;
        HitAt(s, SelfPos(s));
    }
    if (m_TimeCount <= s.SkillTime) return bt::Status::Running;
    m_TimeCount = 0.f;
    return bt::Status::Success;
}

void SetSkillDeathClawTripleHit::OnStart() {
    // The parent's start goes first because it sets SkillTime to the clip length, from which the
    // shares below are worked out. They then replace its dash moments.
    SetSkillDeathClaw::OnStart();
    if (!IsReady()) return;
    const float a = SkillTime;
    // For a clip of 2 s the dash runs from 0.3 s for 0.12 s, the hits fall at about 0.33, 0.65 and
    // 1.18 s, and the re-aim starts at 1 s for 0.3 s, between the second hit and the third.
    MoveStartTime1 = 0.15f * a;
    MoveTime = 0.06f * a;
    AtkTime1 = 0.164f * a;
    AtkTime2 = 0.326f * a;
    AtkTime3 = 0.59f * a;
    RotateStartTime = 0.5f * a;
    RotateTime = 0.15f * a;
}

void SkillDeathClawTripleHit::OnStart() {
    m_IsMoveOver = m_IsAtk1 = m_IsAtk2 = m_IsAtk3 = false;
    m_RotateTimer = 0.f;
    m_MoveDis = 0.f;
    if (skillData != nullptr) {
        m_Speed = skillData->MoveSpeed;
        // Copied for the run; this dash stops near the target, which the single claw's does not.
        m_StopDistance = skillData->StopDistance;
    }
}

bt::Status SkillDeathClawTripleHit::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillDeathClawTripleHit& s = *skillData;
    const float dt = Dt();
    m_TimeCount += dt;
    // The quick re-aim, standing.
    if (m_TimeCount >= s.RotateStartTime && m_RotateTimer < s.RotateTime) {
        m_RotateTimer += dt;
        // Ten times the normal turn per tick. The end of the dash has put m_MoveDis back to 0 by
        // now, so a distance used up in the dash does not block the re-aim.
        if (m_MoveDis < s.MoveDistance) TurnToTarget(s, 10.f * s.RotaSpeed);
    }
    if (m_TimeCount > s.MoveStartTime1 && !m_IsMoveOver) {
        m_MoveTimer += dt;
        if (m_MoveTimer <= s.MoveTime) {
            if (m_MoveDis < s.MoveDistance) {
                TurnToTarget(s, s.RotaSpeed);
                // Near the target the enemy still turns but neither gains speed nor uses up
                // distance.
                if (FartherThan(s, m_StopDistance)) {
                    if (s.Acceleration > 0.f) m_Speed += s.Acceleration * dt;
                    m_MoveDis += m_Speed * dt;
                    MoveForward(s, m_Speed * dt);
                }
            }
        } else {
            m_IsMoveOver = true;
            m_MoveDis = 0.f;
            m_MoveTimer = 0.f;
            m_Speed = s.MoveSpeed;
        }
    }
    // The chain lets at most one hit fall per tick. If a long tick passes two moments, the later
    // hit follows on the next tick instead of being lost.
    if (!m_IsAtk1 && m_TimeCount >= s.AtkTime1) {
        m_IsAtk1 = true;
        HitAt(s, SelfPos(s));
    } else if (!m_IsAtk2 && m_TimeCount >= s.AtkTime2) {
        m_IsAtk2 = true;
        HitAt(s, SelfPos(s));
    } else if (!m_IsAtk3 && m_TimeCount >= s.AtkTime3) {
        m_IsAtk3 = true;
        static constexpr std::array<float, 2> reach{ThirdHitReach, 0.f};
        // The third hit hands over its own reach instead of relying on the overload the first two
        // use.
        if (engine::Transform* self = SelfTransform(s)) s.SkillDamage(*self, self->Position(), reach);
    }
    if (m_TimeCount <= s.SkillTime) return bt::Status::Running;
    m_TimeCount = 0.f;
    return bt::Status::Success;
}

// ---------------------------------------------------------------- two-hit lunges

void TwoHitLungeState::Reset() {
    // Speed and stop distance are left alone here, because the two lunges that use this state
    // start with different values; each sets them after the call.
    m_AtkTimer = m_MoveTimer = 0.f;
    m_IsAtk1 = m_IsAtk2 = m_IsResetSpeed = false;
}

void SetSkillBoneSawSlashTwo::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("RotaSpeed", RotaSpeed);
    b.Value("StopDistance", StopDistance);
    b.Value("Acceleration", Acceleration);
}

void SetSkillBoneSawSlashTwo::OnStart() {
    SkillId.SetValue(FixedSkill);
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    // The shares are taken from SkillTime as the base's start left it, not from a clip. At 2 s the
    // moves begin at 0.16 and 0.82 s and the hits fall at 0.18 and 0.94 s.
    const float t = SkillTime;
    MoveStartTime1 = 0.08f * t;
    MoveStartTime2 = 0.41f * t;
    AtkTime1 = 0.09f * t;
    AtkTime2 = 0.47f * t;
}

namespace {

// The hits of a two-hit lunge, once each (both may fall in one tick); answers which came.
template <class TSetUp> int TwoHits(TSetUp& s, float timer, bool& atk1, bool& atk2) {
    int hits = 0;
    // Two separate tests, not a chain: after a tick that passes both moments the answer is 2. The
    // flags belong to the caller and have to be cleared before each run.
    if (!atk1 && timer >= s.AtkTime1) {
        atk1 = true;
        HitAt(s, SelfPos(s));
        ++hits;
    }
    if (!atk2 && timer >= s.AtkTime2) {
        atk2 = true;
        HitAt(s, SelfPos(s));
        ++hits;
    }
    return hits;
}

} // namespace

void SkillBoneSawSlashTwo::OnStart() {
    if (skillData == nullptr) return;
    Reset();
    m_StopDistance = skillData->StopDistance;
    // With a speed of 0 the first stretch only turns the enemy; it starts to move when OnUpdate
    // sets the speed at MoveStartTime2. The hit below comes on top of the two timed ones.
    m_Speed = 0.f;
    if (skillData->GetSelf() != nullptr) HitAt(*skillData, SelfPos(*skillData));
}

bt::Status SkillBoneSawSlashTwo::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillBoneSawSlashTwo& s = *skillData;
    const float dt = Dt();
    m_AtkTimer += dt;
    TwoHits(s, m_AtkTimer, m_IsAtk1, m_IsAtk2);
    m_MoveTimer += dt;
    if (m_MoveTimer > s.MoveStartTime1) {
        // The second move gets its speed once: a MoveSpeed of 10 gives 8. Without the flag each
        // tick would set it again and the braking below would have no effect.
        if (!m_IsResetSpeed && m_MoveTimer >= s.MoveStartTime2) {
            m_IsResetSpeed = true;
            m_Speed = 0.8f * s.MoveSpeed;
        }
        // The second hit ends all movement, so the enemy stands still for the rest of the skill.
        if (FartherThan(s, m_StopDistance) && !m_IsAtk2) {
            TurnToTarget(s, s.RotaSpeed);
            // Acceleration is subtracted here, so it brakes: 8 with a value of 5 and a tick of 0.1
            // s becomes 7.5. The floor of 0 keeps the enemy from sliding backward.
            if (s.Acceleration > 0.f) m_Speed = std::max(0.f, m_Speed - s.Acceleration * dt);
            MoveForward(s, m_Speed * dt);
        }
    }
    return CountTime(m_TimeCount, s.SkillTime);
}

void SetSkillRecklessSlam::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("RotaSpeed", RotaSpeed);
    b.Value("Acceleration", Acceleration);
    b.Value("MoveDistance", MoveDistance);
    b.Value("FireBallMoveSpeed", FireBallMoveSpeed);
    b.Value("FireBallMaxDistance", FireBallMaxDistance);
    b.Value("FireBallDamageRange1", FireBallDamageRange1);
    b.Value("FireBallDamageRange2", FireBallDamageRange2);
}

void SetSkillRecklessSlam::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    FireBallSkillDamageType = 1;
    // One damage object is made per cast, and both fireballs of the cast point to it.
    FireBallDamageInfo = FreshDamage(*this);
    // The clip length replaces SkillTime and gives the moments: for 2 s the hits come at 0.18 and
    // 0.94 s and the moves begin at 0.16 and 0.82 s.
    const float a = ClipLength(*this, "Skill_1_2");
    SkillTime = a;
    AtkTime1 = 0.09f * a;
    AtkTime2 = 0.47f * a;
    MoveStartTime1 = 0.08f * a;
    MoveStartTime2 = 0.41f * a;
}

void SetSkillRecklessSlam::PlayAnimation1() {
    Play(*this, "Skill_1_2", 0.13f);
}

void SkillRecklessSlam::OnStart() {
    if (skillData == nullptr) return;
    m_TimeCount = 0.f;
    Reset();
    // MoveDistance serves as the stop distance here: the enemy moves only while the target is
    // farther away than this.
    m_StopDistance = skillData->MoveDistance;
    // This lunge starts at full MoveSpeed, so unlike the second slash it moves in its first
    // stretch too.
    m_Speed = skillData->MoveSpeed;
    skillData->PlayAnimation1();
}

void SkillRecklessSlam::ThrowFireBall() {
    SetSkillRecklessSlam& s = *skillData;
    // A fireball needs the raging-fire buff; otherwise the slam is only its two hits. skillData
    // and the enemy are used without a test, so the caller has to have checked both, as OnUpdate
    // does.
    if (!s.IsHaveSkillBuff(static_cast<int>(BuffType::熊熊烈火))) return;
    engine::Transform* self = SelfTransform(s);
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "FireBall";
    data->AssetName = "Skill/FireBall";
    // The ball starts ahead of the enemy and flies the way it faces at this moment; a later turn
    // does not change the values handed over.
    data->Position = self->Position() + self->Forward().Normalized() * FireBallAhead;
    data->Rotation = engine::Quaternion::LookRotation(self->Forward());
    data->TargetLayer = s.TargetLayer;
    data->MaxDistance = s.FireBallMaxDistance;
    data->DamageRange1 = s.FireBallDamageRange1;
    data->DamageRange2 = s.FireBallDamageRange2;
    data->SkillDamageType = s.FireBallSkillDamageType;
    data->Speed = s.FireBallMoveSpeed;
    data->damageInfo = s.FireBallDamageInfo;
    data->SkillId = s.SkillId.Value();
    data->AttackObject = fw::EntityHandle<TargetableObject>(s.GetSelf());
    data->AttackerData = s.GetSelf()->GetObjectData();
    data->ApplyDamageObjectTypes = s.GetDrSkillApplyObjectTypes();
    ShowSingleSkillByName("SkillFireBallEntity", std::move(data));
}

bt::Status SkillRecklessSlam::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillRecklessSlam& s = *skillData;
    const float dt = Dt();
    m_AtkTimer += dt;
    // One fireball for each hit that came in this tick, so a tick with both hits throws two.
    for (int thrown = TwoHits(s, m_AtkTimer, m_IsAtk1, m_IsAtk2); thrown > 0; --thrown)
        ThrowFireBall();
    m_MoveTimer += dt;
    // Without a target the moment of the speed reset is passed over too; it is made up for on the
    // first tick with a target again.
    if (m_MoveTimer > s.MoveStartTime1 && Target(s) != nullptr) {
        if (!m_IsResetSpeed && m_MoveTimer >= s.MoveStartTime2) {
            m_IsResetSpeed = true;
            m_Speed = 0.8f * s.MoveSpeed;
        }
        if (FartherThan(s, m_StopDistance) && !m_IsAtk2) {
            TurnToTarget(s, s.RotaSpeed);
            if (s.Acceleration > 0.f) m_Speed = std::max(0.f, m_Speed - s.Acceleration * dt);
            MoveForward(s, m_Speed * dt);
        }
    }
    return CountTime(m_TimeCount, s.SkillTime);
}

// ---------------------------------------------------------------- lethal forceps

void SetSkillLethalForcepsByEnemy::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("StopDistance", StopDistance);
    b.Value("Acceleration", Acceleration);
    b.Value("AtKPrecent1", AtKPrecent1);
    b.Value("AtkPrecent2", AtkPrecent2);
}

void SetSkillLethalForcepsByEnemy::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    const float a = ClipLength(*this, "Skill_1");
    // The two hit moments are shares the tree can set, while the others are fixed.
    AtkTime1 = AtKPrecent1 * a;
    AtkTime2 = AtkPrecent2 * a;
    MoveStartTime1 = 0.1f * a;
    MoveStartTime2 = 0.42f * a;
    // The two end values are lengths compared with m_MoveTimer, not moments of the skill. For a
    // clip of 2 s the first move starts at 0.2 s with a length of 0.2 s, the second at 0.84 s with
    // 0.24 s, and the skill lasts 1.58 s.
    MoveEndTime1 = 0.1f * a;
    MoveEndTime2 = 0.12f * a;
    SkillTime = 0.79f * a;
}

void SkillLethalForceps::OnStart() {
    if (skillData == nullptr) return;
    m_IsAtk1 = m_IsAtk2 = false;
    m_IsFirstMove = true;
    m_IsResetSpeed = false;
    m_MoveDis = m_RunningTime = m_MoveTimer = m_StartTimer = m_AtkTimer = 0.f;
    m_Speed = skillData->MoveSpeed;
    m_StopDistance = skillData->StopDistance;
    // This first step already adds a frame to the hit timer, so the hits run one tick ahead of the
    // movement clock. It comes after the resets, which would otherwise wipe it out.
    if (skillData->GetSelf() != nullptr) HitStep();
}

void SkillLethalForceps::HitStep() {
    SetSkillLethalForcepsByEnemy& s = *skillData;
    m_AtkTimer += Dt();
    if (!m_IsAtk1 && m_AtkTimer >= s.AtkTime1) {
        m_IsAtk1 = true;
        // The place is worked out when the hit falls, so it lies 1 ahead of wherever the enemy has
        // moved to.
        HitAt(s, Ahead(s, 1.f));
    }
    if (!m_IsAtk2 && m_AtkTimer >= s.AtkTime2) {
        m_IsAtk2 = true;
        HitAt(s, Ahead(s, 1.f));
    }
}

void SkillLethalForceps::MoveStep() {
    SetSkillLethalForcepsByEnemy& s = *skillData;
    const float dt = Dt();
    m_StartTimer += dt;
    if (m_StartTimer <= s.MoveStartTime1) return;
    if (m_IsFirstMove) {
        m_MoveTimer += dt;
        if (m_MoveTimer >= s.MoveEndTime1) {
            m_IsFirstMove = false;
            m_MoveTimer = 0.f;
            return;
        }
    }
    if (m_StartTimer >= s.MoveStartTime2) {
        // The second move starts afresh, once: its distance is 0 again and the speed gained in the
        // first is gone.
        if (!m_IsResetSpeed) {
            m_IsResetSpeed = true;
            m_MoveDis = 0.f;
            m_Speed = s.MoveSpeed;
        }
        if (!m_IsFirstMove) {
            m_MoveTimer += dt;
            if (m_MoveTimer >= s.MoveEndTime2) {
                m_MoveTimer = 0.f;
                return;
            }
        }
    }
    // StopDistance limits two things: with 3 the enemy holds within 3 of the target, and also once
    // it has covered more than 3 since the distance was last cleared. It moves the way it faces,
    // as nothing here turns it.
    if (!FartherThan(s, m_StopDistance) || m_MoveDis > s.StopDistance) return;
    if (s.Acceleration > 0.f) m_Speed += s.Acceleration * dt;
    MoveForward(s, m_Speed * dt);
    m_MoveDis += m_Speed * dt;
}

bt::Status SkillLethalForceps::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    // Moving comes before hitting, so that a hit due in this tick is placed from the new position.
    MoveStep();
    HitStep();
    // The time is compared before it is added to, so success comes on the tick after the count has
    // reached SkillTime. The count is cleared in OnStart, not here.
    if (m_RunningTime < skillData->SkillTime) {
        m_RunningTime += Dt();
        return bt::Status::Running;
    }
    return bt::Status::Success;
}

// ---------------------------------------------------------------- desperate leap

void SetSkillDesperateLeap::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("StopDistance", StopDistance);
    b.Value("Acceleration", Acceleration);
    b.Value("MoveTime", MoveTime);
}

void SetSkillDesperateLeap::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    // The skill ends 0.2 s before its clip: a clip of 1.5 s gives 1.3 s.
    SkillTime = ClipLength(*this, "Skill_3") - 0.2f;
}

void SkillDesperateLeap::OnLoad() {
    // The distance is taken once, at load if the link is there and otherwise at the first start,
    // and later starts keep it.
    m_IsLoadStopDistance = skillData != nullptr;
    if (skillData != nullptr) m_StopDistance = skillData->StopDistance;
}

void SkillDesperateLeap::OnStart() {
    if (skillData == nullptr) return;
    if (!m_IsLoadStopDistance) {
        m_StopDistance = skillData->StopDistance;
        m_IsLoadStopDistance = true;
    }
    m_RunTimer = 0.f;
    m_IsLanded = false;
}

bt::Status SkillDesperateLeap::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillDesperateLeap& s = *skillData;
    const float dt = Dt();
    m_RunTimer += dt;
    // The leap moves only during MoveTime, and the first tick after that is the landing. MoveTime
    // has to lie within SkillTime, or the task succeeds before the landing hit can fall.
    if (m_RunTimer < s.MoveTime) {
        if (FartherThan(s, m_StopDistance)) {
            if (s.Acceleration > 0.f) s.MoveSpeed += s.Acceleration * dt;
            MoveForward(s, s.MoveSpeed * dt);
        }
    } else if (!m_IsLanded) {
        m_IsLanded = true;
        HitAt(s, Ahead(s, LandingAhead));
        // The residue needs the raging-fire buff at the moment of landing. It is handed the
        // skill's damage and target types and lies at its own distance ahead, apart from the hit.
        if (s.IsHaveSkillBuff(static_cast<int>(BuffType::熊熊烈火)))
            if (IEnemySkillWorld* world = IEnemySkillWorld::Current())
                world->ShowClassResidue(LandingResidueClass, LandingResidue, Ahead(s, ResidueAhead),
                                        s.GetSelf(), s.TargetLayer, s.GetSKillDamageValue(),
                                        s.GetDrSkillApplyObjectTypes());
    }
    return CountTime(m_TimeCount, s.SkillTime);
}

// ---------------------------------------------------------------- scream in pain

std::span<const SkillParamKind> SetSkillScreamInPain::OtherParamKinds() const {
    static constexpr std::array kinds{SkillParamKind::Float};
    return kinds;
}

void SetSkillScreamInPain::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    AtkInterval = ParamFloat(0);
    const float a = ClipLength(*this, "Skill_2");
    // For a clip of 2 s the scream hurts until 0.8 s and the skill ends at 1.28 s; the time
    // between is recovery without hits.
    AtkTime = 0.4f * a;
    SkillTime = 0.64f * a;
}

void SkillScreamInPain::OnStart() {
    m_AtkTimer = 0.f;
    // The first hit comes with the start and lays no fire; only the interval hits in OnUpdate do.
    if (skillData != nullptr && skillData->GetSelf() != nullptr) HitAt(*skillData, SelfPos(*skillData));
}

bt::Status SkillScreamInPain::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillScreamInPain& s = *skillData;
    // With an interval of 0.25 s and an AtkTime of 0.8 s, hits fall near 0.25, 0.5 and 0.75 s,
    // besides the one at the start.
    if (m_TimeCount < s.AtkTime) {
        m_AtkTimer += Dt();
        if (m_AtkTimer >= s.AtkInterval) {
            m_AtkTimer = 0.f;
            HitAt(s, SelfPos(s));
            LayFire(s, FireResidue, SelfPos(s), 0.1f);
        }
    }
    return CountTime(m_TimeCount, s.SkillTime);
}

// ---------------------------------------------------------------- the dysmorphism boss

void SetDysmorphismSkill_1::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("Acceleration", Acceleration);
    b.Value("AtKPrecent", AtKPrecent);
}

void SetDysmorphismSkill_1::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    const float a = ClipLength(*this, "Skill_1_2");
    AtkTime = AtKPrecent * a;
    // These three are lengths that run one after another on separate timers. For a clip of 1.6 s
    // they are 0.4 s of waiting, 1.2 s of rush and 0.8 s before the closing clip, 2.4 s in all,
    // while the skill lasts 4.8 s.
    MoveStartTime = 0.2f * a / 0.8f;
    MoveEndTime = 0.6f * a / 0.8f;
    SkillEndTime = 0.4f * a / 0.8f;
    SkillTime = 3.f * a;
}

void SetDysmorphismSkill_1::PlayAnimation1() {
    Play(*this, "Skill_1_2", 0.f);
}
void SetDysmorphismSkill_1::PlayAnimation2() {
    Play(*this, "Skill_1_3", 0.f);
}
void SetDysmorphismSkill_1::SetSAnimationpeed(float speed) {
    if (Enemy* enemy = GetSelf()) enemy->SetPlaySpeed(speed);
}

void DysmorphismSkill_1::OnStart() {
    if (skillData == nullptr) return;
    m_IsAtk = m_IsFinish = m_IsResetSpeed = false;
    m_IsRushing = true;
    m_MoveDis = m_RunningTime = m_AtkTimer = m_StartTimer = m_RushTimer = m_EndTimer = 0.f;
    m_Speed = skillData->MoveSpeed;
    if (skillData->GetSelf() == nullptr) return;
    // The hit timer takes its first frame here, after the resets and before the clip starts.
    HitStep();
    skillData->PlayAnimation1();
}

void DysmorphismSkill_1::HitStep() {
    m_AtkTimer += Dt();
    // skillData is used without a test, which both callers have made. The flag allows one hit per
    // run.
    if (!m_IsAtk && m_AtkTimer >= skillData->AtkTime) {
        m_IsAtk = true;
        HitAt(*skillData, Ahead(*skillData, 1.f));
    }
}

bt::Status DysmorphismSkill_1::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetDysmorphismSkill_1& s = *skillData;
    const float dt = Dt();
    if (!m_IsFinish) {
        m_StartTimer += dt;
        if (m_StartTimer > s.MoveStartTime) {
            if (m_IsRushing) {
                // The rush runs straight on, without turning and without a stop distance.
                m_RushTimer += dt;
                if (s.Acceleration > 0.f) m_Speed += s.Acceleration * dt;
                MoveForward(s, m_Speed * dt);
                m_MoveDis += m_Speed * dt;
                // The rush ends after the step that uses up its time; the closing timer starts on
                // the following tick.
                if (m_RushTimer >= s.MoveEndTime) m_IsRushing = false;
            } else {
                m_EndTimer += dt;
                if (m_EndTimer >= s.SkillEndTime) {
                    // m_IsFinish shuts the whole movement block, so the closing clip is started
                    // once and the enemy then stands.
                    m_IsFinish = true;
                    s.PlayAnimation2();
                }
            }
        }
    }
    // Outside the block above, so a hit whose moment comes after the rush has finished still
    // falls.
    HitStep();
    if (m_RunningTime < s.SkillTime) {
        m_RunningTime += dt;
        return bt::Status::Running;
    }
    // The play speed goes back to 1 at the end, so a speed set during the skill does not carry
    // over into the next clip.
    s.SetSAnimationpeed(1.f);
    return bt::Status::Success;
}

void SetDysmorphismSingleHit::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("AtKPrecent", AtKPrecent);
}

void SetDysmorphismSkill_2::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    const float a = ClipLength(*this, "Skill_2");
    // The skill spans two lengths of the clip, and the hit moment is a share of both together: a
    // clip of 1 s with a share of 0.6 lasts 2 s and hits at 1.2 s.
    SkillTime = 2.f * a;
    AtkTime = 2.f * a * AtKPrecent;
}

void SetDysmorphismSkill_2::PlayAnimation() {
    Play(*this, "Skill_2", 0.f);
}

void SetDysmorphismSkill_4::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    const float a = ClipLength(*this, "Skill_4_2");
    SkillTime = a;
    // Here the share is of a single clip length: 1 s with 0.6 hits at 0.6 s.
    AtkTime = AtKPrecent * a;
}

void SetDysmorphismSkill_4::Skill_4_2() {
    Play(*this, "Skill_4_2", 0.f);
}

template <class TSetUp> void DysmorphismSingleHit<TSetUp>::HitStep() {
    m_AtkTimer += Dt();
    // The hit moment comes from whichever set-up type the template is given. The this-> is needed
    // because skillData belongs to a base that depends on that type.
    if (!m_IsAtk && m_AtkTimer >= this->skillData->AtkTime) {
        m_IsAtk = true;
        HitAt(*this->skillData, Ahead(*this->skillData, 1.f));
    }
}

template <class TSetUp> void DysmorphismSingleHit<TSetUp>::OnStart() {
    m_RunningTime = m_AtkTimer = 0.f;
    m_IsAtk = false;
    if (this->skillData == nullptr || this->skillData->GetSelf() == nullptr) return;
    // Called after the resets, so this frame counts toward the hit; a hit moment of 0 strikes at
    // once.
    HitStep();
    this->skillData->PlaySkillAnimation();
}

template <class TSetUp> bt::Status DysmorphismSingleHit<TSetUp>::OnUpdate() {
    if (this->skillData == nullptr || this->skillData->GetSelf() == nullptr) return bt::Status::Failure;
    HitStep();
    if (m_RunningTime < this->skillData->SkillTime) {
        m_RunningTime += Dt();
        return bt::Status::Running;
    }
    return bt::Status::Success;
}

// The member bodies are visible only in this file, so another set-up type needs its own line here
// before a task can use it.
template class DysmorphismSingleHit<SetDysmorphismSkill_2>;
template class DysmorphismSingleHit<SetDysmorphismSkill_4>;

// ---------------------------------------------------------------- standing strikes

void SetSkillChop::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("EffectDis", EffectDis);
}

void SetSkillChop::OnStart() {
    SkillId.SetValue(FixedSkill);
    EnemySkillBaseAction::OnStart();
}

void SkillChop::OnStart() {
    m_Elapsed = 0.f;
    m_IsEffect = m_IsSecondHit = false;
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return;
    // The starting place is kept: both hits and the effect are measured from it, even if the enemy
    // is moved in between.
    m_StartPos = SelfPos(*skillData);
    HitAt(*skillData, m_StartPos);
}

bt::Status SkillChop::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillChop& s = *skillData;
    m_Elapsed += Dt();
    if (!m_IsEffect && m_Elapsed >= EffectDelay) {
        m_IsEffect = true;
        engine::Transform* self = SelfTransform(s);
        // Half of EffectDis is the distance: 4 puts the effect 2 ahead of the starting place, in
        // the direction the enemy faces now.
        SkillUtility::PlayEffect(m_StartPos + self->Forward().Normalized() * s.EffectDis * 0.5f);
    }
    // The second hit needs a SkillTime longer than its delay; a shorter one lets the task succeed
    // without it.
    if (!m_IsSecondHit && m_Elapsed >= SecondHitDelay) {
        m_IsSecondHit = true;
        HitAt(s, m_StartPos);
    }
    return CountTime(m_TimeCount, s.SkillTime);
}

void SetSkillJuHeZhan::OnStart() {
    SkillId.SetValue(FixedSkill);
    EnemySkillBaseAction::OnStart();
}

void SkillJuHeZhan::OnStart() {
    // The only hit falls at the start; OnUpdate just holds the enemy for the skill's time.
    if (skillData != nullptr && skillData->GetSelf() != nullptr) HitAt(*skillData, SelfPos(*skillData));
}

bt::Status SkillJuHeZhan::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    return CountTime(m_TimeCount, skillData->SkillTime);
}

void SetSkillSweepingByEnemy::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    const float a = ClipLength(*this, "Skill_2_2");
    // For a clip of 2 s the sweeps hit at 0.33 and 1.22 s.
    AtkTime1 = 0.165f * a;
    AtkTime2 = 0.61f * a;
    SkillTime = a;
}

void SetSkillSweepingByEnemy::PlaySkill_2() {
    Play(*this, "Skill_2_2", 0.f);
}

void SkillSweeping::OnStart() {
    m_IsAtk1 = m_IsAtk2 = false;
    m_RunningTime = 0.f;
    if (skillData != nullptr) skillData->PlaySkill_2();
}

bt::Status SkillSweeping::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    SetSkillSweepingByEnemy& s = *skillData;
    m_RunningTime += Dt();
    if (!m_IsAtk1 && m_RunningTime >= s.AtkTime1) {
        m_IsAtk1 = true;
        HitAt(s, SelfPos(s));
    }
    // Tested apart from the first hit, so a single long tick can deliver both.
    if (!m_IsAtk2 && m_RunningTime >= s.AtkTime2) {
        m_IsAtk2 = true;
        HitAt(s, SelfPos(s));
    }
    return m_RunningTime <= s.SkillTime ? bt::Status::Running : bt::Status::Success;
}

void EliteHunterSkill1::OnStart() {
    TimeCount = 0.f;
    DamageCount = 0;
    if (skillData == nullptr) return;
    // The moments are shares of the set-up task's SkillTime, so that has to be final before this
    // start: 1 s gives hits at 0.36 and 0.52 s.
    DamageTime1 = 0.36f * skillData->SkillTime;
    DamageTime2 = 0.52f * skillData->SkillTime;
}

bt::Status EliteHunterSkill1::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    TimeCount += Dt();
    // The end is tested before the hits, so a hit still open when the time is reached is dropped.
    if (TimeCount >= skillData->SkillTime) {
        TimeCount = 0.f;
        return bt::Status::Success;
    }
    // DamageCount says which hit is next. At most one falls per tick, so after a long tick the
    // second comes on the next one.
    if ((DamageCount == 0 && TimeCount >= DamageTime1) || (DamageCount == 1 && TimeCount >= DamageTime2)) {
        ++DamageCount;
        HitAt(*skillData, Ahead(*skillData, 1.f));
    }
    return bt::Status::Running;
}

void SetSkillVirusButcher::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("Speed", Speed);
    b.Value("MaxDistance", MaxDistance);
    b.Value("DamageIntervalTime", DamageIntervalTime);
}

void SetSkillVirusButcher::OnStart() {
    SkillId.SetValue(FixedSkill);
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    const std::vector<float>& range = DrSkillData->SkillRange();
    // The row may list fewer than two ranges; a missing one counts as 0 instead of being read past
    // the end.
    DamageRange1 = range.size() > 0 ? range[0] : 0.f;
    DamageRange2 = range.size() > 1 ? range[1] : 0.f;
    SkillDamageType = DrSkillData->SkillRangeType();
    // The damage is fixed at set-up: a later change of the enemy's values does not rebuild it, and
    // the launched entity points to this same object.
    damageInfo = FreshDamage(*this);
}

void SkillVirusButcher::OnStart() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return;
    SetSkillVirusButcher& s = *skillData;
    engine::Transform* self = SelfTransform(s);
    m_StartPos = self->Position();
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "boss1_thunder";
    data->AssetName = "Skill/boss1_thunder";
    // The entity starts at the enemy's own position and takes its facing, so the direction is
    // settled at launch.
    data->Position = self->Position();
    data->Rotation = engine::Quaternion::LookRotation(self->Forward());
    data->TargetLayer = s.TargetLayer;
    data->MaxDistance = s.MaxDistance;
    data->DamageIntervalTime = s.DamageIntervalTime;
    data->DamageRange1 = s.DamageRange1;
    data->DamageRange2 = s.DamageRange2;
    data->Speed = s.Speed;
    data->SkillDamageType = s.SkillDamageType;
    data->damageInfo = s.damageInfo;
    data->SkillId = s.SkillId.Value();
    // The attacker goes along as a handle and its object data beside it, so the entity can name
    // its source apart from this task.
    data->AttackObject = fw::EntityHandle<TargetableObject>(s.GetSelf());
    data->AttackerData = s.GetSelf()->GetObjectData();
    data->ApplyDamageObjectTypes = s.GetDrSkillApplyObjectTypes();
    // The launch happens once, in OnStart; OnUpdate only waits out the skill's time and does not
    // follow the entity.
    ShowSingleSkillByName("SkillBoneSawEntity", std::move(data));
}

bt::Status SkillVirusButcher::OnUpdate() {
    if (skillData == nullptr || skillData->GetSelf() == nullptr) return bt::Status::Failure;
    return CountTime(m_TimeCount, skillData->SkillTime);
}

void SkillBoneSawEntity::InitProperty() {
    SkillSingleBaseEntity::InitProperty();
    // A reused entity must not begin with an open wait, or it would strike without having been
    // applied.
    m_IsWaiting = false;
    m_WaitTimer = 0.f;
}

void SkillBoneSawEntity::OnApplySkill() {
    SkillUtility::PlayEffect(CachedTransform().Position());
    // Applying the skill only shows the effect and opens the wait; the damage follows from
    // OnUpdate. Being applied again during the wait starts it over.
    m_IsWaiting = true;
    m_WaitTimer = 0.f;
}

void SkillBoneSawEntity::OnUpdate(float elapse, float realElapse) {
    SkillSingleBaseEntity::OnUpdate(elapse, realElapse);
    if (!m_IsWaiting) return;
    m_WaitTimer += elapse;
    if (m_WaitTimer < StrikeDelay) return;
    // The wait is closed before the strike, so later ticks cannot strike again. The damage has to
    // come before SkillOver, which ends the skill.
    m_IsWaiting = false;
    SkillDamage();
    SkillOver();
}

bt::Status Elite3SKill1::OnUpdate() {
    // The base decides the result and the fog does not change it. A residue is laid on each update
    // of the task, whatever the status, as long as the enemy and the world are there.
    const bt::Status status = EnemySkillBaseAction::OnUpdate();
    if (Enemy* enemy = GetSelf())
        if (IEnemySkillWorld* world = IEnemySkillWorld::Current())
            world->ShowResidue(FogResidue, enemy->CachedTransform().Position(), 1.f, enemy,
                               Constant::Layer::PlayerLayerMask());
    return status;
}

void RegisterEnemyMeleeSkills(bt::TaskRegistry& tasks) {
// The name is "GameMain." and the class name exactly as written, so renaming a class also renames
// the task that trees refer to.
#define GAME_REGISTER_MELEE_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_ENEMY_MELEE_SKILL_TASKS(GAME_REGISTER_MELEE_TASK)
#undef GAME_REGISTER_MELEE_TASK
}

} // namespace game
