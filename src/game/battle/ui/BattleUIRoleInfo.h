#pragma once
// One hero's row of a squad cooldown ladder: the hero, its entity and strength level, its skill's charge
// (0..1) and time, its health ratio and the skill with its icon's UI item URL.
#include <string>

namespace game {

struct BattleUIRoleInfo {
    int roleId = 0;
    int roleEntityId = 0;
    int roleStrengthLevel = 0;
    float CDPercent = 0.f;
    float CDTime = 0.f;
    float HpRatio = 0.f;
    int SkillId = 0;
    std::string SkillIcon;
};

} // namespace game
