#include "game/entry/procedures/ProcedurePrepare.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/Screen.h"
#include "engine/core/EnumTraits.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/events/FormOpenFailedEvent.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/activities/ui/DailyMissionForm.h"
#include "game/activities/ui/OffLineRewardForm.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/campaign/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/database/DBService.h"
#include "game/entry/ManagerTable.h"
#include "game/entry/RedTagComponent.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/TestComponent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/menu/MenuReadyBattleForm.h"
#include "game/relics/RelicManager.h"
#include "game/relics/ui/OpenBoxForm.h"
#include "game/relics/ui/RecruitForm.h"
#include "game/shop/ui/MallForm.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/role/RoleForm.h"

namespace game {

namespace {

template <class Form> bool IsForm(const fw::UIFormLogic* logic) {
    return dynamic_cast<const Form*>(logic) != nullptr;
}

// The pre-opened forms with the class each one's logic has, in opening order.
struct PreloadForm {
    UIFormId id;
    bool (*isOf)(const fw::UIFormLogic*);
};

const std::vector<PreloadForm>& PreloadFormTable() {
    static const std::vector<PreloadForm> forms = {
        {UIFormId::MenuReadyBattleForm, &IsForm<MenuReadyBattleForm>},
        {UIFormId::RoleForm, &IsForm<RoleForm>},
        {UIFormId::RecruitForm, &IsForm<RecruitForm>},
        {UIFormId::MallForm, &IsForm<MallForm>},
        {UIFormId::DailyMissionForm, &IsForm<DailyMissionForm>},
        {UIFormId::OpenBoxForm, &IsForm<OpenBoxForm>},
        {UIFormId::OffLineRewardForm, &IsForm<OffLineRewardForm>},
    };
    return forms;
}

bool IsHeroEntry(const std::vector<int>& entry) {
    return entry.size() >= 2 && entry[0] == NewRoleManager::StartingHeroEntryKind;
}

ProcedurePrepare::PlatformSteps& Platform() {
    static ProcedurePrepare::PlatformSteps steps;
    return steps;
}

std::function<void(std::string_view)>& StepWatcher() {
    static std::function<void(std::string_view)> watcher;
    return watcher;
}

} // namespace

const std::vector<UIFormId>& ProcedurePrepare::PreloadForms() {
    static const std::vector<UIFormId> ids = [] {
        std::vector<UIFormId> list;
        for (const PreloadForm& form : PreloadFormTable())
            list.push_back(form.id);
        return list;
    }();
    return ids;
}

void ProcedurePrepare::SetPlatformSteps(PlatformSteps steps) {
    Platform() = std::move(steps);
}

void ProcedurePrepare::SetStepWatcher(std::function<void(std::string_view managerName)> watcher) {
    StepWatcher() = std::move(watcher);
}

ProcedurePrepare::~ProcedurePrepare() {
    if (m_SignIn) m_SignIn->owner = nullptr;
}

bool ProcedurePrepare::AllFormsPreloaded() const {
    for (const auto& [id, loaded] : UIPreloadFlags)
        if (!loaded) return false;
    return true;
}

GameEventSubscriptions::HandlerList ProcedurePrepare::Handlers() {
    return {
        {fw::FormOpenedEvent::EventId(), fw::EventHandler::Of(this, &ProcedurePrepare::OnOpenUIFormSuccess)},
        {fw::FormOpenFailedEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedurePrepare::OnOpenUIFormFailure)},
    };
}

void ProcedurePrepare::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    UIPreloadFlags.clear();
    m_PreloadSerials.clear();
    m_Subscriptions.SubscribeAll();
    m_IsPrepareComplete = false;
    m_Failed = false;
    m_ReportedMissingNext = false;
    m_Wait.Reset();

    // Prepare all. A step that fails (a missing table row, say) stops the preparation here with a line
    // naming the step: the first-run grants and the SDK sign-in must not run on half-loaded managers, so
    // the start-up holds in this procedure.
    const char* step = "managers";
    // The managers save their modules as they start and the first-run grants save several of them again:
    // the saves are held until both are done, so that each module is written once, and the modules that
    // could not be written are named together after that.
    struct HeldModuleSaves {
        HeldModuleSaves() { DBService::HoldSaves(); }
        ~HeldModuleSaves() { Release(); }
        void Release() {
            if (DBService::SavesHeld()) DBService::ReleaseSaves();
        }
    } held;
    try {
        InitManagers();
        // From now on the clock's once-a-second tick reaches the managers.
        if (DateTimeComponent* dateTime = GameEntry::DateTime())
            dateTime->SetTickTargets(ManagerTable::CallsOf(ManagerTable::AlwaysTicked()),
                                     ManagerTable::CallsOf(ManagerTable::MenuTimeTicked()));
        step = "first-run data";
        InitFirstRunData();
        step = "test data";
        InitTestData();
        // The managers that count what the grants did (the survive-way tasks, say) hear of them while the
        // saves are still held, so that their modules too are written once.
        if (fw::EventComponent* events = GameEntry::Event()) events->DeliverQueued();
        held.Release();
        ReportUnsavedModules();
        step = "SDK";
        InitSDK();
        step = "guide";
        NewGuideManager::Instance().CheckResetGuide();
    } catch (const std::exception& e) {
        m_Failed = true;
        fw::Log::Error(std::string("准备流程: preparing the ") + step + " failed: " + e.what());
        return;
    }

    if (SettingManager::Instance().GetQualityLevel() > 1) PreloadUIForms();
    procedureOwner.SetData(Constant::ProcedureData::MenuBottomIndex, MenuMainPageIndex);
}

void ProcedurePrepare::InitManagers() {
    // The order is binding (Managers.h).
    for (const ManagerCall& step : ManagerTable::PrepareSteps()) {
        try {
            step.call();
            if (StepWatcher()) StepWatcher()(step.name);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(step.name) + ": " + e.what());
        }
    }
}

void ProcedurePrepare::ReportUnsavedModules() {
    const std::vector<std::string> unsaved = DBService::UnsavedModules();
    if (unsaved.empty()) return;
    std::string names;
    for (const std::string& module : unsaved)
        names += (names.empty() ? "" : "、") + module;
    // One line for the whole folder; each module has said once why it failed, and a module that keeps
    // failing stays silent until a save of it succeeds again.
    fw::Log::Error("准备流程: {0}个模块没有保存（{1}）；进度保留在内存中，每次保存时重试", unsaved.size(),
                   names);
}

void ProcedurePrepare::InitFirstRunData() {
    const DRGameBasic& basic = DataTableUtility::GetDRGameBasic();
    PlayerManager& player = PlayerManager::Instance();
    if (player.IsStartingPackGranted()) return;
    const auto mark = [&player] {
        if (!player.MarkStartingPackGranted())
            fw::Log::Error(
                "准备流程: the player module could not be saved; the starting pack is checked again "
                "next start.");
    };
    // The mark lives in the player's module, so a lost or broken settings file (defaults restored)
    // grants nothing. A data folder of an earlier version keeps it in the settings: read, it is moved.
    fw::SettingComponent* setting = GameEntry::Setting();
    if (setting != nullptr && setting->Has(IsDataInitedKey)) {
        mark();
        return;
    }

    // Everything is granted before the pack is marked as granted. A start that ends half-way (the game
    // is killed, the device dies) finds no mark and runs this again, so a player never keeps a save
    // without the starting hero and the first chapter. The second run must then do no harm: a hero the
    // player already owns is not granted again (it would turn into fragments) nor put in the team twice,
    // and an unlocked chapter is not unlocked again. A player who owns a hero has had the currencies,
    // which are granted before the heroes (a save of an earlier version whose settings were lost is such
    // a player too): they are not granted again, and the team is only filled when it is empty. Only a
    // start that ended between the currencies and the hero grants the currencies a second time.
    NewRoleManager& roles = NewRoleManager::Instance();
    const bool ownsAHero = roles.GetUnlockRoleInfoCount() > 0;
    if (ownsAHero) fw::Log::Info("准备流程: 玩家已拥有英雄，起始货币不再发放");
    std::vector<std::vector<int>> grants;
    for (const std::vector<int>& entry : basic.InitialBackpPack()) {
        if (IsHeroEntry(entry) ? roles.IsRoleUnlock(entry[1]) : ownsAHero) continue;
        grants.push_back(entry);
    }
    if (!grants.empty()) {
        RewardUtility::ReceiveReward(grants, InitialGrantReason, false, 0, false);
        // The starting hero gets its relic grids in this start, opened as its level allows, like a hero
        // owned when the relic manager started (the unlock alone would leave them locked until the
        // hero's next level-up or the next start).
        RelicManager& relics = RelicManager::Instance();
        relics.DealData();
        relics.SaveData();
    }

    const bool teamWasEmpty = roles.GetRoleIDByTeam(0).empty();
    for (const std::vector<int>& entry : basic.InitialBackpPack()) {
        if (!IsHeroEntry(entry) || (ownsAHero && !teamWasEmpty)) continue;
        const std::vector<int> team = roles.GetRoleIDByTeam(0);
        if (std::find(team.begin(), team.end(), entry[1]) != team.end()) continue;
        roles.AddToTeam(entry[1], 0);
    }

    ChapterManager& chapters = ChapterManager::Instance();
    if (!chapters.IsChapterUnlock(FirstChapterId, FirstChapterDifficulty))
        chapters.ChapterUnlock(FirstChapterId, FirstChapterDifficulty);
    mark();
}

void ProcedurePrepare::InitTestData() {
    TestComponent* test = GameEntry::Test();
    if (test == nullptr || !test->IsTestData) return;
    test->UnlockAllRoles();
    test->UnLockTestChapter();
    test->UnLockTestStage();
    test->CompleteTestGuide();
    test->UnlockAllFunction();
    test->RaiseTestPlayerLevel();
}

void ProcedurePrepare::InitSDK() {
    SDKComponent* sdk = GameEntry::SDK();
    if (sdk == nullptr) {
        fw::Log::Error(
            "准备流程: there is no SDK component; the start-up waits for a sign-in that cannot come.");
    } else {
        sdk->APIInit([] {});
        if (PlayerManager::Instance().GetAPIUserId().empty())
            sdk->APIRegister();
        else
            sdk->APILogin();
    }

    if (m_SignIn) m_SignIn->owner = nullptr;
    m_SignIn = std::make_shared<SignInState>();
    m_SignIn->owner = this;
    if (fw::SettingComponent* setting = GameEntry::Setting())
        m_SignIn->loginCount = setting->GetInt(LoginCountKey, 0);
    // The callback holds the shared state, never the procedure itself.
    std::function<void()> callback = [state = m_SignIn] { HandleSignIn(*state); };
    if (Platform().initSDK)
        Platform().initSDK(std::move(callback));
    else if (sdk != nullptr)
        sdk->InitSDK(std::move(callback));

    if (RedTagComponent* redTag = GameEntry::RedTag()) redTag->Init();
}

void ProcedurePrepare::HandleSignIn(SignInState& state) {
    // No sign-in was ever counted on this device, or the first download never settled (no answer came,
    // or the player was never asked): bring back what the player saved in the cloud.
    const SDKComponent* cloud = GameEntry::SDK();
    const bool unsettled = cloud != nullptr && cloud->IsUploadArchives && !cloud->CloudDownloadSettled();
    if (!state.downloaded && (state.loginCount == 0 || unsettled)) {
        state.downloaded = true;
        if (Platform().downAllDbData)
            Platform().downAllDbData(false);
        else if (SDKComponent* sdk = GameEntry::SDK())
            sdk->DownAllDbData(false);
    }
    if (state.owner != nullptr) state.owner->m_IsPrepareComplete = true;
    // The count stops at the top of its 32 bits rather than wrapping to a negative count.
    if (state.loginCount < std::numeric_limits<int>::max()) ++state.loginCount;
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        setting->SetInt(LoginCountKey, state.loginCount);
        // The count is the start-up's last setting: this writes what it held too. Unsaved, the count is
        // lost with the run: the next start may count no sign-in and ask for the cloud save again.
        if (!setting->ReleaseSaves())
            fw::Log::Error(std::string("准备流程: the sign-in count '") + LoginCountKey +
                           "' could not be saved; the next start may ask for the cloud save again.");
    }
}

void ProcedurePrepare::PreloadUIForms() {
    fw::UIComponent* ui = GameEntry::UI();
    for (const PreloadForm& form : PreloadFormTable()) {
        UIPreloadFlags.emplace_back(form.id, false);
        try {
            if (const std::optional<int> serial =
                    UIExtension::OpenUIForm(ui, form.id, std::any(std::string(FGuiForm::PreLoadUserData))))
                m_PreloadSerials.push_back(*serial);
        } catch (const std::exception& e) {
            // Its flag stays unset: the start-up holds here, and the wait report names the form.
            fw::Log::Error("准备流程: cannot pre-open " + engine::EnumName(form.id) + ": " + e.what());
        }
    }
    const engine::Screen& screen = engine::Screen::Main();
    if (screen.Height() > 0 &&
        static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) > WideScreenRatio)
        UIExtension::OpenUIForm(ui, UIFormId::IpadMaskForm);
    UIExtension::OpenUIForm(ui, UIFormId::MaskForm);
}

void ProcedurePrepare::OnOpenUIFormSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::FormOpenedEvent&>(e);
    for (const PreloadForm& form : PreloadFormTable()) {
        if (!form.isOf(args.Logic)) continue;
        for (auto& [id, loaded] : UIPreloadFlags) {
            if (id != form.id || loaded) continue;
            UIExtension::CloseUIForm(GameEntry::UI(), form.id);
            loaded = true;
        }
    }
}

void ProcedurePrepare::OnOpenUIFormFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::FormOpenFailedEvent&>(e);
    if (std::find(m_PreloadSerials.begin(), m_PreloadSerials.end(), args.SerialId) == m_PreloadSerials.end())
        return;
    fw::Log::Fatal("准备流程: the start-up cannot open the form " + args.UIFormAssetName + ": " +
                   args.ErrorMessage);
}

std::vector<std::string> ProcedurePrepare::WaitingFor() const {
    std::vector<std::string> pending;
    for (const auto& [id, loaded] : UIPreloadFlags)
        if (!loaded) pending.push_back(engine::EnumName(id));
    if (!m_IsPrepareComplete)
        pending.emplace_back(m_Failed ? "the preparation (it failed)" : "the SDK sign-in");
    return pending;
}

void ProcedurePrepare::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!AllFormsPreloaded() || !m_IsPrepareComplete) {
        m_Wait.Tick(realElapseSeconds, *this);
        return;
    }
    const fw::FrameworkEntry* framework = fw::FrameworkEntry::Current();
    const auto* registry = framework != nullptr ? framework->ProcedureRegistry() : nullptr;
    const auto* next = registry != nullptr ? registry->Find(NextProcedureName) : nullptr;
    if (next == nullptr || procedureOwner.GetState(next->type) == nullptr) {
        // A start-up whose procedures leave out the change into the menu scene (a test may register
        // fewer) ends here.
        if (!m_ReportedMissingNext) {
            m_ReportedMissingNext = true;
            fw::Log::Info(std::string("准备完成: ") + NextProcedureName +
                          " is not an available procedure; the start-up stays here.");
        }
        return;
    }
    procedureOwner.ChangeState(next->type);
}

void ProcedurePrepare::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    m_Subscriptions.UnsubscribeAll();
    // A later sign-in only counts.
    if (m_SignIn) m_SignIn->owner = nullptr;
}

} // namespace game
