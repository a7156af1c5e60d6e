#pragma once
// Fired when trial-land daily rewards were taken.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <utility>

namespace game {

class DBTrialLandDailyRewardReceivedEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBTrialLandDailyRewardReceivedEvent";
    static int EventId() { return fw::EventIdOf<DBTrialLandDailyRewardReceivedEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<CommonGetRewardFormData> DailyReward;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBTrialLandDailyRewardReceivedEvent* Create(std::shared_ptr<CommonGetRewardFormData> dailyReward) {
        auto* e = fw::ReferencePool::Acquire<DBTrialLandDailyRewardReceivedEvent>();
        e->DailyReward = std::move(dailyReward);
        return e;
    }
};

} // namespace game
