#pragma once
// Fired when a choice box was opened, or refused.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <utility>

namespace game {

class DBSelectBoxExchangeEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBSelectBoxExchangeEvent";
    static int EventId() { return fw::EventIdOf<DBSelectBoxExchangeEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<CommonGetRewardFormData> Reward;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBSelectBoxExchangeEvent* Create(DBResponseResultEnum responseResult,
                                            std::shared_ptr<CommonGetRewardFormData> reward) {
        auto* e = fw::ReferencePool::Acquire<DBSelectBoxExchangeEvent>();
        e->ResponseResult = responseResult;
        e->Reward = std::move(reward);
        return e;
    }
};

} // namespace game
