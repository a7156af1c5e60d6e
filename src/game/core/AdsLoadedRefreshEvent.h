#pragma once
// Whether a rewarded video can be offered now; the SDK fires it while it polls for one, until the
// first video is there. Ad buttons switch between their video and no-video pages on it.
#include "framework/GameEventDecl.h"

#define GAME_ADSLOADEDREFRESHEVENT_FIELDS(X) X(Keep, bool, isLoaded)

namespace game {

class AdsLoadedRefreshEvent final : public fw::GameEventArgs {
    FW_GAME_EVENT(AdsLoadedRefreshEvent, "GameMain.AdsLoadedRefreshEvent", GAME_ADSLOADEDREFRESHEVENT_FIELDS)
};

} // namespace game
