#pragma once
// The enemy skills' own entities (stab lines, thunder strikes, the boat, pits, tornadoes, rays, ghosts)
// by class: how many were shown and how many have ended, for the pilot's report. Every show of the
// entity extension's skill-entity routes (and of any scene entity shown into the "Skill" group at the
// skill entities' priority) is expected here; the scene entity base counts it when it shows and when it
// hides, so an entity never hidden shows as shown above ended. The pilot starts it afresh with each battle.
#include <map>
#include <string>
#include <typeinfo>

namespace game {

class EnemySkillEntityTally {
public:
    struct Counts {
        int shown = 0;
        int ended = 0;
    };
    // A show of that entity id was asked for through a skill-entity route.
    static void Expect(int entityId);
    // The entity of the id has shown with that logic class (counted when its show was expected, under the
    // class's own name: "SkillThunderEntity").
    static void Shown(int entityId, const std::type_info& logicClass);
    // The entity of the id has hidden (counted when its show was).
    static void Hidden(int entityId);
    static const std::map<std::string, Counts>& All();
    static void Reset();
};

} // namespace game
