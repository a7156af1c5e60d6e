#pragma once
// The scene component's load success event under the name the game's scene-change code uses.
#include "framework/events/SceneLoadedEvent.h"

namespace fw {

using LoadSceneSuccessEventArgs = SceneLoadedEvent;

} // namespace fw
