/*
 * Keeps the battle clock and two repeating timers whose ticks call lists of listeners. Init resets
 * the state, makes the timers and subscribes to stop requests; Clear undoes this. Update then
 * moves the clock forward only after Init and a start, and only while neither kind of pause holds
 * it. The listener lists are the source of truth: each change to a list refills the matching
 * timer's tick from it.
 */
#include "game/entity/BattleTimerManager.h"

#include <algorithm>

#include "framework/EventHandler.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/GameTimerComponent.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"

namespace game {

namespace {

// Built in one place so that Init and Clear name the same object and method when they subscribe
// and unsubscribe.
fw::EventHandler StopRequestHandler(BattleTimerManager* timers) {
    return fw::EventHandler::Of(timers, &BattleTimerManager::OnBattleStopTimeRequest);
}

// Falls back to one second when the config component or its info is absent, so the timer still
// gets a usable interval.
float ActiveInterval() {
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config ? config->GameConfigInfo() : nullptr;
    return info ? info->BATTLE_ENEMY_ACTIVE_INTERVAL : 1.f;
}

// Returns null without a timer component, which is why callers test the timer before they use it.
// The timer comes back configured but not started.
std::shared_ptr<GameTimer> MakeRepeating(float interval) {
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (!timers) return nullptr;
    std::shared_ptr<GameTimer> timer = timers->CreateTimer();
    timer->IntervalTime = interval;
    timer->Times = -1;
    return timer;
}

template <class D> void Rebuild(const std::shared_ptr<GameTimer>& timer, const std::vector<D>& listeners) {
    if (!timer) return;
    // The tick is emptied and refilled because it holds lambdas wrapped around the listeners, and
    // a lambda cannot be compared with the listener to remove.
    timer->OnIntervalAction.Clear();
    for (const D& listener : listeners)
        timer->OnIntervalAction += [listener](GameTimer&, const std::any&) { listener(); };
}

// Erases the first equal entry only: with A, B, A in the list, removing A leaves B, A. An unknown
// listener changes nothing.
template <class D> void RemoveOne(std::vector<D>& listeners, const D& listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

} // namespace

void BattleTimerManager::Init() {
    m_BattlePassedTime = 0.f;
    m_StageTime = 0.f;
    m_PauseTimeCount = 0.f;
    m_IsAwaysPause = false;
    m_IsInited = true;
    m_IsStarted = false;
    // Listeners have to be added after Init, since whatever was in the lists before is dropped
    // here.
    m_RefreshTimeUpdateActionList.clear();
    m_ActiveTimeUpdateActionList.clear();
    // Timers left from an earlier Init are destroyed before their pointers are replaced.
    if (m_RefreshTimer) m_RefreshTimer->Destroy();
    if (m_ActiveTimer) m_ActiveTimer->Destroy();
    m_RefreshTimer = MakeRepeating(RefreshInterval);
    if (m_RefreshTimer) m_RefreshTimer->Start();
    m_ActiveTimer = MakeRepeating(ActiveInterval());
    SubscribeGameEvent(BattleStopTimeCountRequestEventArgs::EventId(), StopRequestHandler(this));
}

void BattleTimerManager::Clear() {
    UnsubscribeGameEvent(BattleStopTimeCountRequestEventArgs::EventId(), StopRequestHandler(this));
    m_RefreshTimeUpdateActionList.clear();
    m_ActiveTimeUpdateActionList.clear();
    if (m_RefreshTimer) m_RefreshTimer->Destroy();
    if (m_ActiveTimer) m_ActiveTimer->Destroy();
    m_RefreshTimer.reset();
    m_ActiveTimer.reset();
    m_PauseTimeCount = 0.f;
    m_IsInited = false;
    m_IsStarted = false;
}

void BattleTimerManager::Update(float deltaTime, float realDeltaTime) {
    (void)realDeltaTime;
    if (!m_IsInited || !m_IsStarted) return;
    // The hold is reduced first and tested afterwards. With 0.01 s left and a step of 0.016 s it
    // falls to -0.006, and the whole 0.016 s is added to the clock.
    if (m_PauseTimeCount > 0.f) m_PauseTimeCount -= deltaTime;
    if (m_PauseTimeCount > 0.f || m_IsAwaysPause) return;
    m_BattlePassedTime += deltaTime;
}

void BattleTimerManager::StartActiveTimer() {
    if (m_ActiveTimer && !m_ActiveTimer->IsStarted()) m_ActiveTimer->Start();
}

void BattleTimerManager::AddRefreshTimeUpdateAction(const BattleDelegates::OnRefreshTimeUpdate& action) {
    m_RefreshTimeUpdateActionList.push_back(action);
    RebuildRefresh();
}

void BattleTimerManager::RemoveRefreshTimeUpdateAction(const BattleDelegates::OnRefreshTimeUpdate& action) {
    RemoveOne(m_RefreshTimeUpdateActionList, action);
    RebuildRefresh();
}

void BattleTimerManager::AddActiveTimeUpdateAction(const BattleDelegates::OnActiveTimeUpdate& action) {
    m_ActiveTimeUpdateActionList.push_back(action);
    RebuildActive();
}

void BattleTimerManager::RemoveActiveTimeUpdateAction(const BattleDelegates::OnActiveTimeUpdate& action) {
    RemoveOne(m_ActiveTimeUpdateActionList, action);
    RebuildActive();
}

void BattleTimerManager::RebuildRefresh() {
    Rebuild(m_RefreshTimer, m_RefreshTimeUpdateActionList);
}

void BattleTimerManager::RebuildActive() {
    Rebuild(m_ActiveTimer, m_ActiveTimeUpdateActionList);
}

// A new timed stop replaces the remaining hold instead of adding to it: with 5 s left, a request
// for 3 s leaves 3 s.
void BattleTimerManager::OnBattleStopTimeRequest(void*, const fw::GameEventArgs& e) {
    const auto& request = static_cast<const BattleStopTimeCountRequestEventArgs&>(e);
    // A timed stop holds the clock for its duration; a request without a duration switches the hold
    // that lasts until further notice. Neither touches the other's hold.
    if (request.StopDuration > 0.f)
        m_PauseTimeCount = request.StopDuration;
    else
        m_IsAwaysPause = request.IsAwaysPause;
}

} // namespace game
