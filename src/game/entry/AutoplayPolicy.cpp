/*
 * Plays through battles without a player: each update looks for an open form that wants an answer,
 * taps at most one button, and moves the joystick where a mode needs walking or aiming. Update
 * asks the teaching form first, then, inside a battle, AnswerBattleForms goes through the other
 * forms in a fixed order. An Answer method returns true while its form holds the game up, even
 * when nothing was tapped, and that stops the ones after it. Frame counters delay the taps by
 * m_WaitFrames, and all taps go through Tap, which refuses what cannot be clicked yet. The
 * steering methods share m_Steering, which tells whether the policy itself is moving the stick.
 */
#include "game/entry/AutoplayPolicy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/TouchJoystick.h"
#include "engine/navigation/Navigation.h"
#include "framework/Log.h"
#include "framework/ProcedureComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/minigun/BattleModeMiniGun.h"
#include "game/battle/minigun/BattlePhaseMiniGun.h"
#include "game/battle/runaway/BattleModeRunaway.h"
#include "game/battle/spider/BattleModeSpider.h"
#include "game/battle/story/BattleModeStory.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleFormLuckChestPanel.h"
#include "game/battle/ui/BattleFormRevivePanel.h"
#include "game/battle/ui/BattleFormSelectSkillPanel.h"
#include "game/battle/ui/BattleTeachingForm.h"
#include "game/battle/ui/BattleTeachingFormPanels.h"
#include "game/battle/ui/FinishForm.h"
#include "game/battle/ui/PlotForm.h"
#include "game/campaign/NewGuideForm.h"
#include "game/core/GameEntry.h"
#include "game/core/InputManager.h"
#include "game/core/utility/CustomExtension.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/entity/MiniGun.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleMotionController.h"
#include "game/entry/procedures/ProcedureBattle.h"
#include "game/shop/ui/AdsTicketForm.h"
#include "game/ui/UIExtension.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Stage.h"

namespace game {

namespace {

// Degrees either side of straight ahead that the mini-gun's aim leaves the stick centred.
constexpr float AimDeadZone = 5.f;
constexpr const char* PanelPath = "BattleForm.SelectSkillPanel";
constexpr int OffersPage = 0;

// The procedure's type decides, so a missing component or a procedure of another type counts as
// outside a battle.
bool InBattle() {
    fw::ProcedureComponent* procedures = GameEntry::Procedure();
    return procedures != nullptr && dynamic_cast<ProcedureBattle*>(procedures->CurrentProcedure()) != nullptr;
}

// The page is the selected index of the root's first controller. Without a root or controller it
// falls back to the offers page.
int PageOf(const BattleFormSelectSkillPanel& panel) {
    uikit::GComponent* root = panel.Root();
    uikit::Controller* page = root != nullptr ? root->ControllerAt(0) : nullptr;
    return page != nullptr ? page->SelectedIndex() : OffersPage;
}

} // namespace

// Only works out the path and taps nothing. On the offers page it is the first child of the skill
// list, by its name; on another page it is the icon first and the get button once iconChosen is
// set. An offers list that is missing or still empty gives no path, so the caller tries again on a
// later frame.
std::optional<std::string> AutoplayPolicy::NextTap(const BattleFormSelectSkillPanel& panel, bool iconChosen) {
    if (!panel.IsVisible() || panel.Root() == nullptr) return std::nullopt;
    if (PageOf(panel) == OffersPage) {
        auto* list = dynamic_cast<uikit::GComponent*>(panel.Root()->ChildByPath("levelSkill.SkillList"));
        if (list == nullptr || list->ChildCount() == 0) return std::nullopt;
        return std::string(PanelPath) + ".levelSkill.SkillList." + list->ChildAt(0)->Name();
    }
    return std::string(PanelPath) + (iconChosen ? ".MaxSkill.GetBtn" : ".MaxSkill.icon1");
}

void AutoplayPolicy::Update() {
    // The teaching form stops the player wherever it opens (before a battle, over the ready-battle
    // form, too).
    if (AnswerTeaching()) {
        // While a teaching form is open, HoldMiniGun is not reached, so the held touch has to be
        // let go here.
        LiftMiniGun();
        return;
    }
    // Outside a battle the per-battle state goes back to its start, so that the next battle does
    // not inherit half-counted waits or presses. m_Rechallenged is not cleared here, so a battle
    // fought again does not by itself ask for another one.
    if (!InBattle()) {
        LiftMiniGun();
        m_BattleFrames = 0;
        m_ShownFrames = 0;
        m_ShownPage = -1;
        m_IconChosen = false;
        m_FinishReadyFrames = 0;
        m_PlotReadyFrames = 0;
        m_GuideShownFrames = 0;
        m_ReviveReadyFrames = 0;
        m_TicketReadyFrames = 0;
        m_ChestReadyFrames = 0;
        m_RevivePressed = 0;
        m_Steering = false;
        m_SpiderChasing = false;
        m_SpiderQuietSeconds = 0.f;
        m_TrialForm = 0;
        m_TrialFrames = 0;
        m_TrialCardTapped = false;
        m_TrialConfirmTapped = false;
        return;
    }
    // The first frame of a battle is left alone; answering starts with the second.
    if (++m_BattleFrames < 2) return;
    // The answer doubles as the covered flag: a form that is being dealt with also lifts the
    // mini-gun touch.
    HoldMiniGun(AnswerBattleForms());
}

// Returns true while a form or panel covers the battle. The order is the priority: the first one
// found open is answered and the rest wait for a later frame.
bool AutoplayPolicy::AnswerBattleForms() {
    // The count-in is watched, never tapped: nothing else is answered while it runs.
    if (UIExtension::HasUIForm(GameEntry::UI(), UIFormId::BattleReadyForm)) return true;
    // Steering runs before the forms are looked at, so it goes on beneath them. The order of the
    // two calls matters: in the spider mode the first finds no target and centres the stick, and
    // the second then sets it again for a chase.
    SteerRunaway();
    SteerSpider();
    if (AnswerGuide()) return true;
    if (AnswerPlot()) return true;
    if (AnswerTrialChoice()) return true;
    // A chest picked up by the last kill still shows when the finish comes: it is claimed first.
    if (AnswerChest()) return true;
    if (AnswerFinish()) return true;
    if (AnswerRevive()) return true;
    auto* form = dynamic_cast<BattleForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::BattleForm));
    BattleFormSelectSkillPanel* panel = form != nullptr ? form->Panel<BattleFormSelectSkillPanel>() : nullptr;
    // A hidden panel forgets its page and its chosen icon, so the next showing starts with a full
    // wait.
    if (panel == nullptr || !panel->IsVisible()) {
        m_ShownFrames = 0;
        m_ShownPage = -1;
        m_IconChosen = false;
        return false;
    }
    const int page = PageOf(*panel);
    // A page change restarts the wait and drops the chosen icon, as that choice belonged to the
    // page before.
    if (page != m_ShownPage) {
        m_ShownPage = page;
        m_ShownFrames = 0;
        m_IconChosen = false;
    }
    // The frame it showed on passes untouched, as a player's eyes need it.
    if (++m_ShownFrames < 2 + m_WaitFrames) return true;
    std::optional<std::string> path = NextTap(*panel, m_IconChosen);
    // When there is no path or the tap is refused, the counter keeps its value, so the tap is
    // tried again on the very next frame.
    if (!path || !Tap(*path)) return true;
    // Off the offers page the taps alternate: the first chooses the icon, the second presses the
    // get button, and the flag is then ready for another round. A refused tap does not flip it.
    if (page != OffersPage) m_IconChosen = !m_IconChosen;
    // The same page may show again at once (the next level, the next family): wait a frame again.
    m_ShownFrames = 0;
    return true;
}

// Does nothing unless the policy holds the touch, so it can be called on each frame and leaves a
// touch it did not start alone.
void AutoplayPolicy::LiftMiniGun() {
    if (!m_MiniGunHeld) return;
    m_MiniGunHeld = false;
    fw::Log::Info("Autoplay: touch lifted.");
    InputManager* input = InputManager::Instance();
    if (engine::TouchJoystick* stick = input != nullptr ? input->Joystick() : nullptr) stick->SetHeld(false);
}

// Holds the touch for as long as the mini-gun battle phase runs uncovered, and points the stick at
// the nearest enemy. A finished battle, another phase, a missing joystick or a covering form lifts
// it.
void AutoplayPolicy::HoldMiniGun(bool covered) {
    InputManager* input = InputManager::Instance();
    engine::TouchJoystick* stick = input != nullptr ? input->Joystick() : nullptr;
    auto* mode = dynamic_cast<BattleModeMiniGun*>(BattleManager::Instance().CurrentMode());
    fw::Fsm<BattleModeBase>* phases = mode != nullptr ? mode->PhaseMachine() : nullptr;
    const bool fighting = phases != nullptr && !mode->IsBattleFinish() &&
                          dynamic_cast<BattlePhaseMiniGunBattle*>(phases->CurrentState()) != nullptr;
    if (stick == nullptr || !fighting || covered) {
        LiftMiniGun();
        return;
    }
    if (!m_MiniGunHeld) {
        fw::Log::Info("Autoplay: touch held.");
        m_MiniGunHeld = true;
        stick->SetHeld(true);
    }
    const engine::Input* script = engine::Input::Current();
    // A scripted stick that is off centre has precedence for the aim; the touch itself stays held.
    if (script != nullptr && script->JoystickAxis() != engine::Vector2()) return;
    // The nearest live enemy in play, by its bearing from the turret (0 straight ahead, + to the right).
    const engine::Vector3 at = mode->MiniGunPos();
    // A negative distance means that no enemy has been found yet. With none at all the bearing
    // stays 0 and the stick is centred.
    float nearest = -1.f;
    float bearing = 0.f;
    if (IBattleEnemyManager* enemies = mode->BattleEnemyManager())
        for (Enemy* enemy : enemies->GetAllEnemy()) {
            if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive()) continue;
            engine::Vector3 to = enemy->CachedTransform().Position() - at;
            to.y = 0.f;
            const float distance = to.Magnitude();
            // An enemy almost on top of the turret has no usable bearing, so it is passed over.
            if (distance < 0.01f || (nearest >= 0.f && distance >= nearest)) continue;
            nearest = distance;
            // With x before z, straight ahead along z is 0 and the right side is positive: an
            // offset of (3, 0, 3) gives 45 degrees.
            bearing = std::atan2(to.x, to.z) * InputManager::RadToDeg;
        }
    // Degrees that match a full stick push; 60 serves when the turret gives no positive turn
    // angle.
    float swing = 60.f;
    if (const MiniGun* turret = mode->GetMiniGun();
        turret != nullptr && turret->Data() && turret->Data()->MaxTurnAngle > 0.f)
        swing = turret->Data()->MaxTurnAngle;
    // With a swing of 60, a bearing of 45 gives 0.75, one of 90 is clamped to 1, and one of 4
    // falls in the dead zone and gives 0.
    const float x = std::fabs(bearing) < AimDeadZone ? 0.f : std::clamp(bearing / swing, -1.f, 1.f);
    stick->SetAxis(x, 0.f);
}

bool AutoplayPolicy::AnswerFinish() {
    auto* finish = dynamic_cast<FinishForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::FinishForm));
    if (finish == nullptr || finish->UI == nullptr) {
        m_FinishReadyFrames = 0;
        return false;
    }
    // While the form is still opening or already leaving, it counts as answered but is not tapped,
    // and the wait starts over.
    if (!finish->IsOpeningPlayed() || finish->IsExitBattle() || finish->IsCloseRequested()) {
        m_FinishReadyFrames = 0;
        return true;
    }
    // The old value is compared, so with m_WaitFrames at 0 the tap comes on the first ready frame,
    // and with 3 on the fourth.
    if (m_FinishReadyFrames++ < m_WaitFrames) return true;
    const bool again = m_Rechallenge && !m_Rechallenged;
    // The rechallenge is marked as used only when its tap went through; a refused one is tried
    // again on the next frame.
    if (Tap(std::string("FinishForm.") +
            (again ? FinishForm::ChallengeAgainButton : FinishForm::ContinueButton)) &&
        again)
        m_Rechallenged = true;
    return true;
}

// Handles the buff choice and the monster choice with one set of counters. m_TrialForm remembers
// which form they belong to, with 0 for none, and the buff form is looked for first.
bool AutoplayPolicy::AnswerTrialChoice() {
    fw::UIComponent* ui = GameEntry::UI();
    int open = 0;
    if (UIExtension::HasUIForm(ui, UIFormId::TrialLandBuffSelectForm))
        open = static_cast<int>(UIFormId::TrialLandBuffSelectForm);
    else if (UIExtension::HasUIForm(ui, UIFormId::TrialLandMonsterSelectForm))
        open = static_cast<int>(UIFormId::TrialLandMonsterSelectForm);
    // Opening, closing or switching between the two forms clears the progress, so a form that
    // opens again is answered from the beginning.
    if (open != m_TrialForm) {
        m_TrialForm = open;
        m_TrialFrames = 0;
        m_TrialCardTapped = false;
        m_TrialConfirmTapped = false;
    }
    if (open == 0) return false;
    // The frame it opened on passes untouched.
    if (++m_TrialFrames < 2 + m_WaitFrames) return true;
    // The monster form needs a single tap, on the first monster's challenge button. After that the
    // form is only waited out.
    if (open == static_cast<int>(UIFormId::TrialLandMonsterSelectForm)) {
        if (!m_TrialConfirmTapped && Tap("TrialLandMonsterSelectForm.panel.monster_0.challengeBtn"))
            m_TrialConfirmTapped = true;
        return true;
    }
    if (!m_TrialCardTapped) {
        if (Tap("TrialLandBuffSelectForm.main.itemCom.item_0")) {
            m_TrialCardTapped = true;
            // The confirm gets its own wait after the card. With m_WaitFrames at 0 the card is
            // tapped on the second frame and the confirm can follow two frames later.
            m_TrialFrames = 0;
        }
        return true;
    }
    // The confirm is pressed once; the form then plays its closing.
    if (!m_TrialConfirmTapped && Tap("TrialLandBuffSelectForm.confirmPanel.confirmBtn.confirmBtn"))
        m_TrialConfirmTapped = true;
    return true;
}

// Stays in charge for as long as the chest panel is visible. A spin or a flight leaves nothing to
// tap, yet still returns true, so that the finish behind it is not answered.
bool AutoplayPolicy::AnswerChest() {
    auto* form = dynamic_cast<BattleForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::BattleForm));
    const BattleFormLuckChestPanel* chest =
        form != nullptr ? form->Panel<BattleFormLuckChestPanel>() : nullptr;
    if (chest == nullptr || !chest->IsVisible()) {
        m_ChestReadyFrames = 0;
        return false;
    }
    std::string tap;
    // Claiming goes before starting. The start button is wanted only on page 0 with nothing
    // moving, and then only while drops are left or no stops exist yet.
    if (chest->IsClaimShown())
        tap = "BattleForm.LuckChestPanel.ChestResultPanel.ClaimBtn";
    else if (chest->Page() == 0 && !chest->IsSpinning() && !chest->IsFlyingOut() &&
             (chest->DropNum() > 0 || chest->Stops().empty()))
        tap = "BattleForm.LuckChestPanel.SelectChestPanel.StartBtn";
    if (tap.empty()) {
        m_ChestReadyFrames = 0;
        return true;
    }
    // The first usable frame passes untouched. With m_WaitFrames at 0 the tap comes on the second
    // one, and a tap that went through starts the wait again for the next button.
    if (m_ChestReadyFrames++ < 1 + m_WaitFrames) return true;
    if (Tap(tap)) m_ChestReadyFrames = 0;
    return true;
}

// Deals with the ticket form before the revive offer, since pressing the offer can lead to it.
// While tickets are being chosen, the offer's own counters stay as they are.
bool AutoplayPolicy::AnswerRevive() {
    auto* tickets =
        dynamic_cast<AdsTicketForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::AdsTicketForm));
    if (tickets != nullptr && tickets->UI != nullptr && !tickets->IsCloseRequested()) {
        // The ticket choice of the free revive: the ticket is spent.
        if (m_TicketReadyFrames++ < m_WaitFrames) return true;
        if (Tap("AdsTicketForm.UseBtn")) m_TicketReadyFrames = 0;
        return true;
    }
    m_TicketReadyFrames = 0;
    auto* form = dynamic_cast<BattleForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::BattleForm));
    const BattleFormRevivePanel* revive = form != nullptr ? form->Panel<BattleFormRevivePanel>() : nullptr;
    // With no offer open both the wait and the remembered press are dropped, and the later forms
    // get their turn.
    if (revive == nullptr || !revive->IsOfferOpen()) {
        m_ReviveReadyFrames = 0;
        m_RevivePressed = 0;
        return false;
    }
    // One press an offer, and only on the free look; else its countdown runs out.
    if (m_RevivePressed == revive->Opening() || !revive->IsFreeLook() || revive->IsCountdownPaused())
        return true;
    if (m_ReviveReadyFrames++ < 1 + m_WaitFrames) return true;
    // Remembered only after a tap that went through, so a refused press does not use up the offer.
    if (Tap("BattleForm.RevivePanel.Btn1")) m_RevivePressed = revive->Opening();
    return true;
}

// Carries out the current guide step by its type. Once the first frames have passed, false means
// that the policy has no answer for the step, and the other forms are then served although the
// guide is open.
bool AutoplayPolicy::AnswerGuide() {
    auto* guide =
        dynamic_cast<NewGuideForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::NewGuideForm));
    if (guide == nullptr || guide->UI == nullptr || guide->IsCloseRequested() || !guide->GuideInfo()) {
        m_GuideShownFrames = 0;
        return false;
    }
    // The frame it showed on passes untouched, as for the skill choice.
    if (++m_GuideShownFrames < 2 + m_WaitFrames) return true;
    const VONewGuideInfo& step = *guide->GuideInfo();
    switch (step.GuideType) {
    case NewGuideType::HARD_CLICK:
    case NewGuideType::SOFT_CLICK: {
        const std::vector<std::string>& path = step.GuideValidTargetPath;
        // Without a path or a live target there is nothing to tap yet, so the remaining forms may
        // go on and perhaps bring the target up.
        if (path.empty() || guide->ValidTarget() == nullptr) return false;
        // The path parts are joined with dots into the form that Tap takes: "A", "B" and "C"
        // become "A.B.C".
        std::string target = path.front();
        for (size_t i = 1; i < path.size(); ++i)
            target += "." + path[i];
        if (Tap(target)) m_GuideShownFrames = 0;
        return true;
    }
    case NewGuideType::SPECIAL_GUIDE_1:
        // This step is answered by a tap on the guide form itself, not on a target below it.
        if (Tap("NewGuideForm")) m_GuideShownFrames = 0;
        return true;
    case NewGuideType::SPECIAL_GUIDE_2: {
        InputManager* input = InputManager::Instance();
        engine::TouchJoystick* stick = input != nullptr ? input->Joystick() : nullptr;
        if (stick == nullptr) return false;
        fw::Log::Info("Autoplay: joystick move start.");
        // Off the centre and back within the frame: the move starts and ends, the squad stays.
        stick->SetAxis(0.f, 1.f);
        // The centring has to follow at once, or the stick would stay pushed forward after the
        // step.
        stick->SetAxis(0.f, 0.f);
        m_GuideShownFrames = 0;
        return true;
    }
    // These two types get no answer here: they fall out of the switch to the final false.
    case NewGuideType::HARD_LONG_TAP:
    case NewGuideType::MANUAL_COMPLETE:
        break;
    }
    return false;
}

// Runs inside and outside battles. True makes Update stop for the frame, also when the form is
// open with no usable button.
bool AutoplayPolicy::AnswerTeaching() {
    auto* form = dynamic_cast<BattleTeachingForm*>(
        UIExtension::GetUIForm(GameEntry::UI(), UIFormId::BattleTeachingForm));
    if (form == nullptr || form->UI == nullptr || form->IsCloseRequested()) {
        m_TeachingReadyFrames = 0;
        return false;
    }
    std::string tap;
    // A button page is looked at first, and while one exists the monster tip is not considered,
    // even when the page's button cannot be clicked yet.
    if (const BattleTeachingFormButtonPage* page = form->ButtonPage()) {
        if (page->Button() != nullptr && page->Button()->IsCanClick() && page->Root() != nullptr)
            tap = "BattleTeachingForm." + page->Root()->Name() + ".btnGet";
    } else if (const BattleTeachingFormMonsterTipPanel* tip = form->MonsterTipPanel();
               tip != nullptr && form->ShowMode() == BattleTeachingFormData::MonsterTipPage &&
               tip->ConfirmButton() != nullptr && tip->ConfirmButton()->Visible()) {
        tap = "BattleTeachingForm.panelMonsterTip.confirmBtn";
    }
    // The wait counts only frames with a usable button in a row; one frame without restarts it.
    if (tap.empty()) {
        m_TeachingReadyFrames = 0;
        return true;
    }
    // The frame the button became usable on passes untouched, as for the skill choice.
    if (++m_TeachingReadyFrames < 2 + m_WaitFrames) return true;
    if (Tap(tap)) m_TeachingReadyFrames = 0;
    return true;
}

// Taps the background to move the plot on, one line at a time. Typing puts the counter back to 0,
// so each line that types gets its own wait.
bool AutoplayPolicy::AnswerPlot() {
    auto* plot = dynamic_cast<PlotForm*>(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::PlotForm));
    if (plot == nullptr || plot->UI == nullptr || plot->IsCloseRequested()) {
        m_PlotReadyFrames = 0;
        return false;
    }
    // A line is read once it is typed out and no side comes or goes.
    if (!plot->CanTap() || plot->IsTyping()) {
        m_PlotReadyFrames = 0;
        return true;
    }
    if (m_PlotReadyFrames++ < m_WaitFrames) return true;
    if (Tap("PlotForm.bg")) m_PlotReadyFrames = 0;
    return true;
}

// Walks the squad to the target of the runaway or story search mode, or along GuardWay's direction
// in the guard mode. The way is worked out afresh on each frame, so a moving target or squad needs
// no stored path.
void AutoplayPolicy::SteerRunaway() {
    InputManager* input = InputManager::Instance();
    engine::TouchJoystick* stick = input != nullptr ? input->Joystick() : nullptr;
    if (stick == nullptr) return;
    // Centres the stick only when the policy had moved it, and only once, so input from elsewhere
    // is not wiped out on each frame.
    auto release = [&] {
        if (!m_Steering) return;
        m_Steering = false;
        stick->SetAxis(0.f, 0.f);
    };
    BattleManager& battle = BattleManager::Instance();
    // The runaway road's destination, or the story search fight's collectible on the ground.
    std::optional<engine::Vector3> target;
    if (auto* runaway = dynamic_cast<BattleModeRunaway*>(battle.CurrentMode());
        runaway && !runaway->IsBattleFinish())
        target = runaway->DestinationPoint();
    if (auto* story = dynamic_cast<BattleModeStory*>(battle.CurrentMode());
        story && !story->IsBattleFinish() && story->StoryMode() == BattleModeStory::Search &&
        story->CurCollectionEntityId() != 0)
        target = story->CurCollectionBornPos();
    const engine::Input* script = engine::Input::Current();
    PlayerSystem* squad = battle.GetMainRole();
    // The guard direction is used as it is, without a path search, and goes before any target. A
    // scripted stick that is off centre overrules it.
    if (std::optional<engine::Vector3> way = GuardWay(squad);
        way && (script == nullptr || script->JoystickAxis() == engine::Vector2())) {
        SteerAlong(*stick, *way);
        return;
    }
    engine::Navigation* navigation = engine::Navigation::Current();
    if (!target || squad == nullptr || navigation == nullptr ||
        (script != nullptr && script->JoystickAxis() != engine::Vector2())) {
        // When a script has the stick, the policy only gives up its claim. Centring here would
        // overwrite the script's own push.
        if (script != nullptr && script->JoystickAxis() != engine::Vector2())
            m_Steering = false;
        else
            release();
        return;
    }
    const engine::Vector3 at = squad->CachedTransform().Position();
    engine::NavPath path;
    // Without a path the squad stops instead of pushing straight at the target.
    if (!navigation->CalculatePath(at, *target, engine::NavArea::AllAreas, path)) {
        release();
        return;
    }
    // The first corner that is not where the squad stands.
    engine::Vector3 toward;
    // Corner 0 is the start of the path, so the search begins at 1. Height is dropped, as the
    // stick moves on the ground plane only.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        toward = path.corners[i] - at;
        toward.y = 0.f;
        if (toward.Magnitude() > 0.1f) break;
    }
    // All remaining corners lie within 0.1 of the squad, so it has arrived.
    if (toward.Magnitude() <= 0.1f) {
        release();
        return;
    }
    SteerAlong(*stick, toward);
}

// Expects a direction on the ground that is not zero. Its length does not matter: with no camera
// offset, (3, 0, 4) gives the stick (0.6, 0.8), a full push.
void AutoplayPolicy::SteerAlong(engine::TouchJoystick& stick, const engine::Vector3& toward) {
    // The stick's axes turn with the camera's side: undo that turn.
    const engine::Vector3 axis = CustomExtension::Rotate(toward.Normalized(), engine::Vector3::up,
                                                         -RoleMotionController::CameraYawOffset());
    m_Steering = true;
    stick.SetAxis(axis.x, axis.z);
}

// Gives the direction to walk in the guard fight, or none to stand still. The squad goes toward
// the nearest enemy in sight until it gets too close, then backs off until there is room again.
std::optional<engine::Vector3> AutoplayPolicy::GuardWay(PlayerSystem* squad) {
    auto* story = dynamic_cast<BattleModeStory*>(BattleManager::Instance().CurrentMode());
    IBattleEnemyManager* enemies = story != nullptr ? story->BattleEnemyManager() : nullptr;
    if (story == nullptr || story->IsBattleFinish() || story->StoryMode() != BattleModeStory::Guard ||
        squad == nullptr || enemies == nullptr) {
        m_GuardBackingOff = false;
        return std::nullopt;
    }
    const engine::Vector3 at = squad->CachedTransform().Position();
    auto flat = [](engine::Vector3 v) {
        v.y = 0.f;
        return v;
    };
    std::optional<engine::Vector3> nearest;
    for (Enemy* enemy : enemies->GetValidEnemyBySight(at, GuardSight)) {
        const engine::Vector3 offset = flat(enemy->CachedTransform().Position() - at);
        // Squared lengths are enough to compare distances and save the roots.
        if (!nearest || offset.SqrMagnitude() < nearest->SqrMagnitude()) nearest = offset;
    }
    if (!nearest) {
        m_GuardBackingOff = false;
        return std::nullopt;
    }
    const float distance = nearest->Magnitude();
    // Two ranges keep the squad from flipping on each frame at a single border: closer than the
    // first starts the retreat, farther than the second ends it, and in between the earlier choice
    // stands.
    if (distance < GuardBackOffRange) m_GuardBackingOff = true;
    if (distance > GuardFaceRange) m_GuardBackingOff = false;
    // The offset itself is the way toward the enemy; within 0.1 it is too short to give a
    // direction.
    if (!m_GuardBackingOff) return distance > 0.1f ? nearest : std::nullopt;
    // Away from the enemy, drawn back toward the car so that the squad stays by it.
    engine::Vector3 away = distance > 0.1f ? *nearest * -1.f : engine::Vector3(0.f, 0.f, -1.f);
    const engine::Vector3 toCar = flat(story->CarPosition() - at);
    // Both parts are made unit length first, so GuardCarPull alone sets the weight of the car.
    // With a pull of 0.5, away (0, 0, -1) and a car along (1, 0, 0) give (0.5, 0, -1).
    if (toCar.Magnitude() > 0.1f) away = away.Normalized() + toCar.Normalized() * GuardCarPull;
    // The two directions can cancel out when the car lies beyond the enemy; the squad then gets no
    // direction.
    return away.Magnitude() > 0.1f ? std::optional<engine::Vector3>(away) : std::nullopt;
}

// Leaves the squad alone while enemies are near and walks it to the nearest one after a quiet
// spell. m_SpiderChasing separates waiting from walking, and m_SpiderQuietSeconds measures the
// spell across frames.
void AutoplayPolicy::SteerSpider() {
    InputManager* input = InputManager::Instance();
    engine::TouchJoystick* stick = input != nullptr ? input->Joystick() : nullptr;
    if (stick == nullptr) return;
    auto release = [&] {
        m_SpiderChasing = false;
        if (!m_Steering) return;
        m_Steering = false;
        stick->SetAxis(0.f, 0.f);
    };
    BattleManager& battle = BattleManager::Instance();
    auto* mode = dynamic_cast<BattleModeSpider*>(battle.CurrentMode());
    const engine::Input* script = engine::Input::Current();
    const bool held = script != nullptr && script->JoystickAxis() != engine::Vector2();
    PlayerSystem* squad = battle.GetMainRole();
    engine::Navigation* navigation = engine::Navigation::Current();
    IBattleEnemyManager* enemies = mode != nullptr ? mode->BattleEnemyManager() : nullptr;
    if (mode == nullptr || mode->IsBattleFinish() || squad == nullptr || navigation == nullptr ||
        enemies == nullptr || held) {
        m_SpiderQuietSeconds = 0.f;
        if (held) {
            m_Steering = false;
            m_SpiderChasing = false;
        } else if (mode != nullptr) {
            // Reached only when the spider mode is current. In another mode the stick may be under
            // SteerRunaway's control and must not be centred here.
            release();
        }
        return;
    }
    // The nearest live enemy.
    const engine::Vector3 at = squad->CachedTransform().Position();
    const Enemy* nearest = nullptr;
    float best = 0.f;
    for (const Enemy* enemy : enemies->GetAllEnemy()) {
        // Dead enemies are skipped, or the squad would walk to a fight that is over.
        if (enemy == nullptr || enemy->IsDeaded()) continue;
        const float d = engine::Vector3::Distance(enemy->CachedTransform().Position(), at);
        if (nearest == nullptr || d < best) {
            nearest = enemy;
            best = d;
        }
    }
    if (!m_SpiderChasing) {
        // Nothing within reach for a while: go and find the fight.
        m_SpiderQuietSeconds = nearest != nullptr && best <= SpiderQuietRange
                                   ? 0.f
                                   : m_SpiderQuietSeconds + engine::Time::DeltaTime();
        // With no live enemy the quiet time still grows, so the chase can start as soon as one
        // appears.
        if (nearest == nullptr || m_SpiderQuietSeconds < SpiderQuietSeconds) return;
        m_SpiderChasing = true;
    }
    // The chase ends on reaching the enemy or losing the last one, and a new one needs the full
    // quiet time again.
    if (nearest == nullptr || best <= SpiderReachRange) {
        m_SpiderQuietSeconds = 0.f;
        release();
        return;
    }
    engine::NavPath path;
    engine::Vector3 toward;
    if (navigation->CalculatePath(at, nearest->CachedTransform().Position(), engine::NavArea::AllAreas, path))
        for (size_t i = 1; i < path.corners.size(); ++i) {
            toward = path.corners[i] - at;
            toward.y = 0.f;
            if (toward.Magnitude() > 0.1f) break;
        }
    // A failed path search leaves the direction at zero and ends here too. The quiet time is kept,
    // so the next frame tries again while the enemy is still out of range.
    if (toward.Magnitude() <= 0.1f) {
        release();
        return;
    }
    // Undoes the camera's turn in the same way as SteerAlong.
    const engine::Vector3 axis = CustomExtension::Rotate(toward.Normalized(), engine::Vector3::up,
                                                         -RoleMotionController::CameraYawOffset());
    m_Steering = true;
    stick->SetAxis(axis.x, axis.z);
}

// Returns false without clicking when the path cannot be clicked, which callers take as a reason
// to try again later.
bool AutoplayPolicy::Tap(const std::string& path) {
    uikit::Stage* stage = uikit::Stage::Current();
    // A player cannot tap what is not on the screen: a choice that opens while its form is hidden (a
    // level reached during the finish) waits until it shows.
    if (stage == nullptr || !stage->CanClick(path)) return false;
    fw::Log::Info("Autoplay: tap on " + path + ".");
    // Counts the clicks sent, whatever Click then returns.
    ++m_Taps;
    return stage->Click(path);
}

} // namespace game
