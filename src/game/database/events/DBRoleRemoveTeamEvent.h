/*
 * Reports that a hero was taken out of a team, by hero id and outcome.
 */
#pragma once
// Fired when a hero left a team.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// The team isn't named, so a listener has to find the old place from RoleId and its own state.
#define GAME_DBROLEREMOVETEAMEVENT_FIELDS(X)                                                                 \
    X(Keep, int, RoleId)                                                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleRemoveTeamEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleRemoveTeamEvent, "DBRoleRemoveTeamEvent", GAME_DBROLEREMOVETEAMEVENT_FIELDS)
};

} // namespace game
