#pragma once
// Makes the platform adapter of this build.
#include <memory>

#include "game/sdk/SDKBase.h"

namespace engine {
class IPlatformBridge;
}

namespace game {

class SDKFactory {
public:
    // The shipped adapter over the bridge; without a bridge (an engine run without a platform) the
    // plain base, whose sign-in answers at once.
    static std::unique_ptr<SDKBase> CreateSDK(engine::IPlatformBridge* bridge);
};

} // namespace game
