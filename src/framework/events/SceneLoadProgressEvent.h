/*
 * Declares an event that carries a scene's name and a float progress value, its fields listed once
 * and passed to FW_GAME_EVENT.
 */
#pragma once
// Raised (queued) when a scene load made progress (0 to 1).
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

#define FW_SCENELOADPROGRESSEVENT_FIELDS(X)                                                                  \
    X(Reset, const std::string&, SceneAssetName)                                                             \
    X(Reset, float, Progress)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

// LoadSceneUpdateEventArgs is an alias of this class, so a changed field reaches code under both
// names.
class SceneLoadProgressEvent final : public GameEventArgs {
    FW_GAME_EVENT(SceneLoadProgressEvent, "fw.SceneLoadProgressEvent", FW_SCENELOADPROGRESSEVENT_FIELDS)
};

} // namespace fw
