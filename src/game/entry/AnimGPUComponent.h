#pragma once
// Baked GPU animation data of the enemy models.
// Shell: baked enemy animation data is not loaded yet.
#include "framework/FrameworkComponent.h"

namespace game {

class AnimGPUComponent : public fw::FrameworkComponent {
public:
    AnimGPUComponent();
};

} // namespace game
