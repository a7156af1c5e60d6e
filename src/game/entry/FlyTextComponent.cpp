/*
 * Takes the component's framework priority from the shared CustomComponentOrder table by class
 * name.
 */
#include "game/entry/FlyTextComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

FlyTextComponent::FlyTextComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("FlyTextComponent"));
}

} // namespace game
