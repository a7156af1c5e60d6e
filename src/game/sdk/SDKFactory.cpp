/*
 * Picks the SDK adapter by one test: whether there is a platform bridge.
 */
#include "game/sdk/SDKFactory.h"

#include "game/sdk/SDKBrimlea.h"

namespace game {

std::unique_ptr<SDKBase> SDKFactory::CreateSDK(engine::IPlatformBridge* bridge) {
    // The bridge is dereferenced here, so null has to be ruled out first.
    if (bridge != nullptr) return std::make_unique<SDKBrimlea>(*bridge);
    return std::make_unique<SDKBase>();
}

} // namespace game
