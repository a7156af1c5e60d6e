#pragma once
// The chips a hero's skill carries in battle, read from the player's equipped chips. Only the chip value
// lookup exists: the chip reactions of the hero entity are not wired to it.
namespace game {

enum class ChipType {
    AddKeepTime = 3,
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
    // The sum of the values of the skill's equipped chips of that kind (0 when it has none).
    float GetChipValue(int skillId, ChipType kind) const;
};

} // namespace game
