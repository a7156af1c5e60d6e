#pragma once
// Permanent advertisement removal and timed perks.
// Shell: permanent perks are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class PermanentManager : public SingletonBase<PermanentManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
};

} // namespace game
