#include "behavior/Task.h"

#include <algorithm>

namespace bt {

std::vector<std::string> FieldBinder::Unknown() const {
    std::vector<std::string> unknown;
    if (!m_Fields.is_object()) return unknown;
    for (auto it = m_Fields.begin(); it != m_Fields.end(); ++it)
        if (std::find(m_Described.begin(), m_Described.end(), it.key()) == m_Described.end())
            unknown.push_back(it.key());
    return unknown;
}

Status Task::Tick() {
    if (m_Status != Status::Running) OnStart();
    m_Status = OnUpdate();
    if (m_Status != Status::Running) OnEnd();
    return m_Status;
}

void Task::Abort() {
    if (m_Status != Status::Running) return;
    m_Status = Status::Inactive;
    OnEnd();
}

} // namespace bt
