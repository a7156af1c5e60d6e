#include "game/core/GameTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Zero under the engine's approximate float comparison (in practice exactly zero).
bool ApproximatelyZero(float value) {
    return std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
}

// Truncation toward zero as the game's integer casts do; out of range and NaN give INT_MIN.
int TruncToInt(float value) {
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

void GameTimer::Start() {
    if (m_IsStarted) throw std::logic_error("GameTimer is already running! Can't start again.");
    m_IsRunning = true;
    m_IsStarted = true;
    m_PassedTime = 0;
    m_DelayPassedTime = 0;
    m_IntervalPassedTime = 0;
    m_PassedIntervalCount = 0;
    m_IsDelaying = DelayTime > 0;
    ++m_StartSerial;

    if (ApproximatelyZero(TimeSpeed)) TimeSpeed = 1;
    // With Times -1 this gives minus one interval, which is harmless: an endless timer never completes.
    if (ApproximatelyZero(TotalTime)) TotalTime = IntervalTime * static_cast<float>(Times);
    if (Times == 0 && !ApproximatelyZero(IntervalTime)) Times = TruncToInt(TotalTime / IntervalTime);
    if (ApproximatelyZero(IntervalTime) && Times != 0) IntervalTime = TotalTime / static_cast<float>(Times);

    OnStartAction.Invoke(*this, UserData);
}

void GameTimer::Reset() {
    m_PassedTime = 0;
    m_IntervalPassedTime = 0;
    m_PassedIntervalCount = 0;
    m_IsRunning = false;
    m_IsStarted = false;
    m_IsDelaying = false;
    m_IsDestroyed = false;
}

void GameTimer::Restart() {
    Reset();
    Start();
}

void GameTimer::Destroy() {
    Reset();
    OnStartAction.Clear();
    OnUpdateAction.Clear();
    OnIntervalAction.Clear();
    OnCompleteAction.Clear();
    m_IsDestroyed = true;
}

void GameTimer::ChangeTotalTime(float additionTime) {
    TotalTime += additionTime;
    if (!ApproximatelyZero(IntervalTime) && Times != -1) Times = TruncToInt(TotalTime / IntervalTime);
}

void GameTimer::Update(float deltaTime, float realDeltaTime) {
    if (!m_IsStarted || !m_IsRunning) return;
    const float dt = TimeSpeed * (IsUseRealDeltaTime ? realDeltaTime : deltaTime);
    const unsigned serial = m_StartSerial;
    // A handler that destroys the timer or starts it over ends this tick: the rest of it belonged to
    // the run that was ended.
    auto runEnded = [&] { return m_IsDestroyed || m_StartSerial != serial || !m_IsStarted; };

    if (DelayTime > 0 && m_IsDelaying) {
        m_DelayPassedTime += dt;
        if (m_DelayPassedTime < DelayTime) return;
        m_IsDelaying = false;
        OnDelayAction.Invoke(*this, UserData);
        if (runEnded()) return;
        // The tick that ends the delay goes on with its whole time.
    }

    OnUpdateAction.Invoke(*this, UserData);
    if (runEnded()) return;

    if (IntervalTime > 0) {
        m_IntervalPassedTime += dt;
        if (m_IntervalPassedTime >= IntervalTime) {
            if (Times == -1) {
                // Endless timers restart each interval from zero: the tick's surplus is dropped.
                m_IntervalPassedTime = 0;
            } else {
                // Counted timers keep the surplus for the next interval, so the interval count matches
                // the run time: a 5 s run of 1 s intervals ticked every 0.3 s calls its interval
                // handlers five times, the fifth in the tick that completes it, before the completion
                // handlers. Still at most one interval passes per tick.
                m_IntervalPassedTime -= IntervalTime;
            }
            ++m_PassedIntervalCount;
            if (Times == -1 || m_PassedIntervalCount <= Times) {
                OnIntervalAction.Invoke(*this, UserData);
                if (runEnded()) return;
            }
        }
    }

    m_PassedTime += dt;
    if (Times != -1 && m_PassedTime >= TotalTime) {
        OnCompleteAction.Invoke(*this, UserData);
        // A completion handler may start the timer over (Restart); that new run stays alive.
        if (m_StartSerial != serial) return;
        Destroy();
    }
}

} // namespace game
