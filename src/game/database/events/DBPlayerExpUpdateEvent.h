#pragma once
// Fired when player experience was added.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBPlayerExpUpdateEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBPlayerExpUpdateEvent";
    static int EventId() { return fw::EventIdOf<DBPlayerExpUpdateEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBPlayerExpUpdateEvent* Create(DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBPlayerExpUpdateEvent>();
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
