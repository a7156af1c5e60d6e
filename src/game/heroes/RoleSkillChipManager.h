#pragma once
// The chips a hero entity's skills carry in battle: built once when the entity is shown, from the
// player's equipped chips of the hero's skills, and not refreshed when chips change afterwards.
#include <map>
#include <vector>

namespace game {

// What a chip changes; the number is the chip table's Chiptype.
enum class ChipType {
    AddAttackSpeedPercent = 1,
    ReduceDamagePercent = 2,
    AddKeepTime = 3,
    AttackRound = 4,
    TreatUpPercent = 9,
    AttackPercent = 10,
    Common_RevetHpPercent = 101,
    Common_SkillOverWithIn3s_AddDamagePercent = 102,
    Common_SkillOverWithIn3s_AddDefencePercent = 103,
    Common_SkillOverWithIn3s_AddAttackSpeedPercent = 104,
    Common_SkillOverWithIn3s_AddCritRatioPercent = 105,
    Common_SkillOverWithIn3s_AddCritBoostPercent = 106,
    Common_SkillInvincibleTime = 107,
    Common_SkillReduceDefencePercent = 111,
    Common_SkillCdTimeReduce = 200,
};

class RoleSkillChipManager {
public:
    // The owner's skills, each listed once in the table.
    explicit RoleSkillChipManager(std::vector<int> ownerSkillIds)
        : m_OwnerSkillIds(std::move(ownerSkillIds)) {}

    // Sums each skill's equipped chip values by chip type. A chip without a table row throws the
    // table's missing-row error.
    void Init();
    // The summed value, 0 when the skill or the type has none.
    float GetChipValue(int skillId, ChipType chipType) const;
    float GetChipValue(int skillId, int chipType) const {
        return GetChipValue(skillId, static_cast<ChipType>(chipType));
    }
    // The skill's sums, or null for a skill the owner does not hold.
    const std::map<ChipType, float>* GetSkillChips(int skillId) const;

private:
    std::vector<int> m_OwnerSkillIds;
    std::map<int, std::map<ChipType, float>> m_SkillChips;
};

} // namespace game
