#pragma once
// Fired when a stage was unlocked.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBChapterStageUnlockEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBChapterStageUnlockEvent";
    static int EventId() { return fw::EventIdOf<DBChapterStageUnlockEvent>(); }
    int Id() const override { return EventId(); }

    int StageId = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBChapterStageUnlockEvent* Create(int stageId, DBResponseResultEnum responseResult,
                                             std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBChapterStageUnlockEvent>();
        e->StageId = stageId;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
