/*
 * Loads battle scene configurations asynchronously and keeps one parsed copy per id in a cache for
 * each kind of configuration. A request travels with its SceneCondition as user data; when the
 * asset arrives, the condition picks the cache, the text is parsed against the shared look
 * presets, and an event reports the outcome. The getters read those caches, so they are useful
 * only after the success event for the id. Failures the component handles itself go through one
 * routine that logs and fires the failure event.
 */
#include "game/core/SceneConfigComponent.h"

#include <stdexcept>

#include "engine/core/JsonText.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/data/sceneconfig/SceneCondition.h"
#include "game/data/sceneconfig/SceneConfigAssetReader.h"
#include "game/data/sceneconfig/SceneConfigError.h"
#include "game/data/sceneconfig/SceneConfigLoadFailureEventArgs.h"
#include "game/data/sceneconfig/SceneConfigLoadSuccessEventArgs.h"

namespace game {

// The shared pointer holds only the address of this component and does not own it. Load callbacks
// keep weak references to it, which expire when the component is destroyed.
SceneConfigComponent::SceneConfigComponent() : m_Self(std::make_shared<SceneConfigComponent*>(this)) {
    SetFrameworkPriority(CustomComponentOrder::Of("SceneConfigComponent"));
    // Look presets are read at once, through the same files and test switches as every other load.
    m_Presets.SetReader(
        [](std::string_view assetPath, std::string* error) -> std::optional<std::vector<uint8_t>> {
            // The resource component is looked up at each read, so this one can be constructed
            // before that one runs; until then a preset read fails with the message below.
            if (auto* resource = GameEntry::Resource()) return resource->ReadAssetBytes(assetPath, error);
            if (error) *error = "the resource component is not running";
            return std::nullopt;
        });
}

SceneConfigComponent::~SceneConfigComponent() = default;

void SceneConfigComponent::OnCreate() {
    fw::FrameworkComponent::OnCreate();
    ClearCaches();
}

void SceneConfigComponent::FrameworkShutdown() {
    ClearCaches();
    m_Presets.Clear();
}

// References handed out by the getters point into these maps and dangle once this has run.
void SceneConfigComponent::ClearCaches() {
    m_ChapterModeSceneConfigInfoDict.clear();
    m_SpiderModeSceneConfigInfoDict.clear();
    m_GuardModeSceneConfigInfoDict.clear();
    m_SearchModeSceneConfigInfoDict.clear();
    m_MachineGuardModeSceneConfigInfoDict.clear();
    m_RunawayModeSceneConfigInfoDict.clear();
    m_RoadOfTrialModeSceneConfigInfoDict.clear();
}

// Both story sub types share one folder; the sub type matters only later, when the cache is
// chosen.
std::string SceneConfigComponent::GetSubDirName(BattleModeEnum battleMode) {
    switch (battleMode) {
    case BattleModeEnum::CHAPTER:
        return "ChapterMode";
    case BattleModeEnum::SPIDER:
        return "SpiderMode";
    case BattleModeEnum::STORY:
        return "StoryMode";
    case BattleModeEnum::MINIGUN:
        return "MiniGunMode";
    case BattleModeEnum::RUNAWAY:
        return "RunawayMode";
    case BattleModeEnum::ROADOFTRIAL:
        return "RoadOfTrialMode";
    }
    // Reached by a value that matches no case. The load is still started with the empty folder
    // name, and the mode is rejected only when an asset arrives.
    return {};
}

void SceneConfigComponent::LoadSceneConfig(int sceneConfigId, BattleModeEnum battleMode, int subType) {
    // The condition goes along with the request and comes back in the callback, so several loads
    // can be in flight at once without the component keeping track of them.
    SceneCondition condition{sceneConfigId, battleMode, subType};
    std::string assetName = AssetUtility::GetSceneConfigAsset(sceneConfigId, GetSubDirName(battleMode));
    auto* resource = GameEntry::Resource();
    if (resource == nullptr) {
        Fail(sceneConfigId, "the resource component is not running: " + assetName);
        return;
    }
    std::weak_ptr<SceneConfigComponent*> self = m_Self;
    fw::LoadAssetCallbacks callbacks;
    callbacks.success = [self](const std::string& name, std::shared_ptr<const fw::Asset> asset,
                               float duration, const std::any& userData) {
        // The lock fails once the component is destroyed, and the late result is then dropped
        // without an event.
        if (auto alive = self.lock()) (*alive)->OnLoadSceneConfigSuccess(name, asset, duration, userData);
    };
    callbacks.failure = [self](const std::string& name, fw::LoadStatus status, const std::string& message,
                               const std::any& userData) {
        if (auto alive = self.lock()) (*alive)->OnLoadSceneConfigFailure(name, status, message, userData);
    };
    resource->LoadAsset(std::move(assetName), std::move(callbacks), condition);
}

void SceneConfigComponent::OnLoadSceneConfigSuccess(const std::string& assetName,
                                                    const std::shared_ptr<const fw::Asset>& asset,
                                                    float duration, const std::any& userData) {
    (void)duration;
    // The pointer form of any_cast gives null for a wrong or empty value instead of throwing
    // std::bad_any_cast, so the error below can name the asset.
    const auto* condition = std::any_cast<SceneCondition>(&userData);
    if (condition == nullptr)
        throw std::invalid_argument("scene configuration load without its condition: " + assetName);
    const int id = condition->sceneConfigId;
    const int mode = static_cast<int>(condition->battleMode);
    // Checked before the switch, which has no default: a mode of 6 would otherwise store nothing
    // and still reach the success event. It also comes before the null check, so a bad mode throws
    // even when no asset came.
    if (mode < 0 || mode > 5)
        throw std::out_of_range("battleMode " + std::to_string(mode) + " is no battle mode (" + assetName +
                                ")");
    if (asset == nullptr) {
        Fail(id, "the load of " + assetName + " gave no asset");
        return;
    }
    // A file that does not hold the mode's configuration is a failed load: it is logged and announced by
    // the failure event, so a waiting menu can give the player's entry back instead of waiting for good.
    try {
        switch (condition->battleMode) {
        case BattleModeEnum::CHAPTER:
            Store(m_ChapterModeSceneConfigInfoDict, assetName, *asset, id);
            break;
        case BattleModeEnum::SPIDER:
            Store(m_SpiderModeSceneConfigInfoDict, assetName, *asset, id);
            break;
        case BattleModeEnum::STORY:
            // Sub type 1 is the guard configuration; any other value, such as 0 or 2, lands in the
            // search cache, and the reader must use the matching getter.
            if (condition->subType == 1)
                Store(m_GuardModeSceneConfigInfoDict, assetName, *asset, id);
            else
                Store(m_SearchModeSceneConfigInfoDict, assetName, *asset, id);
            break;
        case BattleModeEnum::MINIGUN:
            Store(m_MachineGuardModeSceneConfigInfoDict, assetName, *asset, id);
            break;
        case BattleModeEnum::RUNAWAY:
            Store(m_RunawayModeSceneConfigInfoDict, assetName, *asset, id);
            break;
        case BattleModeEnum::ROADOFTRIAL:
            Store(m_RoadOfTrialModeSceneConfigInfoDict, assetName, *asset, id);
            break;
        }
    } catch (const SceneConfigError& e) {
        // Only SceneConfigError becomes a failure event. Any other exception leaves this method,
        // and then neither event is fired.
        Fail(id, e.what());
        return;
    }
    // Fired after the copy is stored, so a listener can call the getter for this id at once. It is
    // fired as well when the id was already cached and the new copy was dropped.
    if (auto* events = GameEntry::Event())
        events->Fire(this,
                     SceneConfigLoadSuccessEventArgs::Create(id, condition->battleMode, condition->subType));
}

void SceneConfigComponent::OnLoadSceneConfigFailure(const std::string& assetName, fw::LoadStatus status,
                                                    const std::string& errorMessage,
                                                    const std::any& userData) {
    (void)assetName;
    (void)status;
    // Missing user data is tolerated here, unlike on success: the failure is still reported, under
    // id 0.
    const auto* condition = std::any_cast<SceneCondition>(&userData);
    Fail(condition ? condition->sceneConfigId : 0, errorMessage);
}

// The log line is written first and does not depend on the event component, so a failure leaves a
// trace even when no event can be fired.
void SceneConfigComponent::Fail(int sceneConfigId, const std::string& errorMessage) {
    fw::Log::Error("加载场景配置失败！err:" + errorMessage);
    if (auto* events = GameEntry::Event())
        events->Fire(this, SceneConfigLoadFailureEventArgs::Create(sceneConfigId, errorMessage));
}

template <class TAsset>
void SceneConfigComponent::Store(Cache<TAsset>& cache, const std::string& assetName, const fw::Asset& asset,
                                 int sceneConfigId) {
    // A new reader for each file keeps its list of unknown members to that file, while the presets
    // are shared by all of them.
    SceneConfigAssetReader reader(m_Presets);
    // The parsed record is the independent copy: the loaded file itself is never handed out.
    TAsset copy = reader.Read<TAsset>(asset.Text(), assetName);
    for (const auto& member : reader.UnknownMembers())
        fw::Log::Warning(assetName + ": unknown member " + engine::JsonText::Quoted(member) + " is ignored");
    // Does nothing when the id is present. If id 7 is loaded twice, the second file is parsed and
    // its warnings logged, but the first copy stays, along with any changes the battle made to it.
    cache.try_emplace(sceneConfigId, std::move(copy));
}

// Uses find, not operator[], so asking for an id that is not loaded throws instead of adding an
// empty configuration. The reference stays valid while other ids are added, because
// std::unordered_map does not move its elements when it rehashes.
template <class TAsset> TAsset& SceneConfigComponent::Find(Cache<TAsset>& cache, int sceneConfigId) {
    auto it = cache.find(sceneConfigId);
    if (it == cache.end())
        throw SceneConfigError("场景配置数据id=" + std::to_string(sceneConfigId) + "没找到！");
    return it->second;
}

ChapterModeSceneConfigInfo& SceneConfigComponent::GetChapterModeSceneConfig(int sceneConfigId) {
    return Find(m_ChapterModeSceneConfigInfoDict, sceneConfigId);
}
SpiderModeSceneConfigInfo& SceneConfigComponent::GetSpiderModeSceneConfig(int sceneConfigId) {
    return Find(m_SpiderModeSceneConfigInfoDict, sceneConfigId);
}
// Serves story loads made with sub type 1; those with any other sub type are found through the
// search getter.
GuardModeSceneConfigInfo& SceneConfigComponent::GetStoryGuardModeSceneConfig(int sceneConfigId) {
    return Find(m_GuardModeSceneConfigInfoDict, sceneConfigId);
}
SearchModeSceneConfigInfo& SceneConfigComponent::GetStorySearchModeSceneConfig(int sceneConfigId) {
    return Find(m_SearchModeSceneConfigInfoDict, sceneConfigId);
}
// Reads what loads in the MINIGUN mode stored.
MiniGunModeSceneConfigInfo& SceneConfigComponent::GetMachineGuardModeSceneConfig(int sceneConfigId) {
    return Find(m_MachineGuardModeSceneConfigInfoDict, sceneConfigId);
}
RunawayModeSceneConfigInfo& SceneConfigComponent::GetRunawayModeSceneConfig(int sceneConfigId) {
    return Find(m_RunawayModeSceneConfigInfoDict, sceneConfigId);
}
RoadOfTrialModeSceneConfigInfo& SceneConfigComponent::GetRoadOfTrialModeSceneConfig(int sceneConfigId) {
    return Find(m_RoadOfTrialModeSceneConfigInfoDict, sceneConfigId);
}
// Lets a caller test for an id without catching the exception the getter throws.
bool SceneConfigComponent::HasRoadOfTrialSceneConfigInfo(int sceneConfigId) const {
    return m_RoadOfTrialModeSceneConfigInfoDict.contains(sceneConfigId);
}

} // namespace game
