#pragma once
// Fired when a breakthrough reward was taken or refused.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBReceiveBreakthroughRewardEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBReceiveBreakthroughRewardEvent";
    static int EventId() { return fw::EventIdOf<DBReceiveBreakthroughRewardEvent>(); }
    int Id() const override { return EventId(); }

    int RoleId = 0;
    int Index = 0;
    std::shared_ptr<CommonGetRewardFormData> Data;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBReceiveBreakthroughRewardEvent* Create(int roleId, int index,
                                                    DBResponseResultEnum responseResult,
                                                    std::shared_ptr<CommonGetRewardFormData> data,
                                                    std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBReceiveBreakthroughRewardEvent>();
        e->RoleId = roleId;
        e->Index = index;
        e->ResponseResult = responseResult;
        e->Data = std::move(data);
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
