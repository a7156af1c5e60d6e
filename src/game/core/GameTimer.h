#pragma once
// A game timer: a delay, then an optional interval repeated a number of times (or endlessly) within a
// total run time, advanced once per frame by GameTimerComponent with the frame's scaled or unscaled
// time. Timers are made only by GameTimerComponent::CreateTimer; callers set the public fields and
// handlers, then call Start.
#include <any>
#include <stdexcept>

#include "game/core/GameTimerCallbacks.h"

namespace game {

class GameTimer {
public:
    explicit GameTimer(int id) : m_Id(id) {}

    GameTimerCallbacks::OnStartAction OnStartAction;
    GameTimerCallbacks::OnDelayAction OnDelayAction;
    GameTimerCallbacks::OnUpdateAction OnUpdateAction;
    GameTimerCallbacks::OnIntervalAction OnIntervalAction;
    GameTimerCallbacks::OnCompleteAction OnCompleteAction;
    // Run time after the delay until completion, in seconds.
    float TotalTime = 0;
    // Length of one interval in seconds; 0 means no intervals.
    float IntervalTime = 0;
    // Number of intervals whose handlers are called; -1 means endless (the timer never completes).
    int Times = 0;
    // Factor applied to every tick's time; 0 is read as 1.
    float TimeSpeed = 0;
    // Wait before the timer starts counting, in seconds; 0 means none.
    float DelayTime = 0;
    // False: ticks by the scaled frame time (stops while the game's time scale is 0); true: unscaled.
    bool IsUseRealDeltaTime = false;
    // Passed to every handler.
    std::any UserData;

    int Id() const { return m_Id; }
    float PassedTime() const { return m_PassedTime; }
    int PassedIntervalCount() const { return m_PassedIntervalCount; }
    bool IsRunning() const { return m_IsRunning; }
    bool IsStarted() const { return m_IsStarted; }
    bool IsDelaying() const { return m_IsDelaying; }
    bool IsDestroyed() const { return m_IsDestroyed; }

    // Starts the run: clears the counters, fills in the defaults and calls the start handlers. Throws
    // std::logic_error("GameTimer is already running! Can't start again.") when already started.
    void Start();
    void Pause() { m_IsRunning = false; }
    void Resume() { m_IsRunning = true; }
    // Clears the counters and the four flags; settings and handlers stay.
    void Reset();
    // Reset then Start: never fails, and clears a destroyed mark.
    void Restart();
    // Reset, empties the start, update, interval and completion slots (the delay slot keeps its
    // handlers) and marks the timer destroyed; the component skips it from now on and drops it at its
    // next update.
    void Destroy();
    // Lengthens (or shortens) the run by additionTime seconds. A counted timer with an interval gets the
    // repeat count of its new total, so every interval of the longer run calls its handlers.
    void ChangeTotalTime(float additionTime);

    // One tick; called by the component only.
    void Update(float deltaTime, float realDeltaTime);

private:
    int m_Id;
    float m_PassedTime = 0;
    float m_DelayPassedTime = 0;
    float m_IntervalPassedTime = 0;
    int m_PassedIntervalCount = 0;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsDelaying = false;
    bool m_IsDestroyed = false;
    // Counts the starts, so a tick can tell that one of its handlers started the timer over.
    unsigned m_StartSerial = 0;
};

} // namespace game
