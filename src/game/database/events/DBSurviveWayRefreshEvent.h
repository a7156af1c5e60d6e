/*
 * Declares an event whose list names only a result, so it brings no progress values of its own.
 */
#pragma once
// Fired when survive-way progress changed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"

#define GAME_DBSURVIVEWAYREFRESHEVENT_FIELDS(X) X(Base, DBResponseResultEnum, ResponseResult)

namespace game {

class DBSurviveWayRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBSurviveWayRefreshEvent, "DBSurviveWayRefreshEvent", GAME_DBSURVIVEWAYREFRESHEVENT_FIELDS)
};

} // namespace game
