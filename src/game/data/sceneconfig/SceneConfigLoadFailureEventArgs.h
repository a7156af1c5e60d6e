#pragma once
// A scene configuration could not be loaded; the message says why.
#include <string>

#include "framework/GameEventDecl.h"

#define GAME_SCENECONFIGLOADFAILUREEVENTARGS_FIELDS(X)                                                       \
    X(Private, int, SceneConfigId)                                                                           \
    X(Private, const std::string&, ErrorMessage)

namespace game {

class SceneConfigLoadFailureEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(SceneConfigLoadFailureEventArgs, "GameMain.SceneConfigLoadFailureEventArgs",
                  GAME_SCENECONFIGLOADFAILUREEVENTARGS_FIELDS)
};

} // namespace game
