/*
 * Requests a list of prefabs when the scene starts, places an instance of each and fires one event
 * when none is outstanding. OnStart gives each name a Waiting flag before it sends the requests;
 * the load callbacks then move that flag once, to Loaded or Failed. The callbacks do not report:
 * OnFrameUpdate polls the flags and sends the report when none is waiting. An empty list or an
 * absent resource component is reported from OnStart itself.
 */
#include "game/scene_art/loading/ScenePrefabLoadController.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Batching.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/ResourceComponent.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ResourceExtension.h"
#include "game/core/utility/WaitHelper.h"
#include "game/scene_art/loading/LoadSceneResCompleteArgs.h"

namespace game {

// An absent or null field keeps the value the member already has; a field of the wrong kind
// throws.
void ScenePrefabLoadController::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("m_SceneName"); it != fields.end() && !it->is_null()) {
        if (!it->is_string())
            throw std::runtime_error("ScenePrefabLoadController.m_SceneName must be a string");
        m_SceneName = it->get<std::string>();
    }
    if (auto it = fields.find("InstanceParent"); it != fields.end() && !it->is_null()) {
        if (!it->is_string())
            throw std::runtime_error(
                "ScenePrefabLoadController.InstanceParent must be a string (a slash path)");
        InstanceParent = it->get<std::string>();
    }
    if (auto it = fields.find("assetNames"); it != fields.end() && !it->is_null()) {
        if (!it->is_array())
            throw std::runtime_error("ScenePrefabLoadController.assetNames must be an array");
        // Names are gathered in a local list and moved over only after the last one passes, so a
        // bad entry leaves assetNames as it was. The index in the message counts from 0: a fault
        // in the third name reads "assetNames[2]".
        std::vector<std::string> names;
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& v = (*it)[i];
            const std::string at = "ScenePrefabLoadController.assetNames[" + std::to_string(i) + "]";
            if (!v.is_string() || v.get<std::string>().empty())
                throw std::runtime_error(at + " must be a non-empty string");
            const std::string name = v.get<std::string>();
            // One flag per name: a name listed twice would arrive twice and be counted once.
            if (std::find(names.begin(), names.end(), name) != names.end())
                throw std::runtime_error(at + ": " + engine::JsonText::Quoted(name) + " is listed twice");
            names.push_back(name);
        }
        assetNames = std::move(names);
    }
}

std::string ScenePrefabLoadController::AssetPathOf(const std::string& name) {
    // rfind with position 0 tests the start of the text only, so "Assets/" further inside a name
    // does not make it a path.
    if (name.rfind("Assets/", 0) == 0) return name;
    return AssetUtility::GetScenePrefabEntityAsset(name);
}

std::string ScenePrefabLoadController::InstanceNameOf(const std::string& name) {
    if (name.rfind("Assets/", 0) != 0) return name;
    // stem drops the folders and the last extension: "Assets/Props/Rock.prefab" gives "Rock", and
    // "Assets/Props/Rock.a.prefab" gives "Rock.a".
    return std::filesystem::path(name).stem().string();
}

// The authored name wins over the name of the owning scene; with neither, the result is empty and
// the report's name is just "_Res".
std::string ScenePrefabLoadController::SceneName() const {
    if (!m_SceneName.empty()) return m_SceneName;
    engine::Scene* scene = GetGameObject().GetScene();
    return scene != nullptr ? scene->Name() : std::string();
}

// Counts Waiting flags only, so it is 0 both when everything has settled and before OnStart has
// filled the list. ReportIfSettled needs m_LoadStarted to tell these apart.
int ScenePrefabLoadController::PendingCount() const {
    return static_cast<int>(std::count_if(m_LoadResFlag.begin(), m_LoadResFlag.end(),
                                          [](const auto& flag) { return flag.second == State::Waiting; }));
}

void ScenePrefabLoadController::OnStart() {
    m_IsLoadComplete = false;
    m_LoadStarted = true;
    m_LoadResFlag.clear();
    m_FailedAssetNames.clear();
    const std::string scene = SceneName();
    if (assetNames.empty()) {
        engine::Logger::Write(engine::LogLevel::Warning, "没有场景" + scene + "_Res 资源");
        // Nothing to load counts as success. Report also sets m_IsLoadComplete, which keeps
        // OnFrameUpdate from sending a second report.
        Report(true, {});
        return;
    }
    fw::ResourceComponent* resource = GameEntry::Resource();
    // Every flag exists before the first request goes out. OnPrefabLoaded and OnPrefabFailed
    // ignore a name without a Waiting flag, so a callback that came during LoadPrefab would
    // otherwise be lost.
    for (const std::string& name : assetNames) {
        m_LoadResFlag.emplace_back(name, State::Waiting);
        engine::Logger::Write(engine::LogLevel::Info,
                              "开始场景 " + scene + " 预制件 " + InstanceNameOf(name) + ".prefab 加载");
    }
    if (resource == nullptr) {
        // Nothing can arrive without the resource component; say so instead of leaving the scene change
        // waiting for a report that never comes.
        engine::Logger::Write(engine::LogLevel::Error,
                              "场景 " + scene + " 预制件无法加载: the resource component is not running");
        for (auto& flag : m_LoadResFlag) {
            flag.second = State::Failed;
            m_FailedAssetNames.push_back(AssetPathOf(flag.first));
        }
        // No flag is Waiting any more, so this reports at once, with success false and every
        // listed path as failed.
        ReportIfSettled();
        return;
    }
    // The callbacks may run after this object is gone, so they hold a Ref and ask it again on
    // arrival instead of capturing this. The name and path are captured by value because the loop
    // variables end with each pass.
    engine::Ref<ScenePrefabLoadController> self(this);
    for (const std::string& name : assetNames) {
        const std::string path = AssetPathOf(name);
        ResourceExtension::LoadPrefab(
            *resource, path,
            [self, name, path](std::shared_ptr<const fw::Asset> asset) {
                ScenePrefabLoadController* alive = self.Get();
                if (alive == nullptr) return; // the scene went before its decoration arrived
                // An asset that arrives but holds no prefab is a failure too; otherwise its flag
                // would stay Waiting and the report would never go out.
                if (asset && asset->Prefab())
                    alive->OnPrefabLoaded(name, *asset->Prefab());
                else
                    alive->OnPrefabFailed(name, path);
            },
            [self, name, path](const std::string&) {
                if (ScenePrefabLoadController* alive = self.Get()) alive->OnPrefabFailed(name, path);
            });
    }
}

void ScenePrefabLoadController::OnFrameUpdate() {
    ReportIfSettled();
}

// Looked up anew for each arriving prefab. A path that finds no active object falls back to the
// controller's own transform with a warning, so the result is never null.
engine::Transform* ScenePrefabLoadController::Parent() const {
    if (!InstanceParent.empty()) {
        if (engine::GameObject* go = GetGameObject().GetWorld()->FindActive(InstanceParent))
            return &go->GetTransform();
        engine::Logger::Write(engine::LogLevel::Warning, "场景 " + SceneName() + ": InstanceParent '" +
                                                             InstanceParent + "' is not found; using " +
                                                             GetGameObject().Name());
    }
    return &GetTransform();
}

void ScenePrefabLoadController::OnPrefabLoaded(const std::string& name,
                                               const engine::PrefabTemplate& prefab) {
    auto flag = std::find_if(m_LoadResFlag.begin(), m_LoadResFlag.end(),
                             [&](const auto& f) { return f.first == name; });
    // Only the first outcome for a name counts: a repeated callback places no second instance and
    // cannot turn a failure into a success.
    if (flag == m_LoadResFlag.end() || flag->second != State::Waiting) return;
    engine::Transform* parent = Parent();
    engine::GameObject* instance = nullptr;
    try {
        instance = &GetGameObject().GetWorld()->Instantiate(prefab.root, parent);
    } catch (const std::exception& e) {
        engine::Logger::Write(engine::LogLevel::Error, "加载场景 " + SceneName() + " 资源 " +
                                                           AssetPathOf(name) + " 失败: " + e.what());
        // The flag must still be Waiting here, because OnPrefabFailed ignores a settled one. That
        // is why Loaded is set only after the instance has been placed.
        OnPrefabFailed(name, AssetPathOf(name));
        return;
    }
    // Named after the listed name; a listed path gives its file name without the extension.
    instance->SetName(InstanceNameOf(name));
    // The instance sits exactly on its parent, whatever position and rotation the prefab's root
    // was authored with; its scale is not touched.
    instance->GetTransform().SetLocalPosition(engine::Vector3{0.f, 0.f, 0.f});
    instance->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    // Started after the instance has its final place under the parent. The flag turns Loaded
    // without waiting for the merge, so the report does not depend on batching.
    StartRoutine(BatchAtEndOfFrame(engine::Ref<engine::GameObject>(instance)));
    flag->second = State::Loaded;
    engine::Logger::Write(engine::LogLevel::Info, "场景 " + SceneName() + " 预制件" + name + "加载成功," +
                                                      parent->GetGameObject().Name());
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait; a reference
// to the caller's temporary would dangle by then.
engine::Routine ScenePrefabLoadController::BatchAtEndOfFrame(engine::Ref<engine::GameObject> instance) {
    co_await WaitHelper::WaitForEndOfFrame;
    // The instance may have been destroyed during the wait, so it is resolved only now.
    engine::GameObject* placed = instance.Get();
    if (placed == nullptr) co_return;
    engine::Batching::CombineStatic(*placed);
    engine::Logger::Write(engine::LogLevel::Info,
                          "场景 " + SceneName() + " 合批预制件" + placed->Name() + ".");
}

void ScenePrefabLoadController::OnPrefabFailed(const std::string& name, const std::string& assetPath) {
    auto flag = std::find_if(m_LoadResFlag.begin(), m_LoadResFlag.end(),
                             [&](const auto& f) { return f.first == name; });
    if (flag == m_LoadResFlag.end() || flag->second != State::Waiting) return;
    flag->second = State::Failed;
    m_FailedAssetNames.push_back(assetPath);
    engine::Logger::Write(engine::LogLevel::Error,
                          "加载场景 " + SceneName() + " 资源 " + assetPath + " 失败");
}

void ScenePrefabLoadController::ReportIfSettled() {
    // One report per start, and only with no flag waiting. With three prefabs Loaded, Failed and
    // Waiting the count is 1 and nothing is sent; once the third arrives, the report goes out with
    // success false and one path.
    if (!m_LoadStarted || m_IsLoadComplete || PendingCount() > 0) return;
    // A failed prefab used to be reported as a success, at once, while the others were still loading: the
    // battle then started without part of its scene and nobody learnt which part. The report now waits until
    // every prefab has arrived or failed, and a failure says so and names what is missing.
    Report(m_FailedAssetNames.empty(), m_FailedAssetNames);
}

void ScenePrefabLoadController::Report(bool success, std::vector<std::string> failed) {
    // Set before the event is fired, so a listener that leads back into ReportIfSettled finds the
    // work done and no second event follows.
    m_IsLoadComplete = true;
    FireGameEvent(this, LoadSceneResCompleteArgs::Create(SceneName() + "_Res", success, std::move(failed)));
}

} // namespace game
