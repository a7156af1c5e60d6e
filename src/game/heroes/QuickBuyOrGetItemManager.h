#pragma once
// Quick buying or getting of items, with the day's advertisement counts.
// Shell: quick buy is not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class QuickBuyOrGetItemManager : public SingletonBase<QuickBuyOrGetItemManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
