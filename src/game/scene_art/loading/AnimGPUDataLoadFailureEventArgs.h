#pragma once
// A model's baked animation data could not be loaded or read: ErrorMsg says why (for a broken file, the
// file, the field and the byte offset). Back in the pool, an instance keeps its fields until it is used
// again.
#include <string>

#include "framework/GameEventDecl.h"

#define GAME_ANIMGPUDATALOADFAILUREEVENTARGS_FIELDS(X)                                                       \
    X(Keep, const std::string&, AssetName)                                                                   \
    X(Keep, const std::string&, ErrorMsg)

namespace game {

class AnimGPUDataLoadFailureEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(AnimGPUDataLoadFailureEventArgs, "GameMain.AnimGPUDataLoadFailureEventArgs",
                  GAME_ANIMGPUDATALOADFAILUREEVENTARGS_FIELDS)
};

} // namespace game
