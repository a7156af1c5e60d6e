#pragma once
// Effects shown on forms.
// Shell: effects on forms are not implemented yet.
#include "framework/FrameworkComponent.h"

namespace game {

class UIEffectComponent : public fw::FrameworkComponent {
public:
    UIEffectComponent();
};

} // namespace game
