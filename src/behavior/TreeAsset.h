#pragma once
// A behaviour tree file ("bt/1"): its variables and its tasks, checked when it loads. Every task is
// made through the task registry and given its fields, so an unknown task, a field no task describes,
// a field of the wrong kind or a variable of an unknown type fails the load with a
// engine::ContentError naming the file and the place in it ("root/children/1", "variables/2").
// Instantiate makes the tasks afresh for one owner; the asset itself is shared.
//
//     {"format":"bt/1", "name":"Normal", "restartOnComplete":true,
//      "variables":[{"name":"SeekSpeed","type":"float","value":3.5}],
//      "root":{"type":"bt.Sequence", "children":[{"type":"GameMain.EnemySeekPlayer",
//              "fields":{"speed":{"var":"SeekSpeed"}}}]}}
//
// A task may carry an "id" that later tasks of the same tree link to ({"task": id}); ids are unique
// within the tree.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "behavior/Composites.h"
#include "behavior/SharedVariable.h"
#include "behavior/Task.h"
#include "behavior/TaskRegistry.h"
#include "behavior/TreeMemory.h"

namespace engine {
class AssetDatabase;
class GameObject;
} // namespace engine

namespace bt {

// The built-in tasks ("bt.Sequence", "bt.Selector").
void RegisterBuiltInTasks(TaskRegistry& registry);

// One tree made for one owner: its variables and its tasks.
struct TreeInstance {
    // The instance itself, its variables and its tasks lie in `memory` (declared first, so it is let go
    // last).
    static void* operator new(size_t size) { return TreeMemory::Allocate(size); }
    static void operator delete(void* instance) noexcept { TreeMemory::Deallocate(instance); }

    TreeMemory::Handle memory;
    // What a tick reads comes first: the plan, whose slots follow the instance in its memory.
    TickPlan plan;
    std::unique_ptr<Task> root;
    bool restartOnComplete = false;
    std::string name;
    Variables variables;
};

class TreeAsset {
public:
    // Checks the text by making its tasks once; throws engine::ContentError naming sourceName and the
    // position. The registry must outlive the asset.
    static std::shared_ptr<const TreeAsset> Parse(std::string_view text, const std::string& sourceName,
                                                  const TaskRegistry& registry);

    const std::string& Name() const { return m_Name; }
    const std::string& SourceName() const { return m_Source; }
    bool RestartOnComplete() const { return m_RestartOnComplete; }

    // The tasks made anew for the owner, with the tree's variables at their authored values; each task
    // has had OnLoad.
    std::unique_ptr<TreeInstance> Instantiate(engine::GameObject* owner) const;

private:
    TreeAsset(const TaskRegistry& registry) : m_Registry(registry) {}
    std::unique_ptr<Task> Build(const nlohmann::json& node, const std::string& place, TreeInstance& instance,
                                engine::GameObject* owner, TaskIds& ids) const;
    void FillVariables(Variables& variables) const;

    const TaskRegistry& m_Registry;
    std::string m_Source;
    std::string m_Name;
    bool m_RestartOnComplete = false;
    nlohmann::json m_Variables = nlohmann::json::array();
    nlohmann::json m_Root;
    mutable size_t m_InstanceBytes = 0; // what the largest instance made so far took
    mutable size_t m_TaskCount = 0;     // the tasks of the last instance made
};

// The trees by asset path, parsed once ("Assets/GameMain/BehaviorTrees/{name}.tree").
class TreeLibrary {
public:
    TreeLibrary(const engine::AssetDatabase& assets, const TaskRegistry& registry)
        : m_Assets(assets), m_Registry(registry) {}

    // The parsed tree; a file that is missing or does not load throws engine::ContentError naming it.
    std::shared_ptr<const TreeAsset> Load(std::string_view assetPath);
    void Clear() { m_Trees.clear(); }

private:
    const engine::AssetDatabase& m_Assets;
    const TaskRegistry& m_Registry;
    std::map<std::string, std::shared_ptr<const TreeAsset>, std::less<>> m_Trees;
};

} // namespace bt
