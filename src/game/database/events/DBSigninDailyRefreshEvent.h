#pragma once
// Fired when the sign-in day turned.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBSigninDailyRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBSigninDailyRefreshEvent, "DBSigninDailyRefreshEvent", FW_GAME_EVENT_NO_FIELDS)
};

} // namespace game
