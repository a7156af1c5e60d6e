#pragma once
// Fired when the trial land's day turned.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBTrialLandRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBTrialLandRefreshEvent, "DBTrialLandRefreshEvent", FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
