#pragma once
// The battle pass.
// Shell: the battle pass is not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class BattlePassManager : public SingletonBase<BattlePassManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
};

} // namespace game
