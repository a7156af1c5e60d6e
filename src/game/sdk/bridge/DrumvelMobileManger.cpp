/*
 * Turns each platform message into an event through one table, kReceivers, that pairs a message
 * name with a small function and a log level. ReceiveMessage finds the row, writes the log line
 * and runs the function, which either raises a signal directly, calls a generated raise operation,
 * or calls one of the two receivers that parse JSON first. The bodies of the raise operations are
 * generated here from the list in the header, so a new operation needs a list entry, while a new
 * message needs a table row. OnCreate claims the shared instance, and OnAppPause sends pause and
 * resume the other way, to the platform.
 */
#include "game/sdk/bridge/DrumvelMobileManger.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"

namespace game {

namespace {

// Ignores its arguments and yields +1, so the list expands to 0 +1 +1 and so on, one for each
// event.
#define DRUMVEL_HUB_COUNT(...) +1
constexpr int kEvents = 0 DRUMVEL_HUB_EVENTS(DRUMVEL_HUB_COUNT);
#undef DRUMVEL_HUB_COUNT
// Adding or removing an event stops the build until EventCount is changed to match.
static_assert(kEvents == DrumvelMobileManger::EventCount,
              "the hub raises the 56 kinds of answer of the platform contract");

using Receive = void (*)(DrumvelMobileManger&, const std::string&);

// One table row. The receiver is a plain function pointer, so the lambdas in the table must
// capture nothing; the hub is handed in as an argument instead.
struct Receiver {
    std::string_view message;
    Receive receive;
    // Written to the debug log on arrival: 0 nothing, 1 the name, 2 the name and "json--" + the text.
    int log;
};

#define EMIT(op) [](DrumvelMobileManger& h, const std::string& text) { h.op(text); }
// The expression is pasted after "h.", and the word text inside it binds to the lambda's
// parameter, so that parameter can't be renamed on its own.
#define RAISE(expr) [](DrumvelMobileManger& h, const std::string& text) { h.expr; }

// Each message the platform sends, both spellings of the ad answers, and what it raises.
const Receiver kReceivers[] = {
    {"bannerDidLoadAd", EMIT(EmitAdLoadedEvent), 1},
    {"onBannerLoaded", EMIT(EmitAdLoadedEvent), 1},
    {"bannerDidFailToLoadWithMsg", EMIT(EmitAdFailedEvent), 1},
    {"onBannerFailed", EMIT(EmitAdFailedEvent), 1},
    {"bannerDidReceiveTapEvent", EMIT(EmitAdClickedEvent), 1},
    {"onBannerClicked", EMIT(EmitAdClickedEvent), 1},
    {"interstitialDidLoadAd", EMIT(EmitInterstitialLoadedEvent), 1},
    {"onInterstitialLoaded", EMIT(EmitInterstitialLoadedEvent), 1},
    {"interstitialDidFailToLoadWithMsg", EMIT(EmitInterstitialFailedEvent), 1},
    {"onInterstitialFailed", EMIT(EmitInterstitialFailedEvent), 1},
    {"interstitialDidReceiveTapEvent", EMIT(EmitInterstitialClickedEvent), 1},
    {"onInterstitialClicked", EMIT(EmitInterstitialClickedEvent), 1},
    {"interstitialDidAppear", EMIT(EmitInterstitialShownEvent), 1},
    {"onInterstitialShown", EMIT(EmitInterstitialShownEvent), 1},
    {"interstitialDidDisappear", EMIT(EmitInterstitialDismissedEvent), 1},
    {"onInterstitialDismissed", EMIT(EmitInterstitialDismissedEvent), 1},
    {"rewardedVideoDidLoadAd", EMIT(EmitRewardedVideoLoadedEvent), 1},
    // This spelling carries no placement: the event gets the message name itself.
    {"onRewardedVideoLoadSuccess",
     [](DrumvelMobileManger& h, const std::string&) {
         h.EmitRewardedVideoLoadedEvent("onRewardedVideoLoadSuccess");
     },
     1},
    {"rewardedVideoDidFailToLoadWithMsg", EMIT(EmitRewardedVideoFailedEvent), 1},
    {"onRewardedVideoLoadFailure", EMIT(EmitRewardedVideoFailedEvent), 1},
    {"rewardedVideoDidReceiveTapEvent", EMIT(EmitRewardedVideoClickedEvent), 1},
    {"onRewardedVideoClicked", EMIT(EmitRewardedVideoClickedEvent), 1},
    {"rewardedVideoDidAppear", EMIT(EmitRewardedVideoShownEvent), 1},
    {"onRewardedVideoStarted", EMIT(EmitRewardedVideoShownEvent), 1},
    {"rewardedVideoAdShouldReward", EMIT(EmitRewardedVideoReceivedRewardEvent), 1},
    {"onRewardedVideoCompleted", EMIT(EmitRewardedVideoReceivedRewardEvent), 1},
    {"rewardedVideoDidDisappear", EMIT(EmitRewardedVideoClosedEvent), 1},
    {"onRewardedVideoClosed", EMIT(EmitRewardedVideoClosedEvent), 1},
    {"rewardedInterstitialDidLoadAd", EMIT(EmitRewardedInterstitialLoadedEvent), 1},
    {"rewardedInterstitialDidFailToLoadWithMsg", EMIT(EmitRewardedInterstitialFailedEvent), 1},
    {"rewardedInterstitialDidAppear", EMIT(EmitRewardedInterstitialShownEvent), 1},
    {"rewardedInterstitialDidDisappear", EMIT(EmitRewardedInterstitialClosedEvent), 1},
    {"rewardedInterstitialAdShouldReward", EMIT(EmitRewardedInterstitialReceivedRewardEvent), 1},
    {"rewardedInterstitialAdDidFailToPlayWithMsg", EMIT(EmitRewardedInterstitialFailedToPlayEvent), 1},
    {"appOpenAdDidLoad", EMIT(EmitAppOpenAdLoadedEvent), 1},
    {"appOpenAdDidFailToLoad", EMIT(EmitAppOpenAdFailedEvent), 1},
    {"appOpenAdDidAppear", EMIT(EmitAppOpenAdShownEvent), 1},
    {"appOpenAdDidDisappear", EMIT(EmitAppOpenAdClosedEvent), 1},
    {"internalPayResult", RAISE(MOnPayResultEvent.Emit(text)), 2},
    {"Purchase", RAISE(MOnPurchaseEvent.Emit(text)), 2},
    {"SkuDetail", RAISE(MOnSkuDetailEvent.Emit(text)), 2},
    {"HistoryPurchase", RAISE(MOnPHistoryPurchaseEvent.Emit(text)), 2},
    {"acknowledgePurchase", RAISE(MacknowledgePurchaseEvent.Emit(text)), 1},
    {"Validate", RAISE(MValidateEvent.Emit(text)), 1},
    {"restoreResult", EMIT(ReceiveRestoreResult), 1},
    {"hasRewardedVideo", EMIT(ReceiveHasRewardedVideo), 1},
    {"loginDidComplete", RAISE(MloginDidCompleteEvent.Emit(text)), 0},
    {"onGetADID", RAISE(MGetADIDEvent.Emit(text)), 0},
    {"ConversionData", RAISE(MOnConversionDataEvent.Emit(text)), 0},
    {"ImpressionData", RAISE(MOnImpressionDataEvent.Emit(text)), 0},
    {"loginUseGoogleDidComplete", RAISE(MloginUseGoogleEvent.Emit(text)), 0},
    {"loginUseFacebookDidComplete", RAISE(MloginUseFacebookEvent.Emit(text)), 0},
    {"feedBackSubmitComplected", RAISE(MfeedBackSubmitEvent.Emit(text)), 0},
    {"webviewDidOpen", RAISE(MWebviewOpenEvent.Emit(text)), 0},
    {"webviewDidClose", RAISE(MWebviewCloseEvent.Emit(text)), 0},
    {"loginGame", RAISE(MloginGameEvent.Emit(text)), 0},
    {"loadGame", RAISE(MloadGameEvent.Emit(text)), 0},
    {"saveGame", RAISE(MsaveGameEvent.Emit(text)), 0},
    {"deleteGame", RAISE(MdeleteGameEvent.Emit(text)), 0},
    {"loadAllGame", RAISE(MloadAllGameEvent.Emit(text)), 0},
    {"resolveConflictGame", RAISE(MresolveConflictGameEvent.Emit(text)), 0},
    {"PlayerLeaderboardScore", RAISE(MPlayerLeaderboardScoreEvent.Emit(text)), 0},
    {"downLoadHighScore", RAISE(MPlayerLeaderboardScoreEvent.Emit(text)), 0},
    {"facebookShareComplete", RAISE(MShareCompleteEvent.Emit(text)), 0},
    {"facebookUploadComplete", RAISE(MFacebookUploadCompleteEvent.Emit(text)), 0},
    {"facebookFriendFinderResult", RAISE(MFacebookFriendFinderResultEvent.Emit(text)), 0},
    {"signOut", RAISE(MOnGoogleSignOutEvent.Emit(text)), 0},
};

#undef EMIT
#undef RAISE

// A missing key and a value that isn't a string both give "", because the pointer form of any_cast
// returns null instead of throwing. For {"orderId":"A1"}, asking for "productId" gives "".
std::string StringOf(const fw::MiniJson::Object& object, const char* key) {
    const std::any* value = object.Find(key);
    const std::string* text = value != nullptr ? std::any_cast<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string();
}

} // namespace

// The raise expression names text, so the generated parameter must keep that name.
#define DRUMVEL_HUB_EMIT_DEF(name, raise)                                                                    \
    void DrumvelMobileManger::name(const std::string& text) {                                                \
        raise;                                                                                               \
    }
DRUMVEL_HUB_EMITS(DRUMVEL_HUB_EMIT_DEF)
#undef DRUMVEL_HUB_EMIT_DEF

void DrumvelMobileManger::OnCreate() {
    // Only an empty slot is filled, so a hub that wakes later leaves the first one in place.
    if (s_Instance == nullptr) s_Instance = engine::Ref<DrumvelMobileManger>(this);
    engine::GameObject& go = GetGameObject();
    // This doesn't depend on being the shared instance: a second hub without a parent is kept as
    // well. An object that is in no world is skipped.
    if (go.GetTransform().Parent() == nullptr)
        if (engine::World* world = go.GetWorld()) world->KeepAcrossSceneLoads(go);
}

void DrumvelMobileManger::OnAppPause(bool paused) {
    if (paused)
        DrumvelMobileAndroid::onPause();
    else
        DrumvelMobileAndroid::onResume();
}

// Names are compared exactly, case included, and the first matching row ends the search, so a
// second row with the same name would never run.
bool DrumvelMobileManger::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    const std::string& text = args.stringValue;
    for (const Receiver& r : kReceivers) {
        if (r.message != name) continue;
        if (r.log == 1) fw::Log::Debug(std::string(name));
        // Nothing separates the name from the marker: a "Purchase" message logs "Purchasejson--"
        // followed by what Cut returns for the text. The line is written before the receiver runs,
        // so the arrival is logged ahead of anything a listener does.
        if (r.log == 2) fw::Log::Debug(std::string(name) + "json--" + engine::JsonText::Cut(text));
        r.receive(*this, text);
        return true;
    }
    return false;
}

// The views point at the string literals of the table, so they stay valid for the whole run. Both
// spellings of an ad answer are listed separately.
std::vector<std::string_view> DrumvelMobileManger::MessageNames() {
    std::vector<std::string_view> names;
    for (const Receiver& r : kReceivers)
        names.push_back(r.message);
    return names;
}

// The list is all or nothing: one element that isn't an object discards the orders read before it.
// An empty array is valid and raises the event with an empty list, and an object that lacks a
// field still counts, with "" in its place.
void DrumvelMobileManger::ReceiveRestoreResult(const std::string& text) {
    std::vector<OrderiOS> orders;
    try {
        std::any parsed = fw::MiniJson::Parse(text);
        const auto* list = std::any_cast<fw::MiniJson::Array>(&parsed);
        // Thrown only to reach the handler below, so a wrong shape and a parse exception end in
        // the same warning.
        if (list == nullptr) throw std::invalid_argument("not a JSON array");
        for (const std::any& element : *list) {
            const auto* object = std::any_cast<fw::MiniJson::Object>(&element);
            if (object == nullptr) throw std::invalid_argument("an element is not a JSON object");
            // The values are matched to the fields of OrderiOS by position. All three are strings,
            // so a swapped pair would still compile.
            orders.push_back({StringOf(*object, "orderId"), StringOf(*object, "purchaseTime"),
                              StringOf(*object, "productId")});
        }
    } catch (const std::exception& e) {
        fw::Log::Warning(std::string("restoreResult: the restored purchases are not readable (") + e.what() +
                         "); no event is raised.");
        return;
    }
    // Raised after the try block, so the handler above covers only the reading of the text.
    RestoreResultEvent.Emit(std::move(orders));
}

void DrumvelMobileManger::ReceiveHasRewardedVideo(const std::string& text) {
    try {
        std::any parsed = fw::MiniJson::Parse(text);
        // The pointer isn't const so that the object can be moved out of parsed, which isn't used
        // afterwards.
        auto* object = std::any_cast<fw::MiniJson::Object>(&parsed);
        if (object == nullptr) throw std::invalid_argument("not a JSON object");
        MhasRewardedVideoEvent.Emit(std::move(*object));
    } catch (const std::exception& e) {
        fw::Log::Warning(std::string("hasRewardedVideo: the answer is not readable (") + e.what() +
                         "); no event is raised.");
    }
}

} // namespace game
