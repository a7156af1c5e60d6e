/*
 * Picks the adapter in a fixed order: an installed maker, then the shipped adapter if a platform
 * bridge exists, else SDKDevelop with an error in the log.
 */
#include "game/sdk/bridge/SDKFactory.h"

#include "framework/Log.h"
#include "game/sdk/bridge/SDKBrimlea.h"

namespace game {

std::unique_ptr<SDKBase> SDKFactory::CreateSDK(engine::IPlatformBridge* bridge) {
    if (const AdapterMaker& maker = Override::Instance().maker) return maker();
    // The bridge is only tested for presence here, not handed on.
    if (bridge != nullptr) return std::make_unique<SDKBrimlea>();
    fw::Log::Error("SDKFactory.CreateSDK: there is no platform bridge; the game runs without a publisher "
                   "platform (sign-in answers at once, no purchases, no advertisements).");
    return std::make_unique<SDKDevelop>();
}

void SDKFactory::SetAdapterMaker(AdapterMaker maker) {
    Override::Instance().maker = std::move(maker);
}

} // namespace game
