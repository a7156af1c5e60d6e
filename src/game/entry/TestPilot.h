#pragma once
// The headless test pilot: plays the part of a player who enters one battle from the menu and leaves
// battles after a while, so that a run from the command line goes through the whole loop from the menu
// into a battle and back. It acts only through what a player's taps would cause: once the menu is up
// (the menu procedure is current, its form is open and no battle entry is under way) it sets the stage
// on the manager that owns it and posts the enter-battle notification; a set time after each battle
// procedure started it posts the back-to-menu notification, or once the re-challenge notification.
#include <optional>
#include <string>

#include "game/data/BattleModeEnum.h"

namespace game {

class TestPilot {
public:
    struct Plan {
        // The battle to enter once from the menu: mode and stage id.
        std::optional<BattleModeEnum> enterMode;
        int enterStageId = 0;
        // Seconds of unscaled time after which each battle is sent back.
        std::optional<float> backAfterSeconds;
        // The first send-back is a re-challenge instead.
        bool rechallenge = false;
    };

    explicit TestPilot(Plan plan) : m_Plan(std::move(plan)) {}

    // Once per frame, after the frame, with that frame's unscaled time.
    void Update(float realElapseSeconds);

    bool HasEntered() const { return m_Entered; }
    bool HasRechallenged() const { return m_Rechallenged; }
    int BattlesSentBack() const { return m_SentBack; }

private:
    void TryEnter();
    void InBattle(float realElapseSeconds);
    // Sets the stage of the plan on its manager; false (after logging why) when the stage is unknown.
    bool SetStage();

    Plan m_Plan;
    bool m_Entered = false;
    bool m_EnterFailed = false;
    bool m_Rechallenged = false;
    int m_SentBack = 0;
    // Time in the current battle visit; none outside a battle.
    std::optional<float> m_BattleTime;
    bool m_BattleSentBack = false;
};

} // namespace game
