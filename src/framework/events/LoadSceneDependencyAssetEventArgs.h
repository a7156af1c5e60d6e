#pragma once
// The scene component's dependency asset event under the name the game's scene-change code uses.
#include "framework/events/SceneDependencyEvent.h"

namespace fw {

using LoadSceneDependencyAssetEventArgs = SceneDependencyEvent;

} // namespace fw
