#pragma once
// Fired when a relic was worn.
#include "framework/GameEventDecl.h"

#define GAME_DBRELICWEAREVENT_FIELDS(X) X(Keep, int, WearRelicId)

namespace game {

class DBRelicWearEvent : public fw::GameEventArgs {
    FW_GAME_EVENT(DBRelicWearEvent, "DBRelicWearEvent", GAME_DBRELICWEAREVENT_FIELDS)
};

} // namespace game
