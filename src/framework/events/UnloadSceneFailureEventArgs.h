#pragma once
// The scene component's unload failure event under the name the game's scene-change code uses.
#include "framework/events/SceneUnloadFailedEvent.h"

namespace fw {

using UnloadSceneFailureEventArgs = SceneUnloadFailedEvent;

} // namespace fw
