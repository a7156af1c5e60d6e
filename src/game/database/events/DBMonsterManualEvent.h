/*
 * Reports the outcome of taking a monster-manual reward through the inherited result and message
 * alone.
 */
#pragma once
// Fired when a monster-manual reward was taken.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// The list names neither the monster nor the reward, so a listener can't learn them from the
// event.
#define GAME_DBMONSTERMANUALEVENT_FIELDS(X)                                                                  \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBMonsterManualEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBMonsterManualEvent, "DBMonsterManualEvent", GAME_DBMONSTERMANUALEVENT_FIELDS)
};

} // namespace game
