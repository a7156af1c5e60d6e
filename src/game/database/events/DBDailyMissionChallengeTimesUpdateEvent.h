#pragma once
// Fired when declared for the daily-mission forms; nothing fires it yet.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBDailyMissionChallengeTimesUpdateEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBDailyMissionChallengeTimesUpdateEvent";
    static int EventId() { return fw::EventIdOf<DBDailyMissionChallengeTimesUpdateEvent>(); }
    int Id() const override { return EventId(); }

    int DailyMissionID = 0;
    int ChallengeTimes = 0;
    bool IsBuy = false;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBDailyMissionChallengeTimesUpdateEvent* Create(int dailyMissionID, int challengeTimes, bool isBuy,
                                                           DBResponseResultEnum responseResult,
                                                           std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBDailyMissionChallengeTimesUpdateEvent>();
        e->DailyMissionID = dailyMissionID;
        e->ChallengeTimes = challengeTimes;
        e->IsBuy = isBuy;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
