#pragma once
// Fired when an activity reward was taken, or refused.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBTaskActivityRewardReceiveEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBTaskActivityRewardReceiveEvent";
    static int EventId() { return fw::EventIdOf<DBTaskActivityRewardReceiveEvent>(); }
    int Id() const override { return EventId(); }

    int Index = 0;
    std::shared_ptr<CommonGetRewardFormData> GetRewardFormData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBTaskActivityRewardReceiveEvent*
    Create(int index, std::shared_ptr<CommonGetRewardFormData> getRewardFormData,
           DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBTaskActivityRewardReceiveEvent>();
        e->Index = index;
        e->GetRewardFormData = std::move(getRewardFormData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
