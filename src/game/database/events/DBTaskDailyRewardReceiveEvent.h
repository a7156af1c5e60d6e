#pragma once
// Fired when a daily or weekly task reward was taken.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBTaskDailyRewardReceiveEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBTaskDailyRewardReceiveEvent";
    static int EventId() { return fw::EventIdOf<DBTaskDailyRewardReceiveEvent>(); }
    int Id() const override { return EventId(); }

    int TaskType = 0;
    int TaskId = 0;
    std::shared_ptr<CommonGetRewardFormData> GetRewardFormData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBTaskDailyRewardReceiveEvent* Create(int taskType, int taskId,
                                                 std::shared_ptr<CommonGetRewardFormData> getRewardFormData,
                                                 DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBTaskDailyRewardReceiveEvent>();
        e->TaskType = taskType;
        e->TaskId = taskId;
        e->GetRewardFormData = std::move(getRewardFormData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
