/*
 * Drives four panels of the battle form, each fed from outside by a direct call or a game event.
 * The pause list and the robot's offer stop the game through Pause and must start it again
 * themselves, while the time-stop ring and the bubble count engine::Time::DeltaTime in OnUpdate
 * and hide themselves. Child widgets are looked up once in OnInitUI and may be null, so later code
 * tests them before use. Panels hand decisions to the form by named callbacks such as
 * "OpenConfirmationUi" and "SwitchRobotState".
 */
#include "game/battle/ui/BattleFormPausePanels.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/campaign/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/core/SoundExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/BattleFormPopupBubbleArgs.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/LocalizedText.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int ClickSound = 40012;
constexpr int RobotSound = 140002;
constexpr int HeroSkill = 0;
// FillSkill tests SkillType against this value and BuffSkill; whatever else arrives is drawn as a
// normal skill.
constexpr int Evolution = 1;
constexpr int BuffSkill = 2;

void PlaySound(int id) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, id);
}

// A page outside the controller's range is ignored, so the controller keeps the page it had. A
// skill of level 0 asks for page -1 and therefore changes nothing.
void Select(uikit::Controller* controller, int page) {
    if (controller != nullptr && page >= 0 && page < controller->PageCount())
        controller->SetSelectedIndex(page);
}

// The casts give null for a null object or another widget type, so callers can pass the result of
// Child() unchecked.
void Title(uikit::GObject* object, const std::string& text) {
    if (auto* button = dynamic_cast<uikit::Button*>(object))
        button->SetTitle(text);
    else if (auto* field = dynamic_cast<uikit::TextField*>(object))
        field->SetText(text);
}

// A missing key and a missing setting component both read as false: sound not muted, first robot
// not yet taken.
bool Stored(const char* key) {
    const fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr && setting->GetBool(key, false);
}

// Passes straight through with no count of its own, so each panel has to pair its pause with one
// resume.
void Pause(bool pause) {
    if (fw::BaseComponent* base = GameEntry::Base()) pause ? base->PauseGame() : base->ResumeGame();
}

// Every group the player's sound switch covers, muted or not for a while; the stored choice is left
// alone, so only the player's own switch changes "Setting.SoundMuted".
void QuietForPause(bool quiet) {
    fw::SoundComponent* sound = GameEntry::Sound();
    if (sound == nullptr) return;
    for (const char* group : {SoundExtension::SoundGroup, SoundExtension::EnvSoundGroup,
                              SoundExtension::UISoundGroup, SoundExtension::ZombieSoundGroup})
        SoundExtension::Mute(*sound, group, quiet);
}

// Gives 0 when the table has no row for the sign id; FillSkill then selects page 0.
int MaxNormalLevel(int sign) {
    const DRNewSkillPPF* row = DataTableUtility::GetNewSkillBySignIDAndMaxLevel(sign, true);
    return row != nullptr ? row->SkillLevel() : 0;
}

} // namespace

// ---- Pause ----

void BattleFormPausePanel::OnInitUI(uikit::GComponent* root) {
    m_Entrance = root->TransitionAt(0);
    Title(root->Child("title"), LocalizedText("text_pause_title"));
    Title(root->Child("title1"), LocalizedText("text_battle_1_Skill"));
    m_ItemList = dynamic_cast<uikit::ListView*>(root->Child("ItemList"));
    if (auto* sound = dynamic_cast<uikit::GComponent*>(root->Child("SoundBtn"))) {
        m_SoundCtrl = sound->ControllerAt(0);
        sound->SetClick([this] { OnSoundBtn(); });
    }
    if (uikit::GObject* button = root->Child("BtnContinue")) {
        Title(button, LocalizedText("text_battle_1_return"));
        button->SetClick([this] { OnContinue(); });
    }
    if (uikit::GObject* button = root->Child("BtnReturn")) {
        Title(button, LocalizedText("text_battle_1_giveup"));
        button->SetClick([this] { OnGiveUp(); });
    }
}

// Starts hidden with an empty list; ShowPausePanel is what fills and reveals the panel.
void BattleFormPausePanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
    m_VOSkills.clear();
}

void BattleFormPausePanel::OnClose() {
    m_VOSkills.clear();
    UIPanelLogicBase::OnClose();
}

void BattleFormPausePanel::ShowPausePanel() {
    SetVisible(true);
    // Read again at every showing, because OnContinue and HidePausePanel restore the sound from
    // this copy.
    m_SoundMute = Stored(Constant::Setting::SoundMuted);
    Select(m_SoundCtrl, m_SoundMute ? 1 : 0);
    // Quiet while paused; the player's stored choice is left as it is.
    QuietForPause(true);
    Pause(true);
    // Must be filled before the rows, since FillSkill reads m_VOSkills by index.
    m_VOSkills = BattleManager::Instance().GetRoleCurrentSkill(true);
    if (m_ItemList != nullptr) {
        m_ItemList->SetItemCount(static_cast<int>(m_VOSkills.size()));
        // Bounded by both counts, so a list that ends up with fewer or more rows than there are
        // skills never leads to an index outside either.
        for (int i = 0; i < m_ItemList->ItemCount() && i < static_cast<int>(m_VOSkills.size()); ++i)
            FillSkill(i, m_ItemList->ChildAt(i));
    }
    if (m_Entrance != nullptr) m_Entrance->Play();
}

// Fills one row: controller 0 tells a normal skill from its evolutions, c1 shows the level reached
// and c2 the level that can be reached. The caller guarantees that index lies inside m_VOSkills.
void BattleFormPausePanel::FillSkill(int index, uikit::GObject* item) {
    auto* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr) return;
    const VOGlobalSkillInfo& info = m_VOSkills[static_cast<size_t>(index)];
    uikit::GComponent* star = com->ComponentByPath("starbg");
    uikit::Controller* c1 = star != nullptr ? star->GetController("c1") : nullptr;
    uikit::Controller* c2 = star != nullptr ? star->GetController("c2") : nullptr;
    // Normal and buff skills take their icon by sign id; the evolution branch replaces it with the
    // icon of the evolved skill's own id.
    std::string icon = DataTableUtility::GetSkillIcon(info.SignSkillId, false);
    if (info.SkillType == Evolution) {
        const auto evolutions = DataTableUtility::GetMaxSkillsBySignID(info.SignSkillId);
        // Stays 0 when no evolution has this id, so the row then looks like the first evolution.
        int position = 0;
        for (size_t i = 0; i < evolutions.size(); ++i)
            if (evolutions[i]->Id() == info.SkillId) position = static_cast<int>(i);
        // Page 0 means not evolved, so evolutions start at page 1: the third in the list has
        // position 2 and selects page 3.
        Select(com->ControllerAt(0), 1 + position);
        // The evolved form counts as one step above the highest normal level. With a highest level
        // of 5, a normal skill at level 5 has c1 on page 4 and c2 on page 5, and its evolution has
        // both on page 5.
        const int max = MaxNormalLevel(info.SignSkillId);
        Select(c1, max);
        Select(c2, max);
        icon = DataTableUtility::GetSkillIcon(info.SkillId, true);
    } else if (info.SkillType == BuffSkill) {
        Select(com->ControllerAt(0), 0);
        // Levels start at 1 and pages at 0. A buff has no evolution step, so c2 also subtracts
        // one: level 2 of 5 gives pages 1 and 4.
        Select(c1, info.SkillLevel - 1);
        const auto* top = DataTableUtility::GetGlobalAttributeControlMaxLevel(info.SignSkillId);
        Select(c2, top != nullptr ? top->SkillLevel() - 1 : 0);
    } else {
        Select(com->ControllerAt(0), 0);
        Select(c1, info.SkillLevel - 1);
        // A skill with a CompoundID gets c2 equal to c1, so no further level is shown as open. An
        // id without a row counts as not compound and uses the highest normal level.
        const auto* row = DataTableUtility::LenientRow<DRNewSkillPPF>(info.SkillId);
        const bool compound = row != nullptr && !row->CompoundID().empty();
        Select(c2, compound ? info.SkillLevel - 1 : MaxNormalLevel(info.SignSkillId));
    }
    (void)HeroSkill;
    if (auto* loader = dynamic_cast<uikit::Loader*>(com->Child("icon"))) loader->SetUrl(icon);
    // The capture copies the skill although info is a reference, so a click still has valid data
    // after m_VOSkills is cleared or refilled.
    com->SetClick([this, info] {
        PlaySound(ClickSound);
        ExecuteCallbackWithObject("OpenSkillDescribePanel", std::any(info));
    });
}

void BattleFormPausePanel::OnSoundBtn() {
    PlaySound(ClickSound);
    // The page on show is the state before the press: page 0 is sound on, so pressing there mutes,
    // and page 1 goes back to sound on.
    const bool muted = m_SoundCtrl == nullptr || m_SoundCtrl->SelectedIndex() == 0;
    Select(m_SoundCtrl, muted ? 1 : 0);
    // The player's own choice: stored for good.
    SettingManager::Instance().SetSoundActive(!muted);
    SettingManager::Instance().SetMusicActive(!muted);
    // Keeps the copy in step with the new choice; otherwise OnContinue would restore the sound as
    // it was when the pause opened.
    m_SoundMute = muted;
}

// The one way out of this panel that resumes the game. The sound groups come back only if the
// player has not muted them, so a muted player stays muted after the pause.
void BattleFormPausePanel::OnContinue() {
    PlaySound(ClickSound);
    SetVisible(false);
    Pause(false);
    QuietForPause(m_SoundMute);
}

// Only asks for the confirmation. The panel stays visible and the game paused, so the player can
// still turn back.
void BattleFormPausePanel::OnGiveUp() {
    PlaySound(ClickSound);
    ExecuteCallback("OpenConfirmationUi");
}

void BattleFormPausePanel::HidePausePanel() {
    // Without this test, a call on a panel that is not showing would set the sound groups from an
    // m_SoundMute that may be out of date.
    if (!IsVisible()) return;
    SetVisible(false);
    QuietForPause(m_SoundMute);
}

// ---- Time stop ----

void BattleFormPauseTimerItemPanel::OnInitUI(uikit::GComponent* root) {
    m_Ring = dynamic_cast<uikit::Image*>(root->Child("circle_probar"));
    m_Pointer = root->Child("pointer");
}

void BattleFormPauseTimerItemPanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
    m_Running = false;
}

void BattleFormPauseTimerItemPanel::OnClose() {
    // Stops the count as well as hiding the ring, so no later update ticks a closed panel.
    m_Running = false;
    SetVisible(false);
    UIPanelLogicBase::OnClose();
}

void BattleFormPauseTimerItemPanel::SubscribeEvents() {
    SubscribeGameEvent(BattleStopTimeCountRequestEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormPauseTimerItemPanel::OnStopTimeCount));
}

void BattleFormPauseTimerItemPanel::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleStopTimeCountRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormPauseTimerItemPanel::OnStopTimeCount));
}

void BattleFormPauseTimerItemPanel::OnStopTimeCount(void*, const fw::GameEventArgs& e) {
    const auto& request = static_cast<const BattleStopTimeCountRequestEventArgs&>(e);
    // A stop without an end has nothing to count down and shows no ring. A duration of 0 does pass
    // and ends on the first tick.
    if (request.IsAwaysPause || request.StopDuration < 0.f) return;
    StartCountdown(request.StopDuration);
}

// Can be called while a stop is still running: every counter is set anew, so the ring starts again
// from full with the new duration.
void BattleFormPauseTimerItemPanel::StartCountdown(float stopDuration) {
    SetVisible(true);
    m_StopDuration = stopDuration;
    m_StopDurationRunning = stopDuration;
    if (m_Ring != nullptr) m_Ring->SetFillAmount(1.f);
    if (m_Pointer != nullptr) m_Pointer->SetRotation(0.f);
    // The tick length is fixed here for the whole stop, whatever the frame rate does later. Frames
    // of 0.02 seconds give a tick of 0.1 seconds.
    m_IntervalTime = 5.f * engine::Time::DeltaTime();
    m_Running = true;
    m_Timer = 0.f;
    m_Ticks = 0;
    // One tick more than the whole ones that fit, to cover the remainder: a stop of 2.05 seconds
    // with ticks of 0.1 gets 21. This has to come before the next line, because a zero interval is
    // what selects the limit of 1.
    m_TickLimit = m_IntervalTime > 0.f ? static_cast<int>(stopDuration / m_IntervalTime) + 1 : 1;
    // A zero frame time would give ticks of no length, so the whole stop becomes a single tick.
    if (m_IntervalTime <= 0.f) m_IntervalTime = stopDuration;
}

void BattleFormPauseTimerItemPanel::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    if (!m_Running) return;
    // Battle time: the ring stands still while the game is paused.
    m_Timer += engine::Time::DeltaTime();
    // A long frame can owe several ticks, so they are made up one after another. The small
    // tolerance lets a tick through when rounding leaves the sum a hair short, and m_Running is
    // tested each round because Tick can end the stop.
    while (m_Running && m_Timer + 1e-6f >= m_IntervalTime) {
        m_Timer -= m_IntervalTime;
        Tick();
    }
}

void BattleFormPauseTimerItemPanel::Tick() {
    ++m_Ticks;
    m_StopDurationRunning -= m_IntervalTime;
    // The last tick can overshoot, so the remainder is held at 0 or above. With 1 second left of
    // 4, the fill is 0.25 and the pointer stands at 270 degrees.
    const float fill = m_StopDuration > 0.f ? std::max(0.f, m_StopDurationRunning) / m_StopDuration : 0.f;
    if (m_Ring != nullptr) m_Ring->SetFillAmount(fill);
    if (m_Pointer != nullptr) m_Pointer->SetRotation((1.f - fill) * 360.f);
    // Either condition ends the stop: the time has run out, or the tick limit is reached even
    // though rounding left a trace of time.
    if (m_Ticks >= m_TickLimit || m_StopDurationRunning <= 0.f) {
        m_Running = false;
        SetVisible(false);
    }
}

float BattleFormPauseTimerItemPanel::RingFill() const {
    return m_Ring != nullptr ? m_Ring->FillAmount() : 0.f;
}

float BattleFormPauseTimerItemPanel::PointerRotation() const {
    return m_Pointer != nullptr ? m_Pointer->Rotation() : 0.f;
}

// ---- Robot ----

BattleFormRobot::~BattleFormRobot() {
    // Clears the shared pointer's content, so an advertisement or ticket callback that outlives
    // the panel finds null and not a dead object.
    if (m_Self) *m_Self = nullptr;
}

void BattleFormRobot::OnInitUI(uikit::GComponent* root) {
    anim = root->TransitionAt(0);
    m_Button = dynamic_cast<uikit::Button*>(root->Child("GetRobotButton"));
    if (m_Button != nullptr) {
        m_ButtonCtrl = m_Button->ControllerAt(0);
        m_NoAds = m_Button->FindChild("noAds");
        m_Button->SetClick([this] { GetRobot(); });
    }
    if (uikit::GObject* close = root->Child("Close")) close->SetClick([this] { Close(); });
    Title(root->Child("title"), LocalizedText("text_pickup_title"));
    Title(root->Child("tips"), LocalizedText("text_pickup_describe"));
}

void BattleFormRobot::OnInitLogic() {
    // GetRobot's callbacks reach the panel only through this handle; until it exists they find no
    // panel and do nothing.
    m_Self = std::make_shared<BattleFormRobot*>(this);
}

void BattleFormRobot::OnOpen() {
    UIPanelLogicBase::OnOpen();
    SetVisible(false);
}

// Gives -1 when the button has no controller, which matches none of the enum's values.
int BattleFormRobot::Look() const {
    return m_ButtonCtrl != nullptr ? m_ButtonCtrl->SelectedIndex() : -1;
}

const std::string& BattleFormRobot::ButtonTitle() const {
    static const std::string none;
    return m_Button != nullptr ? m_Button->Title() : none;
}

void BattleFormRobot::ShowRobotPanel() {
    ++m_Shown;
    if (anim != nullptr) anim->Play();
    SetVisible(true);
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    // Must be set before RefreshButton, which picks between AdFreeLook and NoAdLook by it;
    // GetRobot reads the same value when the button is pressed.
    isAD = sdk != nullptr && sdk->HasRewardedVideo();
    RefreshButton();
    Pause(true);
}

// The looks have a fixed priority: the free first robot, then the purchase, then a ticket, then
// whether an advertisement can be shown. GetRobot tests in a matching order, so change both
// together.
void BattleFormRobot::RefreshButton() {
    if (!Stored(Constant::Setting::FirstRobot)) {
        Title(m_Button, LocalizedText("text_pickup_oncefree"));
        Select(m_ButtonCtrl, FreeLook);
        if (m_NoAds != nullptr) m_NoAds->SetVisible(false);
        return;
    }
    Title(m_Button, LocalizedText("text_pickup_Receive"));
    // The purchase comes before tickets: a player with both sees AdFreeLook, and GetRobot leaves
    // the tickets unspent.
    const bool adFree = PermanentManager::Instance().HasBuy();
    if (m_NoAds != nullptr) m_NoAds->SetVisible(adFree);
    if (adFree)
        Select(m_ButtonCtrl, AdFreeLook);
    else if (AdsTicketManager::Instance().GetAdsTicketNum() >= 1)
        Select(m_ButtonCtrl, TicketLook);
    else
        Select(m_ButtonCtrl, isAD ? AdFreeLook : NoAdLook);
}

void BattleFormRobot::GetRobot() {
    PlaySound(RobotSound);
    // The free robot is granted at once, with no advertisement or ticket involved.
    if (!Stored(Constant::Setting::FirstRobot)) {
        GreatRobot();
        return;
    }
    std::weak_ptr<BattleFormRobot*> self = m_Self;
    // Resolves the panel when the callback runs, not when it is made. A destroyed or hidden panel
    // gives null, so a late answer grants nothing, and a repeated one finds the offer already
    // closed by GreatRobot.
    auto mine = [self]() -> BattleFormRobot* {
        std::shared_ptr<BattleFormRobot*> alive = self.lock();
        BattleFormRobot* panel = alive ? *alive : nullptr;
        return panel != nullptr && panel->IsVisible() ? panel : nullptr;
    };
    auto watch = [mine] {
        ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk == nullptr) return;
        sdk->ShowAds(
            [mine](bool success, const std::string&) {
                // A failed advertisement grants nothing; the offer stays open.
                if (BattleFormRobot* panel = mine(); panel != nullptr && success) panel->GreatRobot();
            },
            AdPosition, AdPoint);
    };
    // The ticket form gets both outcomes: watch to show an advertisement instead, and a second
    // callback that grants the robot directly.
    if (AdsTicketManager::Instance().GetAdsTicketNum() >= 1 && !PermanentManager::Instance().HasBuy()) {
        AdsTicketManager::Instance().OpenTicketFormOrJustUse(
            watch,
            [mine] {
                if (BattleFormRobot* panel = mine()) panel->GreatRobot();
            },
            nullptr);
        return;
    }
    // With no rewarded video found when the panel was shown, the press only plays its sound and
    // the offer stays open.
    if (isAD) watch();
}

void BattleFormRobot::GreatRobot() {
    // Runs while the panel is still visible and the game paused; Close then resumes the battle.
    ExecuteCallbackWithInt("SwitchRobotState", 2);
    Close();
}

void BattleFormRobot::Close() {
    // Makes a second Close harmless: the game is resumed only by the call that really hides the
    // offer, so a pause held by something else is not lifted.
    if (!IsVisible()) return;
    SetVisible(false);
    Pause(false);
}

// ---- Bubble ----

void BattleFormPopupBubble::OnInitUI(uikit::GComponent* root) {
    m_Tips = dynamic_cast<uikit::TextField*>(root->Child("Tips"));
    SetVisible(false);
}

void BattleFormPopupBubble::SubscribeEvents() {
    SubscribeGameEvent(BattleFormPopupBubbleArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormPopupBubble::OnPopupBubble));
}

void BattleFormPopupBubble::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleFormPopupBubbleArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormPopupBubble::OnPopupBubble));
}

const std::string& BattleFormPopupBubble::Text() const {
    static const std::string none;
    return m_Tips != nullptr ? m_Tips->Text() : none;
}

// Takes over the bubble completely: a new event replaces the text, target and duration of the one
// on show and restarts its time.
void BattleFormPopupBubble::OnPopupBubble(void*, const fw::GameEventArgs& e) {
    const auto& bubble = static_cast<const BattleFormPopupBubbleArgs&>(e);
    SetVisible(bubble.isShow);
    // Other show types leave the flag as it was, so the earlier bubble's rule for hiding still
    // applies to them.
    if (bubble.showType == ShoWType::BossTips || bubble.showType == ShoWType::RoleExpTips)
        IsShowRoleTips = bubble.showType == ShoWType::RoleExpTips;
    HideTime = bubble.duration;
    targetTransform = bubble.followTransform;
    if (m_Tips != nullptr) m_Tips->SetText(bubble.showText);
    TimeCount = 0.f;
}

// The hint is placed once, above the hero's position at this moment; OnUpdate does not move it.
// The old target is dropped, so the bubble no longer refers to an earlier boss.
void BattleFormPopupBubble::ShowRolePopupBubble(bool show) {
    SetVisible(show);
    if (!show) return;
    HideTime = 0.f;
    IsShowRoleTips = true;
    targetTransform = {};
    TimeCount = 0.f;
    if (m_Tips != nullptr) m_Tips->SetText(LocalizedText("text_hint_move"));
    PlaceAbove(BattleManager::Instance().GetMainRolePoint());
}

void BattleFormPopupBubble::PlaceAbove(const engine::Vector3& world) {
    engine::Camera* camera = engine::Camera::Main();
    // SetXY works in the parent's units, so a root without a parent cannot be placed and the
    // bubble keeps its position.
    uikit::GComponent* parent = m_UIRoot != nullptr ? m_UIRoot->Parent() : nullptr;
    if (camera == nullptr || parent == nullptr) return;
    const engine::Vector3 screen =
        camera->WorldToScreen(engine::Vector3(world.x, world.y + FollowHeight, world.z));
    const float w = static_cast<float>(engine::Screen::Main().Width());
    const float h = static_cast<float>(engine::Screen::Main().Height());
    if (w <= 0.f || h <= 0.f) return;
    // Screen pixels (origin at the bottom) into the parent's units (origin at the top).
    const float sx = parent->Width() / w;
    // On a screen of 1080 by 1920 with a parent of 540 by 960, the screen point (540, 1440)
    // becomes (270, 240): both axes are halved, and y is first turned over to 480.
    const float sy = parent->Height() / h;
    m_UIRoot->SetXY(screen.x * sx, (h - screen.y) * sy);
}

void BattleFormPopupBubble::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    if (!IsVisible()) return;
    TimeCount += engine::Time::DeltaTime();
    // The hint ignores HideTime and returns early, so only the battle level takes it down here.
    if (IsShowRoleTips) {
        const PropSystem* props = BattleManager::Instance().GetPropSystem();
        if (props != nullptr && props->GetNowLevel() >= 2) SetVisible(false);
        return;
    }
    // When the target no longer exists, the bubble stays where it was last placed until its time
    // is up.
    if (const engine::Transform* target = targetTransform.Get()) PlaceAbove(target->Position());
    if (TimeCount > HideTime) SetVisible(false);
}

} // namespace game
