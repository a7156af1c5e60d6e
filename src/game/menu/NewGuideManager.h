#pragma once
// The new-player guide: which guide step runs, which steps and groups are completed.
// Shell: guide steps are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class NewGuideManager : public SingletonBase<NewGuideManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
};

} // namespace game
