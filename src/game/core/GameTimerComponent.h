#pragma once
// Owns every game timer and advances them once per frame with the frame's scaled and unscaled time.
// Reached as GameEntry::GameTimer().
//
//     auto timer = GameEntry::GameTimer()->CreateTimer();
//     timer->TotalTime = 3;
//     timer->OnCompleteAction += [](GameTimer&, const std::any&) { ... };
//     timer->Start();
//
// A timer made during a frame is first advanced in the next frame; a destroyed (or completed) timer
// is skipped at once and dropped at the start of the next update pass. Handlers may create, start,
// restart and destroy timers while the pass runs. Callers keep the shared pointer they were given; a
// dropped timer stays valid to call but is never advanced again.
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "game/core/GameTimer.h"

namespace game {

class GameTimerComponent : public fw::FrameworkComponent {
public:
    GameTimerComponent();

    // A new timer with the next serial id, not started; it joins the live timers at the next pass.
    std::shared_ptr<GameTimer> CreateTimer();
    // The next serial id (shared by every component of the run; the first timer has id 0).
    static int CreateTimerId();

    bool IsRunning() const { return m_IsRunning; }
    void SetIsRunning(bool running) { m_IsRunning = running; }
    // Live timers; those made since the last pass are not counted.
    int TimerCount() const { return static_cast<int>(m_GameTimerDict.size()); }

    // One update pass: drop destroyed timers, take in the waiting ones, then tick every live timer that
    // is not destroyed. Each timer's tick is its own unit of work: a throwing handler is logged and
    // ends only that timer's tick.
    void UpdateTimers(float deltaTime, float realDeltaTime);

protected:
    void OnStart() override;
    void OnFrameUpdate() override;

private:
    static int s_SerialId;
    bool m_IsRunning = false;
    std::map<int, std::shared_ptr<GameTimer>> m_GameTimerDict;
    std::map<int, std::shared_ptr<GameTimer>> m_WaitToAddGameTimerDict;
    std::vector<int> m_DestryedTimerIdList;
    std::mutex m_GameTimerDictLock;
};

} // namespace game
