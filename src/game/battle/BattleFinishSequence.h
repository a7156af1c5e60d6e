#pragma once
// What the battle modes' finish phases share: the finish camera, run on timers in unscaled time and kept
// so that leaving the phase destroys them, the steps every finish takes before its form, and the finish
// phase's own fields (the result, the stage it ends, the camera's timers).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Fsm.h"
#include "game/battle/BattleModeBase.h"
#include "game/campaign/BattleFinishResultEnum.h"

namespace game {

class GameTimer;
struct VODailyMissionStageInfo;

using TimerSequence = std::vector<std::shared_ptr<GameTimer>>;

// Destroys the sequence's timers that still run and forgets them all.
void KillTimerSequence(TimerSequence& seq);

// The game's speed; nothing without the base component.
void SetBattleGameSpeed(float speed);

// The finish camera's waits, in unscaled seconds: after the camera goes out, after it comes back in, and
// after normal speed before the end (none: the end at once).
struct FinishCameraTimes {
    float outWait = 1.f;
    float inWait = 1.f;
    std::optional<float> settleWait;
};

// A moment after the call the camera goes out by 5 and the game runs at half speed (then atOut, if any);
// after outWait it comes in by 18; after inWait the game runs at normal speed; then, after settleWait when
// there is one, done. Every timer goes into seq.
void PlayFinishCamera(TimerSequence& seq, const FinishCameraTimes& times, std::function<void()> atOut,
                      std::function<void()> done);

// The UI sound's solo starts (the finish's own sound), or ends with the finish.
void StartFinishSound();
// The end of every finish before its form: the UI sound's solo ends, no input, normal speed.
void EndFinish();

// Every daily-mission result is announced; the daily-mission manager records a win's pass from it.
void AnnounceDailyMissionResult(void* sender, const VODailyMissionStageInfo& stage,
                                BattleFinishResultEnum result);

// The finish phase of a mode: "结算阶段", the result and the stage it ends (taken from the owner by
// TakeResult), and the camera's timers, destroyed when the phase is left.
template <class Phase, class StageInfo> class BattleFinishPhase : public Phase {
public:
    std::string OwnName() const override { return "结算阶段"; }

protected:
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override {
        Phase::OnLeave(fsm, isShutdown);
        KillSequence();
    }
    void KillSequence() { KillTimerSequence(seq); }
    // The owner's stage and result (the owner is known).
    void TakeResult() {
        m_StageInfo = this->m_BattleMode->StageConfig();
        m_BattleFinishResult = this->m_BattleMode->BattleFinishResult();
    }

    BattleFinishResultEnum m_BattleFinishResult = BattleFinishResultEnum::NONE;
    StageInfo m_StageInfo;
    // The finish camera sequence: its timers, in unscaled time.
    TimerSequence seq;
};

} // namespace game
