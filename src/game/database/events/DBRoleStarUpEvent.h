/*
 * Carries a hero's database record with earlier view and attribute records, so a form can show
 * values from before and after a star change.
 */
#pragma once
// Fired when a hero gained a star phase, or was refused.
#include "framework/GameEventDecl.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// Both earlier records are shared_ptrs to forward-declared classes, so code that reads them needs
// the full definitions. IsUp is separate from ResponseResult: SUCCESS alone doesn't say that IsUp
// is true.
#define GAME_DBROLESTARUPEVENT_FIELDS(X)                                                                     \
    X(Keep, DBRef<DBNewRoleInfo>, Role)                                                                      \
    X(Keep, bool, IsUp)                                                                                      \
    X(Keep, std::shared_ptr<VONewRoleInfo>, NewPrevRoleInfo)                                                 \
    X(Keep, std::shared_ptr<VOAttributeInfo>, PrevAttrInfo)                                                  \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleStarUpEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleStarUpEvent, "DBRoleStarUpEvent", GAME_DBROLESTARUPEVENT_FIELDS)
};

} // namespace game
