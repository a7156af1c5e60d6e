#pragma once
// Fired when pass rewards were collected.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <utility>

namespace game {

class DBBattlePassCollectRewardEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBBattlePassCollectRewardEvent";
    static int EventId() { return fw::EventIdOf<DBBattlePassCollectRewardEvent>(); }
    int Id() const override { return EventId(); }

    int BattleId = 0;
    std::shared_ptr<CommonGetRewardFormData> Reward;
    bool Normal = false;
    bool Vip = false;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBBattlePassCollectRewardEvent* Create(DBResponseResultEnum responseResult, int battleId,
                                                  std::shared_ptr<CommonGetRewardFormData> reward,
                                                  bool normal, bool vip) {
        auto* e = fw::ReferencePool::Acquire<DBBattlePassCollectRewardEvent>();
        e->ResponseResult = responseResult;
        e->BattleId = battleId;
        e->Reward = std::move(reward);
        e->Normal = normal;
        e->Vip = vip;
        return e;
    }
};

} // namespace game
