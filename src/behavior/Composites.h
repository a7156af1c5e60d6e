#pragma once
// The composite tasks: a Sequence runs its children in order until one fails, a Selector until one
// succeeds. Both run as many children as finish within one tick and stop at the first that keeps
// running; that child is ticked again on the next tick. Leaving a composite (its parent moves on, or
// the tree stops) aborts the running child, so it gets OnEnd.
//
// A tree made for an owner ticks through its TickPlan: one slot per task, in the order a tick visits
// them (a parent before its children, the children in order), each holding the task's running state.
// The plan runs the tree's sequences and selectors from their slots alone, so a tick reads a few
// neighbouring slots on its way down to the task that runs instead of every composite and child list
// on that way; every other task is asked through its hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "behavior/Task.h"

namespace bt {

// How a composite's conditionals may interrupt a running branch. The trees name one; the composites
// here run without aborts, so every mode behaves as None.
enum class AbortType { None = 0, Self = 1, Lower = 2, Both = 3 };

class Composite : public Task {
public:
    using ChildList = std::vector<std::unique_ptr<Task>, TreeAllocator<std::unique_ptr<Task>>>;

    void AddChild(std::unique_ptr<Task> child) { m_Children.push_back(std::move(child)); }
    void ReserveChildren(size_t count) { m_Children.reserve(count); }
    const ChildList& Children() const { return m_Children; }
    AbortType GetAbortType() const { return m_AbortType; }
    void SetAbortType(AbortType type) { m_AbortType = type; }

    void OnStart() override { m_Current = 0; }
    void OnEnd() override;

protected:
    // Ticks the children from the current one on; a child answering `stopOn` (or Running) ends the
    // tick with that answer, and running past the last child answers `otherwise`.
    Status RunChildren(Status stopOn, Status otherwise);

private:
    ChildList m_Children;
    size_t m_Current = 0;
    bool m_CurrentRunning = false; // the child at m_Current answered Running on the last tick
    AbortType m_AbortType = AbortType::None;
};

class Sequence : public Composite {
public:
    Status OnUpdate() override { return RunChildren(Status::Failure, Status::Success); }
};

class Selector : public Composite {
public:
    Status OnUpdate() override { return RunChildren(Status::Success, Status::Failure); }
};

// The running state of one tree's tasks (see above). Tasks are added as a tick visits them, each before
// its children, and Close ends a task's subtree once its children are added; from then on the tasks tick
// and abort through the plan, and the plan outlives none of them in use.
class TickPlan {
public:
    // The most tasks one tree may have.
    static constexpr size_t kMaxTasks = UINT16_MAX;

    TickPlan() = default;
    TickPlan(const TickPlan&) = delete;
    TickPlan& operator=(const TickPlan&) = delete;

    void Reserve(size_t count) { m_Slots.reserve(count); }
    // The task's slot; throws std::length_error past kMaxTasks.
    uint32_t Add(Task& task);
    void Close(uint32_t slot) { m_Slots[slot].end = static_cast<uint16_t>(m_Slots.size()); }

    size_t Size() const { return m_Slots.size(); }
    Task& TaskAt(size_t slot) const { return *m_Slots[slot].task; }

    // One tick of the task in the slot (the root's by default), as Task::Tick describes it.
    Status Tick(uint32_t slot = 0);
    // Ends the task in the slot if it is running, as Task::Abort describes it.
    void Abort(uint32_t slot = 0);
    Status StatusOf(uint32_t slot) const { return static_cast<Status>(m_Slots[slot].status); }
    // Whether the task in the slot ticks through its own hooks (every task but the plan's sequences and
    // selectors).
    bool RunsHooks(size_t slot) const { return m_Slots[slot].kind == Kind::Hooks; }
    // The tasks that plans ticked through their hooks since SetTicked(0): bit i for the slot i, the last
    // bit for that slot and every later one. One mark for every plan (main thread only), so that a tick
    // writes no line of its plan's instance; a tree ticked within another's tick keeps the outer mark
    // aside (TreeComponent).
    static uint64_t Ticked() { return s_Ticked; }
    static void SetTicked(uint64_t ticked) { s_Ticked = ticked; }
    static constexpr uint32_t kTickedBits = 64;
    // Where the tree's tasks note what its tick reads (TickAhead.h); none at first.
    uint32_t Ahead() const { return m_Ahead; }
    void SetAhead(uint32_t ahead) { m_Ahead = ahead; }

private:
    enum class Kind : uint8_t { Hooks, Sequence, Selector };
    struct Slot {
        Task* task;
        uint16_t end;        // one past the last slot of the task's subtree
        uint16_t current;    // a composite's: the slot of the child it is at
        uint8_t status;      // a Status
        Kind kind;           // Hooks: OnStart, OnUpdate and OnEnd of the task
        bool currentRunning; // a composite's: its child at `current` answered Running on the last tick
    };
    static_assert(sizeof(Slot) <= 16, "four slots share a cache line");

    Status RunChildren(Slot& slot, Status stopOn, Status otherwise);
    void EndChildren(Slot& slot);

    static inline uint64_t s_Ticked = 0;

    std::vector<Slot, TreeAllocator<Slot>> m_Slots;
    uint32_t m_Ahead = 0;
};

// Calls `visit` on the task and on every task below it, parents first.
void ForEachTask(Task& root, const std::function<void(Task&)>& visit);

} // namespace bt
