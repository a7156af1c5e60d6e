/*
 * Runs the shared end-of-battle steps, with the camera move built as a chain of timers. Each step
 * creates the next timer only when it fires and adds it to the caller's list, so destroying the
 * timers in that list at any point also stops the steps still to come. The sound, input, speed and
 * announcement steps are plain calls that act at once and keep no state here.
 */
#include "game/battle/BattleFinishSequence.h"

#include <utility>

#include "engine/math/Ease.h"
#include "framework/BaseComponent.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/campaign/StagePassEvent.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CommonUtility.h"

namespace game {

// Null entries and timers already destroyed are skipped, and the list ends empty, so a second call
// finds nothing to do.
void KillTimerSequence(TimerSequence& seq) {
    for (const std::shared_ptr<GameTimer>& timer : seq)
        if (timer && !timer->IsDestroyed()) timer->Destroy();
    seq.clear();
}

void SetBattleGameSpeed(float speed) {
    if (fw::BaseComponent* base = GameEntry::Base()) base->SetGameSpeed(speed);
}

void PlayFinishCamera(TimerSequence& seq, const FinishCameraTimes& times, std::function<void()> atOut,
                      std::function<void()> done) {
    const int outCubic = static_cast<int>(engine::Ease::OutCubic);
    // seq is captured by reference, so the list must stay alive and in place while one of these
    // timers can still fire.
    seq.push_back(CommonUtility::DelayExecute(
        0.01f,
        [&seq, times, outCubic, atOut = std::move(atOut), done = std::move(done)] {
            BattleSceneStuffManager::Instance().ZoomCamera(1.f, 5.f, outCubic);
            SetBattleGameSpeed(0.5f);
            if (atOut) atOut();
            seq.push_back(CommonUtility::DelayExecute(
                times.outWait,
                [&seq, times, outCubic, done] {
                    BattleSceneStuffManager::Instance().ZoomCamera(1.f, -18.f, outCubic);
                    seq.push_back(CommonUtility::DelayExecute(
                        times.inWait,
                        [&seq, times, done] {
                            SetBattleGameSpeed(1.f);
                            // With the default waits the camera comes back in at 1.01 s and normal
                            // speed returns at 2.01 s, where done is called directly and so must
                            // hold a function. A settleWait of 0.5 moves done to 2.51 s.
                            if (times.settleWait)
                                seq.push_back(CommonUtility::DelayExecute(*times.settleWait, done, true));
                            else
                                done();
                        },
                        true));
                },
                true));
        },
        true));
}

void StartFinishSound() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::StartSolo(*sound, "UISound", 0.f);
}

void EndFinish() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::StopSolo(*sound, "UISound", 1.f);
    chapterbattle::SetInput(false);
    SetBattleGameSpeed(1.f);
}

void AnnounceDailyMissionResult(void* sender, const VODailyMissionStageInfo& stage,
                                BattleFinishResultEnum result) {
    FireGameEvent(sender, StagePassEvent::Create(StagePassEvent::DailyMissionStage, stage.DailyMissionId,
                                                 stage.StageId, result));
}

} // namespace game
