/*
 * Sets the component's framework priority at construction, looked up by name in
 * CustomComponentOrder.
 */
#include "game/entry/BehaviorTreeControllerComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

BehaviorTreeControllerComponent::BehaviorTreeControllerComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("BehaviorTreeControllerComponent"));
}

} // namespace game
