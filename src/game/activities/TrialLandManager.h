#pragma once
// The trial land (road of trial): layers, daily challenges, rewards and reconnects.
// Shell: the trial land is not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class TrialLandManager : public SingletonBase<TrialLandManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
