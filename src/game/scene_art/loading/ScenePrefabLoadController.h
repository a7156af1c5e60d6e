#pragma once
// A battle scene's heavy decoration lives outside the scene file: this component, placed in the scene,
// loads a list of prefabs when the scene starts, puts an instance of each under a parent object, merges
// each instance's static meshes into static batches at the end of the frame it arrived in, and
// reports once all of them are settled with LoadSceneResCompleteArgs ("{scene}_Res"). The change from the
// menu to a battle holds until that report arrives, so it comes even when the list is empty (on the next
// frame).
//
// Authored fields ("GameMain.ScenePrefabLoadController"):
// - "m_SceneName": the scene's name in logs and in the report; empty means the name of the scene the
//   controller is in.
// - "assetNames": the prefabs, each a full asset path ("Assets/GameMain/...prefab") or a scene-prefab
//   name (no path, no extension: Assets/GameMain/Prefabs/Arts/ScenePrefabs/{name}.prefab). Duplicates
//   are refused.
// - "InstanceParent": slash path of the parent object from a root of the loaded scenes; empty means the
//   controller's own object.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
struct PrefabTemplate;
} // namespace engine

namespace game {

class ScenePrefabLoadController : public engine::Behaviour {
public:
    ScenePrefabLoadController() = default;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

    std::string m_SceneName;
    std::vector<std::string> assetNames;
    std::string InstanceParent;

    // The asset path a listed name is loaded from.
    static std::string AssetPathOf(const std::string& name);
    // The name its instance gets: the listed name, or the file name (without extension) of a listed path.
    static std::string InstanceNameOf(const std::string& name);
    // The scene name used in logs and in the report.
    std::string SceneName() const;
    bool IsLoadComplete() const { return m_IsLoadComplete; }
    // Names whose prefab has not arrived or failed yet.
    int PendingCount() const;

private:
    enum class State { Waiting, Loaded, Failed };

    void OnPrefabLoaded(const std::string& name, const engine::PrefabTemplate& prefab);
    void OnPrefabFailed(const std::string& name, const std::string& assetPath);
    // Waits for the end of the frame, then merges the instance's static meshes (nothing when the instance
    // or the scene went first).
    engine::Routine BatchAtEndOfFrame(engine::Ref<engine::GameObject> instance);
    void ReportIfSettled();
    void Report(bool success, std::vector<std::string> failed);
    engine::Transform* Parent() const;

    // Request order, one entry per name.
    std::vector<std::pair<std::string, State>> m_LoadResFlag;
    std::vector<std::string> m_FailedAssetNames;
    bool m_LoadStarted = false;
    bool m_IsLoadComplete = false;
};

} // namespace game
