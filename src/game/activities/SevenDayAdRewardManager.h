#pragma once
// The seven-day advertisement rewards.
// Shell: seven-day advertisement rewards are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class SevenDayAdRewardManager : public SingletonBase<SevenDayAdRewardManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
