#include "game/entry/SDKComponent.h"

#include "game/entry/CustomComponentOrder.h"

namespace game {

SDKComponent::SDKComponent()
    : LaunchSettings::SdkSettings(LaunchSettings::Installed().SDK),
      m_AnalyticsServer(LaunchSettings::Installed().Servers.AnalyticsServer) {
    SetFrameworkPriority(CustomComponentOrder::Of("SDKComponent"));
}

} // namespace game
