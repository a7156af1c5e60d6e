#pragma once
// Makes the platform adapter of this build.
#include <memory>

#include "game/sdk/bridge/SDKBase.h"

namespace engine {
class IPlatformBridge;
}

namespace game {

class SDKFactory {
public:
    // The shipped adapter over the publisher bridge. Without a platform bridge (an engine run without a
    // platform) an error says so and the adapter is the one that keeps every default, whose sign-in
    // answers at once.
    static std::unique_ptr<SDKBase> CreateSDK(engine::IPlatformBridge* bridge);
};

} // namespace game
