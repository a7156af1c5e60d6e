#pragma once
// Fired when the trial land's day turned.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"

namespace game {

class DBTrialLandRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBTrialLandRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBTrialLandRefreshEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBTrialLandRefreshEvent* Create() {
        auto* e = fw::ReferencePool::Acquire<DBTrialLandRefreshEvent>();
        return e;
    }
};

} // namespace game
