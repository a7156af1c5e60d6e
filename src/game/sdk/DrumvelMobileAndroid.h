#pragma once
// The publisher's platform classes as the bridge reaches them: one operation per platform call, each
// building the argument list of that call. Answers come back later as messages to "DrumvelMobile".
// There is no host activity off the device, so the calls that take one on the device start with their
// own arguments here.
#include <string>

#include "engine/PlatformBridge.h"
#include "game/sdk/SDKBase.h"

namespace game {

class DrumvelMobileAndroid {
public:
    static constexpr const char* PluginClass = "com.brimlea.advert.BrimleaAdManager";
    static constexpr const char* BrimleaClass = "com.brimlea.core.BrimleaSdk";
    static constexpr const char* StatisticsClass = "com.brimlea.statistics.StatisticsManager";
    static constexpr const char* GoogleGameManagerClass = "com.brimlea.google.GoogleGameManager";
    static constexpr int RepeatTime = 120;
    // The slot used when no name is given.
    static constexpr const char* DefaultSaveSlot = "gamesave";

    explicit DrumvelMobileAndroid(engine::IPlatformBridge& bridge) : m_Bridge(&bridge) {}

    // Starts the publisher's SDK (ad repeat time, account, SDK start-up).
    void InitializeSdk();
    // Asks the play-games service to sign in; the answer comes as "loginGame".
    void GameLogin();
    // Sends a custom analytics event; the labels go as one JSON object text.
    void CustomEvent(const std::string& key, const SDKLabels& labels);
    // Asks for the cloud save of a slot (the default slot when name is empty); the answer comes as
    // "loadGame".
    void LoadGame(const std::string& name);

    // Whether the ad manager has a rewarded video ready.
    bool HasRewardedVideo();
    // Shows the ready rewarded video; its progress comes back as messages ("onRewardedVideoCompleted",
    // "onRewardedVideoClosed", ...).
    void ShowRewardedVideoAd();

    // The label list as the JSON object text the statistics call takes (later labels of the same key
    // win, as in a map).
    static std::string LabelsJson(const SDKLabels& labels);

private:
    engine::BridgeObject GameManager();
    engine::BridgeObject AdManager();

    engine::IPlatformBridge* m_Bridge;
};

} // namespace game
