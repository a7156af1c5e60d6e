#include "behavior/TreeComponent.h"

#include <algorithm>
#include <bit>

#include "behavior/Composites.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace bt {

namespace {

// The bytes of a task its tick reads, as a rule: the task and the pieces made with it, up to the next
// task of the plan (made right after them), at most kTaskBytes; the last task's first kLastTaskBytes.
constexpr size_t kTaskBytes = 256;
constexpr size_t kLastTaskBytes = 128;

size_t TaskBytes(const TickPlan& plan, size_t slot) {
    if (slot + 1 >= plan.Size()) return kLastTaskBytes;
    const auto* task = reinterpret_cast<const char*>(&plan.TaskAt(slot));
    const auto* next = reinterpret_cast<const char*>(&plan.TaskAt(slot + 1));
    return next > task ? std::min(static_cast<size_t>(next - task), kTaskBytes) : kLastTaskBytes;
}

} // namespace

void TreeComponent::SetTree(std::shared_ptr<const TreeAsset> asset) {
    bool wasRunning = m_Status == Status::Running && !m_Paused;
    Stop();
    m_Asset = std::move(asset);
    m_Instance = m_Asset != nullptr ? m_Asset->Instantiate(&GetGameObject()) : nullptr;
    NoteAhead();
    if (wasRunning) Enable();
}

void TreeComponent::NoteAhead() {
    if (m_Ahead == TickAhead::kNone) m_Ahead = TickAhead::Acquire();
    TickAhead::Clear(m_Ahead);
    if (!m_Instance) return;
    m_Instance->plan.SetAhead(m_Ahead);
    TickAhead::Note(m_Ahead, this,
                    static_cast<size_t>(reinterpret_cast<const char*>(&m_Paused + 1) -
                                        reinterpret_cast<const char*>(this)));
    // The instance and what its memory holds before the first task: the plan's slots and the tree's
    // variables.
    if (m_Instance->plan.Size() > 0) {
        const auto* instance = reinterpret_cast<const char*>(m_Instance.get());
        const auto* root = reinterpret_cast<const char*>(&m_Instance->plan.TaskAt(0));
        TickAhead::Note(m_Ahead, instance,
                        root > instance ? static_cast<size_t>(root - instance) : sizeof(TreeInstance));
    }
    // The tasks come once the tree has ticked (NoteTicked).
    m_NotedTicked = 0;
    // The object carrying the tree, which its tasks ask for its owner.
    TickAhead::Note(m_Ahead, &GetGameObject(), sizeof(engine::GameObject));
    // The handle entry every task reads its owner through, before anything else of the tick.
    TickAhead::Note(m_Ahead, engine::RefSlots::EntryAddress(GetGameObject().RefSlot()),
                    engine::RefSlots::EntryBytes());
    TickAhead::Note(m_Ahead, &GetTransform(), sizeof(engine::Transform));
}

void TreeComponent::Enable() {
    if (!m_Instance) return;
    m_Paused = false;
    m_Status = Status::Running;
}

void TreeComponent::Disable(bool pause) {
    if (pause) {
        if (m_Status == Status::Running) m_Paused = true;
        return;
    }
    Stop();
}

void TreeComponent::Stop() {
    m_Paused = false;
    if (!m_Instance || m_Status == Status::Inactive) {
        m_Status = Status::Inactive;
        return;
    }
    m_Instance->plan.Abort();
    CompleteTasks();
    m_Status = Status::Inactive;
}

void TreeComponent::OnFrameUpdate() {
    if (!m_Instance || m_Status != Status::Running || m_Paused) return;
    TickAhead::Ticking(m_Ahead);
    const uint64_t outer = TickPlan::Ticked();
    TickPlan::SetTicked(0);
    Status result = m_Instance->plan.Tick();
    const uint64_t ticked = TickPlan::Ticked();
    TickPlan::SetTicked(outer);
    if (ticked != m_NotedTicked) NoteTicked(ticked);
    if (result == Status::Running || m_Instance->restartOnComplete) return;
    CompleteTasks();
    m_Status = result;
}

void TreeComponent::NoteTicked(uint64_t ticked) {
    // Each task the tick asked through its hooks (TaskBytes); the sequences and selectors run from their
    // slots.
    const TickPlan& plan = m_Instance->plan;
    m_NotedTicked = ticked;
    TickAhead::ClearTasks(m_Ahead);
    constexpr uint32_t last = TickPlan::kTickedBits - 1;
    for (uint64_t bits = m_NotedTicked & ~(uint64_t{1} << last); bits != 0; bits &= bits - 1) {
        const auto slot = static_cast<size_t>(std::countr_zero(bits));
        TickAhead::NoteTask(m_Ahead, &plan.TaskAt(slot), TaskBytes(plan, slot));
    }
    if ((m_NotedTicked >> last) != 0)
        for (size_t i = last; i < plan.Size(); ++i)
            if (plan.RunsHooks(i)) TickAhead::NoteTask(m_Ahead, &plan.TaskAt(i), TaskBytes(plan, i));
}

void TreeComponent::CompleteTasks() {
    // The plan lists every task, parents first.
    for (size_t i = 0; i < m_Instance->plan.Size(); ++i)
        m_Instance->plan.TaskAt(i).OnBehaviorComplete();
}

bt::Variables& TreeComponent::Variables() {
    return m_Instance ? m_Instance->variables : m_Spare;
}

void TreeComponent::SendTreeEventArgs(std::string_view name, const TreeEventArgs& args) {
    auto it = m_Listeners.find(name);
    if (it == m_Listeners.end()) return;
    // A copy: a handler may add or remove listeners.
    auto handlers = it->second;
    for (auto& [id, handler] : handlers)
        handler(args);
}

int TreeComponent::ListenTreeEvent(std::string_view name, TreeEventHandler handler) {
    auto it = m_Listeners.find(name);
    if (it == m_Listeners.end()) it = m_Listeners.emplace(std::string(name), decltype(it->second){}).first;
    int id = m_NextListener++;
    it->second.emplace_back(id, std::move(handler));
    return id;
}

void TreeComponent::UnlistenTreeEvent(std::string_view name, int listener) {
    auto it = m_Listeners.find(name);
    if (it == m_Listeners.end()) return;
    std::erase_if(it->second, [listener](const auto& entry) { return entry.first == listener; });
}

} // namespace bt
