#pragma once
// Fired when heroes were recruited.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBRecruitEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRecruitEvent";
    static int EventId() { return fw::EventIdOf<DBRecruitEvent>(); }
    int Id() const override { return EventId(); }

    int RecruitCardGroup = 0;
    int RecruitTimes = 0;
    std::shared_ptr<CommonGetRewardFormData> RewardData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRecruitEvent* Create(int recruitCardGroup, int recruitTimes,
                                  std::shared_ptr<CommonGetRewardFormData> rewardData,
                                  DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRecruitEvent>();
        e->RecruitCardGroup = recruitCardGroup;
        e->RecruitTimes = recruitTimes;
        e->RewardData = std::move(rewardData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
