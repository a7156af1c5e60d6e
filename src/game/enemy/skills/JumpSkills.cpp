/*
 * Runs the enemies' jumps, blinks and concealed raid as pairs of behaviour-tree tasks. A set-up
 * task works out the path, distances and times from the skill row, the clips and the locked
 * target; its action reads them through skillData and moves the caster update by update. The
 * set-up therefore has to run first, and the actions answer Failure while it is not ready. Jumps,
 * the phantom blink and the raid take the caster partly out of play while they run, and their
 * OnSkillEnd brings it back if the tree leaves early. The blinks finish by choosing the follow-up
 * skill.
 */
#include "game/enemy/skills/JumpSkills.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "framework/Log.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/BuffType.h"
#include "game/entity/SkillManager.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/effects/EffectMotionGhost.h"

namespace game {

namespace {

// In seconds. Timed clips count as shorter by this much: a clip of 1.2 seconds is waited for as
// 1.1.
constexpr float CrossFade = 0.1f;

// May answer null, so callers test the result before they aim or move.
engine::GameObject* Target(const EnemySkillBaseAction& setUp) {
    return setUp.LockTarget.Value().Get();
}

void PutAt(Enemy& enemy, const engine::Vector3& at) {
    enemy.CachedTransform().SetPosition(at);
}

// Plays the clip with a cross-fade and answers its length less the cross-fade.
float PlayTimed(Enemy& enemy, const char* clip) {
    enemy.PlayAnimation(clip, CrossFade);
    return enemy.AssignAnimationTime(clip) - CrossFade;
}

// The caster is back: targetable, hurtable and on its agent (a dead caster is left as its death left it).
void Restore(Enemy* enemy, bool collider, bool active) {
    // The flags name what else was switched off. A jump only touches the agent and the fight
    // state, so it passes false twice; the raid also drops the collider and the active flag, so it
    // passes true twice.
    if (enemy == nullptr || enemy->IsDeaded()) return;
    enemy->SetFightState(FightStateEnum::SELECTED_AND_HURT);
    enemy->EnableAgent(true);
    if (collider) enemy->EnableCollider(true);
    if (active) enemy->SetActive(true);
}

} // namespace

// ---- The jumps ----

void SetSkillJumpBase::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("high", high);
    b.Value("IdleName", IdleName);
    b.Value("EffectID", EffectID);
    b.Shared("JumpStartPos", JumpStartPos);
    b.Shared("IsFlee", IsFlee);
}

int SetSkillJumpBase::PathPoints(float distance) {
    // The action uses one point per update, so this count is also the flight's length in frames.
    // From ShortPathBelow upwards the distance is truncated: 12.7 units give 12 points, and a
    // longer jump takes more frames instead of moving faster.
    return distance < ShortPathBelow ? ShortPathPoints : static_cast<int>(distance);
}

void SetSkillJumpBase::BuildPath() {
    BezierPoint = SkillUtility::GetBezierCurve(StartPoint, EndPoint, high,
                                               PathPoints((EndPoint - StartPoint).Magnitude()));
}

void SetSkillJumpBase::PlanJump() {
    // The old plan is wiped before anything can return, so a missing caster or target leaves
    // Planned false and no stale path to fly.
    m_Planned = false;
    m_IsCanFlee = false;
    BezierPoint.clear();
    Enemy* enemy = GetSelf();
    engine::GameObject* target = Target(*this);
    if (enemy == nullptr || target == nullptr) return;
    StartPoint = enemy->CachedTransform().Position();
    const engine::Vector3 t = target->GetTransform().Position();
    const engine::Vector3 d = (StartPoint - t).Normalized();
    // d points from the target to the caster, so the landing point lies LandAhead short of the
    // target on the caster's side.
    EndPoint = t + d * LandAhead;
    m_Planned = true;
    if (IsFlee.Value()) {
        m_Distance = (StartPoint - JumpStartPos.Value()).Magnitude();
        // A flee goes back to the point stored by the last jump, and only if that point is within
        // the skill's release distances, with FleeSlack added to the far end. The caster then
        // turns along d, away from the target.
        if (m_Distance >= SkillReleaseDis_Min() && m_Distance <= SkillReleaseDis_Max() + FleeSlack) {
            m_IsCanFlee = true;
            EndPoint = JumpStartPos.Value();
            if (d.SqrMagnitude() > 0.f) enemy->CachedTransform().SetForward(d);
            BuildPath();
        } else {
            // A refused flee makes the present position the new stored point, so a later flee is
            // measured from here. m_Planned stays true and the path stays empty; m_IsCanFlee is
            // what tells the refusal apart.
            JumpStartPos.SetValue(StartPoint);
        }
        return;
    }
    BuildPath();
    // Stored for a later flee, which jumps back to where this attack began.
    JumpStartPos.SetValue(StartPoint);
}

void SetSkillMechanicalJump::OnStart() {
    m_Planned = false;
    EnemySkillBaseAction::OnStart();
    m_IsCanFlee = false;
    m_PrepareTime = 0.f;
    if (!IsReady()) return;
    PlanJump();
    // A flee ends here, as only an attack jump marks its landing zone.
    if (!m_Planned || IsFlee.Value()) return;
    const std::vector<float>& range = DrSkillData->SkillRange();
    Enemy* enemy = GetSelf();
    // The marker has to last through the wind-up clip and the flight, which takes one frame per
    // path point. With 20 points at 0.02 seconds a frame, 0.4 seconds are added to the clip. The
    // flight part is an estimate from the present frame time.
    const float show = enemy->AssignAnimationTime("Skill_2_2_1") +
                       engine::Time::DeltaTime() * static_cast<float>(BezierPoint.size());
    SkillUtility::ShowSkillRange(SkillDamageCountType::SECTOR, show, EndPoint, range.empty() ? 0.f : range[0],
                                 range.size() > 1 ? range[1] : 0.f, engine::Vector3::zero);
}

bt::Status SetSkillMechanicalJump::OnUpdate() {
    if (!IsReady() || !m_Planned) return bt::Status::Failure;
    if (IsFlee.Value() && !m_IsCanFlee) return bt::Status::Failure;
    // Zero means the wind-up has not begun, so the first update starts the clip and takes its
    // length. The task ends on the update that brings the count to zero or below, so the clip is
    // not started twice in one run.
    if (m_PrepareTime <= 0.f) m_PrepareTime = JumpPrepare();
    m_PrepareTime -= engine::Time::DeltaTime();
    return m_PrepareTime <= 0.f ? bt::Status::Success : bt::Status::Running;
}

float SetSkillMechanicalJump::JumpPrepare() {
    Enemy* enemy = GetSelf();
    return enemy != nullptr ? PlayTimed(*enemy, "Skill_2_2_1") : 0.f;
}

void SetSkillMechanicalJump::JumpIng() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return;
    enemy->PlayAnimation("Skill_2_2", CrossFade);
    enemy->SetPlaySpeed(0.5f);
}

float SetSkillMechanicalJump::JumpEnd() {
    Enemy* enemy = GetSelf();
    return enemy != nullptr ? PlayTimed(*enemy, "Skill_2_3") : 0.f;
}

void SetSkillCommonJumpByEnemy::Describe(bt::FieldBinder& b) {
    SetSkillJumpBase::Describe(b);
    b.Value("JumpIngName", JumpIngName);
    b.Value("JumpEndName", JumpEndName);
}

void SetSkillCommonJumpByEnemy::OnStart() {
    m_Planned = false;
    m_IsCanFlee = false;
    EnemySkillBaseAction::OnStart();
}

bt::Status SetSkillCommonJumpByEnemy::OnUpdate() {
    if (!IsReady()) return bt::Status::Failure;
    // The plan is made here and not in OnStart, from the positions of the very update that
    // answers. The whole set-up takes one update.
    PlanJump();
    if (!m_Planned) return bt::Status::Failure;
    if (IsFlee.Value()) return m_IsCanFlee ? bt::Status::Success : bt::Status::Failure;
    const std::vector<float>& range = DrSkillData->SkillRange();
    // The marker lasts about ten frames, for example 0.2 seconds at 0.02 a frame, and is not tied
    // to the path length.
    SkillUtility::ShowSkillRange(SkillDamageCountType::SECTOR, 10.f * engine::Time::DeltaTime(), EndPoint,
                                 range.empty() ? 0.f : range[0], range.size() > 1 ? range[1] : 0.f,
                                 engine::Vector3::zero);
    return bt::Status::Success;
}

void SetSkillCommonJumpByEnemy::JumpIng() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return;
    if (!JumpIngName.empty()) enemy->PlayAnimation(JumpIngName, CrossFade);
    UpdateFightState(static_cast<int>(FightStateEnum::NO_SELECTED_AND_NO_HURT));
}

float SetSkillCommonJumpByEnemy::JumpEnd() {
    Enemy* enemy = GetSelf();
    // With no landing clip the wait is 0, and with no animator it is -0.1. Either way
    // SkillCommonJump lands on the update after its last path point.
    if (enemy == nullptr || JumpEndName.empty()) return 0.f;
    enemy->PlayAnimation(JumpEndName, CrossFade);
    auto* skilled = dynamic_cast<SkillEnemy*>(enemy);
    const engine::Animator* animator = skilled != nullptr ? skilled->GetAnimator() : nullptr;
    return (animator != nullptr ? SkillUtility::GetAnimatorLength(*animator, JumpEndName) : 0.f) - CrossFade;
}

void SetSkillCommonJumpByEnemy::ResumeState() {
    UpdateFightState(static_cast<int>(FightStateEnum::SELECTED_AND_HURT));
}

template <class SetUp> void SkillJumpAction<SetUp>::OnStart() {
    m_Move_pro = 0;
    m_Landed = false;
    SetUp* setUp = this->skillData;
    // The path length is read once, here. The set-up must not rebuild or clear BezierPoint during
    // the flight, because Fly indexes it up to this count.
    m_Move_max = setUp != nullptr ? static_cast<int>(setUp->BezierPoint.size()) : 0;
    // Fly sets the position directly, so the agent is off until the last path point is reached.
    if (Enemy* enemy = this->OwnerEnemy()) enemy->EnableAgent(false);
    if (setUp != nullptr) setUp->JumpIng();
    if (Enemy* enemy = this->OwnerEnemy()) enemy->SetFightState(FightStateEnum::NO_SELECTED_AND_NO_HURT);
}

// Places the caster on the next path point. The call that uses the last point still answers false:
// with 3 points, calls one to three move the caster and the fourth answers true. A null skillData
// is not reached, since m_Move_max is then 0.
template <class SetUp> bool SkillJumpAction<SetUp>::Fly() {
    if (m_Move_pro >= m_Move_max) return true;
    Enemy* enemy = this->OwnerEnemy();
    if (enemy != nullptr) PutAt(*enemy, this->skillData->BezierPoint[static_cast<size_t>(m_Move_pro)]);
    ++m_Move_pro;
    if (m_Move_pro == m_Move_max && enemy != nullptr) enemy->EnableAgent(true);
    return false;
}

template <class SetUp> void SkillJumpAction<SetUp>::OnSkillEnd() {
    // A jump the tree leaves mid-flight still lands the caster back in play.
    if (!m_Landed) Restore(this->OwnerEnemy(), false, false);
}

void SkillMechanicalJump::OnStart() {
    m_EndTime = m_DamageTime = 0.f;
    m_Hit = false;
    SkillJumpAction::OnStart();
}

bt::Status SkillMechanicalJump::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady() || !skillData->Planned()) return bt::Status::Failure;
    if (!Fly()) {
        // The landing clip starts while three points are still to fly, so that it blends in before
        // touchdown; after point 9 of 12, for instance. The path needs at least four points for
        // this count to come up.
        if (m_Move_max - m_Move_pro == 3) {
            m_EndTime = skillData->JumpEnd();
            // The hit falls 32 percent into the landing time: a landing of 1 second strikes after
            // 0.32. Both timers start to run only once the flight is over.
            m_DamageTime = m_EndTime * 0.32f;
        }
        return bt::Status::Running;
    }
    const float dt = engine::Time::DeltaTime();
    if (m_DamageTime > 0.f) {
        m_DamageTime -= dt;
        if (m_DamageTime <= 0.f && !m_Hit) {
            m_Hit = true;
            if (Enemy* enemy = OwnerEnemy())
                skillData->SkillDamage(enemy->CachedTransform(), enemy->CachedTransform().Position());
        }
    }
    if (m_EndTime > 0.f) {
        m_EndTime -= dt;
        return bt::Status::Running;
    }
    // Set before Success so that OnSkillEnd does not restore the caster again. The agent is
    // already back on, since Fly enabled it at the last point.
    m_Landed = true;
    if (Enemy* enemy = OwnerEnemy()) enemy->SetFightState(FightStateEnum::SELECTED_AND_HURT);
    return bt::Status::Success;
}

void SkillCommonJump::OnStart() {
    endTime = 0.f;
    SkillJumpAction::OnStart();
}

bt::Status SkillCommonJump::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady() || !skillData->Planned()) return bt::Status::Failure;
    if (m_Move_pro < m_Move_max) {
        Fly();
        // The landing clip starts on the update that places the last point, and its wait is
        // counted from the next update.
        if (m_Move_pro == m_Move_max) endTime = skillData->JumpEnd();
        return bt::Status::Running;
    }
    endTime -= engine::Time::DeltaTime();
    if (endTime > 0.f) return bt::Status::Running;
    // Here the damage comes after the landing wait, at the caster's final position, once it can be
    // selected and hurt again.
    m_Landed = true;
    skillData->ResumeState();
    if (Enemy* enemy = OwnerEnemy())
        skillData->SkillDamage(enemy->CachedTransform(), enemy->CachedTransform().Position());
    return bt::Status::Success;
}

// The template's members are defined in this source file, so both set-up types are instantiated
// here for code that includes only the header. A further set-up type needs its own line.
template class SkillJumpAction<SetSkillMechanicalJump>;
template class SkillJumpAction<SetSkillCommonJumpByEnemy>;

// ---- The blinks ----

void SetSkillBlinkBase::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("nextSkillList", nextSkillList);
}

void SetSkillBlinkBase::SetValidSkill(int choices) {
    // The draw below is made over choices and not over the list's real size, so a shorter list has
    // to be turned away first. The skill manager is then left without a forced follow-up.
    if (static_cast<int>(nextSkillList.size()) < choices) {
        fw::Log::Error("{0}: nextSkillList holds {1} follow-up skills, {2} expected; none is forced",
                       GetSelf() != nullptr ? GetSelf()->Name() : std::string("?"), nextSkillList.size(),
                       choices);
        return;
    }
    const int pick = nextSkillList[static_cast<size_t>(engine::Random::Range(0, choices))];
    if (Enemy* enemy = GetSelf())
        if (SkillManager* skills = enemy->GetSkillManager()) skills->SetNextValidDisposeSkill(pick);
}

void SetSkillPhantomWithoutATrace::Describe(bt::FieldBinder& b) {
    SetSkillBlinkBase::Describe(b);
    b.Value("StopDis", StopDis);
    b.Value("DisappearTime", DisappearTime);
    b.Value("playSpeed", playSpeed);
}

void SetSkillPhantomWithoutATrace::OnStart() {
    EnemySkillBaseAction::OnStart();
    Enemy* enemy = GetSelf();
    if (!IsReady() || enemy == nullptr) return;
    // A speed of zero or less counts as 1, which avoids dividing by zero. A clip of 1.2 seconds at
    // speed 2 with a DisappearTime of 0.5 gives a SkillTime of 0.6 + 0.5 = 1.1.
    const float speed = playSpeed > 0.f ? playSpeed : 1.f;
    SkillTime = enemy->AssignAnimationTime("Skill_3_2") / speed + DisappearTime;
}

void SetSkillPhantomWithoutATrace::PlayFlashAnimation() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation("Skill_3_2", CrossFade);
}

void SetSkillFlash::Describe(bt::FieldBinder& b) {
    SetSkillBlinkBase::Describe(b);
    b.Value("FlashDis", FlashDis);
}

void SetSkillFlash::OnStart() {
    // The row id has to be in place before the base start runs. FlashDis is then taken from that
    // row and overrides the value bound from the tree.
    SkillId.SetValue(FlashRow);
    EnemySkillBaseAction::OnStart();
    if (IsReady()) FlashDis = static_cast<float>(DrSkillData->SkillApplyValue());
}

void SkillPhantomWithoutATrace::ShowModels(bool on) {
    Enemy* enemy = OwnerEnemy();
    if (enemy == nullptr) return;
    int index = 0;
    for (engine::Renderer* renderer : enemy->GetGameObject().FindAllInChildren<engine::Renderer>(true)) {
        // Other renderers, such as trails, are passed over and do not advance index, so index 0 is
        // the first real model.
        if (dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) == nullptr &&
            dynamic_cast<engine::MeshRenderer*>(renderer) == nullptr)
            continue;
        // The first model stays hidden while the caster is invincible.
        renderer->SetEnabled(index == 0 ? on && !enemy->IsHaveBuff(BuffType::无敌) : on);
        ++index;
    }
    // OnSkillEnd reads this to tell whether the caster still has to be brought back.
    m_Hidden = !on;
}

void SkillPhantomWithoutATrace::OnStart() {
    skillTimeCount = 0.f;
    m_IsDisappear = false;
    Enemy* enemy = OwnerEnemy();
    // Nothing is hidden unless the set-up is ready; OnUpdate then fails and there is nothing to
    // undo.
    if (skillData == nullptr || enemy == nullptr || !skillData->IsReady()) return;
    transPos = enemy->CachedTransform().Position();
    if (auto* ghost = enemy->GetGameObject().GetComponent<EffectMotionGhost>()) ghost->SetGhost(false);
    ShowModels(false);
    enemy->SetActive(false);
    enemy->EnableAgent(false);
}

bt::Status SkillPhantomWithoutATrace::OnUpdate() {
    Enemy* enemy = OwnerEnemy();
    if (skillData == nullptr || enemy == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    skillTimeCount += engine::Time::DeltaTime();
    // Happens once per run. SkillTime includes DisappearTime, so even a single long frame that
    // passes both limits brings the caster back before the skill ends below.
    if (!m_IsDisappear && skillTimeCount > skillData->DisappearTime) {
        m_IsDisappear = true;
        enemy->SetPlaySpeed(skillData->playSpeed);
        skillData->PlayFlashAnimation();
        engine::Transform& self = enemy->CachedTransform();
        if (engine::GameObject* target = Target(*skillData)) {
            const engine::Vector3 at = target->GetTransform().Position();
            if ((at - self.Position()).SqrMagnitude() > 0.f) {
                self.LookAt(at);
                // Moves along the line to the target until StopDis remains. From 10 units away
                // with a StopDis of 2 the move is 8; from 1 unit away it is -1, which backs the
                // caster off to 2.
                const float move = (at - self.Position()).Magnitude() - skillData->StopDis;
                self.SetPosition(self.Position() + self.Forward() * move);
                // With a StopDis of 0 the caster stands on the target, and there is no direction
                // left to look in.
                if ((at - self.Position()).SqrMagnitude() > 0.f) self.LookAt(at);
            }
        }
        ShowModels(true);
        if (auto* ghost = enemy->GetGameObject().GetComponent<EffectMotionGhost>()) {
            ghost->SetGhost(true);
            ghost->ClearList();
        }
        enemy->SetActive(true);
        // The agent comes back only after the position has been changed.
        enemy->EnableAgent(true);
    }
    if (skillTimeCount <= skillData->SkillTime) return bt::Status::Running;
    skillTimeCount = 0.f;
    // Undoes the playSpeed set at the reappearance, so later clips run at normal speed.
    enemy->SetPlaySpeed(1.f);
    skillData->SetValidSkill();
    return bt::Status::Success;
}

void SkillPhantomWithoutATrace::SelectOneSkillReSet() {
    if (skillData != nullptr) skillData->SetValidSkill();
}

void SkillPhantomWithoutATrace::OnSkillEnd() {
    // Left before it reappeared, the caster comes back where it vanished.
    if (!m_Hidden) return;
    // The models are shown even for a dead caster, but only a living one becomes active and gets
    // its agent back.
    ShowModels(true);
    Enemy* enemy = OwnerEnemy();
    if (enemy != nullptr && !enemy->IsDeaded()) {
        enemy->SetActive(true);
        enemy->EnableAgent(true);
    }
}

void SkillFlash::OnStart() {
    m_SkillTimeCount = 0.f;
    m_Enemy = OwnerEnemy();
    if (m_Enemy == nullptr || skillData == nullptr || !skillData->IsReady()) return;
    engine::Transform& self = m_Enemy->CachedTransform();
    if (engine::GameObject* target = Target(*skillData)) {
        const engine::Vector3 at = target->GetTransform().Position();
        if ((at - self.Position()).SqrMagnitude() > 0.f) self.LookAt(at);
    }
    // The whole move is made at once, and OnUpdate only waits out SkillTime. It is FlashDis long
    // whatever the target's distance: with a FlashDis of 5 and a target 3 away, the caster ends 2
    // beyond it. Without a target it goes the way it already faces.
    self.SetPosition(self.Position() + self.Forward() * skillData->FlashDis);
}

bt::Status SkillFlash::OnUpdate() {
    if (m_Enemy == nullptr || skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    m_SkillTimeCount += engine::Time::DeltaTime();
    if (m_SkillTimeCount <= skillData->SkillTime) return bt::Status::Running;
    m_SkillTimeCount = 0.f;
    skillData->SetValidSkill();
    return bt::Status::Success;
}

void SkillFlash::SelectOneSkillReSet() {
    if (skillData != nullptr) skillData->SetValidSkill();
}

// ---- The concealed raid ----

std::span<const SkillParamKind> SetSkillConcealedRaid::OtherParamKinds() const {
    // Declares the single extra parameter that OnStart reads with ParamFloat(0). The array is
    // static because the returned span only points at it.
    static constexpr std::array kinds{SkillParamKind::Float};
    return kinds;
}

void SetSkillConcealedRaid::OnStart() {
    EnemySkillBaseAction::OnStart();
    Enemy* enemy = GetSelf();
    if (!IsReady() || enemy == nullptr) return;
    DelayShowRangeTime = ParamFloat(0);
    UpTime = enemy->AssignAnimationTime("Skill_6_3");
    // The strike time is a share of the rising clip, so it follows the clip's length if that
    // changes.
    StartAtkTime = UpTime * AttackFraction;
}

void SetSkillConcealedRaid::PlaySkill_6_2() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation("Skill_6_2", 0.f);
}

void SetSkillConcealedRaid::PlaySkill_6_3() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation("Skill_6_3", 0.f);
}

// Uses the caster's position, so it has to be called after the caster has been moved to the
// target. It is shown when SkillTime is up, and its duration covers what then remains: the delay
// and the rising clip.
void SetSkillConcealedRaid::ShowSkillRange() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr || DrSkillData == nullptr) return;
    const std::vector<float>& range = DrSkillData->SkillRange();
    SkillUtility::ShowSkillRange(static_cast<SkillDamageCountType>(DrSkillData->SkillRangeType()),
                                 UpTime + DelayShowRangeTime, enemy->CachedTransform().Position(),
                                 range.empty() ? 0.f : range[0], range.size() > 1 ? range[1] : 0.f,
                                 engine::Vector3::zero);
}

// Switches off four things, and ResumeState puts the same four back through Restore. Whatever is
// added here needs its counterpart there.
void SetSkillConcealedRaid::PauseState() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return;
    enemy->SetFightState(FightStateEnum::NO_SELECTED_AND_NO_HURT);
    enemy->EnableAgent(false);
    enemy->EnableCollider(false);
    enemy->SetActive(false);
}

void SetSkillConcealedRaid::ResumeState() {
    Restore(GetSelf(), true, true);
}

void SkillConcealedRaid::OnStart() {
    m_IsAtked = m_IsShowRange = false;
    runTimeCount = runEndTime = runEndTimeCount = 0.f;
    m_Paused = false;
    if (skillData == nullptr || !skillData->IsReady()) return;
    runTime = skillData->SkillTime + skillData->DelayShowRangeTime;
    // The clip is started before PauseState makes the caster inactive.
    skillData->PlaySkill_6_2();
    skillData->PauseState();
    m_Paused = true;
}

bt::Status SkillConcealedRaid::OnUpdate() {
    Enemy* enemy = OwnerEnemy();
    if (skillData == nullptr || enemy == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    const float dt = engine::Time::DeltaTime();
    // First stage, out of play. With a SkillTime of 2, a delay of 0.5 and an UpTime of 1.5, the
    // caster is moved and the marker shown at 2 seconds, the rise starts at about 2.5 and the raid
    // ends at about 4.
    if (runTimeCount < runTime) {
        runTimeCount += dt;
        if (!m_IsShowRange && runTimeCount >= skillData->SkillTime) {
            // The target's position is taken once, so a target that moves during the delay can
            // leave the marked area. Without a target the caster rises where it went down.
            if (engine::GameObject* target = Target(*skillData))
                PutAt(*enemy, target->GetTransform().Position());
            skillData->ShowSkillRange();
            m_IsShowRange = true;
        }
        return bt::Status::Running;
    }
    // Zero doubles as the sign that the rise has not begun, so the clip starts on the first update
    // of this stage.
    if (runEndTime <= 0.f) {
        runEndTime = skillData->UpTime;
        skillData->PlaySkill_6_3();
    }
    if (runEndTimeCount < runEndTime) {
        runEndTimeCount += dt;
        // The flag keeps the damage to one hit, although the condition stays true for the rest of
        // the clip.
        if (!m_IsAtked && runEndTimeCount >= skillData->StartAtkTime) {
            m_IsAtked = true;
            skillData->SkillDamage(enemy->CachedTransform(), enemy->CachedTransform().Position());
        }
        return bt::Status::Running;
    }
    skillData->ResumeState();
    // Cleared once the caster is back, so OnSkillEnd does not resume it a second time.
    m_Paused = false;
    return bt::Status::Success;
}

void SkillConcealedRaid::OnSkillEnd() {
    // Left underground by its tree, the caster still surfaces.
    if (m_Paused && skillData != nullptr) skillData->ResumeState();
    m_Paused = false;
}

// Set-up and action are registered in pairs under fixed names. A tree that refers to a task by its
// name depends on the string, not on the class name.
void RegisterJumpSkills(bt::TaskRegistry& tasks) {
    tasks.Register<SetSkillCommonJumpByEnemy>("GameMain.SetSkillCommonJumpByEnemy");
    tasks.Register<SkillCommonJump>("GameMain.SkillCommonJump");
    tasks.Register<SetSkillMechanicalJump>("GameMain.SetSkillMechanicalJump");
    tasks.Register<SkillMechanicalJump>("GameMain.SkillMechanicalJump");
    tasks.Register<SetSkillFlash>("GameMain.SetSkillFlash");
    tasks.Register<SkillFlash>("GameMain.SkillFlash");
    tasks.Register<SetSkillPhantomWithoutATrace>("GameMain.SetSkillPhantomWithoutATrace");
    tasks.Register<SkillPhantomWithoutATrace>("GameMain.SkillPhantomWithoutATrace");
    tasks.Register<SetSkillConcealedRaid>("GameMain.SetSkillConcealedRaid");
    tasks.Register<SkillConcealedRaid>("GameMain.SkillConcealedRaid");
}

} // namespace game
