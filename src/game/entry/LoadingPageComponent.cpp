#include "game/entry/LoadingPageComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

LoadingPageComponent::LoadingPageComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("LoadingPageComponent"));
}

} // namespace game
