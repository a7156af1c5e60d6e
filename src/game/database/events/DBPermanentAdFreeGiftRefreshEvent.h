/*
 * Lets listeners react once the free gift of the advertisement-removal pack has been collected,
 * carrying just a result and message.
 */
#pragma once
// Fired when the advertisement-removal pack's free gift was collected.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// The collected rewards are not among the fields, so they can't be shown from this event alone.
#define GAME_DBPERMANENTADFREEGIFTREFRESHEVENT_FIELDS(X)                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBPermanentAdFreeGiftRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBPermanentAdFreeGiftRefreshEvent, "DBPermanentAdFreeGiftRefreshEvent",
                  GAME_DBPERMANENTADFREEGIFTREFRESHEVENT_FIELDS)
};

} // namespace game
