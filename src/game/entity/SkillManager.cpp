#include "game/entity/SkillManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Random.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {
constexpr int TimeTrigger = 1;
constexpr int ChanceTrigger = 2;
constexpr int ThresholdTrigger = 3;
constexpr int UltimateSkillType = 2;
} // namespace

float SkillData::TriggerNumber() const {
    return NormalTriggerNumber * (1.f - std::clamp(ReducePercent, 0.f, 0.5f)) - ReduceCDTime;
}

void SkillManager::AddSKill(const SkillData& skill) {
    if (m_SkillDict.Contains(skill.ID))
        throw std::invalid_argument("The skill " + std::to_string(skill.ID) + " is already registered.");
    m_SkillDict[skill.ID] = std::make_shared<SkillData>(skill);
}

void SkillManager::ClearSkill() {
    m_SkillDict.Clear();
}

SkillData* SkillManager::GetSkillDataByID(int id) {
    std::shared_ptr<SkillData>* skill = m_SkillDict.Find(id);
    return skill != nullptr ? skill->get() : nullptr;
}

void SkillManager::Update(float deltaTime, float realDeltaTime) {
    (void)realDeltaTime;
    if (m_Owner->IsBeStopTime) return;
    for (auto& [id, skill] : m_SkillDict) {
        if (skill->TriggerType != TimeTrigger) continue;
        if (!m_Owner->IsCanUltimateSkill && id % 10 == 2) continue;
        if (skill->Number < skill->TriggerNumber()) skill->Number += deltaTime;
    }
}

bool SkillManager::IsCanUsedSkill(int id, float number) const {
    const std::shared_ptr<SkillData>* found = m_SkillDict.Find(id);
    if (found == nullptr) return false;
    const SkillData& skill = **found;
    if (!m_Owner->IsCanUltimateSkill && skill.SkillType == UltimateSkillType) return false;
    switch (skill.TriggerType) {
    case TimeTrigger:
        return skill.Number >= skill.TriggerNumber();
    case ChanceTrigger:
        return engine::Random::Range(0.f, 100.f) < skill.TriggerNumber();
    case ThresholdTrigger:
        return number < skill.TriggerNumber();
    default:
        return false;
    }
}

void SkillManager::UsedSkill(int id) {
    SkillData* skill = GetSkillDataByID(id);
    if (skill != nullptr && skill->TriggerType == TimeTrigger) skill->Number = -skill->Duration();
}

void SkillManager::PermanentReduceRoleSkillCd(float reduceTimePercent) {
    for (auto& [id, skill] : m_SkillDict)
        skill->ReducePercent += reduceTimePercent;
}

void SkillManager::PermanentReduceSpecifyRoleSkillCd(int skillId, float reduceTime) {
    if (SkillData* skill = GetSkillDataByID(skillId)) skill->ReduceCDTime += reduceTime;
}

void SkillManager::AddSkillDuration(int id, float time) {
    if (SkillData* skill = GetSkillDataByID(id)) skill->DurationAddition += time;
}

std::vector<int> SkillManager::GetCanUseSKills() const {
    std::vector<int> ids;
    for (const auto& [id, skill] : m_SkillDict)
        if (IsCanUsedSkill(id, 0.f)) ids.push_back(id);
    return ids;
}

} // namespace game
