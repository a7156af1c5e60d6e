#pragma once
// A skill as the battle offers or holds it: the skill's row id, its sign (the skill family), its level,
// its kind (0 a level skill, 1 an evolved skill, 2 a buff skill) and its best value.
namespace game {

class VOGlobalSkillInfo {
public:
    VOGlobalSkillInfo() = default;
    VOGlobalSkillInfo(int skillId, int signSkillId, int skillLevel, int skillType, int bestValue)
        : SkillId(skillId), SignSkillId(signSkillId), SkillLevel(skillLevel), SkillType(skillType),
          BestValue(bestValue) {}

    int SkillId = 0;
    int SignSkillId = 0;
    int SkillLevel = 0;
    int SkillType = 0;
    int BestValue = 0;

    bool operator==(const VOGlobalSkillInfo&) const = default;
};

} // namespace game
