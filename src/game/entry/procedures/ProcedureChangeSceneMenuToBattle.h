#pragma once
// From the menu (or a battle being challenged again) into the battle scene: covers the screen with the
// loading page, clears the menu away (its forms, sounds and entities), unloads every loaded scene, then
// loads the battle scene named by "NextSceneName" and waits for it and for its extra scene objects
// ("{scene}_Res") before the battle starts. The loading page stays up; the battle's entrance closes it.
#include <string>
#include <utility>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/GameEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"
#include "game/ui/UIFormId.h"

namespace game {

class ProcedureChangeSceneMenuToBattle : public ProcedureBase {
public:
    using FlagMap = std::vector<std::pair<std::string, bool>>; // in insertion order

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

    std::vector<std::string> PendingNames() const;

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnBeforeLoad();
    void LoadBattleScene();
    std::string NextSceneName() const;
    bool IsMine(const std::any& userData) const;

    void OnLoadSceneSuccess(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneFailure(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneUpdate(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneDependencyAsset(void* sender, const fw::GameEventArgs& e);
    void OnUnloadSceneSuccess(void* sender, const fw::GameEventArgs& e);
    void OnUnloadSceneFailure(void* sender, const fw::GameEventArgs& e);
    void OnLoadSceneResComplete(void* sender, const fw::GameEventArgs& e);

    GameEventSubscriptions m_Subscriptions{Handlers()};
    // Counts the visits, so that a loading-page callback of an earlier visit does nothing.
    int m_Visit = 0;
    PendingWaitReport m_Wait;
};

} // namespace game
