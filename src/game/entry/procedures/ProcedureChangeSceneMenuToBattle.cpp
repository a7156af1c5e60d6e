/*
 * Runs the change as two lists of named flags that event handlers tick off and OnUpdate polls.
 * OnEnter subscribes and opens the loading form, whose callback runs OnBeforeLoad to clear the
 * menu and start the unloads. The success of the last unload starts LoadBattleScene, which lists
 * the two things a battle needs. The load success and the extra-objects report each set one of
 * those flags, and OnUpdate moves to ProcedureBattle when both are set. A step that fails leaves
 * its flag unset, so the change stays here and WaitingFor names it.
 */
#include "game/entry/procedures/ProcedureChangeSceneMenuToBattle.h"

#include <any>

#include "framework/BaseComponent.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/SceneComponent.h"
#include "framework/SoundComponent.h"
#include "framework/events/LoadSceneDependencyAssetEventArgs.h"
#include "framework/events/LoadSceneFailureEventArgs.h"
#include "framework/events/LoadSceneSuccessEventArgs.h"
#include "framework/events/LoadSceneUpdateEventArgs.h"
#include "framework/events/UnloadSceneFailureEventArgs.h"
#include "framework/events/UnloadSceneSuccessEventArgs.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/SettingManager.h"
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/procedures/ProcedureBattle.h"
#include "game/scene_art/loading/LoadSceneResCompleteArgs.h"
#include "game/ui/LoadingFormUpdateProgressEventArgs.h"
#include "game/ui/UIExtension.h"

namespace game {

namespace {

// Added to the bare scene name, not to the asset name, so the two flags of one load have different
// keys: a scene "Foo" waits for its asset name and for "Foo_Res".
constexpr const char* ResSuffix = "_Res";

// An empty list counts as all set, so a caller for whom empty means "not started yet" has to test
// for that itself, as OnUpdate does.
bool AllSet(const ProcedureChangeSceneMenuToBattle::FlagMap& flags) {
    for (const auto& [name, set] : flags)
        if (!set) return false;
    return true;
}

// Sets the first entry with this name and returns false when there is none, which lets a handler
// ignore scenes it never listed. Setting a flag twice is harmless and still returns true. Names
// are expected to be unique within a list, since a second entry of the same name would stay unset.
bool SetFlag(ProcedureChangeSceneMenuToBattle::FlagMap& flags, const std::string& name) {
    for (auto& entry : flags)
        if (entry.first == name) {
            entry.second = true;
            return true;
        }
    return false;
}

bool HasFlag(const ProcedureChangeSceneMenuToBattle::FlagMap& flags, const std::string& name) {
    for (const auto& entry : flags)
        if (entry.first == name) return true;
    return false;
}

} // namespace

const std::vector<UIFormId>& ProcedureChangeSceneMenuToBattle::ClosedForms() {
    static const std::vector<UIFormId> forms = {
        UIFormId::MenuForm,           UIFormId::MenuReadyBattleForm, UIFormId::DailyMissionDetailsForm,
        UIFormId::TrialLandForm,      UIFormId::SigninForm,          UIFormId::RoleDaricGiftForm,
        UIFormId::RoleJarrowGiftForm, UIFormId::RoleOmegaGiftForm,   UIFormId::RosaliaGiftForm,
        UIFormId::FirstImpulseForm};
    return forms;
}

// Follows the order of the change: the loading page, then the unloads, then the loads. The load
// flags are listed by their keys, so a scene that has loaded but still lacks its extra objects
// shows up as the "_Res" name alone.
std::vector<std::string> ProcedureChangeSceneMenuToBattle::WaitingFor() const {
    std::vector<std::string> pending;
    if (!m_IsOpenedLoaded) pending.push_back("the loading page");
    for (const auto& [name, unloaded] : m_UnloadSceneFlagDict)
        if (!unloaded) pending.push_back("unload " + name);
    for (const auto& [name, loaded] : m_LoadedSceneFlagDict)
        if (!loaded) pending.push_back(name);
    return pending;
}

// Reads the name from the state machine's data on each call and gives an empty string when there
// is no owner or no such entry. The load flags and the extra-objects report both build their key
// from it, so the entry must keep its value from LoadBattleScene until the report arrives.
std::string ProcedureChangeSceneMenuToBattle::NextSceneName() const {
    if (m_ProcedureOwner != nullptr)
        if (const auto* name =
                m_ProcedureOwner->GetDataAs<std::string>(Constant::ProcedureData::NextSceneName))
            return *name;
    return {};
}

void ProcedureChangeSceneMenuToBattle::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    if (fw::ResourceComponent* resource = GameEntry::Resource()) resource->UnloadUnused(false);
    // Stored before the loading form is opened, because the form's callback can lead to
    // LoadBattleScene, which reads the scene name through this pointer.
    m_ProcedureOwner = &procedureOwner;
    m_Subscriptions.SubscribeAll();
    // The same object serves every visit, and a finished visit leaves the page flag and both load
    // flags set. Without this reset OnUpdate would go straight to the battle on the next visit.
    m_IsOpenedLoaded = false;
    m_LoadedSceneFlagDict.clear();
    m_UnloadSceneFlagDict.clear();
    m_Wait.Reset();
    const int visit = ++m_Visit;
    UIExtension::OpenLoadingForm(GameEntry::UI(), [this, visit] {
        // The two tests cover different late callbacks. If visit 1 was left and not entered again,
        // the numbers still match but the subscriptions are gone; if it was entered again as visit
        // 2, the subscriptions are back but 1 no longer equals 2.
        if (visit == m_Visit && m_Subscriptions.IsSubscribed()) OnBeforeLoad();
    });
    SettingManager& settings = SettingManager::Instance();
    settings.SetGameSoundActive(settings.IsSoundActive());
}

// Runs once the loading form reports back, so the player does not see the menu being taken apart.
// The scenes go last, after the forms, sounds and entities.
void ProcedureChangeSceneMenuToBattle::OnBeforeLoad() {
    m_IsOpenedLoaded = true;
    ChapterManager& chapters = ChapterManager::Instance();
    const int selectDiff = chapters.m_SelectDiff;
    if (fw::UIComponent* ui = GameEntry::UI())
        for (UIFormId id : ClosedForms())
            UIExtension::CloseUIForm(ui, id);
    if (fw::SoundComponent* sound = GameEntry::Sound()) {
        // Sounds and entities that are still loading are stopped along with the active ones;
        // otherwise they could turn up after the menu is gone.
        sound->StopAllLoadingSounds();
        sound->StopAllLoadedSounds(SoundFadeOutSeconds);
    }
    if (fw::EntityComponent* entities = GameEntry::Entity()) {
        entities->HideAllLoading();
        entities->HideAllShown();
    }
    m_UnloadSceneFlagDict.clear();
    fw::SceneComponent* scene = GameEntry::Scene();
    // A copy of the names, so the loops below do not depend on the component's own list while
    // scenes leave it. It can be non-empty only when there is a scene component, which is why the
    // unload loop uses the pointer without a test.
    const std::vector<std::string> loaded =
        scene != nullptr ? scene->GetLoadedSceneAssetNames() : std::vector<std::string>{};
    // With nothing to unload, no unload event will come to start the battle scene, so the load
    // starts here.
    if (loaded.empty()) {
        LoadBattleScene();
    } else {
        // All flags are listed before the first unload is requested. With scenes A and B, if A
        // were listed and finished before B was added, AllSet would already be true and the battle
        // scene would start loading with B still present.
        for (const std::string& name : loaded)
            m_UnloadSceneFlagDict.emplace_back(name, false);
        for (const std::string& name : loaded)
            scene->UnloadScene(name, Owner());
    }
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResetNormalGameSpeed();
    // Closing the menu forms may change the selected difficulty; the battle keeps the one it was chosen with.
    chapters.m_SelectDiff = selectDiff;
}

// Lists both flags before asking for the load, so that a quick answer finds its entry. Without a
// scene component the flags stay false, and the change waits here with both names reported.
void ProcedureChangeSceneMenuToBattle::LoadBattleScene() {
    m_LoadedSceneFlagDict.clear();
    const std::string sceneName = NextSceneName();
    const std::string assetName = AssetUtility::GetSceneAsset(sceneName);
    m_LoadedSceneFlagDict.emplace_back(assetName, false);
    m_LoadedSceneFlagDict.emplace_back(sceneName + ResSuffix, false);
    if (fw::SceneComponent* scene = GameEntry::Scene()) {
        scene->LoadScene(assetName, Owner());
        fw::Log::Info(assetName + " 战斗场景开始加载");
    } else {
        fw::Log::Error("从主页切换战斗: there is no scene component to load '" + assetName + "'.");
    }
}

void ProcedureChangeSceneMenuToBattle::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                                float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // The test for an empty list matters while the old scenes unload: the page is already up and
    // no load is listed yet, and AllSet alone would answer true.
    if (m_IsOpenedLoaded && !m_LoadedSceneFlagDict.empty() && AllSet(m_LoadedSceneFlagDict)) {
        procedureOwner.ChangeState<ProcedureBattle>();
        // The state has been left by now, so the wait report must not be ticked for it.
        return;
    }
    m_Wait.Tick(realElapseSeconds, *this);
}

void ProcedureChangeSceneMenuToBattle::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    // Ends this visit for events and also for a loading-form callback that has not fired yet,
    // since that callback checks the subscription.
    m_Subscriptions.UnsubscribeAll();
    // A new player's first battle starts from the menu behind the launch page; it goes now.
    if (LaunchPageComponent* launchPage = GameEntry::LaunchPage()) launchPage->HideLaunchPage();
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureChangeSceneMenuToBattle::OnUnloadSceneSuccess(const fw::UnloadSceneSuccessEventArgs& args) {
    // Matched by scene name, so the unload of a scene that OnBeforeLoad did not list has no effect
    // here.
    if (!SetFlag(m_UnloadSceneFlagDict, args.SceneAssetName)) return;
    if (!AllSet(m_UnloadSceneFlagDict)) return;
    fw::Log::Info(args.SceneAssetName + " 主菜单场景被卸载了");
    LoadBattleScene();
}

void ProcedureChangeSceneMenuToBattle::OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& args) {
    // Loads requested by others carry different user data and must not touch the flags.
    if (!IsMine(args.UserData)) return;
    fw::Log::Info("Load scene '{0}' OK.", args.SceneAssetName);
    // Sets the first of the two flags. The battle still waits for the "_Res" one, which
    // OnLoadSceneResComplete sets.
    SetFlag(m_LoadedSceneFlagDict, args.SceneAssetName);
    fw::Log::Info(args.SceneAssetName + " 场景内预制件资源加载----开始");
}

// Passes every update to the base class first, then forwards those of its own load as a whole
// percentage. The cast cuts off the fraction: a progress of 0.5 is sent as 50 and 0.999 as 99.
void ProcedureChangeSceneMenuToBattle::OnLoadSceneUpdate(const fw::LoadSceneUpdateEventArgs& args) {
    ProcedureChangeScene::OnLoadSceneUpdate(args);
    if (!IsMine(args.UserData)) return;
    // The loading page shows the battle scene's progress.
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this,
                     LoadingFormUpdateProgressEventArgs::Create(static_cast<int>(args.Progress * 100.f)));
}

// The battle scene's extra objects are reported under "{scene}_Res". A report that some of them failed
// is not taken as done: the battle would start without its scene objects. The change logs which assets
// are missing and holds behind the loading page, as it does for a scene that fails to load, and the
// still-waiting report keeps naming the flag. The report's own name is not compared: the flag is that of
// the scene named by "NextSceneName", and a scene's controller reports only while its scene is loaded.
void ProcedureChangeSceneMenuToBattle::OnLoadSceneResComplete(const LoadSceneResCompleteArgs& args) {
    const std::string sceneName = NextSceneName();
    const std::string resName = sceneName + ResSuffix;
    if (!args.IsLoadSuccess) {
        // Joined with commas for the log: failed assets "a" and "b" give "a, b".
        std::string assets;
        for (const std::string& asset : args.FailedAssetNames)
            assets += (assets.empty() ? "" : ", ") + asset;
        fw::Log::Error("Load scene '{0}' extra objects failure, failed assets '{1}'.", args.SceneAssetName,
                       assets);
        return;
    }
    // The flag is missing when a report comes before LoadBattleScene has listed it, or when the
    // scene name in the data has changed since. Such a report is logged and does not count towards
    // the battle's start.
    if (!HasFlag(m_LoadedSceneFlagDict, resName)) {
        fw::Log::Error("No scene " + sceneName + " res flag");
        return;
    }
    SetFlag(m_LoadedSceneFlagDict, resName);
    fw::Log::Info(sceneName + " 场景内预制件资源加载----完成");
}

} // namespace game
