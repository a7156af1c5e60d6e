/*
 * Declares an event that lists just a result and a message, so a listener that needs the pass's
 * new state has to read it elsewhere.
 */
#pragma once
// Fired when the pass's free gift was collected.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

#define GAME_DBBATTLEPASSREFRESHEVENT_FIELDS(X)                                                              \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBBattlePassRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBBattlePassRefreshEvent, "DBBattlePassRefreshEvent", GAME_DBBATTLEPASSREFRESHEVENT_FIELDS)
};

} // namespace game
