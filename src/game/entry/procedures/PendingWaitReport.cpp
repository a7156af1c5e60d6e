/*
 * Adds up a procedure's waiting time and, at each due time, logs the names the procedure gives.
 */
#include "game/entry/procedures/PendingWaitReport.h"

#include "framework/Log.h"
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

void PendingWaitReport::Tick(float realElapseSeconds, const ProcedureBase& procedure) {
    m_Waited += realElapseSeconds;
    if (m_Waited < m_NextReport) return;
    // The due time moves on before the names are asked for, so an empty answer uses this report
    // up: nothing pending at 10 s means the next look comes at 20 s.
    m_NextReport += ReportAfterSeconds;
    const std::vector<std::string> names = procedure.WaitingFor();
    if (names.empty()) return;
    fw::Log::Warning(procedure.ProcedureName() + ": still waiting for " + ListNames(names));
}

std::string PendingWaitReport::ListNames(const std::vector<std::string>& names) {
    std::string list;
    const size_t listed = names.size() < MaxNamesListed ? names.size() : MaxNamesListed;
    for (size_t i = 0; i < listed; ++i) {
        if (i > 0) list += ", ";
        list += names[i];
    }
    // With 12 names the loop lists 10 and this adds " and 2 more".
    if (names.size() > listed) list += " and " + std::to_string(names.size() - listed) + " more";
    return list;
}

} // namespace game
