/*
 * Declares an event that carries just the scene's name and the user data, passed as rows to
 * FW_GAME_EVENT.
 */
#pragma once
// Raised (queued) when a scene was unloaded.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

#define FW_SCENEUNLOADEDEVENT_FIELDS(X)                                                                      \
    X(Reset, const std::string&, SceneAssetName)                                                             \
    X(Reset, const std::any&, UserData)

namespace fw {

// UnloadSceneSuccessEventArgs is another name for this type.
class SceneUnloadedEvent final : public GameEventArgs {
    FW_GAME_EVENT(SceneUnloadedEvent, "fw.SceneUnloadedEvent", FW_SCENEUNLOADEDEVENT_FIELDS)
};

} // namespace fw
