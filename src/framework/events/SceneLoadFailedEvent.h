/*
 * Declares the failure counterpart of SceneLoadedEvent through a field list and FW_GAME_EVENT,
 * with an error text where that event has a duration.
 */
#pragma once
// Raised (queued) when a scene failed to load.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// The list takes the macro X as its parameter, so the rows produce nothing by themselves.
#define FW_SCENELOADFAILEDEVENT_FIELDS(X)                                                                    \
    X(Reset, const std::string&, SceneAssetName)                                                             \
    X(Reset, const std::string&, ErrorMessage)                                                               \
    X(Reset, const std::any&, UserData)

namespace fw {

class SceneLoadFailedEvent final : public GameEventArgs {
    FW_GAME_EVENT(SceneLoadFailedEvent, "fw.SceneLoadFailedEvent", FW_SCENELOADFAILEDEVENT_FIELDS)
};

} // namespace fw
