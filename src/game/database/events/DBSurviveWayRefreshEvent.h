#pragma once
// Fired when survive-way progress changed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBSurviveWayRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBSurviveWayRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBSurviveWayRefreshEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBSurviveWayRefreshEvent* Create(DBResponseResultEnum responseResult) {
        auto* e = fw::ReferencePool::Acquire<DBSurviveWayRefreshEvent>();
        e->ResponseResult = responseResult;
        return e;
    }
};

} // namespace game
