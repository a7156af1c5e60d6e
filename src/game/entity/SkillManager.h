#pragma once
// The skill registry of one targetable object: its skills by id (in the order they were added), their
// cooldown counters, whether a skill may be used now, and the cooldown and duration changes other
// features make. A new registry is made at every show of its owner.
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/SlotHeap.h"

namespace game {

class TargetableObject;

// One registered skill.
struct SkillData {
    int ID = 0;
    // 1 time (cooldown), 2 chance, 3 threshold.
    int TriggerType = 0;
    // The cooldown counter of a time skill, in seconds.
    float Number = 0.f;
    // Cooldown seconds (1), percent chance (2) or threshold (3).
    float NormalTriggerNumber = 0.f;
    float NormalDuration = 0.f;
    // 2 an ultimate skill, 4 an active skill, 0 unset.
    int SkillType = 0;
    float SkillCastDistance = 0.f;
    float ReducePercent = 0.f; // accumulated fractional cut of the trigger number (0.1 = 10 %)
    float ReduceCDTime = 0.f;  // accumulated seconds cut from the trigger number
    float DurationAddition = 0.f;

    // NormalTriggerNumber x (1 - ReducePercent clamped to 0..0.5) - ReduceCDTime.
    float TriggerNumber() const;
    float Duration() const { return NormalDuration + DurationAddition; }
};

// On the objects' heap: every fighter's update reads it.
class SkillManager : public engine::OnObjectHeap {
public:
    explicit SkillManager(TargetableObject& owner) : m_Owner(&owner) {}

    // A second skill of the same id throws std::invalid_argument.
    void AddSKill(const SkillData& skill);
    void ClearSkill();
    bool HasSkill(int id) const { return m_SkillDict.Contains(id); }
    SkillData* GetSkillDataByID(int id);
    int SkillCount() const { return static_cast<int>(m_SkillDict.Size()); }

    // Counts the time skills up by the scaled step, not while the owner's time is stopped; a skill whose id
    // ends in 2 only while the owner may use its ultimate. A counter stops once it reaches its trigger.
    void Update(float deltaTime, float realDeltaTime);
    // False for an unknown id, and for an ultimate skill while the owner may not use one; otherwise a time
    // skill when its counter reached the trigger, a chance skill when a roll of 0..100 falls below it, a
    // threshold skill when `number` is below it.
    bool IsCanUsedSkill(int id, float number) const;
    // The ids of the registered skills usable now (IsCanUsedSkill with a number of 0), in registration
    // order.
    std::vector<int> GetCanUseSKills() const;
    // A time skill's counter becomes minus its duration.
    void UsedSkill(int id);

    void PermanentReduceRoleSkillCd(float reduceTimePercent);
    void PermanentReduceSpecifyRoleSkillCd(int skillId, float reduceTime);
    void AddSkillDuration(int id, float time);

private:
    TargetableObject* m_Owner;
    engine::OrderedMap<int, std::shared_ptr<SkillData>> m_SkillDict;
};

} // namespace game
