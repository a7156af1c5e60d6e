#pragma once
// A procedure that waits on completion flags keeps waiting as long as they stay unset. So that a headless
// run shows what it is stuck on, the waiting procedure reports what it waits for (its WaitingFor) after
// 10 s of unscaled time, and again every further 10 s while something stays pending.
#include <string>
#include <vector>

namespace game {

class ProcedureBase;

class PendingWaitReport {
public:
    static constexpr float ReportAfterSeconds = 10.f;
    // A report names at most this many, then counts the rest.
    static constexpr size_t MaxNamesListed = 10;

    // Starts a new wait (on enter).
    void Reset() { m_Waited = 0.f, m_NextReport = ReportAfterSeconds; }
    // Adds the unscaled frame time; logs "{procedure}: still waiting for ..." with what the procedure
    // waits for when a report falls due and something is pending.
    void Tick(float realElapseSeconds, const ProcedureBase& procedure);

    // "a, b, c" up to MaxNamesListed names, then " and N more".
    static std::string ListNames(const std::vector<std::string>& names);

private:
    float m_Waited = 0.f;
    float m_NextReport = ReportAfterSeconds;
};

} // namespace game
