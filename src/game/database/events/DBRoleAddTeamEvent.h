/*
 * Tells listeners which hero went into which squad, or why the move was refused.
 */
#pragma once
// Fired when a hero joined a squad, or was refused.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// A listener that tracks squads should note TeamIndex when it arrives, because
// DBRoleRemoveTeamEvent later carries the RoleId without a team.
#define GAME_DBROLEADDTEAMEVENT_FIELDS(X)                                                                    \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, TeamIndex)                                                                                  \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleAddTeamEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleAddTeamEvent, "DBRoleAddTeamEvent", GAME_DBROLEADDTEAMEVENT_FIELDS)
};

} // namespace game
