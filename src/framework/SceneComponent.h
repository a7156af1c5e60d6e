#pragma once
// Scenes: additive loading and unloading of scene descriptions ("scene/1" assets) by asset path, with
// queued load events. A load never completes inside the call that asks for it: the scene is read and
// instantiated into the world in the loader step a few frames later (the load delay, a setting), after
// progress events from 0 to 1. Unloading destroys the scene's objects, except those kept across scene
// loads, in the loader step of the next frame.
//
// Events (all queued through the event component): SceneLoadProgressEvent (at least once, the last one
// 1), SceneDependencyEvent (once per prefab placed in the scene, in file order), then SceneLoadedEvent with
// the duration, or SceneLoadFailedEvent naming the path and, for a broken file, the position of the error.
// Asking for a scene that is loaded or loading fails at once (queued) with a failure event; unloading a
// scene that is not loaded fails with SceneUnloadFailedEvent.
#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "framework/FrameworkComponent.h"

namespace engine {
class AssetDatabase;
class World;
} // namespace engine

namespace fw {

class EventComponent;
class GameEventArgs;

class SceneComponent : public FrameworkComponent {
public:
    SceneComponent() = default;

    // The priority only orders loads that fall due in the same frame (higher first).
    void LoadScene(const std::string& sceneAssetName, const std::any& userData = {});
    void LoadScene(const std::string& sceneAssetName, int priority, const std::any& userData = {});
    void UnloadScene(const std::string& sceneAssetName, const std::any& userData = {});

    // Asset paths of the scenes this component loaded, in load order.
    std::vector<std::string> GetLoadedSceneAssetNames() const;
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    bool SceneIsUnloading(const std::string& sceneAssetName) const;
    // The engine scene made from a loaded asset (its "name"), or null.
    std::string SceneNameOf(const std::string& sceneAssetName) const;

    // Frames from the request to the instantiation (at least 1; 2 by default): progress is reported once
    // per frame of the wait.
    int LoadDelayFrames() const { return m_LoadDelayFrames; }
    void SetLoadDelayFrames(int frames) { m_LoadDelayFrames = frames < 1 ? 1 : frames; }

    // Where scene files are read and which world they go into; by default those of the running engine.
    void SetAssetDatabase(engine::AssetDatabase* assets) { m_Assets = assets; }
    void SetWorld(engine::World* world) { m_World = world; }
    // Where events go; by default the entry's event component.
    void SetEventComponent(EventComponent* events) { m_Events = events; }

    // Reads "loadDelayFrames" when the scene gives it.
    void Load(const nlohmann::json& fields) override;

    FrameworkStage Stage() const override { return FrameworkStage::Loaders; }
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Pending loads and unloads are dropped without events, and every scene this component loaded is
    // unloaded (kept objects stay).
    void FrameworkShutdown() override;

private:
    struct PendingLoad {
        std::string assetName;
        int priority = 0;
        std::any userData;
        int framesLeft = 0;
        int framesTotal = 0;
        uint64_t order = 0;
        uint64_t requestedAt = 0; // the update in which it was asked for: it moves on from the next one
        std::chrono::steady_clock::time_point started;
    };
    struct PendingUnload {
        std::string assetName;
        std::any userData;
        uint64_t requestedAt = 0;
    };
    struct Loaded {
        std::string assetName;
        std::string sceneName; // the engine scene's name
    };

    // The framework update count (the entry's, else this component's own).
    uint64_t Now() const;
    void Complete(PendingLoad& load);
    void FinishUnload(PendingUnload& unload);
    void Fire(GameEventArgs* e);
    engine::AssetDatabase* Assets() const;
    engine::World* GetWorld() const;

    int m_LoadDelayFrames = 2;
    uint64_t m_NextOrder = 1;
    uint64_t m_Updates = 0;
    std::vector<PendingLoad> m_Loading;
    std::vector<PendingUnload> m_Unloading;
    std::vector<Loaded> m_Loaded;
    engine::AssetDatabase* m_Assets = nullptr;
    engine::World* m_World = nullptr;
    EventComponent* m_Events = nullptr;
};

} // namespace fw
