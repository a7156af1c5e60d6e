#pragma once
// The publisher bridge's settings as the bridge reads them: the AdManagerSettings member of the install
// settings, and the constants of this build.
#include <string>

#include "game/core/LaunchSettings.h"

namespace game {

class DrumvelMobileContent {
public:
    static constexpr const char* Channel = "GooglePlay";
    static constexpr const char* AppsFlyerAppid = "GooglePlay";
    static constexpr const char* FacebookClientToken = "";
    static constexpr const char* baseUrl = "";
    static constexpr int GameServiceOverTime = 0;

    static const LaunchSettings::AdManagerSettings& Settings() {
        return LaunchSettings::Installed().AdManager;
    }

    static const std::string& GameId() { return Settings().AndroidGameId; }
    static const std::string& GameSecret() { return Settings().AndroidGameSecret; }
    static const std::string& UmengAppid() { return Settings().AndroidUmengAppid; }
    static const std::string& PangleAppID() { return Settings().AndroidPangleAppID; }
    static const std::string& Admob_appid() { return Settings().AndroidAdmobId; }
    static const std::string& FacebookAppid() { return Settings().AndroidFacebookID; }
    static const std::string& FacebookDisplayName() { return Settings().AndroidFacebookDisplayname; }
    static const std::string& APPSFLYER_DEV_KEY() { return Settings().AttributionDevKey; }
    // The analytics channel; "GooglePlay" when the setting is empty or white space.
    static std::string umengChannel();
    // The ad units as one JSON object: "bannerIds", "interstIds", "videoIds", "rewardedInterstitiaIds",
    // "openIds", each the matching identifier array.
    static std::string AdJsonString();
};

} // namespace game
