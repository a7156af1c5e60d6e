#pragma once
// Fired when a relic grid slot was unlocked, or the unlock was refused.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"

#define GAME_DBRELICGRIDUNLOCKEVENT_FIELDS(X) X(Base, DBResponseResultEnum, ResponseResult)

namespace game {

class DBRelicGridUnlockEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRelicGridUnlockEvent, "DBRelicGridUnlockEvent", GAME_DBRELICGRIDUNLOCKEVENT_FIELDS)
};

} // namespace game
