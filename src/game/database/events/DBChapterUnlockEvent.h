#pragma once
// Fired when a chapter was unlocked.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBChapterUnlockEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBChapterUnlockEvent";
    static int EventId() { return fw::EventIdOf<DBChapterUnlockEvent>(); }
    int Id() const override { return EventId(); }

    int Chapter = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBChapterUnlockEvent* Create(int chapter, DBResponseResultEnum responseResult,
                                        std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBChapterUnlockEvent>();
        e->Chapter = chapter;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
