#pragma once
// The common base of the scene-change procedures (prepare to menu, menu to battle, battle to menu): the
// one list of scene events they listen to while they run, each handed to a handler a change overrides
// where it cares. By default a change logs what its own loads report (failures, progress, dependency
// assets) and every unload failure, and does nothing else.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "framework/GameEventArgs.h"
#include "framework/events/LoadSceneDependencyAssetEventArgs.h"
#include "framework/events/LoadSceneFailureEventArgs.h"
#include "framework/events/LoadSceneSuccessEventArgs.h"
#include "framework/events/LoadSceneUpdateEventArgs.h"
#include "framework/events/UnloadSceneFailureEventArgs.h"
#include "framework/events/UnloadSceneSuccessEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"
#include "game/scene_art/loading/LoadSceneResCompleteArgs.h"

namespace game {

class ProcedureChangeScene : public ProcedureBase {
public:
    using FlagMap = std::vector<std::pair<std::string, bool>>; // in insertion order

protected:
    // Whether the change logs the progress and the dependency assets of its loads.
    enum class ProgressLog { Logged, Silent };
    explicit ProcedureChangeScene(ProgressLog progress = ProgressLog::Logged) : m_Progress(progress) {}

    // The user data of this change's scene loads and unloads, by which their events are known as its own.
    std::any Owner() { return std::any(static_cast<ProcedureChangeScene*>(this)); }
    bool IsMine(const std::any& userData) const;

    virtual void OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs&) {}
    virtual void OnLoadSceneFailure(const fw::LoadSceneFailureEventArgs& args);
    virtual void OnLoadSceneUpdate(const fw::LoadSceneUpdateEventArgs& args);
    virtual void OnLoadSceneDependencyAsset(const fw::LoadSceneDependencyAssetEventArgs& args);
    virtual void OnUnloadSceneSuccess(const fw::UnloadSceneSuccessEventArgs&) {}
    virtual void OnUnloadSceneFailure(const fw::UnloadSceneFailureEventArgs& args);
    // The battle scene's extra objects ("{scene}_Res").
    virtual void OnLoadSceneResComplete(const LoadSceneResCompleteArgs&) {}

    // Subscribed in the change's OnEnter, unsubscribed in its OnLeave.
    GameEventSubscriptions m_Subscriptions{SceneEventHandlers()};
    PendingWaitReport m_Wait;

private:
    ProgressLog m_Progress;

    GameEventSubscriptions::HandlerList SceneEventHandlers();
    template <class Args, void (ProcedureChangeScene::*Handler)(const Args&)>
    void Pass(void* sender, const fw::GameEventArgs& e);
};

} // namespace game
