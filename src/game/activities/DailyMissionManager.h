#pragma once
// Daily missions (daily dungeons) and their daily challenge counts.
// Shell: daily missions are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class DailyMissionManager : public SingletonBase<DailyMissionManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
    // The once-a-second tick; does nothing before Init.
    void Update() {}
};

} // namespace game
