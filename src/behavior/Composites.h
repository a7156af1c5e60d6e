#pragma once
// The composite tasks: a Sequence runs its children in order until one fails, a Selector until one
// succeeds. Both run as many children as finish within one tick and stop at the first that keeps
// running; that child is ticked again on the next tick. Leaving a composite (its parent moves on, or
// the tree stops) aborts the running child, so it gets OnEnd.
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

// Calls `visit` on the task and on every task below it, parents first.
void ForEachTask(Task& root, const std::function<void(Task&)>& visit);

} // namespace bt
