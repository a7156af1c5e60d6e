#pragma once
// Fired when a relic was taken off.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class DBRelicUnstallEvent : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "DBRelicUnstallEvent";
    static int EventId() { return fw::EventIdOf<DBRelicUnstallEvent>(); }
    int Id() const override { return EventId(); }

    int RelicId = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRelicUnstallEvent* Create(int relicId) {
        auto* e = fw::ReferencePool::Acquire<DBRelicUnstallEvent>();
        e->RelicId = relicId;
        return e;
    }
};

} // namespace game
