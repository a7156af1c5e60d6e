#pragma once
// Configuration values. Registered because the start scene carries it; the game does not use it.
#include "framework/FrameworkComponent.h"

namespace fw {

class ConfigComponent : public FrameworkComponent {
public:
    ConfigComponent() = default;
};

} // namespace fw
