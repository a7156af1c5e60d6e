/*
 * Identifies a refreshed exchange shop page by two ints, GiftType and PanelType.
 */
#pragma once
// Fired when an exchange shop page was refreshed.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBResponseEvent.h"

// There are no Base rows, so ResponseResult and Message are not part of this list; they start as
// SUCCESS and empty.
#define GAME_DBEXCHANGEGIFTREFRESHEVENT_FIELDS(X)                                                            \
    X(Keep, int, GiftType)                                                                                   \
    X(Keep, int, PanelType)

namespace game {

class DBExchangeGiftRefreshEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBExchangeGiftRefreshEvent, "DBExchangeGiftRefreshEvent",
                  GAME_DBEXCHANGEGIFTREFRESHEVENT_FIELDS)
};

} // namespace game
