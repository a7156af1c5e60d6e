#pragma once
// The survive-way task pages.
// Shell: survive-way task pages are not implemented yet.
#include "game/entry/SingletonBase.h"

namespace game {

class SurviveWayManager : public SingletonBase<SurviveWayManager> {
public:
    // Loads or builds the manager's state; called by the start-up preparation.
    void Init() {}
    // Undoes what Init subscribed, before a restart or shutdown.
    void Clear() {}
};

} // namespace game
