#pragma once
// Fired when a battle pass or growth fund was bought, also by a restored purchase.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

#define GAME_DBBATTLEPASSBUYEVENT_FIELDS(X)                                                                  \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, int, BattlePassType)                                                                             \
    X(Base, std::string, Message)

namespace game {

class DBBattlePassBuyEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBBattlePassBuyEvent, "DBBattlePassBuyEvent", GAME_DBBATTLEPASSBUYEVENT_FIELDS)
};

} // namespace game
