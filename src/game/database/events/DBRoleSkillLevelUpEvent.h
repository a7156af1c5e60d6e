/*
 * Describes a skill level-up by hero, skill and MaxSkill, plus the result and message from
 * DBResponseEvent.
 */
#pragma once
// Fired when declared for the hero forms; nothing fires it yet.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// MaxSkill is an int here, whereas DBRoleSkillUnlockEvent has a bool IsMax in the same place, so
// code shared by the skill events can't read one common field.
#define GAME_DBROLESKILLLEVELUPEVENT_FIELDS(X)                                                               \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, SkillId)                                                                                    \
    X(Keep, int, MaxSkill)                                                                                   \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleSkillLevelUpEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleSkillLevelUpEvent, "DBRoleSkillLevelUpEvent", GAME_DBROLESKILLLEVELUPEVENT_FIELDS)
};

} // namespace game
