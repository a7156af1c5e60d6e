#pragma once
// Fired when one or all relics were levelled.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class DBRelicLevelUpEvent : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "DBRelicLevelUpEvent";
    static int EventId() { return fw::EventIdOf<DBRelicLevelUpEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRelicLevelUpEvent* Create() {
        auto* e = fw::ReferencePool::Acquire<DBRelicLevelUpEvent>();
        return e;
    }
};

} // namespace game
