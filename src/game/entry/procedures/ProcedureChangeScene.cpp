/*
 * Routes scene events from the framework's untyped event arguments to typed virtual handlers.
 * SceneEventHandlers pairs each event id with a Pass instance that casts the arguments and calls
 * the matching handler, and the subscription object holds that list until a derived change
 * subscribes it. Events reach every subscriber, whoever started the load, so the load handlers
 * here compare the user data with this object before they log.
 */
#include "game/entry/procedures/ProcedureChangeScene.h"

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/events/LoadSceneDependencyAssetEventArgs.h"
#include "framework/events/LoadSceneFailureEventArgs.h"
#include "framework/events/LoadSceneSuccessEventArgs.h"
#include "framework/events/LoadSceneUpdateEventArgs.h"
#include "framework/events/UnloadSceneFailureEventArgs.h"
#include "framework/events/UnloadSceneSuccessEventArgs.h"
#include "game/scene_art/loading/LoadSceneResCompleteArgs.h"

namespace game {

// The cast is unchecked, so Args must be the type whose EventId the entry in SceneEventHandlers
// uses. Handler points to a virtual function, so the call reaches the override of a derived
// change.
template <class Args, void (ProcedureChangeScene::*Handler)(const Args&)>
void ProcedureChangeScene::Pass(void*, const fw::GameEventArgs& e) {
    (this->*Handler)(static_cast<const Args&>(e));
}

GameEventSubscriptions::HandlerList ProcedureChangeScene::SceneEventHandlers() {
    using P = ProcedureChangeScene;
    // An event needs its id, its Args type and its handler to agree in one entry; a mismatch
    // between id and type would compile and then read the wrong object in Pass.
    return {
        {fw::LoadSceneSuccessEventArgs::EventId(),
         fw::EventHandler::Of(this, &P::Pass<fw::LoadSceneSuccessEventArgs, &P::OnLoadSceneSuccess>)},
        {fw::LoadSceneFailureEventArgs::EventId(),
         fw::EventHandler::Of(this, &P::Pass<fw::LoadSceneFailureEventArgs, &P::OnLoadSceneFailure>)},
        {fw::LoadSceneUpdateEventArgs::EventId(),
         fw::EventHandler::Of(this, &P::Pass<fw::LoadSceneUpdateEventArgs, &P::OnLoadSceneUpdate>)},
        {fw::LoadSceneDependencyAssetEventArgs::EventId(),
         fw::EventHandler::Of(
             this, &P::Pass<fw::LoadSceneDependencyAssetEventArgs, &P::OnLoadSceneDependencyAsset>)},
        {fw::UnloadSceneSuccessEventArgs::EventId(),
         fw::EventHandler::Of(this, &P::Pass<fw::UnloadSceneSuccessEventArgs, &P::OnUnloadSceneSuccess>)},
        {fw::UnloadSceneFailureEventArgs::EventId(),
         fw::EventHandler::Of(this, &P::Pass<fw::UnloadSceneFailureEventArgs, &P::OnUnloadSceneFailure>)},
        {LoadSceneResCompleteArgs::EventId(),
         fw::EventHandler::Of(this, &P::Pass<LoadSceneResCompleteArgs, &P::OnLoadSceneResComplete>)},
    };
}

bool ProcedureChangeScene::IsMine(const std::any& userData) const {
    // any_cast needs the exact pointer type, which is why Owner casts to ProcedureChangeScene*
    // before storing. User data holding a derived pointer, another type or nothing gives null here
    // and counts as foreign.
    const auto* owner = std::any_cast<ProcedureChangeScene*>(&userData);
    return owner != nullptr && *owner == this;
}

// Failures are logged under ProgressLog::Silent too; that setting mutes only the progress and
// dependency lines.
void ProcedureChangeScene::OnLoadSceneFailure(const fw::LoadSceneFailureEventArgs& args) {
    if (!IsMine(args.UserData)) return;
    fw::Log::Error("Load scene '{0}' failure, error message '{1}'.", args.SceneAssetName, args.ErrorMessage);
}

void ProcedureChangeScene::OnLoadSceneUpdate(const fw::LoadSceneUpdateEventArgs& args) {
    if (m_Progress == ProgressLog::Silent || !IsMine(args.UserData)) return;
    fw::Log::Info("Load scene '{0}' update, progress '{1:P2}'.", args.SceneAssetName, args.Progress);
}

void ProcedureChangeScene::OnLoadSceneDependencyAsset(const fw::LoadSceneDependencyAssetEventArgs& args) {
    if (m_Progress == ProgressLog::Silent || !IsMine(args.UserData)) return;
    fw::Log::Debug("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", args.SceneAssetName,
                   args.DependencyAssetName, args.LoadedCount, args.TotalCount);
}

void ProcedureChangeScene::OnUnloadSceneFailure(const fw::UnloadSceneFailureEventArgs& args) {
    fw::Log::Error("Unload Failure:" + args.SceneAssetName);
}

} // namespace game
