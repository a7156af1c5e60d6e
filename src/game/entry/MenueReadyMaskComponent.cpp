/*
 * Looks up the component's framework priority by its name when it is constructed.
 */
#include "game/entry/MenueReadyMaskComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

MenueReadyMaskComponent::MenueReadyMaskComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("MenueReadyMaskComponent"));
}

} // namespace game
