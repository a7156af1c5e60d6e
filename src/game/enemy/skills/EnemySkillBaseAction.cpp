/*
 * Loads an enemy skill's table row when the task starts and turns it into a damage template and
 * numeric parameters, with which the derived skills then hit. OnStart sets m_Ready as its last
 * step, and OnUpdate reports that flag to the tree. Later the SkillDamage overloads first try the
 * guard target, which replaces the area search, and otherwise go on to AreaHit, which works on a
 * copy of the template. Guard and area hits are counted by skill id in EnemySkillTally.
 */
#include "game/enemy/skills/EnemySkillBaseAction.h"

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/Attributes.h"
#include "game/entity/BattleContext.h"
#include "game/entity/BuffType.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/SkillManager.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

namespace {

constexpr int RectangleRange = 2;
constexpr int SectorRange = 1;
constexpr int GuardBehaviour = 1;
constexpr const char* GuardTag = "GuardAttackTarget";
constexpr const char* ObstructionTag = "Obstructions";

// Accepts the text only if all of it is one number. from_chars stops at the first character that
// doesn't fit, and the test end == last refuses what is left. As an int, "12" passes, while "12a",
// " 12", "1.5", an empty text and a value too big for the type fail.
template <class T> bool ParseWhole(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if constexpr (std::is_floating_point_v<T>) {
        auto [end, ec] = std::from_chars(first, last, out, std::chars_format::general);
        return ec == std::errc() && end == last;
    } else {
        auto [end, ec] = std::from_chars(first, last, out);
        return ec == std::errc() && end == last;
    }
}

// The order decides which control takes the damage: the target's own, then one above it, then one
// below it. Null if there is none.
DamageControl* DamageControlNear(engine::GameObject& target) {
    if (auto* own = target.GetComponent<DamageControl>()) return own;
    if (auto* parent = target.FindInParents<DamageControl>()) return parent;
    return target.FindInChildren<DamageControl>(true);
}

} // namespace

EnemySkillBaseAction::EnemySkillBaseAction() : TargetLayer(Constant::Layer::PlayerLayerMask()) {}

void EnemySkillBaseAction::Describe(bt::FieldBinder& b) {
    b.Shared("LockTarget", LockTarget);
    b.Shared("SkillId", SkillId);
}

// Describes the first position that doesn't fit, or returns nullopt when all do. Entries beyond
// the kinds are ignored. With kinds {Int, Float} and a row holding just "3", position 0 passes and
// position 1 is reported missing, with 2 entries read and 1 present.
std::optional<std::string> EnemySkillBaseAction::CheckOtherParams(const DRMonsterSkill& row,
                                                                  std::span<const SkillParamKind> kinds) {
    const std::vector<std::string>& params = row.OtherParams();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string where = "MonsterSkill row " + std::to_string(row.Id()) +
                                  ", column OtherParams, position " + std::to_string(i) + ": ";
        if (i >= params.size())
            return where + "missing (the skill reads " + std::to_string(kinds.size()) +
                   " entries, the row has " + std::to_string(params.size()) + ")";
        bool fits = false;
        if (kinds[i] == SkillParamKind::Int) {
            int value = 0;
            fits = ParseWhole(params[i], value);
        } else {
            float value = 0.f;
            fits = ParseWhole(params[i], value);
        }
        // The quoted text is cut to 200 characters, so one broken cell can't flood the log.
        if (!fits)
            return where + "\"" + params[i].substr(0, 200) + "\" is not " +
                   (kinds[i] == SkillParamKind::Int ? "an integer" : "a number");
    }
    return std::nullopt;
}

void EnemySkillBaseAction::OnStart() {
    // Cleared first, so that each early return below leaves the set-up not ready. DrSkillData and
    // SkillTime keep their values from an earlier run on those returns, which makes m_Ready, not a
    // non-null row, the sign of a usable start.
    m_Ready = false;
    engine::GameObject* owner = Owner();
    m_Enemy = owner != nullptr ? owner->GetComponent<Enemy>() : nullptr;
    if (m_Enemy == nullptr) return;
    const int id = SkillId.Value();
    SkillManager* skills = m_Enemy->GetSkillManager();
    skillData = skills != nullptr ? skills->GetSkillDataByID(id) : nullptr;
    const EnemyData* data = m_Enemy->GetEnemyData().get();
    const DRMonsterSkill* row = nullptr;
    if (data != nullptr)
        if (auto found = data->SkillDatas().find(id); found != data->SkillDatas().end()) row = found->second;
    // Both sources are required: the manager's entry for the skill and the enemy's own table row.
    if (skillData == nullptr || row == nullptr) {
        fw::Log::Warning("没有{0}的数据", id);
        return;
    }
    DrSkillData = row;
    SkillTime = row->SkillDuration();
    // A new template at each start, so damage objects handed out in an earlier run aren't changed
    // by this one.
    m_Damage = std::make_shared<DamageInfo>(m_Enemy);
    m_Damage->BuffList = BuffUtility::GetBuffDataList(row->SkillBuff(), m_Enemy);
    // Reads m_Enemy and DrSkillData, so both have to be set before this call.
    m_Damage->Damage = GetSKillDamageValue();
    m_Damage->ObsDamageValue = row->ObsDamageValue();
    const std::span<const SkillParamKind> kinds = OtherParamKinds();
    // The texts are checked before any is stored, so a bad row leaves m_Params as it was rather
    // than half filled.
    if (std::optional<std::string> fault = CheckOtherParams(*row, kinds)) {
        fw::Log::Error("{0}", *fault);
        return;
    }
    // All parameters are kept as floats, whatever their kind. An integer comes back exact up to
    // 16777216; 16777217 would come back as 16777216.
    m_Params.assign(kinds.size(), 0.f);
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == SkillParamKind::Int) {
            int value = 0;
            // The result can be ignored because CheckOtherParams has just parsed the same text
            // with the same rule.
            ParseWhole(row->OtherParams()[i], value);
            m_Params[i] = static_cast<float>(value);
        } else {
            ParseWhole(row->OtherParams()[i], m_Params[i]);
        }
    }
    m_Ready = true;
}

bt::Status EnemySkillBaseAction::OnUpdate() {
    // Without an enemy, OnStart returns before it touches skillData, so a value already there
    // decides the result.
    if (m_Enemy == nullptr) return skillData != nullptr ? bt::Status::Success : bt::Status::Failure;
    return m_Ready ? bt::Status::Success : bt::Status::Failure;
}

// SkillApplyValue is a percentage of the enemy's attack, with the fraction cut off: attack 33 at
// 50 gives 16.5 and so 16. Missing attributes count as an attack of 0.
int EnemySkillBaseAction::GetSKillDamageValue() const {
    if (m_Enemy == nullptr || DrSkillData == nullptr) return 0;
    const Attributes* attributes = m_Enemy->Attributes();
    const float attack = attributes != nullptr ? attributes->GetAttack() : 0.f;
    return static_cast<int>(std::trunc(attack * static_cast<float>(DrSkillData->SkillApplyValue()) * 0.01f));
}

// True means the lock target was treated as a guard target and the caller must not search the area
// as well, even if no TargetableObject was found above it to take damage. Without anyMode this
// applies in STORY mode only.
bool EnemySkillBaseAction::GuardHit(bool anyMode) {
    const BattleModeEnum mode = BattleContext::Current().CurrentBattleMode();
    engine::GameObject* target = LockTarget.Value().Get();
    const EnemyData* data = m_Enemy != nullptr ? m_Enemy->GetEnemyData().get() : nullptr;
    const bool guardMonster =
        data != nullptr && data->BaseData() != nullptr && data->BaseData()->BehaviorType() == GuardBehaviour;
    if ((!anyMode && mode != BattleModeEnum::STORY) || !guardMonster || target == nullptr ||
        !target->CompareTag(GuardTag))
        return false;
    if (auto* guard = target->FindInParents<TargetableObject>()) {
        auto damage = std::make_shared<DamageInfo>(m_Enemy);
        // The guard target takes the enemy's plain attack, not the row's percentage of it, and
        // this fresh DamageInfo isn't given the row's buffs.
        damage->Damage = m_Enemy->GetObjectData() ? m_Enemy->GetObjectData()->Attack() : 0;
        guard->ApplyDamage(damage);
        EnemySkillTally::CountHit(SkillId.Value());
    }
    return true;
}

void EnemySkillBaseAction::SkillDamage(const engine::Transform& trans, const engine::Vector3& startPos) {
    if (DrSkillData == nullptr) {
        fw::Log::Error("数据表没有 SkillId = " + std::to_string(SkillId.Value()) + " 的数据");
        return;
    }
    if (GuardHit(false)) return;
    engine::GameObject* target = LockTarget.Value().Get();
    // In MINIGUN mode a locked obstruction takes the enemy's plain attack directly, and the hit
    // ends here whether or not a DamageControl was found.
    if (BattleContext::Current().CurrentBattleMode() == BattleModeEnum::MINIGUN && target != nullptr &&
        target->CompareTag(ObstructionTag)) {
        if (DamageControl* control = DamageControlNear(*target))
            control->BeInjure(m_Enemy != nullptr && m_Enemy->GetObjectData()
                                  ? static_cast<float>(m_Enemy->GetObjectData()->Attack())
                                  : 0.f);
        return;
    }
    // The size tests keep the indexing in bounds for a short row; AreaHit then refuses such a row
    // with an error.
    const std::vector<float>& range = DrSkillData->SkillRange();
    AreaHit(trans, startPos, range.size() > 0 ? range[0] : 0.f, range.size() > 1 ? range[1] : 0.f);
}

void EnemySkillBaseAction::SkillDamage(const engine::Transform& trans, const engine::Vector3& startPos,
                                       std::span<const float> skillRangeOffset) {
    if (DrSkillData == nullptr) {
        fw::Log::Error("数据表没有 SkillId = " + std::to_string(SkillId.Value()) + " 的数据");
        return;
    }
    if (GuardHit(true)) return;
    // Offsets are added to the row's numbers by position and a missing offset counts as 0: {3, 60}
    // with {5} gives {8, 60}. They can't stand in for a missing range number, since AreaHit checks
    // the row itself.
    const std::vector<float>& range = DrSkillData->SkillRange();
    const float first =
        (range.size() > 0 ? range[0] : 0.f) + (skillRangeOffset.size() > 0 ? skillRangeOffset[0] : 0.f);
    const float second =
        (range.size() > 1 ? range[1] : 0.f) + (skillRangeOffset.size() > 1 ? skillRangeOffset[1] : 0.f);
    AreaHit(trans, startPos, first, second);
}

void EnemySkillBaseAction::AreaHit(const engine::Transform& trans, const engine::Vector3& startPos,
                                   float first, float second) {
    const int rangeType = DrSkillData->SkillRangeType();
    // A row with another range type does no area damage and logs nothing. This comes before the
    // size check, so such a row may leave its range empty.
    if (rangeType != RectangleRange && rangeType != SectorRange) return;
    if (DrSkillData->SkillRange().size() < 2) {
        fw::Log::Error("MonsterSkill row {0}, column SkillRange: two numbers expected, the row has {1}",
                       DrSkillData->Id(), DrSkillData->SkillRange().size());
        return;
    }
    // Each hit works on its own copy: what one hit changes never reaches the template.
    std::shared_ptr<DamageInfo> copy =
        m_Damage ? m_Damage->CopySelf() : std::make_shared<DamageInfo>(m_Enemy);
    const std::vector<int>& objects = DrSkillData->SkillObject();
    const int id = SkillId.Value();
    const int damaged =
        rangeType == RectangleRange
            ? SkillUtility::RectangleDamage(trans, startPos, first, second, TargetLayer, copy, &objects, id)
            : SkillUtility::UmbrellaDamage(trans, startPos, first, second, TargetLayer, copy, &objects, id);
    // Counts each object damaged, not each swing: one hit that damages three adds three.
    for (int i = 0; i < damaged; ++i)
        EnemySkillTally::CountHit(id);
}

void EnemySkillBaseAction::AddSkillBuff(int buffID) {
    if (m_Enemy != nullptr) m_Enemy->AddBuff(m_Enemy, buffID, 0.f);
}

bool EnemySkillBaseAction::IsHaveSkillBuff(int buffType) const {
    return m_Enemy != nullptr && m_Enemy->IsHaveBuff(static_cast<BuffType>(buffType));
}

TargetableObjectData* EnemySkillBaseAction::GetObjectData() const {
    return m_Enemy != nullptr ? m_Enemy->GetObjectData().get() : nullptr;
}

// ReleaseDis holds the minimum first and the maximum second, so a row with one number has a
// minimum but a maximum of 0.
float EnemySkillBaseAction::SkillReleaseDis_Max() const {
    return DrSkillData != nullptr && DrSkillData->ReleaseDis().size() > 1 ? DrSkillData->ReleaseDis()[1]
                                                                          : 0.f;
}

float EnemySkillBaseAction::SkillReleaseDis_Min() const {
    return DrSkillData != nullptr && !DrSkillData->ReleaseDis().empty() ? DrSkillData->ReleaseDis()[0] : 0.f;
}

std::vector<int> EnemySkillBaseAction::GetDrSkillApplyObjectTypes() const {
    return DrSkillData != nullptr ? DrSkillData->SkillObject() : std::vector<int>{};
}

void EnemySkillBaseAction::UpdateFightState(int state) {
    if (m_Enemy != nullptr) m_Enemy->SetFightState(static_cast<FightStateEnum>(state));
}

// For derived starts that read more range numbers than a row may have. Call it after the base
// start, which sets m_Ready to true; a short row takes that back, and the base OnUpdate then
// reports Failure.
bool EnemySkillBaseAction::RequireSkillRange(size_t count) {
    if (DrSkillData == nullptr) return false;
    const size_t has = DrSkillData->SkillRange().size();
    if (has >= count) return true;
    fw::Log::Error("MonsterSkill row {0}, column SkillRange: the skill reads {1} numbers, the row has {2}",
                   DrSkillData->Id(), count, has);
    m_Ready = false;
    return false;
}

// A position beyond the declared kinds gives 0 without a log entry, so a kind left out of
// OtherParamKinds shows up as a zero value.
float EnemySkillBaseAction::ParamFloat(size_t position) const {
    return position < m_Params.size() ? m_Params[position] : 0.f;
}

// Cuts off any fraction: a Float parameter of 2.9 read here gives 2.
int EnemySkillBaseAction::ParamInt(size_t position) const {
    return position < m_Params.size() ? static_cast<int>(m_Params[position]) : 0;
}

} // namespace game
