#pragma once
// Raised (queued) when an entity could not be shown.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class EntityShowFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.EntityShowFailedEvent";
    static int EventId() { return EventIdOf<EntityShowFailedEvent>(); }
    int Id() const override { return EventId(); }

    static EntityShowFailedEvent* Create(int entityId, const std::string& entityAssetName,
                                         const std::string& entityGroupName, const std::string& errorMessage,
                                         const std::any& userData) {
        auto* e = ReferencePool::Acquire<EntityShowFailedEvent>();
        e->EntityId = entityId;
        e->EntityAssetName = entityAssetName;
        e->EntityGroupName = entityGroupName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        EntityId = 0;
        EntityAssetName = {};
        EntityGroupName = {};
        ErrorMessage = {};
        UserData = {};
    }

    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace fw
