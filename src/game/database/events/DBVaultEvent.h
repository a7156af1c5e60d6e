#pragma once
// Fired when a vault's free gift was taken, the vault was bought or its purchase failed, or it ended.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

#define GAME_DBVAULTEVENT_FIELDS(X)                                                                          \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, VaultEventType, EventType)                                                                       \
    X(Base, std::string, Message)

namespace game {

class DBVaultEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBVaultEvent, "DBVaultEvent", GAME_DBVAULTEVENT_FIELDS)
};

} // namespace game
