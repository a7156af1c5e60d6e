/*
 * Loads the menu scene and waits for two things in turn: the scene itself, then the chapter map
 * that its arrival sets going. OnEnter subscribes and requests the load, OnLoadSceneSuccess
 * prepares ChapterManager and raises the flag, and OnUpdate polls both conditions before changing
 * to ProcedureMenu.
 */
#include "game/entry/procedures/ProcedureChangeScenePrepareToMenu.h"

#include "framework/Log.h"
#include "framework/SceneComponent.h"
#include "framework/events/LoadSceneFailureEventArgs.h"
#include "framework/events/LoadSceneSuccessEventArgs.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/entry/procedures/ProcedureMenu.h"

namespace game {

// Names one thing at a time, because the map is not set up until the scene has loaded.
std::vector<std::string> ProcedureChangeScenePrepareToMenu::WaitingFor() const {
    std::vector<std::string> pending;
    if (!m_IsMainUISceneLoaded)
        pending.push_back(m_MainUISceneAssetName);
    else if (!ChapterManager::Instance().BattleLineLoadComplet())
        pending.push_back("the chapter map");
    return pending;
}

void ProcedureChangeScenePrepareToMenu::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_Subscriptions.SubscribeAll();
    m_Wait.Reset();
    // Cleared before the load is requested, so a success that arrives quickly is not wiped out
    // afterwards.
    m_IsMainUISceneLoaded = false;
    m_MainUISceneAssetName = AssetUtility::GetSceneAsset(MainUISceneName);
    if (fw::SceneComponent* scene = GameEntry::Scene())
        scene->LoadScene(m_MainUISceneAssetName, Owner());
    else
        fw::Log::Error("从准备到主页: there is no scene component to load '" + m_MainUISceneAssetName + "'.");
}

// A menu scene that cannot be loaded holds the start-up here, behind the launch page: the failure's error
// names it, and the still-waiting report keeps naming it.
void ProcedureChangeScenePrepareToMenu::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                                 float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // The flag is tested first, so the map is not asked about before OnLoadSceneSuccess has
    // initialised it.
    if (m_IsMainUISceneLoaded && ChapterManager::Instance().BattleLineLoadComplet()) {
        procedureOwner.ChangeState<ProcedureMenu>();
        return;
    }
    m_Wait.Tick(realElapseSeconds, *this);
}

void ProcedureChangeScenePrepareToMenu::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    m_Subscriptions.UnsubscribeAll();
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureChangeScenePrepareToMenu::OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& args) {
    // Recognises its scene by asset name rather than by the user data passed with the load.
    if (args.SceneAssetName != m_MainUISceneAssetName) return;
    ChapterManager& chapters = ChapterManager::Instance();
    chapters.RecordSceneAllData();
    // Chosen before InitSceneCtrl, so that the scene control is initialised with this difficulty
    // already selected. The loaded flag follows last, once the chapter data is in place.
    chapters.m_SelectDiff = 1;
    chapters.InitSceneCtrl();
    m_IsMainUISceneLoaded = true;
}

} // namespace game
