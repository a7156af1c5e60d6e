#pragma once
// The battle clock: the seconds of battle that have passed, which pause requests hold still, and two
// repeating game timers, the refresh timer (every 0.016 s) that drives the mode's refresh work and the
// activation timer (every BATTLE_ENEMY_ACTIVE_INTERVAL seconds) that puts waiting enemies into play.
// The mode's InitManager initialises it and its ClearManager clears it; the battle phase starts and
// steps it.
//
// A pause request carries one of two kinds of pause, and each kind is kept on its own: a request with a
// positive StopDuration (a hero time stop) sets the seconds for which the clock is still held, one with
// a duration of 0 or below (the enclosure fight) sets whether it is held until further notice. So a time
// stop during the enclosure fight leaves the fight's hold in place, and the clock runs again only once
// the fight's end request has cleared it.
#include <memory>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/entity/BattleDelegates.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class GameTimer;

class BattleTimerManager : public SingletonBase<BattleTimerManager> {
public:
    // Clock, stage time and pauses reset; not started; empty listener lists; the refresh timer made and
    // started and the activation timer made (not started) through the game-timer component; the pause
    // requests subscribed.
    void Init();
    // Unsubscribes, empties the listener lists, destroys both timers, drops the timed pause; not inited
    // and not started. The passed time stays until the next Init.
    void Clear();
    // Advances the clock by the scaled step unless a pause holds it. The frame in which a timed pause
    // runs out counts. Nothing before Init or before StartPassTime.
    void Update(float deltaTime, float realDeltaTime);

    void StartPassTime() { m_IsStarted = true; }
    void SetStageTime(float stageTime) { m_StageTime = stageTime; }
    // The stage time minus the passed time (negative once it is over).
    float GetCountDownTime() const { return m_StageTime - m_BattlePassedTime; }
    // Starts the activation timer unless it already runs.
    void StartActiveTimer();

    // A listener may be added more than once (it then runs once per addition); removing drops one
    // addition when there is one. Each change rebuilds the timer's tick as one call per listener, in
    // list order.
    void AddRefreshTimeUpdateAction(const BattleDelegates::OnRefreshTimeUpdate& action);
    void RemoveRefreshTimeUpdateAction(const BattleDelegates::OnRefreshTimeUpdate& action);
    void AddActiveTimeUpdateAction(const BattleDelegates::OnActiveTimeUpdate& action);
    void RemoveActiveTimeUpdateAction(const BattleDelegates::OnActiveTimeUpdate& action);

    // The handler of BattleStopTimeCountRequestEventArgs.
    void OnBattleStopTimeRequest(void* sender, const fw::GameEventArgs& e);

    float BattlePassedTime() const { return m_BattlePassedTime; }
    float StageTime() const { return m_StageTime; }
    float PauseTimeCount() const { return m_PauseTimeCount; }
    bool IsAwaysPause() const { return m_IsAwaysPause; }
    bool IsInited() const { return m_IsInited; }
    bool IsStarted() const { return m_IsStarted; }
    const std::shared_ptr<GameTimer>& RefreshTimer() const { return m_RefreshTimer; }
    const std::shared_ptr<GameTimer>& ActiveTimer() const { return m_ActiveTimer; }

    static constexpr float RefreshInterval = 0.016f;

private:
    void RebuildRefresh();
    void RebuildActive();

    bool m_IsInited = false;
    bool m_IsStarted = false;
    std::shared_ptr<GameTimer> m_RefreshTimer;
    std::shared_ptr<GameTimer> m_ActiveTimer;
    float m_BattlePassedTime = 0.f;
    float m_StageTime = 0.f;
    float m_PauseTimeCount = 0.f;
    bool m_IsAwaysPause = false;
    std::vector<BattleDelegates::OnRefreshTimeUpdate> m_RefreshTimeUpdateActionList;
    std::vector<BattleDelegates::OnActiveTimeUpdate> m_ActiveTimeUpdateActionList;
};

// The one shared cooldown of 2 seconds that enemy behaviour trees use to space out their skills.
class BattleCommonCDManager : public SingletonBase<BattleCommonCDManager> {
public:
    static constexpr int COMMON_CD = 2;

    void Init() { m_CD = 0.f; }
    void Clear() { m_CD = 0.f; }
    void Update(float deltaTime, float realDeltaTime) {
        (void)realDeltaTime;
        if (m_CD > 0.f) m_CD -= deltaTime;
    }
    void ResetCD() { m_CD = static_cast<float>(COMMON_CD); }
    bool IsCommonCDOver() const { return m_CD <= 0.f; }
    float CD() const { return m_CD; }

private:
    float m_CD = 0.f;
};

} // namespace game
