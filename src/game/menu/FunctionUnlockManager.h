#pragma once
// Unlocking of the game's functions (shop, relics, tasks, sign-in ...) as the player advances.
// Shell: function unlocks are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class FunctionUnlockManager : public SingletonBase<FunctionUnlockManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
};

} // namespace game
