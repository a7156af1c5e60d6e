#pragma once
// The scene component's unload success event under the name the game's scene-change code uses.
#include "framework/events/SceneUnloadedEvent.h"

namespace fw {

using UnloadSceneSuccessEventArgs = SceneUnloadedEvent;

} // namespace fw
