#pragma once
// The common base of the scene-change procedures (prepare to menu, menu to battle, battle to menu): the
// one list of scene events they listen to while they run, each handed to a handler a change overrides
// where it cares (the others do nothing), and the log lines every change writes about its own loads.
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
#include "game/scene/LoadSceneResCompleteArgs.h"

namespace game {

class ProcedureChangeScene : public ProcedureBase {
public:
    using FlagMap = std::vector<std::pair<std::string, bool>>; // in insertion order

protected:
    // The user data of this change's scene loads and unloads, by which their events are known as its own.
    std::any Owner() { return std::any(static_cast<ProcedureChangeScene*>(this)); }
    bool IsMine(const std::any& userData) const;

    virtual void OnLoadSceneSuccess(const fw::LoadSceneSuccessEventArgs&) {}
    virtual void OnLoadSceneFailure(const fw::LoadSceneFailureEventArgs&) {}
    virtual void OnLoadSceneUpdate(const fw::LoadSceneUpdateEventArgs&) {}
    virtual void OnLoadSceneDependencyAsset(const fw::LoadSceneDependencyAssetEventArgs&) {}
    virtual void OnUnloadSceneSuccess(const fw::UnloadSceneSuccessEventArgs&) {}
    virtual void OnUnloadSceneFailure(const fw::UnloadSceneFailureEventArgs&) {}
    // The battle scene's extra objects ("{scene}_Res").
    virtual void OnLoadSceneResComplete(const LoadSceneResCompleteArgs&) {}

    // The log lines of a scene change.
    static void LogLoadFailure(const fw::LoadSceneFailureEventArgs& args);
    static void LogLoadUpdate(const fw::LoadSceneUpdateEventArgs& args);
    static void LogLoadDependencyAsset(const fw::LoadSceneDependencyAssetEventArgs& args);
    static void LogUnloadFailure(const fw::UnloadSceneFailureEventArgs& args);

    // Subscribed in the change's OnEnter, unsubscribed in its OnLeave.
    GameEventSubscriptions m_Subscriptions{SceneEventHandlers()};
    PendingWaitReport m_Wait;

private:
    GameEventSubscriptions::HandlerList SceneEventHandlers();
    template <class Args, void (ProcedureChangeScene::*Handler)(const Args&)>
    void Pass(void* sender, const fw::GameEventArgs& e);
};

} // namespace game
