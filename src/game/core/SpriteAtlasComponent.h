#pragma once
// Sprite-atlas loading.
// Shell: sprite-atlas loading is not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class SpriteAtlasComponent : public fw::FrameworkComponent {
public:
    SpriteAtlasComponent();
};

} // namespace game
