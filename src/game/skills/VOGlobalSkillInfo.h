#pragma once
// A skill as the battle offers or holds it: the skill's row id, its sign (the skill family), its level
// (100 marks the offer to evolve), its kind (0 a level skill, 1 an evolved skill, 2 a buff skill), its
// recommendation value and, for a compound skill, the sign ids it is made of.
#include <vector>

namespace game {

class VOGlobalSkillInfo {
public:
    VOGlobalSkillInfo() = default;
    // The compound list comes from the level row (kind 0) or buff row (kind 2) of the sign and level.
    VOGlobalSkillInfo(int skillId, int signSkillId, int skillLevel, int skillType, int bestValue);
    // A row by its id (kind 0 a level row, kind 2 a buff row): its sign and compound list.
    VOGlobalSkillInfo(int skillId, int skillType);
    // As the first form, without row id and recommendation value.
    VOGlobalSkillInfo(int signId, int level, int skillType)
        : VOGlobalSkillInfo(0, signId, level, skillType, 0) {}

    int SkillId = 0;
    int SignSkillId = 0;
    int SkillLevel = 0;
    int SkillType = 0;
    int BestValue = 0;
    bool IsShowBest = false;
    bool IsCompoundSkill = false;
    std::vector<int> compoundIDs;

    bool operator==(const VOGlobalSkillInfo&) const = default;

private:
    void TakeCompound(std::vector<int> ids);
};

} // namespace game
