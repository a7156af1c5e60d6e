/*
 * Declares one event class by handing FW_GAME_EVENT a list of rows: the loading scene, the
 * dependency's asset name, a loaded count beside a total, and the user data.
 */
#pragma once
// Raised (queued) when a prefab a loading scene refers to was loaded.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"

// Each row but the last must end in a backslash, or the list stops there.
#define FW_SCENEDEPENDENCYEVENT_FIELDS(X)                                                                    \
    X(Reset, const std::string&, SceneAssetName)                                                             \
    X(Reset, const std::string&, DependencyAssetName)                                                        \
    X(Reset, int, LoadedCount)                                                                               \
    X(Reset, int, TotalCount)                                                                                \
    X(Reset, const std::any&, UserData)

namespace fw {

class SceneDependencyEvent final : public GameEventArgs {
    FW_GAME_EVENT(SceneDependencyEvent, "fw.SceneDependencyEvent", FW_SCENEDEPENDENCYEVENT_FIELDS)
};

} // namespace fw
