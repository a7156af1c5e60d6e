/*
 * Signals a refresh of the daily missions with a result and message alone; it names no mission, so
 * listeners must read the new missions elsewhere.
 */
#pragma once
// Fired when the daily missions were refreshed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// Both rows are Base, so the list adds no field to those of DBResponseEvent.
#define GAME_DBDAILYMISSIONREFRESHEVENT_FIELDS(X)                                                            \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBDailyMissionRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBDailyMissionRefreshEvent, "DBDailyMissionRefreshEvent",
                  GAME_DBDAILYMISSIONREFRESHEVENT_FIELDS)
};

} // namespace game
