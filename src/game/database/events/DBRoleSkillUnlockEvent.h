/*
 * Describes a skill unlock by hero and skill, with an IsMax flag and the inherited outcome.
 */
#pragma once
// Fired when declared for the hero forms; nothing fires it yet.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// The preprocessor ignores namespaces, so this macro is visible wherever the header is included.
// Its name contains the event's name, which keeps it apart from the lists of the other events.
#define GAME_DBROLESKILLUNLOCKEVENT_FIELDS(X)                                                                \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, SkillId)                                                                                    \
    X(Keep, bool, IsMax)                                                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleSkillUnlockEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleSkillUnlockEvent, "DBRoleSkillUnlockEvent", GAME_DBROLESKILLUNLOCKEVENT_FIELDS)
};

} // namespace game
