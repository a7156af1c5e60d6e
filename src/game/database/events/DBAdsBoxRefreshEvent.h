#pragma once
// Fired when the advertisement box was refreshed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBAdsBoxRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBAdsBoxRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBAdsBoxRefreshEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBAdsBoxRefreshEvent* Create(std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBAdsBoxRefreshEvent>();
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
