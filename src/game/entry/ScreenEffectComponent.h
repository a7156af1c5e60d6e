#pragma once
// Full-screen effects such as the poison overlay.
// Shell: full-screen effects are not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class ScreenEffectComponent : public fw::FrameworkComponent {
public:
    ScreenEffectComponent();
};

} // namespace game
