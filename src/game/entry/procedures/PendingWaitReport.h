#pragma once
// A procedure that waits on completion flags keeps waiting as long as they stay unset. So that a headless
// run shows what it is stuck on, the waiting procedure reports the pending flags after 10 s of unscaled
// time, and again every further 10 s while they stay pending.
#include <functional>
#include <string>
#include <vector>

namespace game {

class PendingWaitReport {
public:
    static constexpr float ReportAfterSeconds = 10.f;

    // Starts a new wait (on enter).
    void Reset() { m_Waited = 0.f, m_NextReport = ReportAfterSeconds; }
    // Adds the unscaled frame time; logs "still waiting for ..." with the pending names when a report
    // falls due and something is pending.
    void Tick(float realElapseSeconds, const std::string& procedureName,
              const std::function<std::vector<std::string>()>& pending);

private:
    float m_Waited = 0.f;
    float m_NextReport = ReportAfterSeconds;
};

} // namespace game
