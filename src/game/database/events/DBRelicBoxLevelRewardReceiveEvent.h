#pragma once
// Fired when a relic-box level reward was taken.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include <memory>
#include <utility>

namespace game {

class DBRelicBoxLevelRewardReceiveEvent : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "DBRelicBoxLevelRewardReceiveEvent";
    static int EventId() { return fw::EventIdOf<DBRelicBoxLevelRewardReceiveEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<CommonGetRewardFormData> Reward;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRelicBoxLevelRewardReceiveEvent* Create(std::shared_ptr<CommonGetRewardFormData> reward) {
        auto* e = fw::ReferencePool::Acquire<DBRelicBoxLevelRewardReceiveEvent>();
        e->Reward = std::move(reward);
        return e;
    }
};

} // namespace game
