/*
 * Takes the game from a finished battle back to the menu in stages held as flags. The loading page
 * opens first, and its callback stops what is still running, unloads the loaded scenes and loads
 * the main UI scene. Scene events set the flags, and OnUpdate polls them until everything is
 * ready, asks for the loading page to close and changes to ProcedureMenu once it has. Callbacks
 * can outlive the visit that started them, so each carries a visit number that must still match.
 * Leaving turns the requested form into the menu page to show.
 */
#include "game/entry/procedures/ProcedureChangeSceneBattleToMenu.h"

#include <any>

#include "framework/DataNodeComponent.h"
#include "framework/EntityComponent.h"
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
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/DataNodeExtention.h"
#include "game/entry/procedures/ProcedureMenu.h"
#include "game/ui/FormSkipTargetType.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

// Gives the menu page for a skip value, or nullopt when the caller should leave the page index
// alone. The value -1 means no form was asked for, and then the mode decides: "CHAPTER" gives
// MenuMain, any other mode Adventure.
std::optional<int> ProcedureChangeSceneBattleToMenu::MenuPageFor(int formSkipType,
                                                                 const std::string& battleMode) {
    switch (formSkipType) {
    case static_cast<int>(FormSkipTargetType::SkipMenuReadyBattleForm):
        return static_cast<int>(MenuPanelIndexEnum::MenuMain);
    case static_cast<int>(FormSkipTargetType::SkipRoleForm):
        return static_cast<int>(MenuPanelIndexEnum::Role);
    // A return that asks for the relics opens the menu on the relic page; left alone it would show
    // whatever page was up before the battle.
    case static_cast<int>(FormSkipTargetType::SkipRelicForm):
        return static_cast<int>(MenuPanelIndexEnum::Relic);
    case -1:
        return battleMode == "CHAPTER" ? static_cast<int>(MenuPanelIndexEnum::MenuMain)
                                       : static_cast<int>(MenuPanelIndexEnum::Adventure);
    default:
        return std::nullopt;
    }
}

std::vector<std::string> ProcedureChangeSceneBattleToMenu::WaitingFor() const {
    std::vector<std::string> pending;
    if (!m_IsOpenedLoaded) pending.push_back("the loading page");
    for (const auto& [name, unloaded] : m_UnloadSceneFlagDict)
        if (!unloaded) pending.push_back("unload " + name);
    // The scene is named only once the loading page is open, because OnBeforeLoad sets
    // m_MainUISceneAssetName.
    if (m_IsOpenedLoaded && !m_IsMainUISceneLoaded) pending.push_back(m_MainUISceneAssetName);
    if (m_IsMainUISceneLoaded && !ChapterManager::Instance().BattleLineLoadComplet())
        pending.push_back("the chapter map");
    if (m_IsOpenLoadingPage && !m_IsCloseLoadingPage) pending.push_back("the loading page to close");
    return pending;
}

void ProcedureChangeSceneBattleToMenu::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // The flags must be cleared on each entry: left over from an earlier visit, they would let
    // OnUpdate move on before this visit has loaded anything.
    m_IsMainUISceneLoaded = false;
    m_IsBattleSceneUnloaded = false;
    m_IsOpenedLoaded = false;
    m_IsOpenLoadingPage = false;
    m_IsCloseLoadingPage = false;
    m_UnloadSceneFlagDict.clear();
    m_Wait.Reset();
    m_Subscriptions.SubscribeAll();
    // The count rises on entry and on leave and is not reset. If this visit is 5, leaving makes it
    // 6 and the next entry 7, so a late callback holding 5 matches nothing.
    const int visit = ++m_Visit;
    UIExtension::OpenLoadingForm(GameEntry::UI(), [this, visit] {
        if (visit == m_Visit && m_Subscriptions.IsSubscribed()) OnBeforeLoad();
    });
}

void ProcedureChangeSceneBattleToMenu::OnBeforeLoad() {
    m_IsOpenedLoaded = true;
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::FinishForm);
    if (fw::ResourceComponent* resource = GameEntry::Resource()) resource->UnloadUnused(true);
    if (FlyTextComponent* flyText = GameEntry::FlyText()) flyText->HideAllFlyTextItems();
    if (CoroutineManager* routines = CoroutineManager::Instance()) routines->StopAllRoutines();
    if (fw::SoundComponent* sound = GameEntry::Sound()) {
        sound->StopAllLoadingSounds();
        sound->StopAllLoadedSounds();
    }
    if (fw::EntityComponent* entities = GameEntry::Entity()) {
        entities->HideAllLoading();
        entities->HideAllShown();
    }
    m_UnloadSceneFlagDict = FlagMap{};
    fw::SceneComponent* scene = GameEntry::Scene();
    if (scene == nullptr) {
        fw::Log::Error("从战斗回到主页: there is no scene component.");
        return;
    }
    const std::vector<std::string> loaded = scene->GetLoadedSceneAssetNames();
    // All names are entered before the first unload is requested. With scenes A and B, a success
    // for A arriving early then still finds B unset and cannot complete the set too soon.
    for (const std::string& name : loaded)
        m_UnloadSceneFlagDict.emplace_back(name, false);
    // Nothing to unload counts as unloaded.
    if (loaded.empty()) m_IsBattleSceneUnloaded = true;
    for (const std::string& name : loaded)
        scene->UnloadScene(name, Owner());
    m_MainUISceneAssetName = AssetUtility::GetSceneAsset(MainUISceneName);
    scene->LoadScene(m_MainUISceneAssetName, Owner());
}

void ProcedureChangeSceneBattleToMenu::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                                float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // The order matters: the chapter map is asked about only after the main UI scene has loaded,
    // since InitSceneCtrl runs at that point.
    if (m_IsOpenedLoaded && m_IsBattleSceneUnloaded && m_IsMainUISceneLoaded &&
        ChapterManager::Instance().BattleLineLoadComplet()) {
        // m_IsOpenLoadingPage marks that the close was requested, so the request goes out once and
        // not every frame while the page is closing.
        if (!m_IsOpenLoadingPage) {
            m_IsOpenLoadingPage = true;
            const int visit = m_Visit;
            UIExtension::CloseLoadingForm(GameEntry::UI(), [this, visit] {
                if (visit == m_Visit) m_IsCloseLoadingPage = true;
            });
        }
        // Tested after the request, so a callback that runs at once is honoured in the same frame;
        // otherwise a later frame sees it. The return keeps the wait report from ticking for a
        // procedure already left.
        if (m_IsCloseLoadingPage) {
            procedureOwner.ChangeState<ProcedureMenu>();
            return;
        }
    }
    m_Wait.Tick(realElapseSeconds, *this);
}

void ProcedureChangeSceneBattleToMenu::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    m_Subscriptions.UnsubscribeAll();
    // Makes the loading page callbacks of this visit stale.
    ++m_Visit;
    fw::DataNodeComponent* dataNode = GameEntry::DataNode();
    const int formSkipType =
        DataNodeExtention::GetData<int>(dataNode, Constant::ProcedureData::FormSkipType, -1);
    const std::string mode = DataNodeExtention::GetData<std::string>(
        dataNode, Constant::ProcedureData::CurrentBattleMode, "CHAPTER");
    // With no page for the skip value, MenuBottomIndex keeps what it held. A missing skip entry
    // reads as -1 and a missing mode as "CHAPTER", which together give MenuMain.
    if (std::optional<int> page = MenuPageFor(formSkipType, mode))
        procedureOwner.SetData(Constant::ProcedureData::MenuBottomIndex, fw::Variable(*page));
    // The request is used up here; left in place, it would steer the next return from a battle as
    // well.
    if (dataNode != nullptr) dataNode->SetData(Constant::ProcedureData::FormSkipType, fw::Variable(-1));
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureChangeSceneBattleToMenu::OnUnloadSceneSuccess(const fw::UnloadSceneSuccessEventArgs& args) {
    bool known = false;
    bool all = true;
    // Matches by scene name, not by user data. The known flag keeps a foreign scene's event from
    // completing the set: with an empty list, all would stay true by itself.
    for (auto& [name, unloaded] : m_UnloadSceneFlagDict) {
        if (name == args.SceneAssetName) {
            unloaded = true;
            known = true;
        }
        all = all && unloaded;
    }
    if (known && all) m_IsBattleSceneUnloaded = true;
}

void ProcedureChangeSceneBattleToMenu::OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& args) {
    if (!IsMine(args.UserData) || args.SceneAssetName != m_MainUISceneAssetName) return;
    // The selected difficulty stays as the battle left it.
    ChapterManager::Instance().InitSceneCtrl();
    // Set after InitSceneCtrl, because this flag lets OnUpdate start asking whether the chapter
    // map is complete.
    m_IsMainUISceneLoaded = true;
}

} // namespace game
