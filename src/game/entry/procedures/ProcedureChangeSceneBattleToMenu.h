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

#include "game/entry/procedures/ProcedureChangeScene.h"

namespace game {

class ProcedureChangeSceneBattleToMenu : public ProcedureChangeScene {
public:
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

    std::vector<std::string> WaitingFor() const override;

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

    void OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& args) override;
    void OnUnloadSceneSuccess(const fw::UnloadSceneSuccessEventArgs& args) override;

private:
    void OnBeforeLoad();

    int m_Visit = 0;
};

} // namespace game
