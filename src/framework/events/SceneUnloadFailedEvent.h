/*
 * Declares an event with the same three fields as SceneLoadFailedEvent, but as a separate type
 * with its own name string.
 */
#pragma once
// Raised (queued) when a scene failed to unload.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

#define FW_SCENEUNLOADFAILEDEVENT_FIELDS(X)                                                                  \
    X(Reset, const std::string&, SceneAssetName)                                                             \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

// UnloadSceneFailureEventArgs aliases this class, so both names mean one type.
class SceneUnloadFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(SceneUnloadFailedEvent, "fw.SceneUnloadFailedEvent", FW_SCENEUNLOADFAILEDEVENT_FIELDS)
};

} // namespace fw
