#pragma once
// Fired when a VIP gift was taken (RewardType 0) or a VIP pack bought (1).
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <utility>

namespace game {

class DBVipReceiveEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBVipReceiveEvent";
    static int EventId() { return fw::EventIdOf<DBVipReceiveEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<CommonGetRewardFormData> Reward;
    int RewardType = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBVipReceiveEvent* Create(std::shared_ptr<CommonGetRewardFormData> reward,
                                     DBResponseResultEnum responseResult, int rewardType) {
        auto* e = fw::ReferencePool::Acquire<DBVipReceiveEvent>();
        e->Reward = std::move(reward);
        e->ResponseResult = responseResult;
        e->RewardType = rewardType;
        return e;
    }
};

} // namespace game
