#pragma once
// From a battle back to the menu: covers the screen with the loading page, clears what the battle left
// (the finish form, unused assets, floating texts, battle routines, sounds, entities), unloads the
// battle scene and loads the main-menu scene at the same time. Once both are done and the chapter map is
// ready it closes the loading page and, when that is over, enters the menu on the page the battle's
// return asks for.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/GameEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedureChangeSceneBattleToMenu : public ProcedureBase {
public:
    using FlagMap = std::vector<std::pair<std::string, bool>>; // in insertion order

    std::string ProcedureName() const override { return "从战斗回到主页过渡流程"; }

    static constexpr const char* MainUISceneName = "MainUIAnimTest";

    // The menu page for the back-to-menu skip ("FormSkipType", -1 for none) and the mode of the battle
    // that ended (its name, as in the data node); none for a skip that names no page.
    static std::optional<int> MenuPageFor(int formSkipType, const std::string& battleMode);

    FlagMap m_UnloadSceneFlagDict;
    std::string m_MainUISceneAssetName;
    bool m_IsMainUISceneLoaded = false;
    bool m_IsBattleSceneUnloaded = false;
    bool m_IsOpenedLoaded = false;
    // The closing of the loading page was asked for, and has finished.
    bool m_IsOpenLoadingPage = false;
    bool m_IsCloseLoadingPage = false;

    std::vector<std::string> PendingNames() const;

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnBeforeLoad();
    bool IsMine(const std::any& userData) const;

    void OnLoadSceneSuccess(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneFailure(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneUpdate(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneDependencyAsset(void* sender, const fw::GameEventArgs& e);
    void OnUnloadSceneSuccess(void* sender, const fw::GameEventArgs& e);
    void OnUnloadSceneFailure(void* sender, const fw::GameEventArgs& e);

    GameEventSubscriptions m_Subscriptions{Handlers()};
    int m_Visit = 0;
    PendingWaitReport m_Wait;
};

} // namespace game
