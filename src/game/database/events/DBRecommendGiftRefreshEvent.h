/*
 * Signals that the set of recommended gift packs changed, without saying which packs.
 */
#pragma once
// Fired when the recommended gift packs changed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>

// With no Keep rows, a listener gets just the result and message and has to look up the current
// packs itself.
#define GAME_DBRECOMMENDGIFTREFRESHEVENT_FIELDS(X)                                                           \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBRecommendGiftRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBRecommendGiftRefreshEvent, "DBRecommendGiftRefreshEvent",
                  GAME_DBRECOMMENDGIFTREFRESHEVENT_FIELDS)
};

} // namespace game
