#pragma once
// Scenes: additive loading and unloading by asset name, with queued load events. Filled by the scene loader;
// not implemented yet.
#include "framework/FrameworkComponent.h"

namespace fw {

class SceneComponent : public FrameworkComponent {
public:
    SceneComponent() = default;
};

} // namespace fw
