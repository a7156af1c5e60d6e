/*
 * Drives one task's life cycle along two routes: a task with a plan passes each call on by its
 * slot, while a task without one works from m_Status here. FieldBinder's check for undescribed
 * fields sits here too.
 */
#include "behavior/Task.h"

#include <algorithm>

#include "behavior/Composites.h"
#include "behavior/TickAhead.h"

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
    if (m_Plan != nullptr) return m_Plan->Tick(m_Slot);
    if (m_Status != Status::Running) OnStart();
    m_Status = OnUpdate();
    if (m_Status != Status::Running) OnEnd();
    return m_Status;
}

Status Task::LastStatus() const {
    return m_Plan != nullptr ? m_Plan->StatusOf(m_Slot) : m_Status;
}

void Task::NoteAhead(const void* begin, size_t bytes) const {
    if (m_Plan != nullptr) TickAhead::Note(m_Plan->Ahead(), begin, bytes);
}

void Task::Abort() {
    if (m_Plan != nullptr) {
        m_Plan->Abort(m_Slot);
        return;
    }
    if (m_Status != Status::Running) return;
    // Set before OnEnd, so an Abort made from inside OnEnd finds the task no longer running and
    // returns.
    m_Status = Status::Inactive;
    OnEnd();
}

} // namespace bt
