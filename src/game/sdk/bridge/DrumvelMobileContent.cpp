/*
 * Prepares two start-up values from the launch settings for InitializeSdk: the channel name and
 * the ad unit lists as one JSON text.
 */
#include "game/sdk/bridge/DrumvelMobileContent.h"

#include <any>
#include <vector>

#include "framework/json/MiniJson.h"
#include "game/sdk/bridge/DrumvelMobileBase.h"

namespace game {

namespace {

std::any Ids(const std::vector<std::string>& ids) {
    fw::MiniJson::Array array;
    for (const std::string& id : ids)
        array.emplace_back(id);
    // The array is returned inside a std::any, so it can be stored as a value of the JSON object.
    return array;
}

} // namespace

std::string DrumvelMobileContent::umengChannel() {
    const std::string& channel = Settings().umengChannel;
    // One character that is not white space is enough to return the channel as it stands, outer
    // blanks included: " beta " keeps its spaces, while "" and "  " fall through to the default.
    for (char c : channel)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return channel;
    return "GooglePlay";
}

std::string DrumvelMobileContent::AdJsonString() {
    const LaunchSettings::AdManagerSettings& s = Settings();
    fw::MiniJson::Object units;
    // A key is written even when its list is empty.
    units.InsertOrAssign("bannerIds", Ids(s.AndroidBannerID));
    units.InsertOrAssign("interstIds", Ids(s.AndroidInterstitialID));
    units.InsertOrAssign("videoIds", Ids(s.AndroidVideoID));
    units.InsertOrAssign("rewardedInterstitiaIds", Ids(s.AndroidRewardedInterstitialID));
    units.InsertOrAssign("openIds", Ids(s.AndroidOpenID));
    std::string text = fw::MiniJson::Write(units);
    DrumvelMobileBase::DrumvelLog("json字符串的值" + text);
    return text;
}

} // namespace game
