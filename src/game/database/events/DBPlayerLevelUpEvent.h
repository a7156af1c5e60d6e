#pragma once
// Fired when the player levelled up.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>
#include <vector>

namespace game {

class DBPlayerLevelUpEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBPlayerLevelUpEvent";
    static int EventId() { return fw::EventIdOf<DBPlayerLevelUpEvent>(); }
    int Id() const override { return EventId(); }

    int OriginPlayerLevel = 0;
    int CurrentPlayerLevel = 0;
    std::vector<std::shared_ptr<VOPlayerUpgradeReward>> Rewards;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBPlayerLevelUpEvent* Create(int originPlayerLevel, int currentPlayerLevel,
                                        std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards,
                                        DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBPlayerLevelUpEvent>();
        e->OriginPlayerLevel = originPlayerLevel;
        e->CurrentPlayerLevel = currentPlayerLevel;
        e->Rewards = std::move(rewards);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
