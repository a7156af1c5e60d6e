/*
 * Gives the component its framework priority, looked up by name, at construction.
 */
#include "game/entry/AnimGPUComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

AnimGPUComponent::AnimGPUComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("AnimGPUComponent"));
}

} // namespace game
