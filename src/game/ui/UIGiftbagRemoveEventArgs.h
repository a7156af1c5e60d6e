#pragma once
// A gift bag left the shop. Create makes a new instance every time (never one from the pool), so no
// field of an earlier use carries over; after delivery the event pool still hands it to the pool.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class UIGiftbagRemoveEventArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.UIGiftbagRemoveEventArgs";
    static int EventId() { return fw::EventIdOf<UIGiftbagRemoveEventArgs>(); }
    int Id() const override { return EventId(); }

    static UIGiftbagRemoveEventArgs* Create(int giftId) {
        auto* e = new UIGiftbagRemoveEventArgs();
        e->giftId = giftId;
        return e;
    }

    int giftId{0};
};

} // namespace game
