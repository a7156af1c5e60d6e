#pragma once
// Fired when relics were added.
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include <utility>
#include <vector>

namespace game {

class DBRelicAddEvent : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "DBRelicAddEvent";
    static int EventId() { return fw::EventIdOf<DBRelicAddEvent>(); }
    int Id() const override { return EventId(); }

    std::vector<std::shared_ptr<AddRelicData>> RelicData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBRelicAddEvent* Create(std::vector<std::shared_ptr<AddRelicData>> relicData) {
        auto* e = fw::ReferencePool::Acquire<DBRelicAddEvent>();
        e->RelicData = std::move(relicData);
        return e;
    }
};

} // namespace game
