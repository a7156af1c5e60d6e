#pragma once
// The behaviour tree of one object (an enemy): it makes its own tasks from a tree asset and ticks the
// root once a frame while enabled. Disable(true) pauses and keeps every task's state; Disable(false)
// stops the tree: the running tasks get OnEnd, every task OnBehaviorComplete, and the next Enable
// starts from the root. A finished tree starts again on the next frame when the asset asks for
// restartOnComplete, else it stays finished with its result.
//
// Tree events carry a name and any values; a listener stays registered until it is removed, whether
// or not the task that registered it is running.
//
//     auto& tree = go.AddComponent<bt::TreeComponent>();
//     tree.SetTree(asset);
//     tree.Enable();
//     tree.SetVariable<float>("SeekSpeed", 4.f);
//     tree.SendTreeEvent("BeingAttack", damage);
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "behavior/TickAhead.h"
#include "behavior/TreeAsset.h"
#include "engine/Behaviour.h"

namespace bt {

using TreeEventArgs = std::vector<std::any>;
using TreeEventHandler = std::function<void(const TreeEventArgs&)>;

class TreeComponent : public engine::Behaviour {
public:
    TreeComponent() = default;
    TreeComponent(const TreeComponent&) = delete;
    TreeComponent& operator=(const TreeComponent&) = delete;
    ~TreeComponent() override {
        m_Instance.reset(); // before the asset it was made from
        TickAhead::Release(m_Ahead);
    }

    // Replaces the tree (the old one is stopped first); null leaves the object without one. A tree
    // that was enabled keeps running with the new asset. The component shares the asset, so it outlives
    // the library that gave it.
    void SetTree(std::shared_ptr<const TreeAsset> asset);
    const TreeAsset* Tree() const { return m_Asset.get(); }
    TreeInstance* Instance() { return m_Instance.get(); }
    // The record of what the tree's tick reads (TickAhead.h): the component, the instance's memory, the
    // object carrying the tree, what the tasks note, and the tasks the last tick ran.
    TickAhead::Id AheadRecord() const { return m_Ahead; }

    void Enable();
    void Disable(bool pause = false);
    // Inactive before the first Enable and after a stop; Running while ticking or paused; Success or
    // Failure once a tree without restart has finished.
    Status ExecutionStatus() const { return m_Status; }
    bool IsPaused() const { return m_Paused; }

    bool HasVariable(std::string_view name) const { return m_Instance && m_Instance->variables.Has(name); }
    // A variable of another kind than asked throws std::invalid_argument; an unknown one is made.
    template <class T> T GetVariable(std::string_view name) { return Variables().template Get<T>(name); }
    template <class T> void SetVariable(std::string_view name, T value) {
        Variables().template Set<T>(name, std::move(value));
    }

    template <class... Args> void SendTreeEvent(std::string_view name, Args&&... args) {
        SendTreeEventArgs(name, TreeEventArgs{std::any(std::forward<Args>(args))...});
    }
    void SendTreeEventArgs(std::string_view name, const TreeEventArgs& args);
    // The number identifies the listener for UnlistenTreeEvent.
    int ListenTreeEvent(std::string_view name, TreeEventHandler handler);
    void UnlistenTreeEvent(std::string_view name, int listener);

    // The one tick of the frame.
    void OnFrameUpdate() override;
    void OnDestroy() override { Stop(); }

private:
    bt::Variables& Variables();
    void Stop();
    // OnBehaviorComplete of every task.
    void CompleteTasks();
    // What every tick of the tree reads, for the tick before it to ask for (TickAhead.h).
    void NoteAhead();
    // The tasks the last tick ran (TickPlan::Ticked), in place of those noted before.
    void NoteTicked(uint64_t ticked);

    // What a tick reads of the component lies first, through m_Paused (the tree's record notes no more).
    std::unique_ptr<TreeInstance> m_Instance;
    uint64_t m_NotedTicked = 0; // the tasks ticked as the record's tasks were last noted
    TickAhead::Id m_Ahead = TickAhead::kNone;
    Status m_Status = Status::Inactive;
    bool m_Paused = false;
    std::shared_ptr<const TreeAsset> m_Asset;
    bt::Variables m_Spare; // the variables asked for while no tree is set
    int m_NextListener = 1;
    std::map<std::string, std::vector<std::pair<int, TreeEventHandler>>, std::less<>> m_Listeners;
};

} // namespace bt
