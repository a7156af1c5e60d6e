#pragma once
// Loading of the battle scene configurations. A load by id, battle mode and sub type reads the mode's
// asset "Assets/GameMain/Configs/SceneConfig/{SubDir}/SceneConfig_{id}.asset", keeps an independent copy
// in the mode's cache under the id (the first copy of an id stays; later loads of it are dropped), and
// announces itself with SceneConfigLoadSuccessEventArgs or SceneConfigLoadFailureEventArgs, queued to
// the next framework update. The battle reads the cached copies through the getters and may change them;
// every later reader of the id sees those changes. The caches are emptied when the framework shuts down.
#include <any>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/FrameworkComponent.h"
#include "framework/resource/Asset.h"
#include "framework/resource/LoadAssetCallbacks.h"
#include "game/data/BattleModeEnum.h"
#include "game/data/sceneconfig/SceneConfigAssets.h"
#include "game/data/sceneconfig/ScenePresetLibrary.h"

namespace game {

class SceneConfigComponent : public fw::FrameworkComponent {
public:
    SceneConfigComponent();
    ~SceneConfigComponent() override;

    // Runs the base first, then starts the seven caches empty.
    void OnCreate() override;
    // The framework's shutdown discards what was cached (and the shared look presets).
    void FrameworkShutdown() override;

    // Starts a load; the outcome comes later as one of the two events. The cache is not consulted.
    void LoadSceneConfig(int sceneConfigId, BattleModeEnum battleMode, int subType);
    // The mode's folder under "Configs/SceneConfig"; empty for a value outside 0 to 5.
    static std::string GetSubDirName(BattleModeEnum battleMode);

    // The cached copy for the id; throws SceneConfigError "场景配置数据id={0}没找到！" when there is none.
    ChapterModeSceneConfigInfo& GetChapterModeSceneConfig(int sceneConfigId);
    SpiderModeSceneConfigInfo& GetSpiderModeSceneConfig(int sceneConfigId);
    GuardModeSceneConfigInfo& GetStoryGuardModeSceneConfig(int sceneConfigId);
    SearchModeSceneConfigInfo& GetStorySearchModeSceneConfig(int sceneConfigId);
    MiniGunModeSceneConfigInfo& GetMachineGuardModeSceneConfig(int sceneConfigId);
    RunawayModeSceneConfigInfo& GetRunawayModeSceneConfig(int sceneConfigId);
    RoadOfTrialModeSceneConfigInfo& GetRoadOfTrialModeSceneConfig(int sceneConfigId);
    bool HasRoadOfTrialSceneConfigInfo(int sceneConfigId) const;

    // The resource loader's callbacks; userData is the request's SceneCondition. A battle mode outside
    // 0 to 5 throws std::out_of_range: nothing is cached and no event is fired.
    void OnLoadSceneConfigSuccess(const std::string& assetName, const std::shared_ptr<const fw::Asset>& asset,
                                  float duration, const std::any& userData);
    void OnLoadSceneConfigFailure(const std::string& assetName, fw::LoadStatus status,
                                  const std::string& errorMessage, const std::any& userData);

    // The shared look presets the loaded configurations point at.
    ScenePresetLibrary& Presets() { return m_Presets; }

private:
    template <class TAsset> using Cache = std::unordered_map<int, TAsset>;
    template <class TAsset> static TAsset& Find(Cache<TAsset>& cache, int sceneConfigId);
    template <class TAsset>
    void Store(Cache<TAsset>& cache, const std::string& assetName, const fw::Asset& asset, int sceneConfigId);
    void ClearCaches();
    void Fail(int sceneConfigId, const std::string& errorMessage);

    Cache<ChapterModeSceneConfigInfo> m_ChapterModeSceneConfigInfoDict;
    Cache<SpiderModeSceneConfigInfo> m_SpiderModeSceneConfigInfoDict;
    Cache<GuardModeSceneConfigInfo> m_GuardModeSceneConfigInfoDict;
    Cache<SearchModeSceneConfigInfo> m_SearchModeSceneConfigInfoDict;
    Cache<MiniGunModeSceneConfigInfo> m_MachineGuardModeSceneConfigInfoDict;
    Cache<RunawayModeSceneConfigInfo> m_RunawayModeSceneConfigInfoDict;
    Cache<RoadOfTrialModeSceneConfigInfo> m_RoadOfTrialModeSceneConfigInfoDict;
    ScenePresetLibrary m_Presets;
    // Loads still in flight when the component goes away find it gone instead of calling into it.
    std::shared_ptr<SceneConfigComponent*> m_Self;
};

} // namespace game
