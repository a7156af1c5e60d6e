/*
 * The constructor takes the component's framework priority from CustomComponentOrder::Of, looked
 * up by name.
 */
#include "game/entry/SpriteAtlasComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

SpriteAtlasComponent::SpriteAtlasComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("SpriteAtlasComponent"));
}

} // namespace game
