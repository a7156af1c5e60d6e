/*
 * Drives an enemy's cast over several ticks. A start aims at the target, calls UseSkill on the
 * enemy and splits the length it returns into a wind-up, counted down in StartTime, and a
 * remainder, written to the shared EndTime. Ticks then wait out the wind-up, while
 * EnemyUseSkillEndAction counts its own shared endTime down before it calls OnUseSkillEnd, so that
 * value must be set afresh before each of its runs. ShowRange puts up at most one warning area per
 * start and counts it in a process-wide tally.
 */
#include "game/enemy/skills/EnemySkillTreeActions.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

constexpr int RectangleRange = 2;
constexpr int ShowAtTarget = 2;
constexpr float WarningLift = 0.17f;

Enemy* OwnerEnemy(const bt::Task& task) {
    engine::GameObject* owner = task.Owner();
    Enemy* enemy = owner != nullptr ? owner->GetComponent<Enemy>() : nullptr;
    return enemy != nullptr && enemy->Available() ? enemy : nullptr;
}

std::map<int, int>& Warnings() {
    // A local static is built on first use, so callers do not depend on the order in which source
    // files initialise their globals.
    static std::map<int, int> warnings;
    return warnings;
}

} // namespace

void EnemyWarningTally::Count(int skillId) {
    ++Warnings()[skillId];
}

const std::map<int, int>& EnemyWarningTally::All() {
    return Warnings();
}

void EnemyWarningTally::Reset() {
    Warnings().clear();
}

void EnemyUseSkill::Describe(bt::FieldBinder& b) {
    b.Shared("target", target);
    b.Shared("skill_id", skill_id);
    b.Value("ActionName", ActionName);
    b.Shared("ReturnActionName", ReturnActionName);
    b.Value("CrossFadeTime", CrossFadeTime);
    b.Value("PlayAnimationSpeed", PlayAnimationSpeed);
    b.Value("StartPro", StartPro);
    b.Shared("EndTime", EndTime);
    b.Shared("IsEndNow", IsEndNow);
    b.Value("IsShowSkillRange", IsShowSkillRange);
    b.Value("IsStartShowRange", IsStartShowRange);
    b.Value("ShowRangeStartPro", ShowRangeStartPro);
    b.Value("ShowRangeOffsetTime", ShowRangeOffsetTime);
    b.Value("ShowType", ShowType);
}

void EnemyUseSkill::OnStart() {
    // The owner is looked up on the first start only; later starts reuse m_Enemy, and without an
    // enemy the ticks fail.
    if (!m_Looked) {
        m_Looked = true;
        m_Enemy = OwnerEnemy(*this);
        if (m_Enemy.Get() == nullptr) fw::Log::Warning("enemy 没有指定");
    }
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr) return;
    // Outside mini-gun mode the main role replaces whatever target the tree had set; in mini-gun
    // mode the tree's target stands.
    if (EnemyBattleContext::Current().CurrentBattleMode() != BattleModeEnum::MINIGUN) {
        PlayerSystem* squad = EnemyBattleContext::Current().GetMainRole();
        target.SetValue(
            engine::Ref<engine::GameObject>(squad != nullptr ? &squad->GetGameObject() : nullptr));
    }
    m_IsShowRange = false;
    ReturnActionName.SetValue(ActionName);
    engine::Transform& self = enemy->CachedTransform();
    engine::GameObject* aim = target.Value().Get();
    const engine::Vector3 targetPos = aim != nullptr ? aim->GetTransform().Position() : self.Position();
    engine::Vector3 flat = targetPos - self.Position();
    flat.y = 0.f;
    // A zero vector has no direction to look along, so an enemy with no target, or standing right
    // on it, keeps its facing.
    if (flat.SqrMagnitude() > 0.f) self.SetRotation(engine::Quaternion::LookRotation(flat));
    enemy->SetPlaySpeed(PlayAnimationSpeed);
    const float length = CrossFadeTime != 0.f
                             ? enemy->UseSkill(skill_id.Value(), targetPos, ActionName, CrossFadeTime)
                             : enemy->UseSkill(skill_id.Value(), targetPos, ActionName);
    const float windUp = length * StartPro;
    // Only the wind-up is divided by the speed, because OnUpdate puts the speed back to 1 for the
    // rest. A length of 2 with StartPro 0.2 and speed 2 gives a wind-up of 0.4, so StartTime is
    // 0.2 and EndTime 1.6.
    EndTime.SetValue(IsEndNow.Value() ? 0.f : length - windUp);
    StartTime = PlayAnimationSpeed != 0.f ? CustomExtension::GetRound(windUp / PlayAnimationSpeed, 3) : 0.f;
    if (IsShowSkillRange && IsStartShowRange) ShowRange();
}

bt::Status EnemyUseSkill::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr) return bt::Status::Failure;
    if (StartTime > 0.f) {
        // The tick that brings StartTime to zero or below still returns Running; the next one
        // finishes the cast.
        StartTime -= engine::Time::DeltaTime();
        return bt::Status::Running;
    }
    enemy->SetPlaySpeed(1.f);
    if (IsShowSkillRange && !IsStartShowRange) ShowRange();
    return bt::Status::Success;
}

void EnemyUseSkill::ShowRange() {
    if (m_IsShowRange) return;
    // Set before the row is checked, so a row without a usable area is tried, and its error
    // logged, once per start.
    m_IsShowRange = true;
    Enemy* enemy = m_Enemy.Get();
    const DRMonsterSkill* row = DataTableUtility::LenientRow<DRMonsterSkill>(skill_id.Value());
    if (enemy == nullptr || row == nullptr || row->SkillRangeType() < 1) return;
    const auto& range = row->SkillRange();
    if (range.size() < 2) {
        fw::Log::Error("MonsterSkill " + std::to_string(row->Id()) +
                       ": a warning area needs two SkillRange values");
        return;
    }
    auto data = std::make_shared<ShowSkillRangeData>();
    data->AssetName = row->SkillRangeType() == RectangleRange ? "Skill/Notice/SkillNoticeByRectangle"
                                                              : "Skill/Notice/SkillNoticeBySector";
    data->Rotation = enemy->CachedTransform().Rotation();
    engine::GameObject* aim = target.Value().Get();
    // Any other ShowType, or a missing target, puts the area at the caster.
    const engine::Vector3 at = ShowType == ShowAtTarget && aim != nullptr
                                   ? aim->GetTransform().Position()
                                   : enemy->CachedTransform().Position();
    data->Position = at + engine::Vector3(0.f, WarningLift, 0.f);
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    // The row's number is cast straight to the enum, so the values of SkillDamageCountType must
    // stay equal to those in the rows: 1 sector, 2 rectangle.
    data->RangeType = static_cast<SkillDamageCountType>(row->SkillRangeType());
    data->RangeNumber_1 = range[0];
    data->RangeNumber_2 = range[1];
    // Shown at the start, the area lasts the whole wind-up plus the offset. Shown at the end,
    // StartTime is already zero or slightly below, which leaves about the offset alone.
    data->CompleteTime = StartTime + ShowRangeOffsetTime;
    m_LastWarningTime = data->CompleteTime;
    EnemyWarningTally::Count(skill_id.Value());
    // The data is moved away here, so everything read from it has to come before.
    EntityExtension::ShowByClassName(EntityShow::ShowSkillRange, "ShowSkillRange", std::move(data));
}

void EnemyUseSkillEndAction::OnStart() {
    m_Enemy = OwnerEnemy(*this);
}

bt::Status EnemyUseSkillEndAction::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr) return bt::Status::Failure;
    // Time is taken off before the test, so an endTime of 0, as IsEndNow gives, ends on the first
    // tick that has a positive delta.
    endTime.SetValue(endTime.Value() - engine::Time::DeltaTime());
    if (endTime.Value() >= 0.f) return bt::Status::Running;
    enemy->OnUseSkillEnd();
    return bt::Status::Success;
}

void RegisterEnemySkillTreeActions(bt::TaskRegistry& tasks) {
    tasks.Register<EnemyUseSkill>("GameMain.EnemyUseSkill");
    tasks.Register<EnemyUseSkillEndAction>("GameMain.EnemyUseSkillEndAction");
}

} // namespace game
