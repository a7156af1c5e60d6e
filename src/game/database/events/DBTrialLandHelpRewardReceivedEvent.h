#pragma once
// Fired when a trial-land help reward was bought.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <utility>

namespace game {

class DBTrialLandHelpRewardReceivedEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBTrialLandHelpRewardReceivedEvent";
    static int EventId() { return fw::EventIdOf<DBTrialLandHelpRewardReceivedEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<CommonGetRewardFormData> Reward;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBTrialLandHelpRewardReceivedEvent* Create(std::shared_ptr<CommonGetRewardFormData> reward) {
        auto* e = fw::ReferencePool::Acquire<DBTrialLandHelpRewardReceivedEvent>();
        e->Reward = std::move(reward);
        return e;
    }
};

} // namespace game
