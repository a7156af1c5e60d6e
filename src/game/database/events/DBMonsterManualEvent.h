#pragma once
// Fired when a monster-manual reward was taken.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBMonsterManualEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBMonsterManualEvent";
    static int EventId() { return fw::EventIdOf<DBMonsterManualEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBMonsterManualEvent* Create(DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBMonsterManualEvent>();
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
