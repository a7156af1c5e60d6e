#pragma once
// The scene component's load progress event under the name the game's scene-change code uses.
#include "framework/events/SceneLoadProgressEvent.h"

namespace fw {

using LoadSceneUpdateEventArgs = SceneLoadProgressEvent;

} // namespace fw
