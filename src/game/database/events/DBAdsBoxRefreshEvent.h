#pragma once
// Fired when the advertisement box was refreshed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

#define GAME_DBADSBOXREFRESHEVENT_FIELDS(X) X(Base, std::string, Message)

namespace game {

class DBAdsBoxRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBAdsBoxRefreshEvent, "DBAdsBoxRefreshEvent", GAME_DBADSBOXREFRESHEVENT_FIELDS)
};

} // namespace game
