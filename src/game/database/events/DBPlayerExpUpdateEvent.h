/*
 * Tells listeners that player experience was added and how that change ended.
 */
#pragma once
// Fired when player experience was added.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// Neither the amount added nor the new total is listed. FAILURE after a failed save still leaves
// the change in memory.
#define GAME_DBPLAYEREXPUPDATEEVENT_FIELDS(X)                                                                \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBPlayerExpUpdateEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBPlayerExpUpdateEvent, "DBPlayerExpUpdateEvent", GAME_DBPLAYEREXPUPDATEEVENT_FIELDS)
};

} // namespace game
