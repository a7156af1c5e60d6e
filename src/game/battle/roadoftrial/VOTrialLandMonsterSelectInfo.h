#pragma once
// One monster group a trial layer offers, as the monster choice shows it and the road-of-trial battle
// builds the layer from it.
#include <vector>

#include "game/heroes/VOItemInfo.h"

namespace game {

struct VOTrialLandMonsterInfo {
    int MonsterId = 0;
    int MonsterNumber = 0;
};

struct VOTrialLandMonsterSelectInfo {
    // The enemy set picked for the group.
    int MonsterId = 0;
    int MonsterDifficulty = 0;
    std::vector<VOTrialLandMonsterInfo> Monsters;
    // Gold (1008) times the group's Integral.
    VOItemInfo Reward;
    int AttackValue = 0;
};

} // namespace game
