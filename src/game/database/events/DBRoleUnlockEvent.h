#pragma once
// Fired when a hero was unlocked, or the unlock was refused.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

#define GAME_DBROLEUNLOCKEVENT_FIELDS(X)                                                                     \
    X(Keep, int, RoleId)                                                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleUnlockEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleUnlockEvent, "DBRoleUnlockEvent", GAME_DBROLEUNLOCKEVENT_FIELDS)
};

} // namespace game
