#pragma once
// Fired when a stage was passed.
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBChapterStagePassEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBChapterStagePassEvent";
    static int EventId() { return fw::EventIdOf<DBChapterStagePassEvent>(); }
    int Id() const override { return EventId(); }

    int StageId = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBChapterStagePassEvent* Create(int stageId, DBResponseResultEnum responseResult,
                                           std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBChapterStagePassEvent>();
        e->StageId = stageId;
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
