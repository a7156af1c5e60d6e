#pragma once
// From the menu (or a battle being challenged again) into the battle scene: covers the screen with the
// loading page, clears the menu away (its forms, sounds and entities), unloads every loaded scene, then
// loads the battle scene named by "NextSceneName" and waits for it and for its extra scene objects
// ("{scene}_Res") before the battle starts. The loading page stays up; the battle's entrance closes it.
#include <string>
#include <utility>
#include <vector>

#include "game/entry/procedures/ProcedureChangeScene.h"
#include "game/ui/UIFormId.h"

namespace game {

class ProcedureChangeSceneMenuToBattle : public ProcedureChangeScene {
public:
    std::string ProcedureName() const override { return "从主页切换战斗过渡流程"; }

    // The forms closed once the loading page covers the screen, in closing order.
    static const std::vector<UIFormId>& ClosedForms();
    static constexpr float SoundFadeOutSeconds = 1.f;

    // One entry per load still expected: the battle scene's asset and "{scene}_Res".
    FlagMap m_LoadedSceneFlagDict;
    // One entry per scene being unloaded.
    FlagMap m_UnloadSceneFlagDict;
    // The loading page has covered the screen.
    bool m_IsOpenedLoaded = false;

    std::vector<std::string> WaitingFor() const override;

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

    void OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs& args) override;
    void OnLoadSceneUpdate(const fw::LoadSceneUpdateEventArgs& args) override;
    void OnUnloadSceneSuccess(const fw::UnloadSceneSuccessEventArgs& args) override;
    void OnLoadSceneResComplete(const LoadSceneResCompleteArgs& args) override;

private:
    void OnBeforeLoad();
    void LoadBattleScene();
    std::string NextSceneName() const;

    // Counts the visits, so that a loading-page callback of an earlier visit does nothing.
    int m_Visit = 0;
};

} // namespace game
