/*
 * Declares an event that carries a scene's name, a duration and user data, with its fields
 * supplied to FW_GAME_EVENT as rows.
 */
#pragma once
// Raised (queued) when a scene was loaded.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

#define FW_SCENELOADEDEVENT_FIELDS(X)                                                                        \
    X(Reset, const std::string&, SceneAssetName)                                                             \
    X(Reset, float, Duration)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

// LoadSceneSuccessEventArgs is this same type, not a derived one.
class SceneLoadedEvent final : public GameEventArgs {
    FW_GAME_EVENT(SceneLoadedEvent, "fw.SceneLoadedEvent", FW_SCENELOADEDEVENT_FIELDS)
};

} // namespace fw
