#pragma once
// Fired when the daily missions were refreshed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBDailyMissionRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBDailyMissionRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBDailyMissionRefreshEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBDailyMissionRefreshEvent* Create(DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBDailyMissionRefreshEvent>();
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
