#pragma once
// The advertisement box: its daily quota and the cool-down between boxes.
// Shell: advertisement rewards are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class AdsRewardManager : public SingletonBase<AdsRewardManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
