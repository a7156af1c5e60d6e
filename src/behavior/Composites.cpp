#include "behavior/Composites.h"

namespace bt {

void Composite::OnEnd() {
    if (m_Current < m_Children.size()) m_Children[m_Current]->Abort();
}

Status Composite::RunChildren(Status stopOn, Status otherwise) {
    while (m_Current < m_Children.size()) {
        Status status = m_Children[m_Current]->Tick();
        if (status == Status::Running) return Status::Running;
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
