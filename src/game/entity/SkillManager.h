#pragma once
// The skill registry of one targetable object: its skills by id (in the order they were added), their
// cooldown counters, whether a skill may be used now, the skill forced as the next choice, and the
// cooldown and duration changes other features make. A new registry is made at every show of its owner.
#include <map>
#include <memory>
#include <string>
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
    float ReduceCDTime = 0.f;  // accumulated seconds cut from a time skill's cooldown
    float DurationAddition = 0.f;
    // Attribute bonuses, each [attribute code, value].
    std::vector<std::vector<float>> SkillAddAttr;
    std::string SkillIcon;

    // NormalTriggerNumber x (1 - ReducePercent clamped to 0..0.5); a time skill's then less ReduceCDTime,
    // never below 0. The seconds cut is a cooldown cut: it never touches a chance or a threshold.
    float TriggerNumber() const;
    float Duration() const { return NormalDuration + DurationAddition; }
};

// On the objects' heap: every fighter's update reads it.
class SkillManager : public engine::OnObjectHeap {
public:
    using Dict = engine::OrderedMap<int, std::shared_ptr<SkillData>>;

    explicit SkillManager(TargetableObject& owner) : m_Owner(&owner) {}

    // ---- Registration ----
    // A second skill of the same id throws std::invalid_argument; the first stays.
    void AddSKill(const SkillData& skill);
    void RemoveSkill(int id);
    // Forgets every skill; a forced next skill stays until the next GetCanUseSKills.
    void ClearSkill();
    bool HasSkill(int id) const { return m_SkillDict.Contains(id); }
    SkillData* GetSkillDataByID(int id);
    const Dict& SkillDict() const { return m_SkillDict; }
    int SkillCount() const { return static_cast<int>(m_SkillDict.Size()); }

    // ---- Cooldowns and use ----
    // Counts the time skills up by the scaled step, not while the owner's time is stopped; a skill whose id
    // ends in 2 only while the owner may use its ultimate. A counter stops once it reaches its trigger.
    void Update(float deltaTime, float realDeltaTime);
    // False for an unknown id, and for an ultimate skill while the owner may not use one; otherwise a time
    // skill when its counter reached the trigger, a chance skill when a draw of 0..100 (both ends) falls
    // below it (a new draw every call), a threshold skill when `number` is below it.
    bool IsCanUsedSkill(int id, float number) const;
    // The forced skill alone when one is set (untested, and the forcing ends); else the ids usable now
    // (IsCanUsedSkill with 0), in registration order.
    std::vector<int> GetCanUseSKills();
    // One usable id drawn uniformly, 0 when none; the forced skill is not consulted.
    int GetOneCanUseSKill() const;
    // A held skill becomes ready and is forced as the next choice; an id not held changes nothing.
    void SetNextValidDisposeSkill(int skillId);
    // A time skill's counter becomes minus its duration. Every use is counted for the pilot's report.
    void UsedSkill(int id);

    void PermanentReduceRoleSkillCd(float reduceTimePercent);
    void PermanentReduceSpecifyRoleSkillCd(int skillId, float reduceTime);
    void AddSkillDuration(int id, float time);

    // ---- By skill type (2 ultimate, 4 active) ----
    bool IsUnlockBigSkill() const;
    bool IsUnlockActiveSkill() const;
    int GetSkillIdByType(int type) const;
    std::string GetSkillIconByType(int type) const;
    // A time skill's remaining cooldown: its trigger while the counter is below 0, else trigger - counter;
    // 0 for an id not held or another trigger type.
    float GetSkillCDTime(int id) const;
    // The counter of the first ultimate skill, 0 without one.
    float GetSkillCDTime() const;
    float GetSkillCDPercent() const;
    float GetActiveSkillCDTime() const;
    float GetActivePercent() const;
    void ClearBigSkillCD();
    // Every ultimate's counter grows by that percent of its base trigger.
    void ReduceRoleBigSkillCD(float reduceTime);

    // ---- Attribute bonuses ----
    // The bonuses of every skill GetCanUseSKills gives, then the owner's attributes are recomputed.
    void AddAllSkillAttr();
    // Adds each [code, value] pair to the owner's buff layer: 1 attack, 2 attack speed, 3 max HP and HP
    // (percent of the base), 4 defence, 6 crit rate, 7 crit boost (flat); other codes nothing. An entry
    // that is not a pair logs "技能【id】属性加成配置数据有问题！" and stops; the pairs before it stay.
    void AddOneSkillAttr(const SkillData& skillData);

private:
    const SkillData* FirstOfType(int type) const;

    TargetableObject* m_Owner;
    Dict m_SkillDict;
    // The same records, of the time and of the chance skills.
    Dict m_TimeDict;
    Dict m_ChanceDict;
    int m_NextTrigSkillId = 0;
};

// The casts of each monster skill (its registry's UsedSkill) and the hits that reached a hero or a
// guard target, for the pilot's report. The pilot starts it afresh with each battle.
class EnemySkillTally {
public:
    struct Counts {
        int casts = 0;
        int hits = 0;
    };
    static void CountCast(int skillId);
    static void CountHit(int skillId);
    static const std::map<int, Counts>& All();
    static void Reset();
};

} // namespace game
