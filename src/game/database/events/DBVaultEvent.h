#pragma once
// Fired when a vault's free gift was taken, the vault was bought or its purchase failed, or it ended.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <string>
#include <utility>

namespace game {

class DBVaultEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBVaultEvent";
    static int EventId() { return fw::EventIdOf<DBVaultEvent>(); }
    int Id() const override { return EventId(); }

    VaultEventType EventType = VaultEventType::None;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBVaultEvent* Create(DBResponseResultEnum responseResult, VaultEventType eventType,
                                std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBVaultEvent>();
        e->ResponseResult = responseResult;
        e->EventType = eventType;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
