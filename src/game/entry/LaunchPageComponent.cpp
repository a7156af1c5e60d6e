#include "game/entry/LaunchPageComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

LaunchPageComponent::LaunchPageComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("LaunchPageComponent"));
}

} // namespace game
