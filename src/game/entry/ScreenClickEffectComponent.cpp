/*
 * Constructing the component gives it the framework priority that CustomComponentOrder::Of returns
 * for its name.
 */
#include "game/entry/ScreenClickEffectComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

ScreenClickEffectComponent::ScreenClickEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("ScreenClickEffectComponent"));
}

} // namespace game
