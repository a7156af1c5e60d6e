/*
 * Covers two kinds of weapon change with one event, told apart by Type, and carries the hero id,
 * the weapon's record and the outcome.
 */
#pragma once
// Fired when a weapon was levelled (Type 1) or broke through (Type 2), or was refused.
#include "framework/GameEventDecl.h"
#include "game/database/DBNewRoleInfo.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// A listener has to test Type and ResponseResult together: Type 2 with FAILURE is a breakthrough
// that did not complete. Weapon is a DBRef to the database record, not a view record.
#define GAME_DBROLEWEAPONLEVELUPEVENT_FIELDS(X)                                                              \
    X(Keep, int, Type)                                                                                       \
    X(Keep, int, RoleId)                                                                                     \
    X(Keep, DBRef<DBNewWeaponInfo>, Weapon)                                                                  \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRoleWeaponLevelUpEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRoleWeaponLevelUpEvent, "DBRoleWeaponLevelUpEvent", GAME_DBROLEWEAPONLEVELUPEVENT_FIELDS)
};

} // namespace game
