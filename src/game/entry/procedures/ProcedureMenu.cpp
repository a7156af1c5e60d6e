/*
 * Runs the main menu mostly from events: OnEnter subscribes and opens the forms, and the handlers
 * decide what follows. Chapter and daily entries take separate preparations that meet in
 * StartEntry, which records the entry in m_PendingEntry and asks for the scene configuration. The
 * load's success raises m_EnterBattle, which OnUpdate polls to leave; a failure puts the old
 * data-node values back. Subscriptions last from OnEnter to OnLeave, and m_ProcedureOwner gives
 * the handlers the state machine they are not passed.
 */
#include "game/entry/procedures/ProcedureMenu.h"

#include <exception>
#include <typeinfo>

#include "engine/core/EnumTraits.h"
#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "framework/events/FormOpenFailedEvent.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/ui/UIFormLogic.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/campaign/SettingManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/Constant.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/InputManager.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/SoundExtension.h"
#include "game/data/sceneconfig/SceneConfigLoadFailureEventArgs.h"
#include "game/data/sceneconfig/SceneConfigLoadSuccessEventArgs.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/procedures/ProcedureChangeSceneMenuToBattle.h"
#include "game/heroes/RewardUtility.h"
#include "game/menu/MenuForm.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

// Returns a copy, so the old value survives the SetData that later overwrites the node. Empty
// stands for both a missing component and a missing node.
std::optional<fw::Variable> ReadNode(fw::DataNodeComponent* dataNode, const char* key) {
    if (dataNode == nullptr) return std::nullopt;
    const fw::Variable* value = dataNode->GetVariable(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

// An empty value means the node did not exist before, so it is removed instead of being left with
// the abandoned battle's value.
void RestoreNode(fw::DataNodeComponent* dataNode, const char* key, const std::optional<fw::Variable>& value) {
    if (dataNode == nullptr) return;
    if (value)
        dataNode->SetData(key, *value);
    else
        dataNode->RemoveNode(key);
}

} // namespace

// Called from the initialiser of m_Subscriptions, while the object is still being built and the
// members declared after it do not exist yet. It may therefore bind this and the handler addresses
// but must not read those members.
GameEventSubscriptions::HandlerList ProcedureMenu::Handlers() {
    return {
        {UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &ProcedureMenu::OnUINotify)},
        {SceneConfigLoadSuccessEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedureMenu::OnSceneConfigLoadSuccess)},
        {SceneConfigLoadFailureEventArgs::EventId(),
         fw::EventHandler::Of(this, &ProcedureMenu::OnSceneConfigLoadFailure)},
        {fw::FormOpenedEvent::EventId(), fw::EventHandler::Of(this, &ProcedureMenu::OnOpenUIFormSuccess)},
        {fw::FormOpenFailedEvent::EventId(), fw::EventHandler::Of(this, &ProcedureMenu::OnOpenUIFormFailure)},
    };
}

void ProcedureMenu::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Kept because the event handlers and MenuBottomIndex have no procedureOwner argument; set
    // before OpenMenuForms, which reads the page through it.
    m_ProcedureOwner = &procedureOwner;
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayMusic(*sound, MenuMusicId);
    if (DateTimeComponent* dateTime = GameEntry::DateTime()) dateTime->StartCheckManagerUpdate();
    if (RedTagComponent* redTag = GameEntry::RedTag()) redTag->OpenRedCheck();
    SettingManager::Instance().MenuUseHeightRate_60();
    SettingManager::Instance().MenuUseHeightQuality();
    if (ScreenClickEffectComponent* tapEffect = GameEntry::ScreenClickEffect()) tapEffect->m_Enable = true;
    if (InputManager* input = InputManager::Instance()) input->DisableInput();
    // Leftovers of an earlier visit. m_EnterBattle is still true after leaving for a battle, and
    // without this reset the first OnUpdate would leave the menu again at once.
    m_EnterBattle = false;
    m_PendingEntry.reset();
    m_ReconnectDialog.reset();
    if (fw::BaseComponent* base = GameEntry::Base()) base->SetGameSpeed(1.f);

    // Comes before OpenMenuForms, since the outcome of opening the menu form reaches this class
    // through these handlers.
    m_Subscriptions.SubscribeAll();
    OpenMenuForms();
    if (SDKComponent* sdk = GameEntry::SDK()) sdk->CheckRecover();
    // The settings the start-up still holds (no sign-in came) are written now.
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->ReleaseSaves();
}

int ProcedureMenu::MenuBottomIndex() const {
    if (m_ProcedureOwner != nullptr)
        if (const int* page = m_ProcedureOwner->GetDataAs<int>(Constant::ProcedureData::MenuBottomIndex))
            return *page;
    return static_cast<int>(MenuPanelIndexEnum::MenuMain);
}

void ProcedureMenu::OpenMenuForms() {
    fw::UIComponent* ui = GameEntry::UI();
    if (ui == nullptr) return;
    const int page = MenuBottomIndex();
    UIExtension::OpenUIForm(ui, UIFormId::CloudAnimForm);
    UIExtension::OpenUIForm(ui, UIFormId::TipsForm);
    UIExtension::OpenUIForm(ui, UIFormId::PropCollectAnimForm);
    UIExtension::OpenUIForm(ui, UIFormId::InfoTipForm);
    // The serial identifies this one request for OnOpenUIFormFailure. The page travels as a
    // MenuPanelIndexEnum inside std::any, and std::any_cast matches exact types, so a receiver
    // that asks for int does not get it.
    m_MenuFormSerial =
        UIExtension::OpenUIForm(ui, UIFormId::MenuForm, std::any(static_cast<MenuPanelIndexEnum>(page)));
}

void ProcedureMenu::OnOpenUIFormFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::FormOpenFailedEvent&>(e);
    if (!m_MenuFormSerial || args.SerialId != *m_MenuFormSerial) return;
    fw::Log::Fatal("主页流程: the menu cannot open the form " + args.UIFormAssetName + ": " +
                   args.ErrorMessage);
}

void ProcedureMenu::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // The state change waits for the update instead of happening in OnSceneConfigLoadSuccess, so
    // OnLeave does not drop the subscriptions in the middle of delivering that event.
    if (m_EnterBattle) procedureOwner.ChangeState<ProcedureChangeSceneMenuToBattle>();
}

void ProcedureMenu::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::StopMusic(*sound);
    m_Subscriptions.UnsubscribeAll();
    if (InputManager* input = InputManager::Instance()) input->EnableInput();
    // The once-a-second menu tick and the red-dot refresh stay on until the battle switches them off.
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureMenu::OnOpenUIFormSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::FormOpenedEvent&>(e);
    // Null is tested first because typeid on a dereferenced null polymorphic pointer throws
    // std::bad_typeid. The comparison wants exactly MenuForm; a class derived from it would not
    // pass.
    if (args.Logic == nullptr || typeid(*args.Logic) != typeid(MenuForm)) return;

    if (MenuBottomIndex() == static_cast<int>(MenuPanelIndexEnum::Adventure)) {
        const VODailyMissionStageInfo stage = DailyMissionManager::Instance().m_CurDailyMissionStageInfo;
        if (stage.StageMode == DailyMissionType::ROADOFTRIAL) {
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::TrialLandForm);
        } else {
            // If the lookup throws, the error is logged and the steps below still run, so a bad
            // mission id costs the details page but not the guide check.
            try {
                UIExtension::OpenUIForm(
                    GameEntry::UI(), UIFormId::DailyMissionDetailsForm,
                    std::any(DailyMissionManager::Instance().GetDailyMissionInfo(stage.DailyMissionId)));
            } catch (const std::exception& ex) {
                fw::Log::Error(ex.what());
            }
        }
    }
    GuideCheck();
    if (TrialLandManager::Instance().IsReConnectBattle()) ShowReconnectDialog();
}

// Ends in one of two ways: the launch page is hidden and the menu shown, or the first battle is
// started with the page left up. The menu stays when guides are disabled or guide 8000 is already
// complete; otherwise stage 1011 is selected and entered like any chapter stage.
void ProcedureMenu::GuideCheck() {
    NewGuideManager& guide = NewGuideManager::Instance();
    LaunchPageComponent* launchPage = GameEntry::LaunchPage();
    if (!guide.IsEnableGuide) {
        if (launchPage != nullptr) launchPage->HideLaunchPage();
        return;
    }
    fw::Log::Info("将执行的引导id:" + std::to_string(guide.m_WillGuideId));
    if (guide.IsComplete(FirstBattleGuideId)) {
        if (launchPage != nullptr) launchPage->HideLaunchPage();
        return;
    }
    // A first run goes straight into the guide's first battle; the launch page stays up until the change
    // into the battle scene is over.
    ChapterManager::Instance().m_CurrentStageId = FirstGuideStageId;
    // Needs m_CurrentStageId set first: both this report and PrepareChapterBattle take the stage
    // from ChapterManager's current one.
    ReportBattleStart(ChapterManager::Instance().GetCurrentStageInfo());
    PrepareChapterBattle();
}

// Sends one click report whatever the company value, preceded by a custom event for a single one
// of them. For a stage titled A with difficulty 2 the event text is "A难度2" and the click text
// "A难度：2开始行动"; they differ in the colon and the ending, so each is built separately.
void ProcedureMenu::ReportBattleStart(const VOStageInfo& stage) {
    SDKComponent* sdk = GameEntry::SDK();
    if (sdk == nullptr) return;
    const std::string difficulty = std::to_string(stage.StageDifficulty);
    if (sdk->m_Company == CompanyEnum::Corvane) {
        sdk->CustomEvent("BattleStart",
                         {{"BattleStart", "战斗开始"}, {"开始关卡", stage.StageTitle + "难度" + difficulty}},
                         false);
    }
    sdk->ClickBtn(BattleStartClickPosition, stage.StageTitle + "难度：" + difficulty + "开始行动", 1);
}

// Both callbacks capture this, so the procedure must outlive every use of the dialog data,
// including the copy given to the form.
void ProcedureMenu::ShowReconnectDialog() {
    TrialLandManager& trial = TrialLandManager::Instance();
    fw::LocalizationComponent* localization = GameEntry::Localization();
    // Without a localisation component the key itself is shown, so the dialog still has text.
    auto text = [&](const char* key) {
        return localization ? localization->GetString(key) : std::string(key);
    };
    ConfirmTipsFormData data;
    data.Title = text("text_settings_title_prompt");
    data.Content =
        (localization ? localization->GetString("text_trial_Continuefighting1", trial.GetCurrentLayer())
                      : std::string("text_trial_Continuefighting1")) +
        "\n\n" + text("text_trial_Continuefighting2");
    data.CancelText = text("text_trial_Cancel");
    data.OkText = text("text_trial_Sure");
    data.ConfirmCallBack = [this] { OnReconnectConfirm(); };
    data.CancelCallback = [this] { OnReconnectCancel(); };
    // Stored for LastReconnectDialog; it stays readable after the player has answered, until the
    // next OnEnter clears it.
    m_ReconnectDialog = data;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm, std::any(data));
}

// EnterDailyMissionBattle has to succeed first, because PrepareDailyMissionBattle reads its stage
// from the same DailyMissionManager. If it throws, the error is logged and the player stays in the
// menu.
void ProcedureMenu::OnReconnectConfirm() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, ConfirmSoundId);
    try {
        DailyMissionManager::Instance().EnterDailyMissionBattle(TrialMissionId, TrialStageId);
    } catch (const std::exception& ex) {
        fw::Log::Error(ex.what());
        return;
    }
    PrepareDailyMissionBattle(BattleModeEnum::ROADOFTRIAL);
}

// Gives the interrupted run up and shows its reward. The reward is read from TrialLandManager
// after ReSetLayer and before FinishReward; all these calls work on that one object, so keep their
// order.
void ProcedureMenu::OnReconnectCancel() {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayUISound(*sound, CancelSoundId);
    TrialLandManager& trial = TrialLandManager::Instance();
    trial.UpdateChalleng(false);
    trial.UpdateCheckReConnect(false, false);
    trial.ReSetLayer(true);
    auto reward = RewardUtility::RewardConversion(trial.GetRewardInfoNotNull(), TrialRewardReason);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonGetRewardForm, std::any(reward));
    trial.FinishReward();
}

void ProcedureMenu::OnUINotify(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const UINotifyEventArgs&>(e);
    if (args.NotifyType != UINotifyType::EnterToBattle || args.ParamList.empty()) return;
    // The pointer form of any_cast yields null for any other stored type, so a sender that passes
    // the mode as an int is ignored without an exception.
    const auto* mode = std::any_cast<BattleModeEnum>(&args.ParamList[0]);
    if (mode == nullptr) return;
    EnterBattle(*mode);
}

void ProcedureMenu::EnterBattle(BattleModeEnum mode) {
    switch (mode) {
    case BattleModeEnum::CHAPTER:
        PrepareChapterBattle();
        break;
    case BattleModeEnum::SPIDER:
    case BattleModeEnum::STORY:
    case BattleModeEnum::MINIGUN:
    case BattleModeEnum::RUNAWAY:
    case BattleModeEnum::ROADOFTRIAL:
        PrepareDailyMissionBattle(mode);
        break;
    default:
        fw::Log::Error("进入战斗: battle mode {0} is not implemented.", static_cast<int>(mode));
        break;
    }
}

void ProcedureMenu::PrepareChapterBattle() {
    if (InputManager* input = InputManager::Instance()) input->SetInputMode(InputManager::DynamicMode);
    const VOStageInfo stage = ChapterManager::Instance().GetCurrentStageInfo();
    fw::Log::Info("进入章节模式~~ StageId={0}", stage.StageId);
    StartEntry(BattleModeEnum::CHAPTER, stage.StageId, stage.SceneConfigId, 0);
}

void ProcedureMenu::PrepareDailyMissionBattle(BattleModeEnum mode) {
    const char* line = "";
    int inputMode = InputManager::DynamicMode;
    int subType = 0;
    switch (mode) {
    case BattleModeEnum::SPIDER:
        line = "进入蜘蛛领地模式~~ StageId={0}";
        break;
    case BattleModeEnum::STORY:
        line = "进入剧情副本模式~~ StageId={0}";
        // OnSceneConfigLoadSuccess looks up the story-guard configuration for subtype 1; the other
        // modes leave it at 0.
        subType = 1;
        break;
    case BattleModeEnum::MINIGUN:
        line = "进入机枪模式~~ StageId={0}";
        inputMode = InputManager::NoArrowMode;
        break;
    case BattleModeEnum::RUNAWAY:
        line = "进入逃亡模式~~ StageId={0}";
        break;
    case BattleModeEnum::ROADOFTRIAL:
        line = "进入试炼之路~~ StageId={0}";
        break;
    default:
        return;
    }
    if (InputManager* input = InputManager::Instance()) input->SetInputMode(inputMode);
    const VODailyMissionStageInfo stage = DailyMissionManager::Instance().m_CurDailyMissionStageInfo;
    fw::Log::Info(line, stage.StageId);
    // A daily stage without a scene configuration has no battle to start.
    if (stage.SceneConfigIdList.empty()) {
        fw::Log::Warning("进入战斗: daily-mission stage {0} has no scene configuration; no battle starts.",
                         stage.StageId);
        return;
    }
    StartEntry(mode, stage.StageId, stage.SceneConfigIdList.front(), subType);
}

// Order matters here. The old data-node values are read before the new ones replace them, and
// m_PendingEntry is filled before the load starts, so a failure reported from inside
// LoadSceneConfig already finds what to restore.
void ProcedureMenu::StartEntry(BattleModeEnum mode, int stageId, int sceneConfigId, int subType) {
    fw::DataNodeComponent* dataNode = GameEntry::DataNode();
    PendingEntry entry;
    entry.sceneConfigId = sceneConfigId;
    entry.mode = mode;
    entry.previousMode = ReadNode(dataNode, Constant::ProcedureData::CurrentBattleMode);
    entry.previousStageId = ReadNode(dataNode, Constant::ProcedureData::CurrentBattleStageId);
    if (dataNode != nullptr) {
        // The mode is stored as its enumerator name and the stage as a number, so readers must
        // expect text for one and an int for the other.
        dataNode->SetData(Constant::ProcedureData::CurrentBattleMode, fw::Variable(engine::EnumName(mode)));
        dataNode->SetData(Constant::ProcedureData::CurrentBattleStageId, fw::Variable(stageId));
    }
    m_PendingEntry = entry;
    if (SceneConfigComponent* configs = GameEntry::SceneConfig())
        configs->LoadSceneConfig(sceneConfigId, mode, subType);
}

// Turns a loaded configuration into a scene name and releases OnUpdate to change state. The mode,
// subtype and id all come from the event, and the mode picks the getter, since each mode has its
// own.
void ProcedureMenu::OnSceneConfigLoadSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const SceneConfigLoadSuccessEventArgs&>(e);
    SceneConfigComponent* configs = GameEntry::SceneConfig();
    if (configs == nullptr) return;
    const int id = args.SceneConfigId();
    std::string sceneName;
    try {
        switch (args.BattleMode()) {
        case BattleModeEnum::CHAPTER:
            sceneName = configs->GetChapterModeSceneConfig(id).baseInfo.commonInfo.sceneName;
            break;
        case BattleModeEnum::SPIDER:
            sceneName = configs->GetSpiderModeSceneConfig(id).baseInfo.commonInfo.sceneName;
            break;
        case BattleModeEnum::STORY:
            if (args.SubType() == 1)
                sceneName = configs->GetStoryGuardModeSceneConfig(id).baseInfo.commonInfo.sceneName;
            break;
        case BattleModeEnum::MINIGUN:
            sceneName = configs->GetMachineGuardModeSceneConfig(id).baseInfo.commonInfo.sceneName;
            break;
        case BattleModeEnum::RUNAWAY:
            sceneName = configs->GetRunawayModeSceneConfig(id).baseInfo.commonInfo.sceneName;
            break;
        case BattleModeEnum::ROADOFTRIAL:
            sceneName = configs->GetRoadOfTrialModeSceneConfig(id).baseInfo.commonInfo.sceneName;
            break;
        default:
            fw::Log::Error("进入战斗: battle mode {0} is not implemented.",
                           static_cast<int>(args.BattleMode()));
            return;
        }
    } catch (const std::exception& ex) {
        fw::Log::Error(ex.what());
        return;
    }
    // NextSceneName is written before m_EnterBattle is raised, so the name is in place when
    // OnUpdate changes state.
    if (m_ProcedureOwner != nullptr)
        m_ProcedureOwner->SetData(Constant::ProcedureData::NextSceneName, fw::Variable(sceneName));
    m_PendingEntry.reset();
    m_EnterBattle = true;
}

// A configuration that cannot be loaded starts no battle. The entry had already written the battle's
// mode and stage into the data node, where the forms and the battle code read them; they are put back
// as they were, so nothing goes on believing that battle is about to start.
void ProcedureMenu::OnSceneConfigLoadFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const SceneConfigLoadFailureEventArgs&>(e);
    // Reports for other configurations are dropped: with 301 pending, a failure for 305 changes
    // nothing.
    if (!m_PendingEntry || m_PendingEntry->sceneConfigId != args.SceneConfigId()) return;
    fw::Log::Error("进入战斗失败：场景配置加载失败 id={0} mode={1} error: {2}", args.SceneConfigId(),
                   engine::EnumName(m_PendingEntry->mode), args.ErrorMessage());
    fw::DataNodeComponent* dataNode = GameEntry::DataNode();
    // Must precede the reset below, which discards the saved values. A stage node that held 1011
    // gets 1011 back; one that was absent is removed.
    RestoreNode(dataNode, Constant::ProcedureData::CurrentBattleMode, m_PendingEntry->previousMode);
    RestoreNode(dataNode, Constant::ProcedureData::CurrentBattleStageId, m_PendingEntry->previousStageId);
    m_PendingEntry.reset();
}

} // namespace game
