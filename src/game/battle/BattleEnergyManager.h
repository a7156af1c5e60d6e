#pragma once
// Battle energy and its recovery over time.
// Shell: battle energy is not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class BattleEnergyManager : public SingletonBase<BattleEnergyManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
