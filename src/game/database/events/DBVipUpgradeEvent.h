/*
 * Declares an event that carries a VipId with the result and a text.
 */
#pragma once
// Fired when the VIP level rose.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// VipId is a bare int, and the list has no field for the level before the rise, so a handler that
// compares levels must remember the old one itself.
#define GAME_DBVIPUPGRADEEVENT_FIELDS(X)                                                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, int, VipId)                                                                                      \
    X(Base, std::string, Message)

namespace game {

class DBVipUpgradeEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBVipUpgradeEvent, "DBVipUpgradeEvent", GAME_DBVIPUPGRADEEVENT_FIELDS)
};

} // namespace game
