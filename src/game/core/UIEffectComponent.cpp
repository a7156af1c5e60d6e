#include "game/core/UIEffectComponent.h"

#include "game/core/CustomComponentOrder.h"

namespace game {

UIEffectComponent::UIEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("UIEffectComponent"));
}

} // namespace game
