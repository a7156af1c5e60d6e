#pragma once
// Fired when the sign-in day turned.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBSigninDailyRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBSigninDailyRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBSigninDailyRefreshEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBSigninDailyRefreshEvent* Create() {
        auto* e = fw::ReferencePool::Acquire<DBSigninDailyRefreshEvent>();
        return e;
    }
};

} // namespace game
