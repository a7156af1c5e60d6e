#pragma once
// The publisher's platform classes as the game reaches them through the engine's platform bridge: one
// static operation per platform call, each building that call's argument list in the platform's
// order. Answers come back later as messages to the scene object "DrumvelMobile" (DrumvelMobileManger).
//
// The first use makes the platform handles (the ad manager instance first) and then the event hub, so
// the hub is there before any call can be answered. Calls that take the host activity fetch it afresh
// each time. Without a running engine or platform bridge an operation logs an error naming itself and
// answers its default.
#include <string>
#include <vector>

#include "engine/PlatformBridge.h"
#include "game/core/ISDKCalls.h"
#include "game/sdk/bridge/DrumvelMobileBase.h"

namespace game {

class DrumvelMobileAndroid : public DrumvelMobileBase {
public:
    static constexpr const char* PluginClass = "com.brimlea.advert.BrimleaAdManager";
    static constexpr const char* BrimleaClass = "com.brimlea.core.BrimleaSdk";
    static constexpr const char* StatisticsClass = "com.brimlea.statistics.StatisticsManager";
    static constexpr const char* NotificationClass = "com.brimlea.notification.local.NotificationUtil";
    static constexpr const char* BrimleaAdManagerClass = "com.brimlea.advert.BrimleaAdManager";
    static constexpr const char* GoogleGameManagerClass = "com.brimlea.google.GoogleGameManager";
    static constexpr const char* PayUtilClass = "com.brimlea.googlepay.PayUtil";
    static constexpr const char* ReviewManagerClass = "com.brimlea.google.GoogleReviewManager";
    // The SDK start-up method of the SDK class (the eight-value call).
    static constexpr const char* SdkInitMethod = "init";
    // The slot used when no name is given.
    static constexpr const char* DefaultSaveSlot = "gamesave";

    // Starts the publisher's SDK: the ad repeat time, the game's account ("initApi" with the game id,
    // the secret and the activity), then the SDK itself with eight values, the activity first. Its
    // sign-in answer comes later as "loginGame".
    static void InitializeSdk();
    static void autoLoadAd();
    static bool _HasRewardedVideo();
    static void _ShowRewardedVideoAd();
    static void _ShowInterstitialAd();
    // The labels go as one JSON object text, in their order.
    static void _CustomEvent(const std::string& key, const SDKLabels& lable);
    // The product details of the store identifiers; the answer comes as "SkuDetail".
    static void _querySkuDetail(const std::vector<std::string>& skus);
    static void QueryPurchases(const std::string& skuType);
    static void CheckPurchases(const std::string& skuType);
    // A purchase of an in-app product; the result comes as "internalPayResult", then for a payment that
    // went through the purchase record as "acknowledgePurchase".
    static void _InternalPay(const std::string& productId, const std::string& actId,
                             const std::string& accountId, const std::string& profileId);
    // The cloud slot "gamesave", or the named one; the answer comes as "loadGame" / "saveGame".
    static void _LoadGame();
    static void _LoadGame(const std::string& name);
    static void _SavedGame(const std::string& data);
    static void _SavedGame(const std::string& name, const std::string& data);
    static void launchReview();
    static void onPause();
    static void onResume();
    // Switches the platform's debug mode and this bridge's log.
    static void withLogDebug(bool debug);
    // Payment statistics; the source goes last.
    static void _Pay(double cash, const std::string& source, int coin);
    static void _PayItem(double cash, const std::string& source, const std::string& itemName, int amount,
                         double price);

    // The label list as the JSON object text the statistics call takes.
    static std::string LabelsJson(const SDKLabels& labels);
    // Forgets the handles (a new run of the bridge makes them again on its next use).
    static void ResetHandles();
};

// The facade the platform choice is fixed by; the game calls DrumvelMobileAndroid directly.
class DrumvelMobile : public DrumvelMobileAndroid {};

struct DrumvelMobVersion {
    static constexpr const char* Ad_Version = "2.6.9.0";
};
struct DrumvelMobServicesVersion {
    static constexpr const char* Ad_Version = "1.6.0";
};

} // namespace game
