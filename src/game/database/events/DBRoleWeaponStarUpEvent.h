/*
 * Declares the weapon star-up event by passing a list of field rows to FW_GAME_EVENT, so fields
 * are changed in the list and the class body stays one line.
 */
#pragma once
// Fired when a weapon gained a star, or was refused.
#include "framework/GameEventDecl.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

// Each row gives a tag, a type and a name. A type with a comma of its own, such as std::pair<int,
// int>, needs an alias here, because the preprocessor would split it into two arguments.
#define GAME_DBROLEWEAPONSTARUPEVENT_FIELDS(X)                                                               \
    X(Keep, DBRef<DBNewWeaponInfo>, Weapon)                                                                  \
    X(Keep, std::shared_ptr<VONewWeaponInfo>, PrevWeaponInfo)                                                \
    X(Keep, int, RoleId)                                                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleWeaponStarUpEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleWeaponStarUpEvent, "DBRoleWeaponStarUpEvent", GAME_DBROLEWEAPONSTARUPEVENT_FIELDS)
};

} // namespace game
