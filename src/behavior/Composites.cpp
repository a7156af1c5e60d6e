/*
 * Runs trees by two routes that follow the same rules. A Composite reached through its hooks walks
 * its own child list; a TickPlan walks a flat array of slots, calling hooks only for tasks that
 * are not plain sequences or selectors. Either way a running child is remembered and resumed, and
 * ending its parent aborts it.
 */
#include "behavior/Composites.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace bt {

void Composite::OnEnd() {
    // Only the child that kept running has anything to end: the others finished, or never started.
    if (!m_CurrentRunning) return;
    // Cleared before the call, so another OnEnd arriving during the abort returns at once.
    m_CurrentRunning = false;
    m_Children[m_Current]->Abort();
}

// Moves past a finished child before testing its answer, but stays on a running one. If a
// sequence's first child succeeds and its second keeps running, m_Current stays 1 and the next
// tick resumes there. Without children the answer is `otherwise`: Success for a sequence, Failure
// for a selector.
Status Composite::RunChildren(Status stopOn, Status otherwise) {
    while (m_Current < m_Children.size()) {
        Status status = m_Children[m_Current]->Tick();
        m_CurrentRunning = status == Status::Running;
        if (m_CurrentRunning) return Status::Running;
        ++m_Current;
        if (status == stopOn) return stopOn;
    }
    return otherwise;
}

uint32_t TickPlan::Add(Task& task) {
    if (m_Slots.size() >= kMaxTasks)
        throw std::length_error("a tree has more than " + std::to_string(kMaxTasks) + " tasks");
    Kind kind = Kind::Hooks;
    // Exactly these two: a composite of another kind runs through its own hooks.
    if (typeid(task) == typeid(Sequence)) kind = Kind::Sequence;
    if (typeid(task) == typeid(Selector)) kind = Kind::Selector;
    const auto slot = static_cast<uint32_t>(m_Slots.size());
    // The end starts as that of a leaf, and Close widens it for a parent. The limit above keeps it
    // in 16 bits: the last slot allowed is 65534, its end 65535.
    m_Slots.push_back(
        Slot{&task, static_cast<uint16_t>(slot + 1), 0, static_cast<uint8_t>(Status::Inactive), kind, false});
    task.m_Plan = this;
    task.m_Slot = slot;
    return slot;
}

Status TickPlan::Tick(uint32_t index) {
    // This reference is held across nested ticks, so no task may be added during a tick: a growing
    // vector would move the slots.
    Slot& slot = m_Slots[index];
    Status status = Status::Inactive;
    switch (slot.kind) {
    case Kind::Sequence:
    case Kind::Selector: {
        const bool sequence = slot.kind == Kind::Sequence;
        if (slot.status != static_cast<uint8_t>(Status::Running)) {
            // The first child directly follows its parent. Without children, index + 1 equals the
            // end and the loop never runs.
            slot.current = static_cast<uint16_t>(index + 1);
            // A selector starting anew may try every child in turn, each starting at its first task:
            // those tasks' memory is asked for at once, so that their reads overlap instead of following
            // one another.
            if (!sequence)
                for (uint32_t child = index + 1; child < slot.end; child = m_Slots[child].end) {
                    uint32_t first = child;
                    while (m_Slots[first].kind != Kind::Hooks && first + 1 < m_Slots[first].end)
                        ++first;
                    const auto* task = reinterpret_cast<const char*>(m_Slots[first].task);
                    __builtin_prefetch(task);
                    __builtin_prefetch(task + 64);
                }
        }
        status = RunChildren(slot, sequence ? Status::Failure : Status::Success,
                             sequence ? Status::Success : Status::Failure);
        slot.status = static_cast<uint8_t>(status);
        if (status != Status::Running) EndChildren(slot);
        break;
    }
    case Kind::Hooks: {
        // Slot 5 sets bit 5; slots 63 and 70 both set bit 63.
        s_Ticked |= uint64_t{1} << std::min(index, kTickedBits - 1);
        Task& task = *slot.task;
        if (slot.status != static_cast<uint8_t>(Status::Running)) task.OnStart();
        status = task.OnUpdate();
        // Stored before OnEnd, so an Abort made from inside that hook finds the task no longer
        // running and does not end it twice.
        slot.status = static_cast<uint8_t>(status);
        if (status != Status::Running) task.OnEnd();
        break;
    }
    }
    return status;
}

Status TickPlan::RunChildren(Slot& slot, Status stopOn, Status otherwise) {
    while (slot.current < slot.end) {
        Status status = Tick(slot.current);
        slot.currentRunning = status == Status::Running;
        if (slot.currentRunning) return Status::Running;
        // Jumps over the child's whole subtree: if a selector in slot 1 has leaves in 2 and 3, its
        // end is 4, the next sibling.
        slot.current = m_Slots[slot.current].end;
        if (status == stopOn) return stopOn;
    }
    return otherwise;
}

void TickPlan::EndChildren(Slot& slot) {
    if (!slot.currentRunning) return;
    slot.currentRunning = false;
    Abort(slot.current);
}

// Follows the running children down to the task with hooks and calls its OnEnd. Slots passed on
// the way become Inactive, so the next tick starts them anew.
void TickPlan::Abort(uint32_t index) {
    Slot& slot = m_Slots[index];
    if (slot.status != static_cast<uint8_t>(Status::Running)) return;
    slot.status = static_cast<uint8_t>(Status::Inactive);
    if (slot.kind == Kind::Hooks)
        slot.task->OnEnd();
    else
        EndChildren(slot);
}

void ForEachTask(Task& root, const std::function<void(Task&)>& visit) {
    visit(root);
    // Matches every kind of composite, unlike the exact type test in Add.
    if (auto* composite = dynamic_cast<Composite*>(&root))
        for (const auto& child : composite->Children())
            ForEachTask(*child, visit);
}

} // namespace bt
