#pragma once
// Raised (queued) when a scene load made progress (0 to 1).
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SceneLoadProgressEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SceneLoadProgressEvent";
    static int EventId() { return EventIdOf<SceneLoadProgressEvent>(); }
    int Id() const override { return EventId(); }

    static SceneLoadProgressEvent* Create(const std::string& sceneAssetName, float progress,
                                          const std::any& userData) {
        auto* e = ReferencePool::Acquire<SceneLoadProgressEvent>();
        e->SceneAssetName = sceneAssetName;
        e->Progress = progress;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SceneAssetName = {};
        Progress = 0.f;
        UserData = {};
    }

    std::string SceneAssetName;
    float Progress = 0.f;
    std::any UserData;
};

} // namespace fw
