#pragma once
// VIP levels.
// Shell: VIP levels are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class VipManager : public SingletonBase<VipManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
};

} // namespace game
