#pragma once
// Asks the cloud cover to move: CloudAni 1 covers the screen (plays the first cloud animation), any
// other value uncovers it (plays the second, then hides the clouds). Callback, when set, runs when the
// animation has played.
#include <functional>

#include "framework/GameEventDecl.h"

#define GAME_UICLOUDANIMEVENTARGS_FIELDS(X)                                                                  \
    X(Keep, int, CloudAni)                                                                                   \
    X(Keep, std::function<void()>, Callback)

namespace game {

class UICloudAnimEventArgs final : public fw::GameEventArgs {
    FW_GAME_EVENT(UICloudAnimEventArgs, "GameMain.UICloudAnimEventArgs", GAME_UICLOUDANIMEVENTARGS_FIELDS)
};

} // namespace game
