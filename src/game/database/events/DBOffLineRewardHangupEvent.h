#pragma once
// Fired when a fast hang-up paid out.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBOffLineRewardHangupEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBOffLineRewardHangupEvent";
    static int EventId() { return fw::EventIdOf<DBOffLineRewardHangupEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<CommonGetRewardFormData> Reward;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBOffLineRewardHangupEvent* Create(std::shared_ptr<CommonGetRewardFormData> reward,
                                              DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBOffLineRewardHangupEvent>();
        e->Reward = std::move(reward);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
