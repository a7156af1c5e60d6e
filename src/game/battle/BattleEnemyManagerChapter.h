#pragma once
// The chapter mode's enemies. While the test data is on, the battle form's test inputs override how
// many enemies a wave creates at once and how long it waits between creations (0: use the wave's own).
#include "game/battle/BattleEnemyManagerBase.h"

namespace game {

class BattleEnemyManagerChapter : public BattleEnemyManagerBase {
public:
    static inline int NumberOfIntervals = 0;
    static inline float WaitTime = 0.f;
};

} // namespace game
