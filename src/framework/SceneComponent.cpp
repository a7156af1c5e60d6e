/*
 * Loads and unloads scenes on request, a later update doing the work and events reporting the
 * outcome. LoadScene and UnloadScene check a request against the three lists m_Loading,
 * m_Unloading and m_Loaded, then queue it or fire a failure event. FrameworkUpdate finishes the
 * unloads first, then counts down the loads and passes those that are due to Complete, which
 * parses the file, builds the scene in the world and records it in m_Loaded. A scene is requested
 * by asset name but lives in the world under the name in its file, and m_Loaded ties the two
 * together.
 */
#include "framework/SceneComponent.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ReferencePool.h"
#include "framework/events/SceneDependencyEvent.h"
#include "framework/events/SceneLoadFailedEvent.h"
#include "framework/events/SceneLoadProgressEvent.h"
#include "framework/events/SceneLoadedEvent.h"
#include "framework/events/SceneUnloadFailedEvent.h"
#include "framework/events/SceneUnloadedEvent.h"
#include "framework/scene/ScenePrefabReferences.h"

namespace fw {

// ---------------------------------------------------------------- requests

void SceneComponent::LoadScene(const std::string& sceneAssetName, const std::any& userData) {
    LoadScene(sceneAssetName, 0, userData);
}

// A scene waiting to be unloaded is still in m_Loaded, so the unloading test has to come before
// the loaded one to give the right reason. Refusals are sent as events too, so a caller can listen
// in one place for failures.
void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, const std::any& userData) {
    std::string refusal;
    if (sceneAssetName.empty())
        refusal = "Scene asset name is invalid.";
    else if (SceneIsUnloading(sceneAssetName))
        refusal = "Scene asset '" + sceneAssetName + "' is being unloaded.";
    else if (SceneIsLoading(sceneAssetName))
        refusal = "Scene asset '" + sceneAssetName + "' is being loaded.";
    else if (SceneIsLoaded(sceneAssetName))
        refusal = "Scene asset '" + sceneAssetName + "' is already loaded.";
    if (!refusal.empty()) {
        engine::Logger::Write(engine::LogLevel::Warning, "SceneComponent: " + refusal);
        Fire(SceneLoadFailedEvent::Create(sceneAssetName, refusal, userData));
        return;
    }
    PendingLoad load;
    load.assetName = sceneAssetName;
    load.priority = priority;
    load.userData = userData;
    // The delay is copied per load, so changing the setting later does not affect loads already
    // waiting.
    load.framesTotal = m_LoadDelayFrames;
    load.framesLeft = m_LoadDelayFrames;
    load.order = m_NextOrder++;
    load.requestedAt = Now();
    load.started = std::chrono::steady_clock::now();
    m_Loading.push_back(std::move(load));
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, const std::any& userData) {
    std::string refusal;
    if (SceneIsUnloading(sceneAssetName))
        refusal = "Scene asset '" + sceneAssetName + "' is being unloaded.";
    else if (SceneIsLoading(sceneAssetName))
        refusal = "Scene asset '" + sceneAssetName + "' is being loaded.";
    else if (!SceneIsLoaded(sceneAssetName))
        refusal = "Scene asset '" + sceneAssetName + "' is not loaded.";
    if (!refusal.empty()) {
        engine::Logger::Write(engine::LogLevel::Warning, "SceneComponent: " + refusal);
        Fire(SceneUnloadFailedEvent::Create(sceneAssetName, refusal, userData));
        return;
    }
    // The scene stays in m_Loaded and in the world until FinishUnload, so SceneIsLoaded remains
    // true while it waits.
    m_Unloading.push_back(PendingUnload{sceneAssetName, userData, Now()});
}

// ---------------------------------------------------------------- queries

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
    std::vector<std::string> names;
    names.reserve(m_Loaded.size());
    for (const Loaded& loaded : m_Loaded)
        names.push_back(loaded.assetName);
    return names;
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
    return std::any_of(m_Loaded.begin(), m_Loaded.end(),
                       [&](const Loaded& l) { return l.assetName == sceneAssetName; });
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const {
    return std::any_of(m_Loading.begin(), m_Loading.end(),
                       [&](const PendingLoad& l) { return l.assetName == sceneAssetName; });
}

bool SceneComponent::SceneIsUnloading(const std::string& sceneAssetName) const {
    return std::any_of(m_Unloading.begin(), m_Unloading.end(),
                       [&](const PendingUnload& u) { return u.assetName == sceneAssetName; });
}

std::string SceneComponent::SceneNameOf(const std::string& sceneAssetName) const {
    for (const Loaded& loaded : m_Loaded)
        if (loaded.assetName == sceneAssetName) return loaded.sceneName;
    return {};
}

// ---------------------------------------------------------------- the loader step

void SceneComponent::Load(const nlohmann::json& fields) {
    FrameworkComponent::Load(fields);
    // A value that is not an integer, such as 2.5 or a text, is passed over and keeps the current
    // delay; an integer outside 32 bits throws.
    if (auto it = fields.find("loadDelayFrames"); it != fields.end() && it->is_number_integer()) {
        auto frames = engine::JsonText::Integer(*it, INT32_MIN, INT32_MAX);
        if (!frames) throw std::runtime_error("loadDelayFrames must be a 32-bit whole number");
        SetLoadDelayFrames(static_cast<int>(*frames));
    }
}

// Requests are stamped, and updates compared, with this one clock: the entry's tick, or the
// component's own update count when it has no entry.
uint64_t SceneComponent::Now() const {
    if (FrameworkEntry* entry = Entry()) return entry->Tick();
    return m_Updates;
}

void SceneComponent::FrameworkUpdate(float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
    // Counted up before Now() is read, so that without an entry a request stamped 5 is seen by the
    // update numbered 6 as older and can proceed.
    ++m_Updates;
    const uint64_t now = Now();

    // Unloads first: a scene unloaded and loaded again in one frame leaves before its copy arrives.
    std::vector<PendingUnload> unloads;
    for (auto it = m_Unloading.begin(); it != m_Unloading.end();) {
        // A request made in the current tick waits for the next one. Ripe entries are moved out
        // first, so the list is not being walked while unloads finish.
        if (it->requestedAt < now) {
            unloads.push_back(std::move(*it));
            it = m_Unloading.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingUnload& unload : unloads)
        FinishUnload(unload);

    // Every waiting load reports its progress; the ones whose wait is over complete, higher priority first,
    // then in request order.
    std::vector<PendingLoad> due;
    for (auto it = m_Loading.begin(); it != m_Loading.end();) {
        if (it->requestedAt >= now) {
            ++it;
            continue;
        }
        // With a delay of 3 frames, framesLeft goes 2, 1, 0 and done goes 1, 2, 3, which reports
        // 0, 0.5 and 1; the load completes in the update that reports 1. A total of 1 or less
        // reports 1 directly, which avoids dividing by zero, and a delay of 0 drops to -1 and is
        // due at once.
        --it->framesLeft;
        const int done = it->framesTotal - it->framesLeft;
        const float progress = it->framesTotal <= 1
                                   ? 1.f
                                   : static_cast<float>(done - 1) / static_cast<float>(it->framesTotal - 1);
        Fire(SceneLoadProgressEvent::Create(it->assetName, progress, it->userData));
        if (it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = m_Loading.erase(it);
        } else {
            ++it;
        }
    }
    // Priorities 0, 5, 0 in request order complete as second, first, third.
    std::stable_sort(due.begin(), due.end(), [](const PendingLoad& a, const PendingLoad& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
    });
    for (PendingLoad& load : due)
        Complete(load);
}

void SceneComponent::Complete(PendingLoad& load) {
    const std::string& name = load.assetName;
    auto fail = [&](const std::string& message) {
        engine::Logger::Write(engine::LogLevel::Error, "Load scene '" + name + "' failure: " + message);
        Fire(SceneLoadFailedEvent::Create(name, message, load.userData));
    };
    engine::AssetDatabase* assets = Assets();
    engine::World* world = GetWorld();
    if (assets == nullptr || world == nullptr) {
        fail("asset not found: " + name + " (no engine is running)");
        return;
    }
    if (!assets->Exists(name)) {
        fail("asset not found: " + name);
        return;
    }
    std::shared_ptr<const engine::SceneTemplate> tmpl;
    std::vector<std::string> prefabs;
    try {
        // The parser reports the file and the position of what is wrong in it.
        tmpl = assets->LoadScene(name);
        // The raw text is parsed a second time to collect the prefab names. If it cannot be read,
        // the list stays empty and the load goes on without dependency events.
        std::optional<std::string> text = assets->ReadText(name);
        if (text) prefabs = ScenePrefabReferences::Collect(engine::JsonText::Parse(*text));
    } catch (const engine::JsonTextError& e) {
        fail(name + ": " + e.what());
        return;
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    // Unloading finds a scene in the world by this name, so two assets whose files carry the same
    // scene name cannot be loaded together.
    if (world->FindScene(tmpl->name) != nullptr) {
        fail("a scene named '" + tmpl->name + "' is already loaded");
        return;
    }
    // Three prefabs are announced as 1 of 3, 2 of 3 and 3 of 3. This happens before the world
    // builds the scene, so a load that fails afterwards has already sent them.
    const int total = static_cast<int>(prefabs.size());
    for (int i = 0; i < total; ++i)
        Fire(
            SceneDependencyEvent::Create(name, prefabs[static_cast<size_t>(i)], i + 1, total, load.userData));
    try {
        world->LoadScene(*tmpl);
    } catch (const std::exception& e) {
        // The world has taken the half-built scene away again.
        fail(e.what());
        return;
    }
    // Recorded once the world has accepted the scene and before the event goes out, so a listener
    // that asks SceneIsLoaded gets true.
    m_Loaded.push_back(Loaded{name, tmpl->name});
    const float duration =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - load.started).count();
    Fire(SceneLoadedEvent::Create(name, duration, load.userData));
}

void SceneComponent::FinishUnload(PendingUnload& unload) {
    auto it = std::find_if(m_Loaded.begin(), m_Loaded.end(),
                           [&](const Loaded& l) { return l.assetName == unload.assetName; });
    if (it == m_Loaded.end()) {
        // Dropped by a shutdown in between.
        Fire(SceneUnloadFailedEvent::Create(
            unload.assetName, "Scene asset '" + unload.assetName + "' is not loaded.", unload.userData));
        return;
    }
    // Copied because the erase below destroys the entry that holds it.
    const std::string sceneName = it->sceneName;
    m_Loaded.erase(it);
    engine::World* world = GetWorld();
    // A scene already missing from the world earns a warning, not a failure: its record is gone by
    // now, so the unload still counts as done.
    if (world == nullptr || !world->UnloadScene(sceneName))
        engine::Logger::Write(engine::LogLevel::Warning, "SceneComponent: scene '" + sceneName + "' of '" +
                                                             unload.assetName + "' was already gone");
    Fire(SceneUnloadedEvent::Create(unload.assetName, unload.userData));
}

// Waiting requests are dropped without events. Scenes leave in the reverse of the order they were
// loaded, and m_Loaded is cleared after the loop because the loop reads the names from it.
void SceneComponent::FrameworkShutdown() {
    m_Loading.clear();
    m_Unloading.clear();
    engine::World* world = GetWorld();
    for (auto it = m_Loaded.rbegin(); it != m_Loaded.rend(); ++it)
        if (world != nullptr) world->UnloadScene(it->sceneName);
    m_Loaded.clear();
}

// ---------------------------------------------------------------- plumbing

void SceneComponent::Fire(GameEventArgs* e) {
    EventComponent* events = m_Events;
    if (events == nullptr) {
        FrameworkEntry* entry = Entry();
        events = entry != nullptr ? entry->Get<EventComponent>() : nullptr;
    }
    // Hands the event on in either case, so the caller must not use it afterwards. With no event
    // component to take it, it goes back to the pool here.
    if (events != nullptr)
        events->Fire(this, e);
    else
        ReferencePool::Release(e);
}

engine::AssetDatabase* SceneComponent::Assets() const {
    if (m_Assets != nullptr) return m_Assets;
    if (FrameworkEntry* entry = Entry(); entry != nullptr && entry->GetEngine() != nullptr)
        return &entry->GetEngine()->Assets();
    engine::Engine* current = engine::Engine::Current();
    return current != nullptr ? &current->Assets() : nullptr;
}

// Same order as Assets(): the world set on the component, then that of the entry's engine, then
// the current engine's. Null when there is none, which callers have to handle.
engine::World* SceneComponent::GetWorld() const {
    if (m_World != nullptr) return m_World;
    if (FrameworkEntry* entry = Entry(); entry != nullptr && entry->GetEngine() != nullptr)
        return &entry->GetEngine()->GetWorld();
    engine::Engine* current = engine::Engine::Current();
    return current != nullptr ? &current->GetWorld() : nullptr;
}

} // namespace fw
