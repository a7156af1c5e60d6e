#pragma once
// Fired when the daily (TaskType 1) or weekly (2) tasks were refreshed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"

#define GAME_DBTASKDAILYREFRESHEVENT_FIELDS(X) X(Keep, int, TaskType)

namespace game {

class DBTaskDailyRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBTaskDailyRefreshEvent, "DBTaskDailyRefreshEvent", GAME_DBTASKDAILYREFRESHEVENT_FIELDS)
};

} // namespace game
