/*
 * Carries a hero's database record next to an earlier view record, so a form can show what a
 * breakthrough changed, along with a skill id and handle type.
 */
#pragma once
// Fired when a hero broke through, or was refused.
#include "framework/GameEventDecl.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// Role is a DBRef to the database record and PrevRoleInfo a shared_ptr to a view record, so a
// before-and-after comparison works across two classes. SkillHandleType is a plain int, so the
// compiler won't reject a wrong value.
#define GAME_DBROLEBREAKTHROUGHEVENT_FIELDS(X)                                                               \
    X(Keep, DBRef<DBNewRoleInfo>, Role)                                                                      \
    X(Keep, int, SkillId)                                                                                    \
    X(Keep, int, SkillHandleType)                                                                            \
    X(Keep, std::shared_ptr<VONewRoleInfo>, PrevRoleInfo)                                                    \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleBreakThroughEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleBreakThroughEvent, "DBRoleBreakThroughEvent", GAME_DBROLEBREAKTHROUGHEVENT_FIELDS)
};

} // namespace game
