#pragma once
// The daily benefit package and its advertisement cool-down.
// Shell: the daily benefit package is not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class LushBenefitPackageManager : public SingletonBase<LushBenefitPackageManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
