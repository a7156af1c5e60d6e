#pragma once
// Fired when the advertisement-removal pack was bought or restored.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBPermanentAdFreeGiftEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBPermanentAdFreeGiftEvent";
    static int EventId() { return fw::EventIdOf<DBPermanentAdFreeGiftEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBPermanentAdFreeGiftEvent* Create(DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBPermanentAdFreeGiftEvent>();
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
