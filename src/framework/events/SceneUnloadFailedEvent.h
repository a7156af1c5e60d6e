#pragma once
// Raised (queued) when a scene failed to unload.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SceneUnloadFailedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SceneUnloadFailedEvent";
    static int EventId() { return EventIdOf<SceneUnloadFailedEvent>(); }
    int Id() const override { return EventId(); }

    static SceneUnloadFailedEvent* Create(const std::string& sceneAssetName, const std::string& errorMessage,
                                          const std::any& userData) {
        auto* e = ReferencePool::Acquire<SceneUnloadFailedEvent>();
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
