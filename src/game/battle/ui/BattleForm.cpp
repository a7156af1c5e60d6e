/*
 * Runs the battle display from opening to closing: builds the panels once, takes the battle's data
 * and mode at each opening, and turns notifications and panel callbacks into panel calls. OnInit
 * makes the panels, and BindFunc and the forwards use them without a null test, so they depend on
 * it having run with a component. Level-up choices and lucky chests meet in CheckNextOpen, which
 * runs when either panel hands control back and decides what opens next; the chest count is their
 * shared state. The talk bubble runs on its own small clock, advanced by OnUpdate. Speed and the
 * robot's cooldown callback live in other objects, so OnClose has to undo them there.
 */
#include "game/battle/ui/BattleForm.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/EnumTraits.h"
#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/EventHandler.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BusinessToUIEvent.h"
#include "game/battle/spawn/BattleEnemyManagerChapter.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/battle/ui/BattleUIRolePoisoningResponseEventArgs.h"
#include "game/battle/ui/FinishForm.h"
#include "game/battle/ui/PauseForm.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/ITrialLand.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/SoundExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int PauseSound = 20001;
constexpr int FirstStageId = 1011;
constexpr int MovementGuideId = 9999;
constexpr int SkillChoiceGuideId = 10000;
// The skill the first battle's guide points at: it must sit in the middle of the first offer.
constexpr int GuideSkillId = 10111;
constexpr int GuideSkillSign = 1011;
// Whole seconds a bubble stays. It is both the first number of the countdown and the limit
// OnUpdate compares with, so the two end together.
constexpr int TalkSeconds = 4;
constexpr const char* FirstRobotKey = "FirstRobot";

// A function-local static is built at first use, so setting the hook does not depend on the
// initialisation order of other files. It is one hook for all forms and empty until set, which is
// why the button tests it before calling.
std::function<void(int)>& CreateMonsterHook() {
    static std::function<void(int)> hook;
    return hook;
}

std::function<std::vector<VOGlobalSkillInfo>()>& SkillDraw() {
    static std::function<std::vector<VOGlobalSkillInfo>()> draw;
    return draw;
}

// Reads one event parameter without throwing: an index past the end and a value of another type
// both give the fallback. The type has to match exactly, so an int 1 read as float gives 0 and not
// 1.
template <class T> T Param(const std::vector<std::any>& params, size_t index, T fallback = {}) {
    if (index >= params.size()) return fallback;
    const T* value = std::any_cast<T>(&params[index]);
    return value != nullptr ? *value : fallback;
}

// Picks the setter by the object's runtime type, since the form keeps its widgets as plain objects
// or components. Null fails both casts, so a layout without the widget is simply left alone.
void SetText(uikit::GObject* object, std::string text) {
    if (auto* field = dynamic_cast<uikit::TextField*>(object))
        field->SetText(std::move(text));
    else if (auto* button = dynamic_cast<uikit::Button*>(object))
        button->SetTitle(std::move(text));
}

// A missing widget or one that is not a text field reads as empty text, which the parsers below
// turn into "no value".
std::string TextOf(uikit::GObject* object) {
    if (auto* field = dynamic_cast<uikit::TextField*>(object)) return field->Text();
    return {};
}

void SetIcon(uikit::GObject* object, std::string url) {
    if (auto* loader = dynamic_cast<uikit::Loader*>(object)) loader->SetUrl(std::move(url));
}

// Accepts the text only if all of it is a number: "12" gives 12, while "12a" stops before the end
// and gives nothing. A leading space or plus sign, an overflowing number and empty text are
// refused as well.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Same whole-text rule as ParseInt. from_chars ignores the locale, so the decimal sign is a point:
// "1,5" stops at the comma and is refused.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Without any switches the answer is no, so the workbench and the early pause button stay off by
// default.
bool IsTestData() {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    return test != nullptr && test->IsTestData;
}

void PlaySound(int id) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, id);
}

void SetSelected(uikit::Controller* controller, int index) {
    if (controller != nullptr) controller->SetSelectedIndex(index);
}

// A float as default formatting writes it: 1.5, 2, 1.25.
std::string FactorText(float factor) {
    std::string text = fw::Text::Format("{0}", factor);
    return text;
}

} // namespace

// Takes effect at the next click, as the button looks the hook up each time. An empty function
// makes the button do nothing.
void BattleForm::SetCreateMonsterHook(std::function<void(int)> hook) {
    CreateMonsterHook() = std::move(hook);
}

void BattleForm::SetSkillDraw(std::function<std::vector<VOGlobalSkillInfo>()> draw) {
    SkillDraw() = std::move(draw);
}

// ---- Set-up ----

void BattleForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    // Without a component there is nothing to attach to, and every panel pointer stays null.
    if (UI == nullptr) return;
// Expanded once for each entry of the panel list, which also declares the fields, so a new panel
// is added in that list and not here. An entry with an empty child name gets the form's root
// component instead of a child.
#define GAME_BATTLE_FORM_MAKE_PANEL(Class, child, field)                                                     \
    field = &AddPanel<Class>(std::string_view(child).empty() ? UI : UI->ComponentByPath(child));
    GAME_BATTLE_FORM_PANELS(GAME_BATTLE_FORM_MAKE_PANEL)
#undef GAME_BATTLE_FORM_MAKE_PANEL
    InitWidgets();
}

void BattleForm::InitWidgets() {
    // Its pages follow the numeric values of BattleModeEnum, because OnOpen selects the page by
    // casting the mode. Reordering the enum would show the wrong layout.
    m_CtrlBattleMode = UI->GetController("CtrlBattleMode");
    m_SpeedupBtn = UI->ComponentByPath("SpeedUpBtn");
    if (m_SpeedupBtn != nullptr) {
        m_SwitchSpeed = m_SpeedupBtn->GetController("switchSpeed");
        m_SpeedUpTxt = m_SpeedupBtn->Child("speedUpTxt");
        m_SpeedupBtn->SetClick([this] { SpeedUpBtn(); });
    }
    m_RobotBtn = UI->ComponentByPath("RobotButton");
    if (m_RobotBtn != nullptr) {
        m_RobotCD = m_RobotBtn->Child("CD");
        // The controller and the transition are taken by position, so the order in the button's
        // layout matters: a controller put in front of this one would be switched in its place.
        m_RobotCtrl = m_RobotBtn->ControllerAt(0);
        m_RobotTrans = m_RobotBtn->TransitionAt(0);
        m_RobotBtn->SetClick([this] { RobotBtn(); });
    }
    m_PauseBtn = UI->ComponentByPath("btnPause");
    if (m_PauseBtn != nullptr) m_PauseBtn->SetClick([this] { PauseBtn(); });
    showTalk = UI->ComponentByPath("ShowTalk");
    if (showTalk != nullptr) {
        m_TalkIcon = showTalk->ChildByPath("Icon.roleSpineIcon");
        m_TalkContent = showTalk->ChildByPath("content.content");
        m_TalkTime = showTalk->ChildByPath("content.time");
    }
    m_ShowCreateBtn = UI->ComponentByPath("ShowCreateBtn");
    if (m_ShowCreateBtn != nullptr) {
        m_ShowCreateBtn->SetClick([this] { ToggleDebugWidgets(); });
        // These lists may hold nulls when the layout lacks a child; each loop over them tests for
        // that.
        m_MonsterWidgets = {UI->Child("MonsterId"), UI->Child("CreateBtn")};
        m_ChapterWidgets = {UI->Child("intervalsNum"), UI->Child("waitTime"), UI->Child("UseBtn")};
        if (uikit::GObject* create = UI->Child("CreateBtn"))
            create->SetClick([this] {
                // The test is for a parsed value, not for a nonzero one, so a typed 0 does reach
                // the hook.
                if (auto id = ParseInt(TextOf(UI->Child("MonsterId"))); id && CreateMonsterHook())
                    CreateMonsterHook()(*id);
            });
        if (uikit::GObject* use = UI->Child("UseBtn")) use->SetClick([this] { UseCreateSettings(); });
    }
}

void BattleForm::BindFunc() {
    // The callbacks capture this form and are found by name, so a changed string here has to
    // change in the panel too. Both the skill choice and the chest panel get CheckNextOpen:
    // whichever of them finishes, the same decision about the next step is made.
    m_RoleExpPanel->BindCallbackWithInt("ShowSelectSkill", [this](int level) { ShowSelectSkill(level); });
    m_SelectSkillPanel->BindCallback("CheckNextOpen", [this] { CheckNextOpen(); });
    m_PausePanel->BindCallback("OpenConfirmationUi", [this] { OpenConfirmationUi(); });
    m_PausePanel->BindCallbackWithObject("OpenSkillDescribePanel", [this](const std::any& info) {
        if (const auto* skill = std::any_cast<VOGlobalSkillInfo>(&info))
            m_SkillDescribePanel->ShowSkillDescribePanel(*skill);
    });
    m_BossInfoPanel->BindCallback("CloseExpPanel", [this] { CloseExpPanel(); });
    m_LuckChestPanel->BindCallbackWithObject("OpenSelectMaxSkill", [this](const std::any& list) {
        // The mode is read when the callback runs, not when it is bound, since BindFunc has no
        // battle yet. Outside chapter battles the chest leads to no skill display.
        if (m_BattleMode != BattleModeEnum::CHAPTER) return;
        if (const auto* signs = std::any_cast<std::vector<int>>(&list))
            m_SelectSkillPanel->ShowMaxSkill(*signs);
    });
    m_LuckChestPanel->BindCallback("CheckNextOpen", [this] { CheckNextOpen(); });
    m_RobotPanel->BindCallbackWithInt("SwitchRobotState", [this](int state) { SwitchRobotState(state); });
}

void BattleForm::SubscribeEvents() {
    SubscribeGameEvent(BattleUIRolePoisoningResponseEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleForm::OnRolePoisoning));
    SubscribeGameEvent(BusinessToUIEvent::EventId(), fw::EventHandler::Of(this, &BattleForm::OnBusinessToUI));
    SubscribeGameEvent(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &BattleForm::OnUINotify));
    SubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                       fw::EventHandler::Of(this, &BattleForm::OnAdsLoadedRefresh));
}

void BattleForm::UnsubscribeEvents() {
    // Mirrors SubscribeEvents pair by pair, with the same id and the same method. A subscription
    // added there needs its counterpart here, or the handler would stay registered after the form
    // has let go of the others.
    UnsubscribeGameEvent(BattleUIRolePoisoningResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleForm::OnRolePoisoning));
    UnsubscribeGameEvent(BusinessToUIEvent::EventId(),
                         fw::EventHandler::Of(this, &BattleForm::OnBusinessToUI));
    UnsubscribeGameEvent(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &BattleForm::OnUINotify));
    UnsubscribeGameEvent(AdsLoadedRefreshEvent::EventId(),
                         fw::EventHandler::Of(this, &BattleForm::OnAdsLoadedRefresh));
}

// ---- Open and close ----

void BattleForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload only builds the form. Going on would switch the speed, create the robot and send
    // the guide event without a battle.
    if (IsPreLoadUI || UI == nullptr) return;
    const auto* data = std::any_cast<BattleFormData>(&userData);
    // Opening without a BattleFormData resets to a default one, so the stage of an earlier battle
    // cannot linger in StageId or the pause choice.
    m_FormData = data != nullptr ? *data : BattleFormData{};
    // Chests still waiting when the last battle ended must not open in this one.
    m_OpenBattleChestCount = 0;
    m_MiniGunPanel->SetInfo(1.f);

    // CHAPTER is the fallback twice: when no mode is stored and when the stored name does not
    // parse. The mode has to be settled before UpdateTargetNumber below, which chooses its panel
    // by it.
    std::string mode = engine::EnumName(BattleModeEnum::CHAPTER);
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode())
        mode = nodes->TryGetData<std::string>(Constant::ProcedureData::CurrentBattleMode).value_or(mode);
    m_BattleMode = engine::TryParseEnum<BattleModeEnum>(mode).value_or(BattleModeEnum::CHAPTER);
    SetSelected(m_CtrlBattleMode, static_cast<int>(m_BattleMode));

    // A content without the first stage has nothing to pass: the pause waits as before it.
    const bool firstStagePassed = DataTableUtility::LenientRow<DRChapterStage>(FirstStageId) != nullptr &&
                                  ChapterManager::Instance().IsStagePassed(FirstStageId);
    if (IsTestData() || firstStagePassed)
        ShowBtnPause();
    else
        HideBtnPause(false);

    // The bubble belongs to the first stage once the movement guide is done; in all other cases it
    // is hidden explicitly, as the form may be reused from a battle that showed it.
    if (NewGuideManager::Instance().IsComplete(MovementGuideId) && StageId() == FirstStageId) {
        if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(1003, "1", "Guide_1_1_Tutorial_Exp");
        m_BattleFormPopupBubblePanel->ShowRolePopupBubble(true);
    } else {
        m_BattleFormPopupBubblePanel->ShowRolePopupBubble(false);
    }

    isSpeedUp = false;
    // Where speed-up is offered, the battle starts with it on. The switch to the fast speed comes
    // before Speed() is read for the label, so that a factor of 1.5 is written as "x1.5". Where it
    // is not offered, the manager's speed is left as it is.
    const bool speedUp = BattleUIManager::Instance().CheckIfShowSpeedUp();
    if (m_SpeedupBtn != nullptr) m_SpeedupBtn->SetVisible(speedUp);
    if (speedUp) {
        isSpeedUp = true;
        BattleUIManager::Instance().SwitchSpeed(true);
        SetSelected(m_SwitchSpeed, 0);
        SetText(m_SpeedUpTxt, "x" + FactorText(BattleUIManager::Instance().Speed()));
    }

    // Draws the number the form already holds again, now under the new mode, so a count forwarded
    // before the opening is not lost.
    UpdateTargetNumber(m_MonsterNumber);

    // A usable magnet effect wins over the saved flag. State 2 saves that flag, so once the robot
    // has been used, later openings start in state 1 when the effect is not running; state 0 is
    // for a player who has never had it.
    int robot = 0;
    if (MagnetEffectManager::Instance().IsCanUseMagnetEffect())
        robot = 2;
    else if (fw::SettingComponent* settings = GameEntry::Setting();
             settings && settings->GetBool(FirstRobotKey))
        robot = 1;
    SwitchRobotState(robot);

    CloseTalkPanel();
    if (m_ShowCreateBtn != nullptr) m_ShowCreateBtn->SetVisible(IsTestData());
    // Hidden at each opening, because ToggleDebugWidgets flips what it finds and needs a common
    // starting point.
    for (uikit::GObject* w : m_MonsterWidgets)
        if (w != nullptr) w->SetVisible(false);
    for (uikit::GObject* w : m_ChapterWidgets)
        if (w != nullptr) w->SetVisible(false);
}

void BattleForm::OnClose(bool isShutdown, const std::any& userData) {
    // The speed belongs to the manager and outlives the form; without the reset the next screen
    // would inherit it.
    BattleUIManager::Instance().ResetBattleSpeed();
    // The callback captures this form, so it must be gone before the prop system could report to a
    // closed display.
    if (PropSystem* props = BattleManager::Instance().GetPropSystem()) props->robotCD = nullptr;
    CloseTalkPanel();
    UIFormBase::OnClose(isShutdown, userData);
}

void BattleForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (!m_TalkOpen) return;
    m_TalkElapsed += elapse;
    // The end is tested before the ticks, so the bubble closes at 4 seconds and never shows a 0.
    if (m_TalkElapsed >= static_cast<float>(TalkSeconds)) {
        CloseTalkPanel();
        return;
    }
    // A loop, not a single step, so that a long frame catches up: a jump from 0 to 2.5 seconds
    // runs the ticks due at 1 and 2, drawing 3 and then 2, and leaves the next one due at 3.
    while (m_TalkOpen && m_TalkElapsed >= m_TalkNextTick)
        UpdateTime();
}

void BattleForm::SetFormVisible(bool visible) {
    if (UI != nullptr) UI->SetVisible(visible);
}

// ---- Forwards ----

void BattleForm::UpdateTargetNumber(int number) {
    // The reward panel has one number with two sources: in ROADOFTRIAL it is the target number
    // from here, in the other modes the kill count from UpdateKillEnemyNum. The opposite tests
    // keep them from overwriting each other.
    if (m_BattleMode == BattleModeEnum::ROADOFTRIAL) m_CollectRewardPanel->RefreshUi(number);
    m_TargetNumberPanel->SetTextNumberContent(std::to_string(number));
    m_MonsterNumber = number;
}

void BattleForm::UpdateKillEnemyNum(int number) {
    if (m_BattleMode != BattleModeEnum::ROADOFTRIAL) m_CollectRewardPanel->RefreshUi(number);
}

void BattleForm::UpdateCurrentActiveEnemyNumber(int number) {
    // Combines with the last target number: after UpdateTargetNumber(20), a call with 5 writes
    // "20/5". The stored number itself does not change.
    m_TargetNumberPanel->SetTextNumberContent(std::to_string(m_MonsterNumber) + "/" + std::to_string(number));
    m_CollectRewardPanel->RefreshActivityUi(number);
}

void BattleForm::UpdateSpiderProgress(int now, int max) {
    m_BattleFormSpiderPanel->SetValue(now, max);
}

void BattleForm::ShowDistance(float distance) {
    m_DistancePanel->SetInfo(distance);
}

void BattleForm::RemoveRoleSkill(int signId) {
    m_SkillCDPanel->RemoveSkillIcon(signId);
}

void BattleForm::PauseSkillCD() {
    m_SkillCDPanel->PauseSkillCD();
    // Hidden as well as paused; RecoverSkillCD undoes both, so the two are called as a pair.
    m_SkillCDPanel->SetVisible(false);
}

void BattleForm::RecoverSkillCD() {
    m_SkillCDPanel->RecoverSkillCD();
    m_SkillCDPanel->SetVisible(true);
}

void BattleForm::HidBossBloodBar() {
    m_BossInfoPanel->SetVisible(false);
}

void BattleForm::ShowBossBloodBar() {
    m_BossInfoPanel->SetVisible(true);
}

void BattleForm::HideBtnPause(bool hideRobot) {
    if (m_PauseBtn != nullptr) m_PauseBtn->SetVisible(false);
    // Sets the robot button either way: passing false makes it visible even if an earlier call had
    // hidden it.
    if (m_RobotBtn != nullptr) m_RobotBtn->SetVisible(!hideRobot);
}

void BattleForm::ShowBtnPause() {
    if (m_PauseBtn != nullptr) m_PauseBtn->SetVisible(true);
    if (m_RobotBtn != nullptr) m_RobotBtn->SetVisible(true);
}

void BattleForm::ShowTargetNumPanel(bool isShow) {
    m_TargetNumberPanel->SetVisible(isShow);
    m_ElitePanel->SetVisible(isShow);
}

void BattleForm::OnEliteWarningPlay(int value) {
    // At 0 the elite panel takes over the current target number while the normal one hides. Any
    // other value brings the normal one back and leaves the elite text as it was.
    if (value == 0) m_ElitePanel->SetNumberText(std::to_string(m_MonsterNumber));
    m_TargetNumberPanel->SetVisible(value != 0);
}

// ---- Talk bubble ----

void BattleForm::ShowTalkPanel(float time) {
    if (showTalk == nullptr) return;
    showTalk->SetVisible(true);
    SetIcon(m_TalkIcon, DataTableUtility::UiItemUrl(VONewRoleInfo::SpinePackage, "spine_role_10021"));
    std::string text;
    // The comparison is exact, and whole numbers like 30 and 79 are exact as floats. Any other
    // time still opens the bubble, with empty content.
    if (time == 30.f)
        text = LocalizedText("plot105");
    else if (time == 79.f)
        text = LocalizedText("plot106");
    SetText(m_TalkContent, std::move(text));
    StartTalk();
}

void BattleForm::ShowTalkPanel(const std::vector<std::string>& talkKeys, const std::string& titleKey,
                               const std::string& roleId) {
    if (showTalk == nullptr) return;
    showTalk->SetVisible(true);
    // The icon name is the role id with a 1 appended: "1002" gives "spine_role_10021", the icon
    // the other overload uses.
    SetIcon(m_TalkIcon,
            DataTableUtility::UiItemUrl(VONewRoleInfo::SpinePackage, "spine_role_" + roleId + "1"));
    std::string text = LocalizedText(titleKey) + "\n";
    for (const std::string& key : talkKeys)
        text += LocalizedText(key) + "\n";
    SetText(m_TalkContent, std::move(text));
    StartTalk();
}

void BattleForm::StartTalk() {
    if (m_TalkTime != nullptr) m_TalkTime->SetVisible(true);
    // The whole clock is reset before the first UpdateTime, which draws and advances it. A second
    // talk during an open one therefore gets its full time. Traced: 4 is drawn at once, then 3, 2
    // and 1 after one, two and three seconds, and at four the bubble closes.
    downTime = TalkSeconds;
    m_TalkOpen = true;
    m_TalkElapsed = 0.f;
    m_TalkNextTick = 0.f;
    UpdateTime();
}

void BattleForm::UpdateTime() {
    // Draws first and counts down afterwards, so downTime is already one below the number on
    // screen.
    SetText(m_TalkTime, LocalizedText("text_dialogue_closure", downTime));
    downTime -= 1;
    m_TalkNextTick += 1.f;
}

void BattleForm::CloseTalkPanel() {
    // May be called at any time, also with no bubble open. Clearing the flag is what stops
    // OnUpdate's clock.
    m_TalkOpen = false;
    if (showTalk != nullptr) showTalk->SetVisible(false);
    if (m_TalkTime != nullptr) m_TalkTime->SetVisible(false);
}

// ---- The modal chain ----

void BattleForm::ShowSelectSkill(int level) {
    // A chest on screen has precedence. The level is not queued here; the chest panel's
    // CheckNextOpen runs the experience update again later.
    if (m_LuckChestPanel->IsVisible()) return;
    std::vector<VOGlobalSkillInfo> offers =
        SkillDraw() ? SkillDraw()() : BattleManager::Instance().GetSkillByWeight();
    // With nothing to offer, no panel opens that could later call CheckNextOpen, so the up-grading
    // state is cleared and the game resumed right here; otherwise the battle would stay halted.
    if (offers.empty()) {
        UpdateRoleExp();
        if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
        return;
    }
    if (m_BattleMode == BattleModeEnum::CHAPTER) {
        const NewGuideManager& guide = NewGuideManager::Instance();
        // Two offers are the minimum because the guide's skill goes to index 1.
        if (guide.IsEnableGuide && !guide.IsComplete(SkillChoiceGuideId) && offers.size() >= 2) {
            // If the skill was drawn, it trades places: A, B, guide becomes A, guide, B, and
            // nothing is lost. If it was not, it replaces the second offer, so the number of
            // offers stays the same.
            auto it = std::find_if(offers.begin(), offers.end(),
                                   [](const VOGlobalSkillInfo& o) { return o.SkillId == GuideSkillId; });
            // The guide's skill is put in only where the content has its row: an offer of a row that is
            // not there could not be taken.
            if (it != offers.end())
                std::iter_swap(it, offers.begin() + 1);
            else if (DataTableUtility::LenientRow<DRNewSkillPPF>(GuideSkillId) != nullptr)
                offers[1] = VOGlobalSkillInfo(GuideSkillId, GuideSkillSign, 1, 0, 10);
        }
        m_SelectSkillPanel->ShowSelectSkill(level, offers, BattleModeEnum::CHAPTER, StageId());
    } else if (m_BattleMode == BattleModeEnum::ROADOFTRIAL) {
        // Outside a trial there may be no current one; the panel then gets layer 0.
        const ITrialLand* trial = ITrialLand::Current();
        m_SelectSkillPanel->ShowSelectSkill(level, offers, BattleModeEnum::ROADOFTRIAL,
                                            trial != nullptr ? trial->GetCurrentLayerId() : 0);
    }
    // The bubble would otherwise keep its place beside the choice.
    CloseTalkPanel();
}

void BattleForm::CheckNextOpen() {
    // Cleared before the chest test, since the early return below would skip the clearing done in
    // UpdateRoleExp.
    m_RoleExpPanel->UpdateUpGradingState();
    // Chests come before further experience. With two waiting, the first opens and this returns;
    // its closing leads back here for the second, and the closing after that reaches the
    // experience update.
    if (CheckBattleChest()) return;
    UpdateRoleExp();
}

bool BattleForm::CheckBattleChest() {
    // An open chest leaves the count untouched, so the waiting one is kept for a later call.
    if (m_LuckChestPanel->IsVisible() || m_OpenBattleChestCount <= 0) return false;
    // Taken off before the panel shows, so anything the panel calls back during opening sees the
    // chest as already used.
    --m_OpenBattleChestCount;
    m_LuckChestPanel->ShowBattleChest();
    return true;
}

void BattleForm::UpdateRoleExp() {
    m_RoleExpPanel->UpdateUpGradingState();
    m_RoleExpPanel->UpdateRoleExp();
}

void BattleForm::CloseExpPanel() {
    m_RoleExpPanel->SetVisible(false);
    m_CollectRewardPanel->SetVisible(false);
}

// ---- Events ----

void BattleForm::OnRolePoisoning(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast relies on the subscription: this handler is registered for that event's id alone.
    const bool active = static_cast<const BattleUIRolePoisoningResponseEventArgs&>(e).IsActive;
    if (ScreenEffectComponent* effects = GameEntry::ScreenEffect()) effects->ShowPoisonEffect(active);
}

void BattleForm::OnBusinessToUI(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // One event carries many business types; those without a branch here are ignored. A missing
    // parameter counts as 0.
    const auto& business = static_cast<const BusinessToUIEvent&>(e);
    if (business.EventType == BusinessToUIEventType::ShowReportDamage)
        m_ReportPanel->SetInfo(Param<int>(business.ParamList, 0), Param<int>(business.ParamList, 1));
    else if (business.EventType == BusinessToUIEventType::UpdateMiniGunLife)
        m_MiniGunPanel->SetInfo(Param<float>(business.ParamList, 0));
}

void BattleForm::OnUINotify(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& notify = static_cast<const UINotifyEventArgs&>(e);
    switch (notify.NotifyType) {
    case UINotifyType::ShowMiniGunRevivePanel:
        m_RoleRevivePanel->OpenReviveMiniGunPanel(Param<int>(notify.ParamList, 0));
        break;
    case UINotifyType::ShowRoleRevivePanel:
        // A revive is offered for StageMode 0. In other stage modes the battle is told at once
        // that all roles are dead, with no panel in between.
        if (m_FormData.StageInfo.StageMode == 0)
            m_RoleRevivePanel->OpenReviveRolePanel(m_FormData.StageInfo, Param<int>(notify.ParamList, 0),
                                                   Param<engine::Vector3>(notify.ParamList, 1),
                                                   Param<int>(notify.ParamList, 2));
        else
            FireGameEvent(this, BattleRoleAllDeadResponseEventArgs::Create());
        break;
    case UINotifyType::OpenBattleChest:
        // During a skill choice the chest is just counted and CheckNextOpen opens it afterwards.
        // Otherwise, in a chapter battle, it is counted and tried at once; if another chest is
        // still open, CheckBattleChest declines and the new one waits.
        if (m_SelectSkillPanel->IsVisible()) {
            ++m_OpenBattleChestCount;
        } else if (BattleManager::Instance().CurrentBattleMode() == BattleModeEnum::CHAPTER) {
            ++m_OpenBattleChestCount;
            CheckBattleChest();
        }
        break;
    case UINotifyType::UpdateRoleExpPercentage:
        // Held back while a chest is open, so that no level-up starts underneath it. CheckNextOpen
        // brings the bar up to date afterwards.
        if (!m_LuckChestPanel->IsVisible()) m_RoleExpPanel->UpdateRoleExp();
        break;
    case UINotifyType::UpdateBattleLevel:
        m_RoleExpPanel->UpdateRoleExp1();
        break;
    default:
        break;
    }
}

void BattleForm::OnAdsLoadedRefresh(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
}

// ---- Buttons ----

void BattleForm::SpeedUpBtn() {
    const bool wasOn = isSpeedUp;
    isSpeedUp = !isSpeedUp;
    // Page 0 is the "on" look and page 1 the "off" look, the reverse of the flag; OnOpen selects 0
    // for the same reason.
    SetSelected(m_SwitchSpeed, wasOn ? 1 : 0);
    BattleUIManager::Instance().SwitchSpeed(isSpeedUp);
}

void BattleForm::SwitchRobotState(int state) {
    m_RobotState = state;
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    // In state 2 the robot is already at work, so the button shows the cooldown and takes no
    // clicks.
    if (m_RobotBtn != nullptr) m_RobotBtn->SetTouchable(state != 2);
    // State and controller page are not the same number: 0 selects page 0, 1 selects page 2 and 2
    // selects page 1.
    switch (state) {
    case 0:
        SetSelected(m_RobotCtrl, 0);
        if (m_RobotBtn != nullptr) SetText(m_RobotBtn, LocalizedText("text_pickup_Free"));
        if (m_RobotTrans != nullptr) m_RobotTrans->Stop();
        break;
    case 1:
        SetSelected(m_RobotCtrl, 2);
        if (m_RobotTrans != nullptr) m_RobotTrans->Stop();
        break;
    case 2:
        SetSelected(m_RobotCtrl, 1);
        if (m_RobotBtn != nullptr) SetText(m_RobotBtn, LocalizedText("text_pickup_effect"));
        if (m_RobotTrans != nullptr) m_RobotTrans->Play(nullptr, -1);
        // Runs on every entry into state 2, including an opening of the form while the effect is
        // still running, because the new battle has no robot yet.
        if (props != nullptr) props->CreatRobot();
        if (fw::SettingComponent* settings = GameEntry::Setting()) {
            // Saved at once, so the first use is remembered even if the battle does not end
            // normally.
            settings->SetBool(FirstRobotKey, true);
            settings->Save();
        }
        break;
    default:
        break;
    }
    // Without a prop system the button still changes its look; there is just no cooldown to
    // follow.
    if (props == nullptr) return;
    // Connected in state 2 and cleared in all others. The callback holds a plain pointer to this
    // form, which is why OnClose clears it too.
    if (state == 2)
        props->robotCD = [this](float fraction) { OnRobotCD(fraction); };
    else
        props->robotCD = nullptr;
}

void BattleForm::OnRobotCD(float fraction) {
    if (auto* image = dynamic_cast<uikit::Image*>(m_RobotCD)) image->SetFillAmount(fraction);
}

void BattleForm::RobotBtn() {
    m_RobotPanel->ShowRobotPanel();
}

void BattleForm::PauseBtn() {
    PlaySound(PauseSound);
    // Stage modes 3 and 4 go straight to the pause form; the rest get the panel inside this form,
    // which can reach the same pause form through OpenConfirmationUi.
    const int mode = m_FormData.StageInfo.StageMode;
    if (mode == 3 || mode == 4)
        OpenPauseUi();
    else
        m_PausePanel->ShowPausePanel();
    CloseTalkPanel();
}

void BattleForm::OpenPauseUi() {
    // The callback keeps a pointer to this form, so the form has to outlive the pause form's use
    // of it. The flag is what distinguishes this opening from the one in OpenConfirmationUi.
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PauseForm,
                            std::any(PauseFormData{true, [this] { GiveUp(); }}));
}

void BattleForm::OpenConfirmationUi() {
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PauseForm,
                            std::any(PauseFormData{false, [this] { GiveUp(); }}));
}

void BattleForm::GiveUp() {
    NewGuideManager::Instance().CheckResetGuide();
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::FinishForm,
                            std::any(FinishFormData{BattleFinishResultEnum::GIVE_UP, m_FormData.StageInfo}));
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::StatisticsForKills, {}));
    // Reached from both pause routes, so the panel may never have been shown when the player came
    // through OpenPauseUi.
    m_PausePanel->HidePausePanel();
}

// ---- Debug widgets ----

void BattleForm::ToggleDebugWidgets() {
    // Flips each widget by its own state; they move together because OnOpen hid them all.
    auto toggle = [](const std::vector<uikit::GObject*>& widgets) {
        for (uikit::GObject* w : widgets)
            if (w != nullptr) w->SetVisible(!w->Visible());
    };
    toggle(m_MonsterWidgets);
    if (m_FormData.StageInfo.StageMode == 0) toggle(m_ChapterWidgets);
}

void BattleForm::UseCreateSettings() {
    const auto count = ParseInt(TextOf(UI->Child("intervalsNum")));
    const auto wait = ParseFloat(TextOf(UI->Child("waitTime")));
    // Both fields have to parse before either is applied, so a mistyped wait cannot leave a new
    // batch size with the old wait.
    if (!count || !wait) return;
    // Static values, so they are not tied to this form and stay set after it closes. Entering 5
    // and 1.5 sets both and flies the text "应用了创建5只怪，等待1.5秒".
    BattleEnemyManagerChapter::NumberOfIntervals = *count;
    BattleEnemyManagerChapter::WaitTime = *wait;
    CommonUtilityUI::FlyUIText("应用了创建" + std::to_string(*count) + "只怪，等待" + FactorText(*wait) +
                               "秒");
}

} // namespace game
