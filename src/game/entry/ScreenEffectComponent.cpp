/*
 * The constructor asks CustomComponentOrder::Of for this component's priority and passes it to the
 * framework.
 */
#include "game/entry/ScreenEffectComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

ScreenEffectComponent::ScreenEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("ScreenEffectComponent"));
}

} // namespace game
