#include "game/core/SpriteAtlasComponent.h"

#include "game/core/CustomComponentOrder.h"

namespace game {

SpriteAtlasComponent::SpriteAtlasComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("SpriteAtlasComponent"));
}

} // namespace game
