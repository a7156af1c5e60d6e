#pragma once
// The scene component's load failure event under the name the game's scene-change code uses.
#include "framework/events/SceneLoadFailedEvent.h"

namespace fw {

using LoadSceneFailureEventArgs = SceneLoadFailedEvent;

} // namespace fw
