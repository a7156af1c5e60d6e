#pragma once
// Fired when an achievement reward was taken.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBTaskAchieveRewardReceiveEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBTaskAchieveRewardReceiveEvent";
    static int EventId() { return fw::EventIdOf<DBTaskAchieveRewardReceiveEvent>(); }
    int Id() const override { return EventId(); }

    int TaskId = 0;
    std::shared_ptr<CommonGetRewardFormData> GetRewardFormData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBTaskAchieveRewardReceiveEvent* Create(int taskId,
                                                   std::shared_ptr<CommonGetRewardFormData> getRewardFormData,
                                                   DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBTaskAchieveRewardReceiveEvent>();
        e->TaskId = taskId;
        e->GetRewardFormData = std::move(getRewardFormData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
