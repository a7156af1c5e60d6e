#pragma once
// Raised (queued) when a scene failed to load.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SceneLoadFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SceneLoadFailedEvent";
    static int EventId() { return EventIdOf<SceneLoadFailedEvent>(); }
    int Id() const override { return EventId(); }

    static SceneLoadFailedEvent* Create(const std::string& sceneAssetName, const std::string& errorMessage,
                                        const std::any& userData) {
        auto* e = ReferencePool::Acquire<SceneLoadFailedEvent>();
        e->SceneAssetName = sceneAssetName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SceneAssetName = {};
        ErrorMessage = {};
        UserData = {};
    }

    std::string SceneAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

} // namespace fw
