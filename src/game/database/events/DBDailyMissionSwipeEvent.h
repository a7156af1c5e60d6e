#pragma once
// Fired when a daily-mission stage was swept.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBDailyMissionSwipeEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBDailyMissionSwipeEvent";
    static int EventId() { return fw::EventIdOf<DBDailyMissionSwipeEvent>(); }
    int Id() const override { return EventId(); }

    int DailyMissionId = 0;
    int StageId = 0;
    std::shared_ptr<CommonGetRewardFormData> GetRewardFormData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBDailyMissionSwipeEvent* Create(int dailyMissionId, int stageId,
                                            std::shared_ptr<CommonGetRewardFormData> getRewardFormData,
                                            DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBDailyMissionSwipeEvent>();
        e->DailyMissionId = dailyMissionId;
        e->StageId = stageId;
        e->GetRewardFormData = std::move(getRewardFormData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
