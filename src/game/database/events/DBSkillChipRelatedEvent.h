/*
 * Declares one event for chip changes, with notifyEnum as the field that tells the kinds of change
 * apart.
 */
#pragma once
// Fired when a skill chip was equipped or taken off.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"

// notifyEnum starts with a lower-case letter, unlike the other rows, and code using the field must
// match that. The list names a result but no Message.
#define GAME_DBSKILLCHIPRELATEDEVENT_FIELDS(X)                                                               \
    X(Keep, ChipNotifyEnum, notifyEnum)                                                                      \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, int, UnlockCount)

namespace game {

class DBSkillChipRelatedEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBSkillChipRelatedEvent, "DBSkillChipRelatedEvent", GAME_DBSKILLCHIPRELATEDEVENT_FIELDS)
};

} // namespace game
