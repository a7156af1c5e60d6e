#pragma once
// The headless test pilot: plays the part of a player who enters one battle from the menu and leaves
// battles after a while, so that a run from the command line goes through the whole loop from the menu
// into a battle and back. It acts only through what a player's taps would cause: once the menu is up
// (the menu procedure is current, its form is open and no battle entry is under way) it sets the stage
// on the manager that owns it and posts the enter-battle notification; a set time after each battle
// procedure started it posts the back-to-menu notification, or once the re-challenge notification; a
// finish form that opens first is answered by a tap on its back-to-menu button, or once on its
// challenge-again button.
// In a battle it can also clear all active enemies every few seconds and kill the squad once, through
// the test component's actions (called directly: their keys need the test data switch).
//
// A battle it cannot enter is a refusal: the stage is not in its table (the chapter stages for a chapter
// battle, the daily-mission stages for the other modes), the stage names no scene configuration or its
// asset is missing, or the menu gave the entry up (its scene configuration did not load). The pilot
// then logs one error line naming the stage and the table and enters nothing. A form that cannot open
// between the entry and the return to the menu (its UI package is missing, say) is a refusal too: the
// battle cannot be played as a player would.
#include <optional>
#include <string>

#include "game/data/BattleModeEnum.h"

namespace fw {
class EventComponent;
class GameEventArgs;
} // namespace fw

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
        // Every this many seconds of a battle visit (counted as for backAfterSeconds), all active enemies
        // are cleared through the test component.
        std::optional<float> clearEnemiesEverySeconds;
        // Once, this many seconds into the first battle visit, the squad is killed through the test
        // component; a first visit that ends sooner has no kill, nor has any later visit.
        std::optional<float> killSquadAtSeconds;
    };

    explicit TestPilot(Plan plan) : m_Plan(std::move(plan)) {}
    ~TestPilot();
    // It watches form opens from where it lives.
    TestPilot(const TestPilot&) = delete;
    TestPilot& operator=(const TestPilot&) = delete;

    // Once per frame, after the frame, with that frame's unscaled time.
    void Update(float realElapseSeconds);

    bool HasEntered() const { return m_Entered; }
    // Why the planned battle could not be entered, once that is known.
    const std::optional<std::string>& Refusal() const { return m_Refusal; }
    bool HasRechallenged() const { return m_Rechallenged; }
    int BattlesSentBack() const { return m_SentBack; }
    int EnemyClears() const { return m_Clears; }
    bool HasKilledSquad() const { return m_KilledSquad; }

private:
    void TryEnter();
    void InBattle(float realElapseSeconds);
    // The test component's actions the plan asks for at this point of the battle visit.
    void TestActions();
    // Taps the finish form's button once it is open: "ChallengeAgainButton" for the first planned
    // re-challenge, else "ContinueBtn"; false while no finish form is open.
    bool TapFinishForm();
    // Sets the stage of the plan on the manager that owns it; why not when the battle cannot be entered.
    std::optional<std::string> SetStage();
    // Logs the refusal (once) and keeps it.
    void Refuse(std::string why);
    void OnFormOpenFailed(void* sender, const fw::GameEventArgs& e);

    Plan m_Plan;
    bool m_Entered = false;
    // The enter-battle notification was posted and the menu has not yet taken the entry up.
    bool m_EntryPosted = false;
    // A battle procedure has run since the entry.
    bool m_ReachedBattle = false;
    std::optional<std::string> m_Refusal;
    bool m_Rechallenged = false;
    int m_SentBack = 0;
    // Time in the current battle visit (from the battle procedure's first frame); none outside a battle.
    std::optional<float> m_BattleTime;
    // Battle visits begun, the current one included.
    int m_Visits = 0;
    bool m_BattleSentBack = false;
    int m_Clears = 0;
    // Clears done in the current battle visit.
    int m_VisitClears = 0;
    bool m_KilledSquad = false;
    // The event component the pilot watches form opens on, once it has entered.
    fw::EventComponent* m_Watched = nullptr;
};

} // namespace game
