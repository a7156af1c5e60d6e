#include "game/core/MenueReadyMaskComponent.h"

#include "game/core/CustomComponentOrder.h"

namespace game {

MenueReadyMaskComponent::MenueReadyMaskComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("MenueReadyMaskComponent"));
}

} // namespace game
