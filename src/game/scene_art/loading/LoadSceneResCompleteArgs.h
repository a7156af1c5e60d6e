#pragma once
// A battle scene's extra objects (the decoration loaded by its ScenePrefabLoadController) are in: the name
// is the scene's name followed by "_Res". IsLoadSuccess is false when any of them could not be loaded; those
// are listed in FailedAssetNames.
#include <string>
#include <vector>

#include "framework/GameEventDecl.h"

// FailedAssetNames: the asset paths that failed, in request order; empty on success.
#define GAME_LOADSCENERESCOMPLETEARGS_FIELDS(X)                                                              \
    X(Reset, const std::string&, SceneAssetName)                                                             \
    X(Reset, bool, IsLoadSuccess)                                                                            \
    X(Reset, std::vector<std::string>, FailedAssetNames, {})

namespace game {

class LoadSceneResCompleteArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(LoadSceneResCompleteArgs, "GameMain.LoadSceneResCompleteArgs",
                  GAME_LOADSCENERESCOMPLETEARGS_FIELDS)
};

} // namespace game
