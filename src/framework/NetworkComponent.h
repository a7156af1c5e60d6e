#pragma once
// Network channels. Registered because the start scene carries it; the game does not use it.
#include "framework/FrameworkComponent.h"

namespace fw {

class NetworkComponent : public FrameworkComponent {
public:
    NetworkComponent() = default;
};

} // namespace fw
