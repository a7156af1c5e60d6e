/*
 * Reports how a purchase or restore of the advertisement-removal pack ended.
 */
#pragma once
// Fired when the advertisement-removal pack was bought or restored.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// No field separates a purchase from a restore; a listener that needs the difference has to know
// it from elsewhere.
#define GAME_DBPERMANENTADFREEGIFTEVENT_FIELDS(X)                                                            \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBPermanentAdFreeGiftEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBPermanentAdFreeGiftEvent, "DBPermanentAdFreeGiftEvent",
                  GAME_DBPERMANENTADFREEGIFTEVENT_FIELDS)
};

} // namespace game
