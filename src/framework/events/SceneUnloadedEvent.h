#pragma once
// Raised (queued) when a scene was unloaded.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SceneUnloadedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SceneUnloadedEvent";
    static int EventId() { return EventIdOf<SceneUnloadedEvent>(); }
    int Id() const override { return EventId(); }

    static SceneUnloadedEvent* Create(const std::string& sceneAssetName, const std::any& userData) {
        auto* e = ReferencePool::Acquire<SceneUnloadedEvent>();
        e->SceneAssetName = sceneAssetName;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SceneAssetName = {};
        UserData = {};
    }

    std::string SceneAssetName;
    std::any UserData;
};

} // namespace fw
