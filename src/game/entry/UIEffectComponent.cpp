/*
 * Takes the component's framework priority from the CustomComponentOrder entry for its name.
 */
#include "game/entry/UIEffectComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

UIEffectComponent::UIEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("UIEffectComponent"));
}

} // namespace game
