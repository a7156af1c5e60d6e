#pragma once
// The download manager. Registered because the start scene carries it; the game does not use it.
#include "framework/FrameworkComponent.h"

namespace fw {

class DownloadComponent : public FrameworkComponent {
public:
    DownloadComponent() = default;
};

} // namespace fw
