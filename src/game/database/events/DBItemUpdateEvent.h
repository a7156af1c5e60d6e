#pragma once
// Fired when items were added (Statu 1) or removed (Statu 2).
#include "framework/ReferencePool.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBItemUpdateEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBItemUpdateEvent";
    static int EventId() { return fw::EventIdOf<DBItemUpdateEvent>(); }
    int Id() const override { return EventId(); }

    int Statu = 0;
    int ItemId = 0;
    int ItemNum = 0;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBItemUpdateEvent* Create(DBResponseResultEnum responseResult, int statu, int itemId, int itemNum,
                                     std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBItemUpdateEvent>();
        e->ResponseResult = responseResult;
        e->Statu = statu;
        e->ItemId = itemId;
        e->ItemNum = itemNum;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
