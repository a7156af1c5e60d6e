#pragma once
// The star skills as the squad and its heroes reach them: the squad hooks them again after a revive,
// and a heal reads the heal boost. The battle's star skills implement it.
#include <vector>

namespace game {

class IStarSkills {
public:
    virtual ~IStarSkills() = default;

    // Hooks the star skills to the squad (isInit at the battle's start, false after a revive).
    virtual void AddStarSkillEvent(bool isInit) = 0;
    // The values of the held star skill of the type; false when none is held.
    virtual bool GetStarSkillData(int typeID, std::vector<float>& data) const = 0;

protected:
    IStarSkills() = default;
    IStarSkills(const IStarSkills&) = default;
    IStarSkills& operator=(const IStarSkills&) = default;
};

} // namespace game
