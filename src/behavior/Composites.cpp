#include "behavior/Composites.h"

namespace bt {

void Composite::OnEnd() {
    // Only the child that kept running has anything to end: the others finished, or never started.
    if (!m_CurrentRunning) return;
    m_CurrentRunning = false;
    m_Children[m_Current]->Abort();
}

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

void ForEachTask(Task& root, const std::function<void(Task&)>& visit) {
    visit(root);
    if (auto* composite = dynamic_cast<Composite*>(&root))
        for (const auto& child : composite->Children())
            ForEachTask(*child, visit);
}

} // namespace bt
