/*
 * Identifies the hero and skill whose levels were reset and carries a MaxSkill value with the
 * outcome.
 */
#pragma once
// Fired when a hero's skill levels were reset.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// RoleId, SkillId and MaxSkill are all ints, so the compiler won't notice two of them swapped.
// DBRoleSkillLevelUpEvent lists the same rows in the same order but is a separate type.
#define GAME_DBROLESKILLLEVELRESETEVENT_FIELDS(X)                                                            \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, SkillId)                                                                                    \
    X(Keep, int, MaxSkill)                                                                                   \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleSkillLevelReSetEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleSkillLevelReSetEvent, "DBRoleSkillLevelReSetEvent",
                  GAME_DBROLESKILLLEVELRESETEVENT_FIELDS)
};

} // namespace game
