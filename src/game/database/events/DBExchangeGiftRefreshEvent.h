#pragma once
// Fired when an exchange shop page was refreshed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBExchangeGiftRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBExchangeGiftRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBExchangeGiftRefreshEvent>(); }
    int Id() const override { return EventId(); }

    int GiftType = 0;
    int PanelType = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBExchangeGiftRefreshEvent* Create(int giftType, int panelType) {
        auto* e = fw::ReferencePool::Acquire<DBExchangeGiftRefreshEvent>();
        e->GiftType = giftType;
        e->PanelType = panelType;
        return e;
    }
};

} // namespace game
