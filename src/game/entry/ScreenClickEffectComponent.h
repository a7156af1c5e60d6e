#pragma once
// The tap effect shown where the screen is touched.
// Shell: the tap effect is not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class ScreenClickEffectComponent : public fw::FrameworkComponent {
public:
    ScreenClickEffectComponent();
};

} // namespace game
