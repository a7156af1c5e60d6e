#pragma once
// The one front through which the game reaches the publisher's platform (sign-in, purchases,
// advertisements, analytics events, review prompt, cloud save) and the game's own analytics server.
// Its switches come from the install settings (LaunchSettings.json, "SDK" and "Servers").
// Shell: the SDK, purchases, advertisements and analytics reports are not implemented yet.
#include "framework/FrameworkComponent.h"
#include "game/entry/LaunchSettings.h"

namespace game {

class SDKComponent : public fw::FrameworkComponent, public LaunchSettings::SdkSettings {
public:
    SDKComponent();

    // Base address of the analytics server.
    std::string m_AnalyticsServer;
};

} // namespace game
