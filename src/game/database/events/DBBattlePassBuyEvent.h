#pragma once
// Fired when a battle pass or growth fund was bought, also by a restored purchase.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBBattlePassBuyEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBBattlePassBuyEvent";
    static int EventId() { return fw::EventIdOf<DBBattlePassBuyEvent>(); }
    int Id() const override { return EventId(); }

    int BattlePassType = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBBattlePassBuyEvent* Create(DBResponseResultEnum responseResult, int battlePassType,
                                        std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBBattlePassBuyEvent>();
        e->ResponseResult = responseResult;
        e->BattlePassType = battlePassType;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
