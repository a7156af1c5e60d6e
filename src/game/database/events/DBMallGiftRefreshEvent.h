#pragma once
// Fired when a mall gift module refreshed itself.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"

#define GAME_DBMALLGIFTREFRESHEVENT_FIELDS(X) X(Keep, int, GiftType)

namespace game {

class DBMallGiftRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBMallGiftRefreshEvent, "DBMallGiftRefreshEvent", GAME_DBMALLGIFTREFRESHEVENT_FIELDS)
};

} // namespace game
