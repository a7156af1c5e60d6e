#pragma once
// Fired when the VIP level rose.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBVipUpgradeEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBVipUpgradeEvent";
    static int EventId() { return fw::EventIdOf<DBVipUpgradeEvent>(); }
    int Id() const override { return EventId(); }

    int VipId = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBVipUpgradeEvent* Create(DBResponseResultEnum responseResult, int vipId, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBVipUpgradeEvent>();
        e->ResponseResult = responseResult;
        e->VipId = vipId;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
