#pragma once
// Steps several battle modes and their phases take alike: the fight's frame, the end of the battle's
// routines, and the ready phase whose count-in form starts the fight.
#include <functional>
#include <memory>
#include <vector>

#include "engine/TimelinePlayer.h"
#include "engine/core/Ref.h"
#include "framework/Fsm.h"
#include "game/battle/BattleModeBase.h"
#include "game/campaign/VOStageInfo.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

// The fight starts on the stage: the SDK hears of the challenge, the battle form shows with the stage.
void OpenFightForms(const VOStageInfo& stage);

// A frame of the fight: the battle's timers, its UI and the shared cool-downs.
void UpdateFightManagers(float elapse, float realElapse);

// Team 0 becomes the current team; its heroes, in slot order.
std::vector<VONewRoleInfo> TakeFirstTeam();

// The role group (when it is the game's own) takes the heroes the battle starts with.
void InitRoleGroupRoles(IBattleRoleGroup* group, const std::vector<VONewRoleInfo>& roles);

// Stops the battle's coroutines and every routine; nothing without the coroutine manager.
void StopBattleRoutines();

// Opens the ready form, whose count-in runs `ready` once it has counted down; false when it does not open.
bool OpenReadyCountIn(std::function<void()> ready);

// The game runs again and the squad takes the player's input.
void ResumeBattleInput();

// Takes the stop listener off the timeline's player (when both are still there); the listener is none after.
void RemoveStopListener(const engine::Ref<engine::TimelinePlayer>& timeline,
                        engine::TimelinePlayer::ListenerId& listener);

// A ready phase of the count-in: entering opens the ready form; once it has counted down (at once
// without the form) the phase is ready, the game runs again, the squad takes input and OnCountedIn runs
// (nothing unless the phase adds its own step). A battle left
// before then never starts: the count-in's action is dropped with the phase.
template <class Phase> class BattlePhaseCountInReady : public Phase {
protected:
    void OnEnter(fw::Fsm<BattleModeBase>& fsm) override {
        Phase::OnEnter(fsm);
        m_IsReadyComplete = false;
        m_Alive = std::make_shared<bool>(true);
        std::weak_ptr<bool> alive = m_Alive;
        if (!OpenReadyCountIn([this, alive] {
                if (alive.expired()) return;
                CompleteReady();
            }))
            CompleteReady();
    }
    void OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) override {
        m_Alive.reset();
        Phase::OnLeave(fsm, isShutdown);
    }

    // The phase's own step once the game runs again.
    virtual void OnCountedIn() {}

    bool m_IsReadyComplete = false;

private:
    void CompleteReady() {
        m_IsReadyComplete = true;
        ResumeBattleInput();
        OnCountedIn();
    }

    // Alive while the phase runs.
    std::shared_ptr<bool> m_Alive;
};

} // namespace game
