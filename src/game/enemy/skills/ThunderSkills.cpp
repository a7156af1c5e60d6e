/*
 * Runs three boss skills as pairs of behaviour-tree tasks: a set-up task turns the skill row into
 * fields and one damage record, and an action task times the cast and launches skill entities from
 * them. The action reaches its set-up through skillData, so the set-up has to start first; without
 * a ready one the action's OnUpdate returns Failure. What an entity needs is written into a
 * SkillSingleBaseData and handed to EntityExtension::Show. The damage record goes along as a
 * shared pointer, so a change to it reaches strikes already launched.
 */
#include "game/enemy/skills/ThunderSkills.h"

#include <array>
#include <charconv>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "framework/EntityComponent.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/SkillManager.h"
#include "game/entity/TargetableObject.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"

namespace game {

namespace {

// Without a sound component the sound is skipped and the skill goes on.
void PlayGameSound(int soundId) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, soundId);
}

// The hit of a boss's strike or boat: the share of the caster's attack and the row's buffs, no obstacle
// damage.
std::shared_ptr<DamageInfo> StrikeDamage(EnemySkillBaseAction& setUp) {
    // DrSkillData is read here without a test, so callers come only after IsReady() has held. The
    // damage is worked out now, at set-up, and not again when a strike lands seconds later.
    auto damage = std::make_shared<DamageInfo>(setUp.GetSelf());
    damage->BuffList = BuffUtility::GetBuffDataList(setUp.DrSkillData->SkillBuff(), setUp.GetSelf());
    damage->Damage = setUp.GetSKillDamageValue();
    return damage;
}

// The forward, center, count and interval are copied into the coroutine, so the second ring leaves
// from the caster's place and facing at the cast, even if it has moved or turned since. setUp is a
// reference and has to live until the second ring is out; its fields are read anew for that ring.
engine::Routine RunRings(SetSkillThunderAndLightning& setUp, engine::Vector3 forward, engine::Vector3 center,
                         int count, float interval) {
    for (const engine::Vector3& direction : SkillThunderAndLightning::RingDirections(forward, count, 0.f))
        setUp.ShowStrike(center, direction);
    co_await engine::WaitSeconds{interval};
    // With count 4 the first ring points at 90, 180, 270 and 360 degrees from the forward and this
    // one at 135, 225, 315 and 405, midway between. The 45 is fixed and does not follow the step:
    // with count 8 both rings share the same directions.
    for (const engine::Vector3& direction : SkillThunderAndLightning::RingDirections(forward, count, 45.f))
        setUp.ShowStrike(center, direction);
}

} // namespace

// ---- Thunder set-up tasks ----

void SetSkillThunderBase::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    // The strings are the keys the fields are bound under, so they stay as they are when a member
    // is renamed.
    b.Value("EffectDirCount", EffectDirCount);
    b.Value("Speed", Speed);
    b.Value("MaxDistance", MaxDistance);
    b.Value("DamageIntervalTime", DamageIntervalTime);
}

void SetSkillThunderAndLightning::Describe(bt::FieldBinder& b) {
    SetSkillThunderBase::Describe(b);
    b.Value("EffectInterval", EffectInterval);
}

void SetSkillThunderSlash::Describe(bt::FieldBinder& b) {
    SetSkillThunderBase::Describe(b);
    b.Value("EffectAngle", EffectAngle);
}

void SetSkillThunderBase::OnStart() {
    // The skill always uses its own row, whatever the choosing conditional wrote.
    SkillId.SetValue(FixedSkillId());
    EnemySkillBaseAction::OnStart();
    // Two entries of the range list are indexed below, hence the demand for 2 before they are
    // read.
    if (!IsReady() || !RequireSkillRange(2)) return;
    SkillDamageType = DrSkillData->SkillRangeType();
    DamageRange1 = DrSkillData->SkillRange()[0];
    DamageRange2 = DrSkillData->SkillRange()[1];
    damageInfo = StrikeDamage(*this);
}

void SetSkillThunderBase::PlayAnimation1() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation(Clip1(), 0.f);
}

void SetSkillThunderBase::PlayAnimation2() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation(Clip2(), 0.f);
}

void SetSkillThunderBase::ShowStrike(const engine::Vector3& position, const engine::Vector3& direction) {
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "boss1_thunder";
    data->AssetName = "Skill/boss1_thunder";
    data->Position = position;
    // The direction needs a length to give a rotation; RingDirections and FanDirections both hand
    // over normalized vectors.
    data->Rotation = engine::Quaternion::LookRotation(direction);
    data->TargetLayer = TargetLayer;
    data->MaxDistance = MaxDistance;
    data->DamageIntervalTime = DamageIntervalTime;
    data->DamageRange1 = DamageRange1;
    data->DamageRange2 = DamageRange2;
    data->Speed = Speed;
    data->SkillDamageType = SkillDamageType;
    // One record for every strike of the cast.
    data->damageInfo = damageInfo;
    data->SkillId = SkillId.Value();
    data->ApplyDamageObjectTypes = GetDrSkillApplyObjectTypes();
    // The pointer is moved away here, so data can't be used after this call.
    EntityExtension::Show<SkillThunderEntity>(EntityShow::ShowSingleSKill, std::move(data));
}

// ---- Thunder action tasks ----

std::vector<engine::Vector3> SkillThunderAndLightning::RingDirections(const engine::Vector3& forward,
                                                                      int count, float offset) {
    std::vector<engine::Vector3> out;
    // The division is in floats, so count 7 gives a step of about 51.43 and not 51. With count 0
    // the loop makes no pass and the result is empty.
    const float step = 360.f / static_cast<float>(count);
    // Counting from 1 puts the forward itself last: with an offset of 0, i = count is a full turn.
    for (int i = 1; i <= count; ++i)
        out.push_back(
            CustomExtension::Rotate(forward, engine::Vector3::up, step * static_cast<float>(i) + offset)
                .Normalized());
    return out;
}

void SkillThunderAndLightning::OnStart() {
    // Cleared before the early returns, so a start that gives up makes OnUpdate fail instead of
    // running on the flag of the last cast.
    m_Started = false;
    if (skillData == nullptr || !skillData->IsReady()) return;
    Enemy* enemy = skillData->GetSelf();
    if (enemy == nullptr) return;
    m_Started = true;
    skillData->PlayAnimation1();
    rotateAngle = 360.f / static_cast<float>(skillData->EffectDirCount);
    transForward = enemy->CachedTransform().Forward().Normalized();
    CenterPoint = enemy->CachedTransform().Position();
    // The second ring comes on even when the task has ended first.
    enemy->StartRoutine(RunRings(*skillData, transForward, CenterPoint, skillData->EffectDirCount,
                                 skillData->EffectInterval));
}

bt::Status SkillThunderAndLightning::OnUpdate() {
    if (!m_Started || skillData == nullptr) return bt::Status::Failure;
    waitTimeCount += engine::Time::DeltaTime();
    if (waitTimeCount < skillData->SkillTime) return bt::Status::Running;
    // Cleared for the next cast, which counts up from this value.
    waitTimeCount = 0.f;
    skillData->PlayAnimation2();
    return bt::Status::Success;
}

std::vector<engine::Vector3> SkillThunderSlash::FanDirections(const engine::Vector3& forward,
                                                              const engine::Vector3& up, float angle,
                                                              int count) {
    std::vector<engine::Vector3> out;
    // With angle 90 and count 3 the start is turned by -45 and the step is 30, so the strikes lie
    // at -45, -15 and 15 degrees from the forward. This first turn is about the given up, the
    // later ones about the world up; for an upright caster the two axes are the same.
    const engine::Vector3 start = CustomExtension::Rotate(forward, up, -angle / 2.f);
    const float step = angle / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        out.push_back(
            CustomExtension::Rotate(start, engine::Vector3::up, step * static_cast<float>(i)).Normalized());
    return out;
}

void SkillThunderSlash::OnStart() {
    m_Started = false;
    if (skillData == nullptr || !skillData->IsReady()) return;
    Enemy* enemy = skillData->GetSelf();
    if (enemy == nullptr) return;
    m_Started = true;
    skillData->PlayAnimation1();
    // The whole fan leaves within this call, so unlike the two rings it needs no routine and no
    // stored centre.
    const engine::Transform& self = enemy->CachedTransform();
    for (const engine::Vector3& direction :
         FanDirections(self.Forward(), self.Up(), skillData->EffectAngle, skillData->EffectDirCount))
        skillData->ShowStrike(self.Position(), direction);
}

bt::Status SkillThunderSlash::OnUpdate() {
    if (!m_Started || skillData == nullptr) return bt::Status::Failure;
    waitTimeCount += engine::Time::DeltaTime();
    if (waitTimeCount < skillData->SkillTime) return bt::Status::Running;
    waitTimeCount = 0.f;
    skillData->PlayAnimation2();
    return bt::Status::Success;
}

void SkillThunderEntity::OnApplySkill() {
    KeepRoutine(StartRoutine(Strike()));
}

engine::Routine SkillThunderEntity::Strike() {
    // The effect is placed before the wait and stays a little behind the hit: a strike moving at
    // 10 units a second is one unit further on when SkillDamage runs.
    SkillUtility::PlayEffect(CachedTransform().Position());
    co_await engine::WaitSeconds{m_WaitTime};
    SkillDamage();
    SkillOver();
}

// ---- Ghost sailboat ----

std::span<const SkillParamKind> SetGhostSailboat::OtherParamKinds() const {
    // The order has to match the ParamFloat indexes in OnStart: damage interval, distance past the
    // target, ship speed. The array is static because the returned span only points to it.
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

void SetGhostSailboat::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady() || !RequireSkillRange(2)) return;
    BombSkillDamageType = DrSkillData->SkillRangeType();
    DamageIntervalTime = ParamFloat(0);
    // This is how far beyond the target the course ends; PutMark adds it to the target's distance.
    TargetBornRadius = ParamFloat(1);
    ShipMoveSpeed = ParamFloat(2);
    DamageRange1 = DrSkillData->SkillRange()[0];
    DamageRange2 = DrSkillData->SkillRange()[1];
    // The cast lasts the caster's "Skill_5", which the tree plays beside it.
    SkillTime = GetSelf()->AssignAnimationTime("Skill_5");
    BombDamageInfo = StrikeDamage(*this);
}

void SkillGhostSailboat::OnStart() {
    m_OtherParams.clear();
    m_SkillTimeCount = 0.f;
    m_IsFire = false;
    m_IsMask = false;
    // Both times are worked out once, so the set-up must have written SkillTime before this start.
    // A cast of 3 s puts the mark at 1.23 s and launches the boat at 1.53 s. Without a set-up they
    // become 0, and OnUpdate fails before it uses them.
    const float time = skillData != nullptr ? skillData->SkillTime : 0.f;
    m_MaskTime = time * MarkShare;
    m_FireTime = time * FireShare;
}

bt::Status SkillGhostSailboat::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    Enemy* enemy = skillData->GetSelf();
    // A caster that dies before the fire time launches no boat.
    if (enemy == nullptr || enemy->IsDeaded()) return bt::Status::Failure;
    m_SkillTimeCount += engine::Time::DeltaTime();
    // The mark has to come before the boat, since PutMark fills m_StartPos, m_EndPos and EffectId
    // and ShowBoat reads them. Both tests run in one update in this order, so a long frame that
    // passes both times still does the two steps rightly. Each flag is set before its step, which
    // keeps the step to once a cast.
    if (!m_IsMask && m_SkillTimeCount >= m_MaskTime) {
        m_IsMask = true;
        if (!PutMark()) return bt::Status::Failure;
    }
    if (!m_IsFire && m_SkillTimeCount >= m_FireTime) {
        m_IsFire = true;
        ShowBoat();
    }
    // The task ends with the cast time and does not wait for the boat to arrive.
    return m_SkillTimeCount >= skillData->SkillTime ? bt::Status::Success : bt::Status::Running;
}

bool SkillGhostSailboat::PutMark() {
    Enemy* enemy = skillData->GetSelf();
    engine::GameObject* target = skillData->LockTarget.Value().Get();
    if (target == nullptr) {
        // Without a target there is no way to sail: the cast ends here.
        fw::Log::Warning("SkillGhostSailboat: no lock target to sail at");
        return false;
    }
    const engine::Vector3 caster = enemy->CachedTransform().Position();
    const engine::Vector3 toTarget = target->GetTransform().Position() - caster;
    const engine::Vector3 along = toTarget.Normalized();
    m_StartPos = caster - along * StartBehind;
    // With the caster at 0, the target 8 ahead and TargetBornRadius 2, the boat starts at -10 and
    // ends at 10, so caster and target both lie on the course. The target's position is read once;
    // a target that moves later does not bend the course.
    m_EndPos = caster + toTarget + along * skillData->TargetBornRadius;
    // The id is kept so that the boat can take the mark away when it arrives.
    EffectId = EffectManager::Instance().AddGameEffect(MarkEffect, 999.f, m_EndPos, 1.f);
    return true;
}

void SkillGhostSailboat::ShowBoat() {
    SetGhostSailboat& setUp = *skillData;
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = "GhostSailBoat";
    data->AssetName = "Skill/Boat";
    data->Position = m_StartPos;
    const engine::Vector3 course = m_EndPos - m_StartPos;
    // A course of no length has no direction, so the rotation then keeps its default.
    if (course.SqrMagnitude() > 0.f) data->Rotation = engine::Quaternion::LookRotation(course);
    data->TargetLayer = setUp.TargetLayer;
    // The reach is the whole course, 20 in the example of PutMark, which ends the sail at the
    // mark.
    data->MaxDistance = course.Magnitude();
    data->TargetPos = m_EndPos;
    data->SkillDamageType = setUp.BombSkillDamageType;
    data->DamageRange1 = setUp.DamageRange1;
    data->DamageRange2 = setUp.DamageRange2;
    data->damageInfo = setUp.BombDamageInfo;
    data->SkillId = setUp.SkillId.Value();
    data->ApplyDamageObjectTypes = setUp.GetDrSkillApplyObjectTypes();
    data->DamageIntervalTime = setUp.DamageIntervalTime;
    data->Speed = setUp.ShipMoveSpeed;
    // OtherParams holds strings, so the id travels as text and the boat's InitProperty parses it
    // back.
    data->OtherParams = {std::to_string(EffectId)};
    EntityExtension::Show<SkillGhostSailBoatEntity>(EntityShow::ShowSingleSKill, std::move(data));
}

void SkillGhostSailBoatEntity::InitProperty() {
    SkillSingleBaseEntity::InitProperty();
    // std::from_chars leaves its target unchanged when the text holds no number, so this 0 remains
    // and tells Arrive that there is no mark. It also drops the id of an earlier showing.
    MaskEffectId = 0;
    if (m_SkillData && !m_SkillData->OtherParams.empty()) {
        const std::string& text = m_SkillData->OtherParams[0];
        std::from_chars(text.data(), text.data() + text.size(), MaskEffectId);
    }
    EffectManager::Instance().AddGameEffect(BoatEffect, 999.f, CachedTransform().Position(),
                                            engine::Vector3(1.f, 1.f, 1.f), this, nullptr, true);
    PlayGameSound(SailSound);
    // Arrive is hooked up again for each showing. The callback is stored in the boat itself, so
    // the captured this lives as long as the callback does.
    MoveOverFunc = [this] { Arrive(); };
}

void SkillGhostSailBoatEntity::OnApplySkill() {
    // Only damage here and no SkillOver: the boat has to sail on to the mark, and Sink ends it.
    SkillDamage();
}

void SkillGhostSailBoatEntity::Arrive() {
    EffectManager::Instance().AddGameEffect(ArrivalEffect, 3.f, CachedTransform().Position(), 1.f);
    // The mark is removed only when an id was passed on and its entity is still there, as the
    // effect may have ended before the boat arrives.
    if (fw::EntityComponent* entities = GameEntry::Entity();
        MaskEffectId != 0 && entities != nullptr && entities->HasEntity(MaskEffectId))
        EffectManager::Instance().RemoveGameEffect(MaskEffectId);
    // Only the first animator found plays the break; a boat without one goes on to blast and sink
    // all the same.
    if (auto animators = GetGameObject().FindAllInChildren<engine::Animator>(true); !animators.empty())
        animators.front()->Play("Broken");
    PlayGameSound(BreakSound);
    // Sink waits before it moves anything, so the blast on the next lines still strikes at the
    // mark's height although the routine is started first.
    KeepRoutine(StartRoutine(Sink()));
    SkillEndDamage();
}

engine::Routine SkillGhostSailBoatEntity::Sink() {
    co_await engine::WaitSeconds{SinkDelay};
    engine::Transform& transform = CachedTransform();
    // The coroutine is done once the tween is set up; SkillOver comes from the tween's completion,
    // 1 + 4 = 5 s after arrival. The goal is relative to the present local height, so a boat at y
    // 0 goes down to -6.
    tween::MoveYTo(transform, transform.LocalPosition().y - SinkDepth, SinkTime).OnComplete([this] {
        SkillOver();
    });
}

void SkillGhostSailBoatEntity::SkillEndDamage() {
    if (!m_SkillData) return;
    const SkillSingleBaseData& data = *m_SkillData;
    // A target tagged as guard takes the hit directly, through the TargetableObject on it or on a
    // parent, and apart from the circle below. The record is tested first, as the guard would be
    // handed a null one otherwise.
    if (engine::Transform* target = data.TargetTrans.Get();
        target != nullptr && target->GetGameObject().CompareTag("GuardAttackTarget"))
        if (auto* guard = target->GetGameObject().FindInParents<TargetableObject>();
            guard != nullptr && data.damageInfo)
            guard->ApplyDamage(data.damageInfo);
    const std::vector<int>* objects =
        data.ApplyDamageObjectTypes.empty() ? nullptr : &data.ApplyDamageObjectTypes;
    // An angle of 360 degrees opens the sector to a full circle, so the boat's facing does not
    // matter for the blast.
    const int damaged =
        SkillUtility::UmbrellaDamage(CachedTransform(), CachedTransform().Position(), BlastRadius, 360.f,
                                     data.TargetLayer, data.damageInfo, objects, data.SkillId);
    // The tally takes one hit per call, so a blast that damages three targets counts three.
    for (int i = 0; i < damaged; ++i)
        EnemySkillTally::CountHit(data.SkillId);
}

void SkillGhostSailBoatEntity::OnHide(bool isShutdown, const std::any& userData) {
    // A sink under way would end a later showing of this pooled boat.
    tween::KillTweensOf(CachedTransform());
    SkillSingleBaseEntity::OnHide(isShutdown, userData);
}

void RegisterThunderSkills(bt::TaskRegistry& tasks) {
// The macro turns each class name in the list into a string, so SkillThunderSlash is registered as
// "GameMain.SkillThunderSlash". Renaming a class therefore changes the name the task is found
// under.
#define GAME_REGISTER_THUNDER_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_THUNDER_SKILL_TASKS(GAME_REGISTER_THUNDER_TASK)
#undef GAME_REGISTER_THUNDER_TASK
}

} // namespace game
