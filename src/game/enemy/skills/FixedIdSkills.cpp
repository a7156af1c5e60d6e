/*
 * Runs monster skills tied to fixed ids, in two styles. The clip-timed ones share
 * FixedIdSkillAction: its start finds the record and row, takes the clip's time and lets
 * ReadOwnRow read the row's numbers, then its ticks call Release once and wait until near the
 * clip's end. The arsonist's tasks have no timeline: each tick turns the answer of UseSkill into
 * Success or Failure, and isTriggered keeps the effect to once per start. Rows come from the
 * enemy's own SkillDatas, and a missing one makes the ticks fail.
 */
#include "game/enemy/skills/FixedIdSkills.h"

#include <array>
#include <cmath>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/EliteKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BuffType.h"
#include "game/entity/EffectManager.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

constexpr float EndBeforeClip = 0.5f;
constexpr float ReleaseShare = 0.01f;

// A percentage as the share of maximum HP a heal gives: 30 is exactly the single-precision 0.3, so 30 % of
// 1000 is 300 (the float product of 30 and 0.01 falls just below and would truncate to 299).
float HpShare(int percent) {
    return static_cast<float>(percent) / 100.f;
}

// Searches the skills this enemy was given, so an id it does not carry gives null even if the id
// is valid for another monster.
const DRMonsterSkill* RowOf(const Enemy& enemy, int id) {
    const EnemyData* data = enemy.GetEnemyData().get();
    if (data == nullptr) return nullptr;
    const auto found = data->SkillDatas().find(id);
    return found != data->SkillDatas().end() ? found->second : nullptr;
}

Elite_Arsonist* ArsonistOf(engine::GameObject* owner) {
    return owner != nullptr ? owner->GetComponent<Elite_Arsonist>() : nullptr;
}

// The row of a fixed arsonist skill, with a warning when its data lacks it.
const DRMonsterSkill* ArsonistRow(Elite_Arsonist* arsonist, int id) {
    const DRMonsterSkill* row = arsonist != nullptr ? RowOf(*arsonist, id) : nullptr;
    // An owner that is no arsonist gets no warning, only the null row.
    if (arsonist != nullptr && row == nullptr) fw::Log::Warning("没有{0}的数据", id);
    return row;
}

} // namespace

// ---- The clip-timed fixed-id skills ----

void FixedIdSkillAction::OnStart() {
    // The base start works on the base's own fields. This class declares members of the same
    // names, which hide them, so the assignments below do not change what base methods such as
    // SkillDamage read.
    EnemySkillBaseAction::OnStart();
    // Stays false through every early return, so a start that stops halfway cannot leave the
    // readiness of an earlier run behind.
    m_OwnReady = false;
    engine::GameObject* owner = Owner();
    m_Enemy = owner != nullptr ? owner->GetComponent<Enemy>() : nullptr;
    if (m_Enemy == nullptr) return;
    SkillManager* skills = m_Enemy->GetSkillManager();
    skillData = skills != nullptr ? skills->GetSkillDataByID(OwnSkillId()) : nullptr;
    const DRMonsterSkill* row = RowOf(*m_Enemy, OwnSkillId());
    if (skillData == nullptr || row == nullptr) {
        fw::Log::Warning("没有{0}的数据", OwnSkillId());
        return;
    }
    DrSkillData = row;
    SkillTime = m_Enemy->AssignAnimationTime(Clip());
    RollForwardTime = SkillTime * ReleaseShare;
    m_TimeCount = 0.f;
    m_IsDamage = false;
    // Comes last because ReadOwnRow reads DrSkillData, which must already point at the row.
    m_OwnReady = ReadOwnRow();
}

bt::Status FixedIdSkillAction::OnUpdate() {
    // Without the record of its id the run has nothing to play: its ticks fail.
    if (!m_OwnReady || m_Enemy == nullptr) return bt::Status::Failure;
    m_TimeCount += engine::Time::DeltaTime();
    // The flag goes up before Release and the result of Release is ignored, so there is one
    // release per start whatever it returns. With a clip of 2 seconds it falls on the first tick
    // at or after 0.02, and the task runs until 1.5.
    if (!m_IsDamage && m_TimeCount >= RollForwardTime) {
        m_IsDamage = true;
        Release();
    }
    // A clip of half a second or less succeeds on its first tick.
    return m_TimeCount < SkillTime - EndBeforeClip ? bt::Status::Running : bt::Status::Success;
}

bool Skill_30051::ReadOwnRow() {
    const std::vector<float>& range = DrSkillData->SkillRange();
    attackDistance = range.empty() ? 0.f : range[0];
    m_Target = EnemySkillBaseAction::LockTarget.Value();
    return true;
}

bool Skill_30051::Attack() {
    const engine::Transform& self = m_Enemy->CachedTransform();
    // Reads the base's row and damage template, those of the shared SkillId, not the row of 30051
    // found by the start.
    SkillDamage(self, self.Position());
    return true;
}

bool Skill_30052::ReadOwnRow() {
    static constexpr std::array kinds{SkillParamKind::Int};
    // Must stay ahead of the std::stoi below, which throws on text that does not begin with a
    // number.
    if (std::optional<std::string> fault = CheckOtherParams(*DrSkillData, kinds)) {
        fw::Log::Error("{0}", *fault);
        return false;
    }
    if (DrSkillData->SkillRange().empty()) {
        fw::Log::Error("MonsterSkill row {0}, column SkillRange: the skill reads 1 number, the row has 0",
                       DrSkillData->Id());
        return false;
    }
    skillRange = DrSkillData->SkillRange()[0];
    addHpPrecent = HpShare(DrSkillData->SkillApplyValue());
    maxCount = static_cast<float>(std::stoi(DrSkillData->OtherParams()[0]));
    return true;
}

bool Skill_30052::UseSkill() {
    const std::optional<std::vector<Enemy*>> found = SkillUtility::FindEnemyListSortByDistance(
        m_Enemy->CachedTransform().Position(), skillRange, true, true);
    // No list counts as a release without heals.
    if (!found) return true;
    int healed = 0;
    for (Enemy* monster : *found) {
        // Only healed monsters count towards maxCount. With a limit of 2 and the nearest of three
        // under 禁疗, the second and third are healed; a limit of 0 heals none.
        if (static_cast<float>(healed) >= maxCount) break;
        if (monster->IsHaveBuff(BuffType::禁疗) || monster->IsHaveBuff(BuffType::凝滞)) continue;
        EffectManager::Instance().AddGameEffect(HealEffect, 3.f, monster->CachedTransform().Position(),
                                                engine::Vector3(1.f, 1.f, 1.f), monster,
                                                &monster->CachedTransform(), true);
        // The fraction is dropped: 30 % of 1005 is 301.5 and heals 301.
        monster->AddHP(static_cast<int>(std::trunc(static_cast<float>(monster->MaxHp()) * addHpPrecent)));
        ++healed;
    }
    return true;
}

// ---- The arsonist's conditions ----

void Skill_30072::OnStart() {
    // Each start arms the trigger again and reads the row anew.
    isTriggered = false;
    m_Enemy = ArsonistOf(Owner());
    DrSkillData = ArsonistRow(m_Enemy, FixedSkill);
    triggerHpPrecent = DrSkillData != nullptr ? DrSkillData->HpTriggerValue() : 0.f;
}

bt::Status Skill_30072::OnUpdate() {
    return UseSkill() ? bt::Status::Success : bt::Status::Failure;
}

bool Skill_30072::UseSkill() {
    if (m_Enemy == nullptr || DrSkillData == nullptr) return false;
    if (isTriggered) return true;
    // The comparison is strict: with a threshold of 0.3 a ratio of exactly 0.3 does not trigger,
    // while 0.29 does.
    if (!(m_Enemy->HpRatio() < triggerHpPrecent)) return false;
    for (int buffId : DrSkillData->SkillBuff())
        m_Enemy->AddBuff(m_Enemy, buffId, 0.f);
    isTriggered = true;
    m_Enemy->isSelfCombustion = true;
    if (SkillManager* skills = m_Enemy->GetSkillManager()) skills->RemoveSkill(FireBallSkill);
    const EnemyData* data = m_Enemy->GetEnemyData().get();
    // Computed from the data's run speed and not the current seek speed, so applying it again does
    // not compound: a run speed of 5 gives 6 each time.
    if (data != nullptr) m_Enemy->SetEnemySeekSpeed(data->RunSpeed() * SeekFactor);
    return true;
}

void Skill_30073::Describe(bt::FieldBinder& b) {
    b.Shared("target", target);
}

void Skill_30073::OnStart() {
    isTriggered = false;
    m_Enemy = ArsonistOf(Owner());
    DrSkillData = ArsonistRow(m_Enemy, FixedSkill);
    // An empty SkillRange gives a reach of 0, which only an object at the very same position
    // meets.
    triggeDistance =
        DrSkillData != nullptr && !DrSkillData->SkillRange().empty() ? DrSkillData->SkillRange()[0] : 0.f;
}

bt::Status Skill_30073::OnUpdate() {
    return UseSkill() ? bt::Status::Success : bt::Status::Failure;
}

bool Skill_30073::UseSkill() {
    engine::GameObject* watched = target.Value().Get();
    // Tested before isTriggered, so losing the watched object makes the tick fail even after the
    // blast.
    if (watched == nullptr || m_Enemy == nullptr || DrSkillData == nullptr) return false;
    if (isTriggered) return true;
    const float distance =
        (watched->GetTransform().Position() - m_Enemy->CachedTransform().Position()).Magnitude();
    // The distance includes height, and the limit itself is within reach: with a reach of 3, a
    // distance of 3 sets off the blast and 3.1 does not.
    if (distance > triggeDistance) return false;
    BoomSelf();
    isTriggered = true;
    return false;
}

void Skill_30073::BoomSelf() {
    if (m_Enemy != nullptr) m_Enemy->BoomSelf();
}

void RegisterFixedIdSkills(bt::TaskRegistry& tasks) {
#define GAME_REGISTER_FIXED_ID_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    // The list in the header drives the registration, so a class added there is registered here
    // too; the macro turns Skill_30051 into the task name "GameMain.Skill_30051".
    GAME_FIXED_ID_SKILL_TASKS(GAME_REGISTER_FIXED_ID_TASK)
#undef GAME_REGISTER_FIXED_ID_TASK
}

} // namespace game
