#pragma once
// Makes the platform adapter of this build.
#include <functional>
#include <memory>

#include "game/base/SingletonBase.h"
#include "game/sdk/bridge/SDKBase.h"

namespace engine {
class IPlatformBridge;
}

namespace game {

class SDKFactory {
public:
    using AdapterMaker = std::function<std::unique_ptr<SDKBase>()>;

    // The shipped adapter over the publisher bridge, or the one a build's test tools put in its place
    // (SetAdapterMaker). Without either, and without a platform bridge (an engine run without a
    // platform), an error says so and the adapter is the one that keeps every default, whose sign-in
    // answers at once.
    static std::unique_ptr<SDKBase> CreateSDK(engine::IPlatformBridge* bridge);
    // An adapter maker that CreateSDK uses instead of the shipped choice; an empty one restores it. Only
    // the publisher test tools set one, in the builds that have them.
    static void SetAdapterMaker(AdapterMaker maker);

private:
    struct Override : SingletonBase<Override> {
        AdapterMaker maker;
    };
};

} // namespace game
