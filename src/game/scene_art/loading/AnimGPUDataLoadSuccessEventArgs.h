#pragma once
// A model's baked animation data is loaded (or was loaded already). Back in the pool, an instance keeps
// its fields until it is used again.
#include <string>

#include "framework/GameEventDecl.h"

#define GAME_ANIMGPUDATALOADSUCCESSEVENTARGS_FIELDS(X)                                                       \
    X(Keep, const std::string&, PrefabName)                                                                  \
    X(Keep, const std::string&, AssetName)

namespace game {

class AnimGPUDataLoadSuccessEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(AnimGPUDataLoadSuccessEventArgs, "GameMain.AnimGPUDataLoadSuccessEventArgs",
                  GAME_ANIMGPUDATALOADSUCCESSEVENTARGS_FIELDS)
};

} // namespace game
