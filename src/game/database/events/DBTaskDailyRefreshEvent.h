#pragma once
// Fired when the daily (TaskType 1) or weekly (2) tasks were refreshed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBTaskDailyRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBTaskDailyRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBTaskDailyRefreshEvent>(); }
    int Id() const override { return EventId(); }

    int TaskType = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBTaskDailyRefreshEvent* Create(int taskType) {
        auto* e = fw::ReferencePool::Acquire<DBTaskDailyRefreshEvent>();
        e->TaskType = taskType;
        return e;
    }
};

} // namespace game
