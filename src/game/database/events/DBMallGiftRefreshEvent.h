#pragma once
// Fired when a mall gift module refreshed itself.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBMallGiftRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBMallGiftRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBMallGiftRefreshEvent>(); }
    int Id() const override { return EventId(); }

    int GiftType = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBMallGiftRefreshEvent* Create(int giftType) {
        auto* e = fw::ReferencePool::Acquire<DBMallGiftRefreshEvent>();
        e->GiftType = giftType;
        return e;
    }
};

} // namespace game
