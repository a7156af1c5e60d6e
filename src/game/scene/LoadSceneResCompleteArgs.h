#pragma once
// A battle scene's extra objects (the decoration loaded by its ScenePrefabLoadController) are in: the name
// is the scene's name followed by "_Res". IsLoadSuccess is false when any of them could not be loaded; those
// are listed in FailedAssetNames.
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"

namespace game {

class LoadSceneResCompleteArgs final : public fw::GameEventArgs {
public:
    static constexpr const char* EventName = "GameMain.LoadSceneResCompleteArgs";
    static int EventId() { return fw::EventIdOf<LoadSceneResCompleteArgs>(); }
    int Id() const override { return EventId(); }

    static LoadSceneResCompleteArgs* Create(const std::string& sceneAssetName, bool isLoadSuccess,
                                            std::vector<std::string> failedAssetNames = {}) {
        auto* e = fw::ReferencePool::Acquire<LoadSceneResCompleteArgs>();
        e->SceneAssetName = sceneAssetName;
        e->IsLoadSuccess = isLoadSuccess;
        e->FailedAssetNames = std::move(failedAssetNames);
        return e;
    }
    void Clear() override {
        SceneAssetName.clear();
        IsLoadSuccess = false;
        FailedAssetNames.clear();
    }

    std::string SceneAssetName;
    bool IsLoadSuccess = false;
    // The asset paths that failed, in request order; empty on success.
    std::vector<std::string> FailedAssetNames;
};

} // namespace game
