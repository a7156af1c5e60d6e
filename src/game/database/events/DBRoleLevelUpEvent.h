/*
 * Gives listeners the hero's database record together with the outcome of a level-up.
 */
#pragma once
// Fired when a hero levelled up, or was refused.
#include "framework/GameEventDecl.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// The old level isn't listed, so a listener that needs the difference must have kept the earlier
// level itself.
#define GAME_DBROLELEVELUPEVENT_FIELDS(X)                                                                    \
    X(Keep, DBRef<DBNewRoleInfo>, Role)                                                                      \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleLevelUpEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleLevelUpEvent, "DBRoleLevelUpEvent", GAME_DBROLELEVELUPEVENT_FIELDS)
};

} // namespace game
