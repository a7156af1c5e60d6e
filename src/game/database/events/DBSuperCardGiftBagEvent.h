#pragma once
// Fired when a subscription card was bought or restored, or its gift or reward collected.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBSuperCardGiftBagEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBSuperCardGiftBagEvent";
    static int EventId() { return fw::EventIdOf<DBSuperCardGiftBagEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBSuperCardGiftBagEvent* Create(DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBSuperCardGiftBagEvent>();
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
