#pragma once
// Red-dot notification tags of the menu.
// Shell: red-dot tags are not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class RedTagComponent : public fw::FrameworkComponent {
public:
    RedTagComponent();
};

} // namespace game
