#pragma once
// Fired when a relic was taken off.
#include "framework/GameEventDecl.h"

#define GAME_DBRELICUNSTALLEVENT_FIELDS(X) X(Keep, int, RelicId)

namespace game {

class DBRelicUnstallEvent : public fw::GameEventArgs {
    FW_GAME_EVENT(DBRelicUnstallEvent, "DBRelicUnstallEvent", GAME_DBRELICUNSTALLEVENT_FIELDS)
};

} // namespace game
