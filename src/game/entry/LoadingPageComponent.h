#pragma once
// The loading page between scenes.
// Shell: the loading page is not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class LoadingPageComponent : public fw::FrameworkComponent {
public:
    LoadingPageComponent();
};

} // namespace game
