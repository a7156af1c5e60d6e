#pragma once
// Offline (hang-up) rewards and the day's quick hang-up counts.
// Shell: offline rewards are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class OffLineRewardManager : public SingletonBase<OffLineRewardManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
