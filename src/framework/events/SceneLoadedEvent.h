#pragma once
// Raised (queued) when a scene was loaded.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SceneLoadedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SceneLoadedEvent";
    static int EventId() { return EventIdOf<SceneLoadedEvent>(); }
    int Id() const override { return EventId(); }

    static SceneLoadedEvent* Create(const std::string& sceneAssetName, float duration,
                                    const std::any& userData) {
        auto* e = ReferencePool::Acquire<SceneLoadedEvent>();
        e->SceneAssetName = sceneAssetName;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SceneAssetName = {};
        Duration = 0.f;
        UserData = {};
    }

    std::string SceneAssetName;
    float Duration = 0.f;
    std::any UserData;
};

} // namespace fw
