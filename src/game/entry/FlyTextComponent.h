#pragma once
// Pools of floating combat text.
// Shell: floating combat text is not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class FlyTextComponent : public fw::FrameworkComponent {
public:
    FlyTextComponent();
};

} // namespace game
