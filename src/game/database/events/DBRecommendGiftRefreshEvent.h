#pragma once
// Fired when the recommended gift packs changed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBRecommendGiftRefreshEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRecommendGiftRefreshEvent";
    static int EventId() { return fw::EventIdOf<DBRecommendGiftRefreshEvent>(); }
    int Id() const override { return EventId(); }

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRecommendGiftRefreshEvent* Create(DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBRecommendGiftRefreshEvent>();
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
