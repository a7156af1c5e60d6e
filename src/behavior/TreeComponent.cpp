#include "behavior/TreeComponent.h"

#include "behavior/Composites.h"
#include "engine/GameObject.h"

namespace bt {

void TreeComponent::SetTree(std::shared_ptr<const TreeAsset> asset) {
    bool wasRunning = m_Status == Status::Running && !m_Paused;
    Stop();
    m_Asset = std::move(asset);
    m_Instance = m_Asset != nullptr ? m_Asset->Instantiate(&GetGameObject()) : nullptr;
    if (wasRunning) Enable();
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
    Status result = m_Instance->plan.Tick();
    if (result == Status::Running || m_Instance->restartOnComplete) return;
    CompleteTasks();
    m_Status = result;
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
