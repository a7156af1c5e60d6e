#pragma once
// Fired when a relic grid slot was unlocked, or the unlock was refused.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBRelicGridUnlockEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRelicGridUnlockEvent";
    static int EventId() { return fw::EventIdOf<DBRelicGridUnlockEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRelicGridUnlockEvent* Create(DBResponseResultEnum responseResult) {
        auto* e = fw::ReferencePool::Acquire<DBRelicGridUnlockEvent>();
        e->ResponseResult = responseResult;
        return e;
    }
};

} // namespace game
