#pragma once
// Fired when a sign-in reward was taken, or could not be taken.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBSingninReceiveRewardEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBSingninReceiveRewardEvent";
    static int EventId() { return fw::EventIdOf<DBSingninReceiveRewardEvent>(); }
    int Id() const override { return EventId(); }

    int DayIndex = 0;
    std::shared_ptr<CommonGetRewardFormData> GetRewardFormData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBSingninReceiveRewardEvent* Create(int dayIndex,
                                               std::shared_ptr<CommonGetRewardFormData> getRewardFormData,
                                               DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBSingninReceiveRewardEvent>();
        e->DayIndex = dayIndex;
        e->GetRewardFormData = std::move(getRewardFormData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
