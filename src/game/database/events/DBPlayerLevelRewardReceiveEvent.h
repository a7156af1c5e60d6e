#pragma once
// Fired when a player-level reward was taken or refused.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBPlayerLevelRewardReceiveEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBPlayerLevelRewardReceiveEvent";
    static int EventId() { return fw::EventIdOf<DBPlayerLevelRewardReceiveEvent>(); }
    int Id() const override { return EventId(); }

    int PlayerLevel = 0;
    std::shared_ptr<CommonGetRewardFormData> GetRewardFormData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBPlayerLevelRewardReceiveEvent* Create(int playerLevel,
                                                   std::shared_ptr<CommonGetRewardFormData> getRewardFormData,
                                                   DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBPlayerLevelRewardReceiveEvent>();
        e->PlayerLevel = playerLevel;
        e->GetRewardFormData = std::move(getRewardFormData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
