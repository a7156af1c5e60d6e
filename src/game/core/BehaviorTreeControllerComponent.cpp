#include "game/core/BehaviorTreeControllerComponent.h"

#include "game/core/CustomComponentOrder.h"

namespace game {

BehaviorTreeControllerComponent::BehaviorTreeControllerComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("BehaviorTreeControllerComponent"));
}

} // namespace game
