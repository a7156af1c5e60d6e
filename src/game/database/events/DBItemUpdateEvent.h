/*
 * Reports a change to one item through its id, a count and the direction in Statu, with the
 * outcome in the inherited result.
 */
#pragma once
// Fired when items were added (Statu 1) or removed (Statu 2).
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// ItemId and ItemNum describe a single item, so reporting two different items takes two events.
// ResponseResult stands before the Keep rows here, unlike in the lists that end with both Base
// rows.
#define GAME_DBITEMUPDATEEVENT_FIELDS(X)                                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, int, Statu)                                                                                      \
    X(Keep, int, ItemId)                                                                                     \
    X(Keep, int, ItemNum)                                                                                    \
    X(Base, std::string, Message)

namespace game {

class DBItemUpdateEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBItemUpdateEvent, "DBItemUpdateEvent", GAME_DBITEMUPDATEEVENT_FIELDS)
};

} // namespace game
