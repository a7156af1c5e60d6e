#pragma once
// Fired when an advertisement finished (success) or failed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBAdVideoPlaySuccessEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBAdVideoPlaySuccessEvent";
    static int EventId() { return fw::EventIdOf<DBAdVideoPlaySuccessEvent>(); }
    int Id() const override { return EventId(); }

    game::AdType AdType = game::AdType::None;
    int AdPos = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBAdVideoPlaySuccessEvent* Create(DBResponseResultEnum responseResult, game::AdType adType,
                                             int adPos, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBAdVideoPlaySuccessEvent>();
        e->ResponseResult = responseResult;
        e->AdType = adType;
        e->AdPos = adPos;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
