#pragma once
// Web requests over the engine's HTTP client, with queued done and failed events. Filled by the web-request
// module; not implemented yet.
#include "framework/FrameworkComponent.h"

namespace fw {

class WebRequestComponent : public FrameworkComponent {
public:
    WebRequestComponent() = default;
};

} // namespace fw
