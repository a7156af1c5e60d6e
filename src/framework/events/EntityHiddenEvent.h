#pragma once
// Raised (queued) when an entity was hidden.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class EntityHiddenEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.EntityHiddenEvent";
    static int EventId() { return EventIdOf<EntityHiddenEvent>(); }
    int Id() const override { return EventId(); }

    static EntityHiddenEvent* Create(int entityId, const std::string& entityAssetName,
                                     const std::string& entityGroupName, const std::any& userData) {
        auto* e = ReferencePool::Acquire<EntityHiddenEvent>();
        e->EntityId = entityId;
        e->EntityAssetName = entityAssetName;
        e->EntityGroupName = entityGroupName;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        EntityId = 0;
        EntityAssetName = {};
        EntityGroupName = {};
        UserData = {};
    }

    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::any UserData;
};

} // namespace fw
