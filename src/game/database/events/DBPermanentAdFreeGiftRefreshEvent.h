#pragma once
// Fired when the advertisement-removal pack's free gift was collected.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBPermanentAdFreeGiftRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBPermanentAdFreeGiftRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBPermanentAdFreeGiftRefreshEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBPermanentAdFreeGiftRefreshEvent* Create(DBResponseResultEnum responseResult,
                                                     std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBPermanentAdFreeGiftRefreshEvent>();
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
