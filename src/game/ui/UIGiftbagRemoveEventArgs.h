#pragma once
// A gift bag left the shop. Create makes a new instance every time (never one from the pool), so no
// field of an earlier use carries over; after delivery the event pool still hands it to the pool.
#include "framework/GameEventDecl.h"

#define GAME_UIGIFTBAGREMOVEEVENTARGS_FIELDS(X) X(Keep, int, giftId)

namespace game {

class UIGiftbagRemoveEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT_UNPOOLED(UIGiftbagRemoveEventArgs, "GameMain.UIGiftbagRemoveEventArgs",
                           GAME_UIGIFTBAGREMOVEEVENTARGS_FIELDS)
};

} // namespace game
