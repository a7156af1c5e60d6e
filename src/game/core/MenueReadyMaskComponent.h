#pragma once
// Masks over the menu and the waiting masks.
// Shell: menu masks and waiting masks are not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class MenueReadyMaskComponent : public fw::FrameworkComponent {
public:
    MenueReadyMaskComponent();
};

} // namespace game
