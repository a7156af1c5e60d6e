#pragma once
// The external behaviour trees of the battle modes.
// Shell: the battle modes' behaviour trees are not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class BehaviorTreeControllerComponent : public fw::FrameworkComponent {
public:
    BehaviorTreeControllerComponent();
};

} // namespace game
