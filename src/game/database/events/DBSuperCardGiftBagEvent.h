#pragma once
// Fired when a subscription card was bought or restored, or its gift or reward collected.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

#define GAME_DBSUPERCARDGIFTBAGEVENT_FIELDS(X)                                                               \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBSuperCardGiftBagEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBSuperCardGiftBagEvent, "DBSuperCardGiftBagEvent", GAME_DBSUPERCARDGIFTBAGEVENT_FIELDS)
};

} // namespace game
