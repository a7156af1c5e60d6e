/*
 * Keeps a battle's display state and passes it to the battle form whenever that form is there.
 * Most display calls store their value first and then forward it if Form() gives a form, so
 * callers need not wait for the form to open; OnOpenUIFormSuccess later captures the form and
 * replays the enemy numbers. Init resets the state and subscribes to the game events, and Clear
 * ends that subscription. The event handlers turn deaths, poisoning, hero requests and boss
 * warnings into counters, report nodes, further events and forms. Game speed goes through
 * ApplyGameSpeed, which respects a running pause.
 */
#include "game/battle/ui/BattleUIManager.h"

#include <string>

#include "engine/Time.h"
#include "engine/core/EnumTraits.h"
#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/events/BattleRoleComposeRequestEventArgs.h"
#include "game/battle/events/BattleRoleCreateRequestEventArgs.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleFormData.h"
#include "game/battle/ui/BattleUIRolePoisoningResponseEventArgs.h"
#include "game/battle/ui/FinishForm.h"
#include "game/battle/ui/PlotForm.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/enemy/BattleBossHpUptadeEventArgs.h"
#include "game/enemy/BattleBossWarningRequestEventArgs.h"
#include "game/enemy/BattleCameraFollowBossRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/entity/BattleRandEvent.h"
#include "game/entity/BattleUIRolePoisoningUpdateRequestEventArgs.h"
#include "game/shop/VipManager.h"
#include "game/ui/BossWarningForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIShowBossWarningFormEventArgs.h"

namespace game {

namespace {

// Handed to VipBonus_SpeedUp in CheckIfShowSpeedUp as the privilege to ask for.
constexpr int SpeedUpPrivilege = 21;
// Data node names under which battle figures are kept as strings; Init sets all four to "0".
constexpr const char* RoleSwitchNode = "SDKReportRoleSwitch";
constexpr const char* AttrGrowthNode = "SDKReportAttrGrowth";
constexpr const char* RoleReviveNode = "SDKReportRoleRevive";
constexpr const char* AirDropCountNode = "SDKReportAirDropCount";
// The hero creation of an air drop.
constexpr int AirDropCreateType = 2;

} // namespace

// Starting at 1 makes SwitchSpeed(true) harmless before CheckIfShowSpeedUp has found a factor.
BattleUIManager::BattleUIManager() : m_Speed(1.f) {}

void BattleUIManager::Subscribe(bool on) {
    struct Entry {
        int id;
        fw::EventHandler handler;
    };
    // One table serves both directions, so an event added here is also unsubscribed. The handlers
    // are built anew on each call from the same object and method.
    const Entry entries[] = {
        {fw::FormOpenedEvent::EventId(), fw::EventHandler::Of(this, &BattleUIManager::OnOpenUIFormSuccess)},
        {BattleEnemyDeadResponseEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleUIManager::OnEnemyDead)},
        {BattleUIRolePoisoningUpdateRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleUIManager::OnRolePoisoningUpdate)},
        {BattleRoleCreateRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleUIManager::OnRoleCreateRequest)},
        {BattleRoleComposeRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleUIManager::OnRoleComposeRequest)},
        {BattleBossWarningRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleUIManager::OnBossWarningRequest)},
        {BattleCameraFollowBossRequestEventArgs::EventId(),
         fw::EventHandler::Of(this, &BattleUIManager::OnCameraFollowBossRequest)},
    };
    for (const Entry& e : entries) {
        if (on)
            SubscribeGameEvent(e.id, e.handler);
        else
            UnsubscribeGameEvent(e.id, e.handler);
    }
}

void BattleUIManager::Init() {
    // The enemy numbers, the poisoning sum and m_Speed are not touched here. The first two are
    // reset in Clear, so enemy numbers set before Init survive it.
    m_AirDropCount = 0;
    KillEnemyNum = 0;
    m_IsInited = true;
    m_FinishRequests.clear();
    m_BossWarnings.clear();
    m_TalkPanelTimes.clear();
    m_RemovedSkillCDIcons.clear();
    m_IsPauseButtonShown = true;
    m_IsSkillCDRunning = true;
    m_IsBattleFormShown = true;
    m_IsBattleFormRequested = false;
    // The "0" also becomes the first element of the revive list, which OnRoleCreateRequest extends
    // with commas.
    for (const char* node : {RoleSwitchNode, AttrGrowthNode, RoleReviveNode, AirDropCountNode})
        SetReportNode(node, "0");
    // Last, so that the handlers only meet freshly reset state.
    Subscribe(true);
}

void BattleUIManager::Clear() {
    // The recorded finish requests, warnings, talk times and removed icons stay readable after
    // this; the next Init empties them.
    m_IsInited = false;
    m_GlobalPoisoningState = 0;
    m_AirDropCount = 0;
    KillEnemyNum = 0;
    // The finish form has read the numbers by now; the next battle must not show this one's.
    m_LeftEnemyNumber = 0;
    m_TargetEnemyNumber = 0;
    Subscribe(false);
}

void BattleUIManager::Update(float elapseSeconds, float realElapseSeconds) {
    (void)elapseSeconds;
    (void)realElapseSeconds;
}

BattleForm* BattleUIManager::Form() const {
    // Null until a battle form has opened, which is why the callers here test the result.
    return m_BattleForm.Get();
}

// ---- Forms ----

void BattleUIManager::OpenBattleForm(const VOStageInfo& stageInfo) {
    // Records the request only. The form itself becomes known when its opened event reaches
    // OnOpenUIFormSuccess.
    m_IsBattleFormRequested = true;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleForm, std::any(BattleFormData{stageInfo}));
}

void BattleUIManager::OpenBattleForm(const VOStageInfo& stageInfo, const std::function<void()>& callBack) {
    (void)callBack;
    OpenBattleForm(stageInfo);
}

void BattleUIManager::ShowBattleForm(bool isShow) {
    // Kept even when there is no form to show or hide.
    m_IsBattleFormShown = isShow;
    if (BattleForm* form = Form()) form->SetFormVisible(isShow);
}

void BattleUIManager::ShowPlotGroup(int groupId, const std::function<void()>& callBack) {
    // The empty list stands for no particular roles; the other overload does the opening.
    ShowPlotGroup(groupId, {}, callBack);
}

void BattleUIManager::ShowPlotGroup(int groupId, const std::vector<int>& roleIdList,
                                    std::function<void()> callBack) {
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PlotForm,
                            std::any(PlotFormData{groupId, roleIdList, std::move(callBack)}));
}

void BattleUIManager::OpenFinishForm(BattleFinishResultEnum finishResult, bool isFirstPass,
                                     const VOStageInfo& stageInfo) {
    (void)isFirstPass;
    fw::Log::Info(std::string("Finish form requested: ") + engine::EnumName(finishResult) + ", stage " +
                  std::to_string(stageInfo.StageId));
    // Keeps the result and stage id of each request until the next Init, separately from the data
    // the form receives.
    m_FinishRequests.push_back({finishResult, stageInfo.StageId});
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::FinishForm,
                            std::any(FinishFormData{finishResult, stageInfo}));
}

// ---- Counters ----

void BattleUIManager::UpdateLeftEnemyNumber(int number) {
    // Stored before the form is looked up, so that a number arriving early can be replayed once
    // the form opens.
    m_LeftEnemyNumber = number;
    if (BattleForm* form = Form()) form->UpdateTargetNumber(number);
}

void BattleUIManager::UpdateSpiderProgress(int left) {
    m_LeftEnemyNumber = left;
    // The caller gives what is left, while the form takes what is done: with a target of 30 and 12
    // left it gets 18 of 30.
    if (BattleForm* form = Form())
        form->UpdateSpiderProgress(m_TargetEnemyNumber - left, m_TargetEnemyNumber);
}

void BattleUIManager::UpdateActiveEnemyNumber(int number) {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    // The active number is shown only with test data switched on; otherwise the call has no
    // effect, and nothing is stored.
    if (test == nullptr || !test->IsTestData) return;
    if (BattleForm* form = Form()) form->UpdateCurrentActiveEnemyNumber(number);
}

void BattleUIManager::UpdateDistance(float distance) {
    if (BattleForm* form = Form()) form->ShowDistance(distance);
}

// ---- Display forwards ----

void BattleUIManager::RemoveSkillCDIcon(int signId) {
    // The removal is recorded even if no form is there to drop the icon.
    m_RemovedSkillCDIcons.push_back(signId);
    if (BattleForm* form = Form()) form->RemoveRoleSkill(signId);
}

void BattleUIManager::CloseBossBloodBar() {
    if (BattleForm* form = Form()) form->HidBossBloodBar();
}

void BattleUIManager::OpenBossBloodBar() {
    if (BattleForm* form = Form()) form->ShowBossBloodBar();
}

void BattleUIManager::HideBtnPause() {
    // The flag follows the last call, whether or not a form could act on it; ShowBtnPause is the
    // counterpart.
    m_IsPauseButtonShown = false;
    if (BattleForm* form = Form()) form->HideBtnPause(true);
}

void BattleUIManager::ShowBtnPause() {
    m_IsPauseButtonShown = true;
    if (BattleForm* form = Form()) form->ShowBtnPause();
}

void BattleUIManager::ShowTalkPanel(float time) {
    // Only this timed overload leaves a record; the one with talk keys just forwards to the form.
    m_TalkPanelTimes.push_back(time);
    if (BattleForm* form = Form()) form->ShowTalkPanel(time);
}

void BattleUIManager::ShowTalkPanel(const std::vector<std::string>& talkKeys, const std::string& titleKey,
                                    const std::string& roleId) {
    if (BattleForm* form = Form()) form->ShowTalkPanel(talkKeys, titleKey, roleId);
}

void BattleUIManager::CloseSkilCDPanel() {
    // Marks the skill cooldowns as stopped, and OpenSkilCDPanel marks them as running again; the
    // form gets the matching pause or recover call.
    m_IsSkillCDRunning = false;
    if (BattleForm* form = Form()) form->PauseSkillCD();
}

void BattleUIManager::OpenSkilCDPanel() {
    m_IsSkillCDRunning = true;
    if (BattleForm* form = Form()) form->RecoverSkillCD();
}

// The warning as the log names it: its kind, and the monster for a boss or an elite (a horde warning
// has none).
std::string BattleUIManager::WarningLogLine(int type, int bossId) {
    switch (type) {
    case 0:
        return "Boss warning for monster " + std::to_string(bossId);
    case 1:
        return "Elite warning for monster " + std::to_string(bossId);
    case 2:
        return "Horde warning";
    default:
        return "Warning of kind " + std::to_string(type) + " for monster " + std::to_string(bossId);
    }
}

void BattleUIManager::OpenBossWarningForm(int type, int bossId) {
    const BattleModeEnum mode = BattleManager::Instance().CurrentBattleMode();
    // Checked before anything else, so in these two modes a warning is neither logged, recorded
    // nor sent out.
    if (mode == BattleModeEnum::STORY || mode == BattleModeEnum::ROADOFTRIAL) return;
    fw::Log::Info(WarningLogLine(type, bossId));
    m_BossWarnings.push_back({type, bossId});
    FireGameEvent(this, UIShowBossWarningFormEventArgs::Create(type, bossId));
    // The battle form's boss panel opens the banner of a boss or an elite as it takes the warning in;
    // the horde's banner opens from here.
    if (type != 0 && type != 1)
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BossWarningForm,
                                std::any(BossWarningFormData{type, bossId}));
}

void BattleUIManager::UpdateBossHpShow(int bossId, int hp, int maxHp, bool isAddHp) {
    // Goes out as an event rather than through Form(), so it is fired whether or not a battle form
    // is known.
    FireGameEvent(this, BattleBossHpUptadeEventArgs::Create(bossId, hp, maxHp, isAddHp));
}

// ---- Speed-up ----

bool BattleUIManager::CheckIfShowSpeedUp() {
    float factor = 1.f;
    // A set m_SpeedUpQuery takes the place of the VIP lookup; either one may write the factor.
    const bool held = m_SpeedUpQuery ? m_SpeedUpQuery(factor)
                                     : VipManager::Instance().VipBonus_SpeedUp(SpeedUpPrivilege, factor);
    // The factor counts only if the privilege is held, otherwise the speed falls back to 1. This
    // stores the speed for SwitchSpeed and does not change the running game.
    m_Speed = held ? factor : 1.f;
    return held;
}

void BattleUIManager::ApplyGameSpeed(float speed) {
    fw::BaseComponent* base = GameEntry::Base();
    if (base == nullptr) {
        // Without the base component there is no pause state to consult, so the engine's time
        // scale is set directly.
        engine::Time::SetTimeScale(speed);
        return;
    }
    if (!base->IsGamePaused()) {
        base->SetGameSpeed(speed);
        return;
    }
    // Paused (a give-up closes the form under the finish form): stays paused, resumes at the speed.
    base->SetGameSpeed(speed);
    // Has to follow SetGameSpeed: the pause is put back on top of the new speed.
    base->PauseGame();
}

void BattleUIManager::SwitchSpeed(bool speedUp) {
    // Speeding up uses the factor from the last CheckIfShowSpeedUp, so that check has to run first
    // for a granted factor to take effect.
    ApplyGameSpeed(speedUp ? m_Speed : 1.f);
}

void BattleUIManager::ResetBattleSpeed() {
    // m_Speed is left alone, so a later SwitchSpeed(true) can still return to the faster speed.
    ApplyGameSpeed(1.f);
}

// ---- Events ----

void BattleUIManager::OnOpenUIFormSuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& opened = static_cast<const fw::FormOpenedEvent&>(e);
    auto* form = dynamic_cast<BattleForm*>(opened.Logic);
    // The event comes for other forms too. The dynamic_cast drops unrelated ones, but would accept
    // a class derived from BattleForm; the typeid comparison limits this to the exact type.
    if (form == nullptr || typeid(*form) != typeid(BattleForm)) return;
    m_BattleForm = form;
    // Numbers set before the form opened reached only the members. Passing the stored values
    // through the setters again brings them to the form and leaves the members unchanged.
    UpdateLeftEnemyNumber(m_LeftEnemyNumber);
    UpdateSpiderProgress(m_LeftEnemyNumber);
    std::vector<std::string> talks;
    std::string title;
    std::string roleId;
    // There may be no random event object, so it is tested before OpenTalkUI. The three variables
    // are used only when that call returns true.
    if (BattleRandEvent* events = BattleManager::Instance().GetBattleRandEvent();
        events != nullptr && events->OpenTalkUI(talks, title, roleId))
        form->ShowTalkPanel(talks, title, roleId);
}

void BattleUIManager::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // Counted without a form as well; the form is given the running total, not a step, so its next
    // update is correct.
    ++KillEnemyNum;
    if (BattleForm* form = Form()) form->UpdateKillEnemyNum(KillEnemyNum);
}

void BattleUIManager::OnRolePoisoningUpdate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // A running sum of changes, not a flag: +1, +1, -1 leaves 1 and still reports poisoning, and
    // another -1 gives 0 and reports none. The response is fired on every change, even if the
    // answer stays the same.
    m_GlobalPoisoningState += static_cast<const BattleUIRolePoisoningUpdateRequestEventArgs&>(e).ChangeNumber;
    FireGameEvent(this, BattleUIRolePoisoningResponseEventArgs::Create(m_GlobalPoisoningState > 0));
}

void BattleUIManager::OnRoleCreateRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleRoleCreateRequestEventArgs&>(e);
    // Other kinds of hero creation leave the counter and the report nodes alone.
    if (request.CreateType != AirDropCreateType) return;
    ++m_AirDropCount;
    SetReportNode(AirDropCountNode, std::to_string(m_AirDropCount));
    // Appends to the node's present value: after Init, role ids 7 and 9 make it "0,7,9".
    SetReportNode(RoleReviveNode, ReportNode(RoleReviveNode) + "," + std::to_string(request.RoleInfo.RoleId));
}

void BattleUIManager::OnBossWarningRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleBossWarningRequestEventArgs&>(e);
    // Shares the path of direct calls, so the battle mode check applies to requested warnings too.
    OpenBossWarningForm(request.Type, request.MonsterId);
}

void BattleUIManager::OnCameraFollowBossRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    BattleSceneStuffManager::Instance().CameraFollowBoss(
        static_cast<const BattleCameraFollowBossRequestEventArgs&>(e).Boss.Get());
}

void BattleUIManager::OnRoleComposeRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleRoleComposeRequestEventArgs&>(e);
    // A compose raises the same counter as an air-drop creation, so the count node holds the sum
    // of both.
    ++m_AirDropCount;
    SetReportNode(AirDropCountNode, std::to_string(m_AirDropCount));
    // Overwrites the node, unlike the revive list, so only the latest compose is kept: role 7
    // reaching level 3 leaves "7 合成等级:3".
    SetReportNode(AttrGrowthNode,
                  std::to_string(request.RoleId) + " 合成等级:" + std::to_string(request.ComposeLevelAfter));
}

void BattleUIManager::SetReportNode(const char* name, const std::string& value) {
    // Without the data node component the value is dropped, and reporting does not hold up the
    // battle.
    if (fw::DataNodeComponent* nodes = GameEntry::DataNode()) nodes->SetData(name, fw::Variable(value));
}

std::string BattleUIManager::ReportNode(const char* name) const {
    fw::DataNodeComponent* nodes = GameEntry::DataNode();
    if (nodes == nullptr) return {};
    // A missing component and a missing value both read as an empty string, so callers can append
    // without a check.
    return nodes->TryGetData<std::string>(name).value_or(std::string());
}

} // namespace game
