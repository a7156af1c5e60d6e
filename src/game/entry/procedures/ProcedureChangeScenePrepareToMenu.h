#pragma once
// After start-up: loads the main-menu scene, sets up its chapter map on the normal difficulty and hands
// over to the menu once the map of the selected chapter is ready.
#include <string>
#include <vector>

#include "game/entry/procedures/ProcedureChangeScene.h"

namespace game {

class ProcedureChangeScenePrepareToMenu : public ProcedureChangeScene {
public:
    // The change from the preparation runs behind the launch page and logs no load progress.
    ProcedureChangeScenePrepareToMenu() : ProcedureChangeScene(ProgressLog::Silent) {}

    std::string ProcedureName() const override { return "从准备到主页过渡流程"; }

    // The scene of the main menu, always the same.
    static constexpr const char* MainUISceneName = "MainUIAnimTest";

    std::string m_MainUISceneAssetName;
    bool m_IsMainUISceneLoaded = false;

    // What the change still waits for, by name (empty when it can move on).
    std::vector<std::string> WaitingFor() const override;

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

    void OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& args) override;
};

} // namespace game
