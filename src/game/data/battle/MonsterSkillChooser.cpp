/*
 * Picks an enemy's skill in stages: the ids are taken from the monster row, each skill is tested
 * for use, and the usable ones are compared by priority. No state is kept between calls. Chance
 * enters only through IsUsable, so Choose gives the same answer for the same input.
 */
#include "game/data/battle/MonsterSkillChooser.h"

namespace game {

std::vector<int> MonsterSkillChooser::SkillIds(const DRMonsterBase& monster) {
    std::vector<int> ids;
    for (int id : monster.Skill()) {
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

bool MonsterSkillChooser::IsUsable(const DRMonsterSkill& skill, bool cooldownReady,
                                   engine::RandomGenerator& random) {
    switch (skill.SkillTrigger()) {
    case TriggerByCooldown:
        return cooldownReady;
    case TriggerByChance:
        // Every call draws anew, so asking twice in one decision raises the odds. A TriggerValue
        // of 25 passes about one time in four, 0 never.
        return random.Range(0.f, 100.f) < static_cast<float>(skill.TriggerValue());
    case TriggerByValue:
        return skill.TriggerValue() > 0;
    default:
        return false;
    }
}

bool MonsterSkillChooser::PassesTests(const DRMonsterSkill& skill, float hpRatio, float distance) {
    const ListFloat& range = skill.ReleaseDis();
    if (range.size() < 2) return false;
    return hpRatio <= skill.HpTriggerValue() && distance >= range[0] && distance <= range[1];
}

int MonsterSkillChooser::Choose(const std::vector<const DRMonsterSkill*>& usableSkills, float hpRatio,
                                float distance) {
    // Starting at 100 lets the one strict comparison below both shut out priorities of 100 and
    // more and keep the earlier of two equals: 5, 3, 3 yields the second skill.
    int best = NeverChosenPriority;
    int chosen = 0;
    for (const DRMonsterSkill* skill : usableSkills) {
        if (skill == nullptr || !PassesTests(*skill, hpRatio, distance)) continue;
        if (skill->SkillPriority() < best) {
            best = skill->SkillPriority();
            chosen = skill->Id();
            // The stop also shields priority 1 from later, smaller values: 1 followed by 0 keeps
            // the first skill.
            if (best == ImmediatePriority) break;
        }
    }
    return chosen;
}

} // namespace game
