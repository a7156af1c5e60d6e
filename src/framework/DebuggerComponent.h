#pragma once
// The debugger window. Registered because the start scene carries it; the game does not use it.
#include "framework/FrameworkComponent.h"

namespace fw {

class DebuggerComponent : public FrameworkComponent {
public:
    DebuggerComponent() = default;
};

} // namespace fw
