#pragma once
// Which skill an enemy uses next: the skills of its monster row, whether each may be used now, and the
// choice among the usable ones by health, distance and priority.
#include <vector>

#include "engine/Random.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"

namespace game {

class MonsterSkillChooser {
public:
    // The skill trigger kinds of SkillTrigger.
    static constexpr int TriggerByCooldown = 1;
    static constexpr int TriggerByChance = 2;
    static constexpr int TriggerByValue = 3;
    // A priority this high (or higher) is never chosen; 1 is chosen at once.
    static constexpr int NeverChosenPriority = 100;
    static constexpr int ImmediatePriority = 1;

    // The monster's skill ids in its skill order, without the 0 entries.
    static std::vector<int> SkillIds(const DRMonsterBase& monster);

    // Whether the skill may be used now: by cooldown when its timer is ready, by chance when a uniform
    // number from 0 to 100 is below TriggerValue, by value while TriggerValue is above 0; any other
    // trigger never.
    static bool IsUsable(const DRMonsterSkill& skill, bool cooldownReady, engine::RandomGenerator& random);

    // Whether a usable skill passes the health and distance tests: the health ratio is at most
    // HpTriggerValue and the distance lies within ReleaseDis [0] and [1], both inclusive. A ReleaseDis of
    // fewer than two values bounds nothing the enemy could reach, so such a skill never passes.
    static bool PassesTests(const DRMonsterSkill& skill, float hpRatio, float distance);

    // The id of the skill to use among the usable skills (in skill order), or 0: among those that pass
    // the tests the smallest SkillPriority below 100 wins, the earlier one on equal priorities, and a
    // skill of priority 1 ends the search at once.
    static int Choose(const std::vector<const DRMonsterSkill*>& usableSkills, float hpRatio, float distance);
};

} // namespace game
