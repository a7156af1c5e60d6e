#pragma once
// The off-device publisher bridge: the operations of DrumvelMobileAndroid without a device behind them.
// It accepts every call, answers the queries favourably and plays the advertisement flows through the
// bridge's event hub one frame at a time, so the shipped adapter and the game behave as if a video had
// been watched:
//   - a rewarded video shows one frame after the show call; one frame later it rewards and then closes;
//   - an interstitial shows one frame after the show call and is dismissed one frame later;
//   - a load (rewarded video, interstitial) reports loaded one frame later;
//   - the SDK start-up answers the sign-in one frame later with Code 200, so the start-up that waits for
//     it goes on.
// Purchases and the cloud slot are never answered. Every operation makes the hubs first, so a delayed
// event always has a hub to run on. SDKFactory uses it only when the test panel asks for it.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ISDKCalls.h"
#include "game/sdk/bridge/DrumvelMobileBase.h"
#include "game/sdk/bridge/SDKBase.h"

namespace game {

class DrumvelMobileEditor : public DrumvelMobileBase {
public:
    // The sign-in answer of the start-up.
    static constexpr const char* SignInAnswer = R"({"Code":200,"UserID":"editor","Msg":""})";

    // The start-up (both forms; the off-device one takes six values) answers the sign-in.
    static void InitializeSdk();
    static void InitializeSdk(const std::string& jsonAds, const std::string& facebookid,
                              const std::string& app_flyers_id, const std::string& umengId,
                              const std::string& umengChannel, const std::string& pangleAppID);
    static void autoLoadAd() { InitManager(); }
    static void _LoadInterstitialAd();
    static void _ShowInterstitialAd();
    static void _LoadRewardedVideoAd();
    static void _ShowRewardedVideoAd();
    static void _ShowRewardedVideoAd(const std::string& adid);
    static bool _HasRewardedVideo();
    static bool _HasRewardedVideo(const std::string& adId);
    static void _querySkuDetail(const std::vector<std::string>& skus);
    static void _InternalPay(const std::string& productId, const std::string& actId,
                             const std::string& accountId, const std::string& profileId);
    static void _LoadAndShowBannerAd(AdPosition adPostion, AdSize adSize);
    static void _LoadAndShowBannerAd(AdPosition adPostion);
    static void _showFeedBackHtml(const SDKLabels& lable);
    static void _LoginUseGoogleInClient();
    static void _LoadRewardedInterstitialAd();
    static void _ShowRewardedInterstitialAd();
    static void _LoadAppOpenAd();
    static void _ShowAppOpenAd();
    // Present and doing nothing off the device.
    static void _CustomEvent(const std::string&, const SDKLabels&) { InitManager(); }
    static void QueryPurchases(const std::string&) { InitManager(); }
    static void CheckPurchases(const std::string&) { InitManager(); }
    static void _LoadGame() { InitManager(); }
    static void _LoadGame(const std::string&) { InitManager(); }
    static void _SavedGame(const std::string&) { InitManager(); }
    static void _SavedGame(const std::string&, const std::string&) { InitManager(); }
    static void launchReview() { InitManager(); }
    static void onPause() { InitManager(); }
    static void onResume() { InitManager(); }
    static void _Pay(double, const std::string&, int) { InitManager(); }
    static void _PayItem(double, const std::string&, const std::string&, int, double) { InitManager(); }
    static void _AppsflyerValidate(const std::string&, const std::string&) { InitManager(); }
    // Switches this bridge's debug log.
    static void withLogDebug(bool debug) {
        InitManager();
        isDebug = debug;
    }

    // The shipped adapter over this bridge.
    static std::unique_ptr<SDKBase> MakeAdapter();
    // The name of the first position of a banner, as the log shows it.
    static const char* PositionName(AdPosition position);
};

} // namespace game
