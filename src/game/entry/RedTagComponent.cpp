#include "game/entry/RedTagComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

RedTagComponent::RedTagComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("RedTagComponent"));
}

} // namespace game
