#pragma once
// The launch page shown during start-up.
// Shell: the launch page is not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class LaunchPageComponent : public fw::FrameworkComponent {
public:
    LaunchPageComponent();
};

} // namespace game
