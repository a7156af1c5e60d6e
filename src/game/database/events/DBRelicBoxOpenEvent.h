#pragma once
// Fired when a relic box was opened, or refused (no data).
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <utility>

namespace game {

class DBRelicBoxOpenEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBRelicBoxOpenEvent";
    static int EventId() { return fw::EventIdOf<DBRelicBoxOpenEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<VORelicGetPopupInfo> RelicPopupData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRelicBoxOpenEvent* Create(std::shared_ptr<VORelicGetPopupInfo> relicPopupData,
                                       DBResponseResultEnum responseResult) {
        auto* e = fw::ReferencePool::Acquire<DBRelicBoxOpenEvent>();
        e->RelicPopupData = std::move(relicPopupData);
        e->ResponseResult = responseResult;
        return e;
    }
};

} // namespace game
