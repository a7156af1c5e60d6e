#pragma once
// Fired when a relic was worn.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class DBRelicWearEvent : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "DBRelicWearEvent";
    static int EventId() { return fw::EventIdOf<DBRelicWearEvent>(); }
    int Id() const override { return EventId(); }

    int WearRelicId = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRelicWearEvent* Create(int wearRelicId) {
        auto* e = fw::ReferencePool::Acquire<DBRelicWearEvent>();
        e->WearRelicId = wearRelicId;
        return e;
    }
};

} // namespace game
