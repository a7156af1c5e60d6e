#pragma once
// Fired when a survive-way task or page reward was taken.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <utility>

namespace game {

class DBSurviveWayReceiveEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBSurviveWayReceiveEvent";
    static int EventId() { return fw::EventIdOf<DBSurviveWayReceiveEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<CommonGetRewardFormData> Reward;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBSurviveWayReceiveEvent* Create(std::shared_ptr<CommonGetRewardFormData> reward,
                                            DBResponseResultEnum responseResult) {
        auto* e = fw::ReferencePool::Acquire<DBSurviveWayReceiveEvent>();
        e->Reward = std::move(reward);
        e->ResponseResult = responseResult;
        return e;
    }
};

} // namespace game
