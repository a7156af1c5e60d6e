#pragma once
// Raised (queued) when an entity was shown.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class Entity;
class EntityLogic;

class EntityShownEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.EntityShownEvent";
    static int EventId() { return EventIdOf<EntityShownEvent>(); }
    int Id() const override { return EventId(); }

    static EntityShownEvent* Create(Entity* shownEntity, EntityLogic* logic, float duration,
                                    const std::any& userData) {
        auto* e = ReferencePool::Acquire<EntityShownEvent>();
        e->ShownEntity = shownEntity;
        e->Logic = logic;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        ShownEntity = nullptr;
        Logic = nullptr;
        Duration = 0.f;
        UserData = {};
    }

    Entity* ShownEntity = nullptr;
    EntityLogic* Logic = nullptr;
    float Duration = 0.f;
    std::any UserData;
};

} // namespace fw
