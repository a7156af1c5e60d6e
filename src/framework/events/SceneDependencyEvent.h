#pragma once
// Raised (queued) when a prefab a loading scene refers to was loaded.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace fw {

class SceneDependencyEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.SceneDependencyEvent";
    static int EventId() { return EventIdOf<SceneDependencyEvent>(); }
    int Id() const override { return EventId(); }

    static SceneDependencyEvent* Create(const std::string& sceneAssetName,
                                        const std::string& dependencyAssetName, int loadedCount,
                                        int totalCount, const std::any& userData) {
        auto* e = ReferencePool::Acquire<SceneDependencyEvent>();
        e->SceneAssetName = sceneAssetName;
        e->DependencyAssetName = dependencyAssetName;
        e->LoadedCount = loadedCount;
        e->TotalCount = totalCount;
        e->UserData = userData;
        return e;
    }

    void Clear() override {
        SceneAssetName = {};
        DependencyAssetName = {};
        LoadedCount = 0;
        TotalCount = 0;
        UserData = {};
    }

    std::string SceneAssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    std::any UserData;
};

} // namespace fw
