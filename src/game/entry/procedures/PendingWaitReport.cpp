#include "game/entry/procedures/PendingWaitReport.h"

#include "framework/Log.h"

namespace game {

void PendingWaitReport::Tick(float realElapseSeconds, const std::string& procedureName,
                             const std::function<std::vector<std::string>()>& pending) {
    m_Waited += realElapseSeconds;
    if (m_Waited < m_NextReport) return;
    m_NextReport += ReportAfterSeconds;
    const std::vector<std::string> names = pending ? pending() : std::vector<std::string>{};
    if (names.empty()) return;
    std::string line = procedureName + ": still waiting for ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) line += ", ";
        line += names[i];
    }
    fw::Log::Warning(line);
}

} // namespace game
