#pragma once
// The player of a headless run (`--autoplay`): answers the battle's choices the way a player's taps
// would, so that a battle with level-ups reaches its finish. It acts only in the battle procedure, from
// the second frame of each visit on, with at most one tap a frame, through the UI stage's click on the
// path a player's tap would take, once that path is shown and takes taps; each tap is logged
// "Autoplay: tap on {path}.".
//
// A skill choice is answered one frame after it shows: on the offers page the card at list index 0, on
// the evolution page "icon1" and then "GetBtn"; it never refreshes nor takes all. The squad moves only
// by the input script.
//
// A revive offer is answered one frame after it shows: "Btn1" once when it shows the free revive (then
// the ticket choice's "UseBtn" if that opens), else nothing, so its countdown runs out; nothing is ever
// paid with diamonds or coins. A lucky chest is answered the same way: "StartBtn" whenever no spin runs
// and winners are left, then "ClaimBtn" once the result page shows it.
//
// A guide step over the battle is followed one frame after it shows: a click step by a tap on its valid
// target (ahead of the choice's own pick: the guide's card, not the first), a special step 1 by a tap on
// the guide form, a special step 2 by one move of the joystick off its centre and back.
//
// A plot line is read to its end: "bg" is tapped once the line is typed out and no side's transition
// plays, which shows the next line (or ends the plot after the last).
//
// The finish form is answered once its opening has bound its buttons: "ContinueBtn" (never the double),
// or "ChallengeAgainButton" on the first finish when the run asks for one re-challenge.
//
// In a runaway battle, while the input script holds no joystick axis, the joystick points the squad at
// the next corner of the navigation path to the destination, every frame from the end of the count-in;
// it is released when the battle ends or the script takes the stick.
// In a spider battle, while the input script holds no joystick axis and no live enemy has come within 8
// units of the main hero for 3 s of battle time, the joystick points the squad along the navigation path
// toward the nearest live enemy until one is within 4; it is released then, when the battle ends or
// when the script takes the stick.
// A road-of-trial choice is answered one frame after its form opens: on the talent choice the first
// card, then its confirm one frame after the confirm panel is usable; on the monster choice the first
// group's challenge button.
//
// In a mini-gun battle, from its battle phase until it finishes, one touch is held on the joystick
// ("Autoplay: touch held." / "Autoplay: touch lifted."), lifted while a form covers the battle (the
// revive offer, the finish form, a guide step, a plot, a chest); while the input script holds no axis,
// the stick's x points the turret at the nearest live enemy's bearing (the bearing over the turret's
// swing, 0 within 5 degrees).
// The count-in before a battle is never tapped: nothing is answered while it runs. The teaching form is
// answered wherever it shows, in a battle or before one: its page's button once usable ("btnGet", or
// the monster tip's "confirmBtn" once it shows), one frame after.
//
// With a wait (`--autoplay-wait S`) every answer comes that many frames later, as a slower player's
// would, so a window run can show the choice or the finish form before it is answered.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class TouchJoystick;
}

namespace game {

class PlayerSystem;

class BattleFormSelectSkillPanel;

class AutoplayPolicy {
public:
    // Once per frame, after the frame.
    void Update();

    int Taps() const { return m_Taps; }
    // The first finish plays the stage again instead of leaving.
    void SetRechallenge(bool rechallenge) { m_Rechallenge = rechallenge; }
    // Frames every answer waits after the policy would have given it; 0 by default.
    void SetWaitFrames(int frames) { m_WaitFrames = frames > 0 ? frames : 0; }

    // The tap the policy would make now on the choice panel (none while nothing is to be answered).
    static std::optional<std::string> NextTap(const BattleFormSelectSkillPanel& panel, bool iconChosen);

private:
    bool Tap(const std::string& path);
    // Taps the finish form's answer when it is due; true when the form is open.
    bool AnswerFinish();
    // Taps the plot's background when its line is read; true while a plot is open.
    bool AnswerPlot();
    // Follows the guide step shown; true while it holds the other answers back.
    bool AnswerGuide();
    // Presses the free revive once an offer; true while an offer or its ticket choice is open.
    bool AnswerRevive();
    // Starts the lucky chest's spin and claims its result; true while a chest shows.
    bool AnswerChest();
    // Takes the first talent and the first monster group of the trial's choices; true while one is open.
    bool AnswerTrialChoice();
    // Presses the teaching page's button once usable; true while the form is open.
    bool AnswerTeaching();
    // Steers a runaway battle's squad along its road, and a story search fight's squad to its collectible.
    void SteerRunaway();
    // The joystick was set by SteerRunaway and not yet released.
    bool m_Steering = false;
    // Sets the joystick to move the squad along a direction on the ground.
    void SteerAlong(engine::TouchJoystick& stick, const engine::Vector3& toward);
    // In a story guard fight, where the squad goes to keep its nearest enemy ahead of it, as a player
    // does whose hero strikes what it faces: it turns to the enemy until the enemy stands closer than
    // GuardBackOffRange, then backs off (drawn toward the car) until the enemy is GuardFaceRange away.
    // None when no enemy is in sight.
    std::optional<engine::Vector3> GuardWay(PlayerSystem* squad);
    static constexpr float GuardSight = 40.f;
    static constexpr float GuardBackOffRange = 2.f;
    static constexpr float GuardFaceRange = 4.5f;
    static constexpr float GuardCarPull = 0.5f;
    bool m_GuardBackingOff = false;
    // Steers a spider battle's squad toward the fight when none comes near.
    void SteerSpider();
    static constexpr float SpiderQuietRange = 8.f;
    static constexpr float SpiderQuietSeconds = 3.f;
    static constexpr float SpiderReachRange = 4.f;
    float m_SpiderQuietSeconds = 0.f;
    bool m_SpiderChasing = false;
    // Holds the mini-gun's touch and aims it; covered: a form covers the battle this frame.
    void HoldMiniGun(bool covered);
    // Lifts the mini-gun's touch when it is held.
    void LiftMiniGun();
    bool m_MiniGunHeld = false;
    // The answers of the battle's forms; true while one covers the battle.
    bool AnswerBattleForms();

    // Frames of the current battle visit (0 outside a battle).
    int64_t m_BattleFrames = 0;
    // Frames the choice panel has been showing its current page (0 while hidden).
    int m_ShownFrames = 0;
    int m_ShownPage = -1;
    // On the evolution page: "icon1" was tapped for the family on screen.
    bool m_IconChosen = false;
    int m_Taps = 0;
    int m_WaitFrames = 0;
    // Frames the finish form has been ready for its answer (0 while it is not).
    int m_FinishReadyFrames = 0;
    // Frames the plot's line has been ready for its tap.
    int m_PlotReadyFrames = 0;
    // Frames the guide form has shown its step.
    int m_GuideShownFrames = 0;
    // Frames the revive offer and the ticket choice have been ready for their taps.
    int m_ReviveReadyFrames = 0;
    int m_TicketReadyFrames = 0;
    int m_ChestReadyFrames = 0;
    int m_TeachingReadyFrames = 0;
    // The offer (by its opening) whose free revive was pressed.
    int m_RevivePressed = 0;
    // The trial choice form open (its form id, 0 none), its frames, and whether its card was tapped.
    int m_TrialForm = 0;
    int m_TrialFrames = 0;
    bool m_TrialCardTapped = false;
    // The confirm (or the challenge) was pressed.
    bool m_TrialConfirmTapped = false;
    bool m_Rechallenge = false;
    bool m_Rechallenged = false;
};

} // namespace game
