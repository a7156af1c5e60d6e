/*
 * Two macro lists define most of the hub: one gives each event its name and parameter types, the
 * other pairs each raise operation with the expression it runs. The class expands them into signal
 * fields and method declarations, and the source file expands them again for the event count and
 * the method bodies, so one edit to a list changes all of these together. A message enters through
 * ReceiveMessage and leaves through a signal, either directly, through a raise operation or after
 * JSON parsing. The instance reference is shared by all hubs, but the signals belong to each hub,
 * so a listener must subscribe to the hub that receives the messages.
 */
#pragma once
// The event hub on the scene object "DrumvelMobile": the publisher's platform answers with messages
// (a method name and one text), and the hub turns each into a typed event that the adapter listens to.
// It also tells the platform when the application pauses and resumes.
//
// The first hub that wakes is Instance; a second one keeps its own events but never replaces it. A hub
// whose object has no parent keeps it across scene loads.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/json/MiniJson.h"

namespace game {

// A restored purchase.
struct OrderiOS {
    // The three fields are filled by position in ReceiveRestoreResult, so their order here must
    // match the order there. Each one is "" when the platform's object lacks the key or holds
    // something other than a string under it.
    std::string orderId;
    // Kept as the text the platform sent; it isn't parsed or checked, so its format is up to the
    // platform.
    std::string purchaseTime;
    // Passed on as received, without a check against any product list, so a listener has to cope
    // with an empty or unfamiliar value.
    std::string productId;
    // Compares all three strings, not just the order: {"A1", "10", "p"} and {"A1", "11", "p"} are
    // different although they share an orderId.
    friend bool operator==(const OrderiOS&, const OrderiOS&) = default;
};

// The hub's events, in their order: X(event, parameter types...).
#define DRUMVEL_HUB_EVENTS(X)                                                                                \
    X(MGetADIDEvent, std::string)                                                                            \
    X(MFacebookFriendFinderResultEvent, std::string)                                                         \
    X(MFacebookUploadCompleteEvent, std::string)                                                             \
    X(MShareCompleteEvent, std::string)                                                                      \
    X(MValidateEvent, std::string)                                                                           \
    X(MacknowledgePurchaseEvent, std::string)                                                                \
    X(MPlayerLeaderboardScoreEvent, std::string)                                                             \
    X(MsaveGameEvent, std::string)                                                                           \
    X(MloadGameEvent, std::string)                                                                           \
    X(MdeleteGameEvent, std::string)                                                                         \
    X(MloadAllGameEvent, std::string)                                                                        \
    X(MresolveConflictGameEvent, std::string)                                                                \
    X(MloginGameEvent, std::string)                                                                          \
    X(MWebviewOpenEvent, std::string)                                                                        \
    X(MWebviewCloseEvent, std::string)                                                                       \
    X(MfeedBackSubmitEvent, std::string)                                                                     \
    X(MloginUseFacebookEvent, std::string)                                                                   \
    X(MloginUseGoogleEvent, std::string)                                                                     \
    X(MOnConversionDataEvent, std::string)                                                                   \
    X(MOnImpressionDataEvent, std::string)                                                                   \
    X(MOnSkuDetailEvent, std::string)                                                                        \
    X(MloginDidCompleteEvent, std::string)                                                                   \
    X(MhasRewardedVideoEvent, fw::MiniJson::Object)                                                          \
    X(RestoreResultEvent, std::vector<OrderiOS>)                                                             \
    X(MOnPurchaseEvent, std::string)                                                                         \
    X(MOnPHistoryPurchaseEvent, std::string)                                                                 \
    X(MOnPayResultEvent, std::string)                                                                        \
    X(MOnAdLoadedEvent, std::string, float)                                                                  \
    X(MOnAdFailedEvent, std::string, std::string)                                                            \
    X(MOnAdClickedEvent, std::string)                                                                        \
    X(MOnInterstitialLoadedEvent, std::string)                                                               \
    X(MOnInterstitialFailedEvent, std::string, std::string)                                                  \
    X(MOnInterstitialDismissedEvent, std::string)                                                            \
    X(MOnInterstitialShownEvent, std::string)                                                                \
    X(MOnInterstitialClickedEvent, std::string)                                                              \
    X(MOnRewardedVideoLoadedEvent, std::string)                                                              \
    X(MOnRewardedVideoLoadedCacheEvent, std::string)                                                         \
    X(MOnRewardedVideoFailedEvent, std::string, std::string)                                                 \
    X(MOnRewardedVideoShownEvent, std::string)                                                               \
    X(MOnRewardedVideoClickedEvent, std::string)                                                             \
    X(MOnRewardedVideoExpiredEvent, std::string)                                                             \
    X(MOnRewardedVideoFailedToPlayEvent, std::string, std::string)                                           \
    X(MOnRewardedVideoReceivedRewardEvent, std::string, std::string, float)                                  \
    X(MOnRewardedVideoClosedEvent, std::string)                                                              \
    X(MOnRewardedInterstitialLoadedEvent, std::string)                                                       \
    X(MOnRewardedInterstitialLoadedCacheEvent, std::string)                                                  \
    X(MOnRewardedInterstitialFailedEvent, std::string, std::string)                                          \
    X(MOnRewardedInterstitialShownEvent, std::string)                                                        \
    X(MOnRewardedInterstitialFailedToPlayEvent, std::string, std::string)                                    \
    X(MOnRewardedInterstitialReceivedRewardEvent, std::string, std::string, float)                           \
    X(MOnRewardedInterstitialClosedEvent, std::string)                                                       \
    X(MOnAppOpenAdLoadedEvent, std::string)                                                                  \
    X(MOnAppOpenAdFailedEvent, std::string, std::string)                                                     \
    X(MOnAppOpenAdShownEvent, std::string)                                                                   \
    X(MOnAppOpenAdClosedEvent, std::string)                                                                  \
    X(MOnGoogleSignOutEvent, std::string)

// The raise operations, each taking the message text: X(operation, what it raises). The ad answers
// and the three that no message uses are the off-device substitute's as well.
#define DRUMVEL_HUB_EMITS(X)                                                                                 \
    X(EmitAdLoadedEvent, MOnAdLoadedEvent.Emit(text, 0.f))                                                   \
    X(EmitAdFailedEvent, MOnAdFailedEvent.Emit(text, ""))                                                    \
    X(EmitAdClickedEvent, MOnAdClickedEvent.Emit(text))                                                      \
    X(EmitInterstitialLoadedEvent, MOnInterstitialLoadedEvent.Emit(text))                                    \
    X(EmitInterstitialFailedEvent, MOnInterstitialFailedEvent.Emit(text, ""))                                \
    X(EmitInterstitialClickedEvent, MOnInterstitialClickedEvent.Emit(text))                                  \
    X(EmitInterstitialShownEvent, MOnInterstitialShownEvent.Emit(text))                                      \
    X(EmitInterstitialDismissedEvent, MOnInterstitialDismissedEvent.Emit(text))                              \
    X(EmitRewardedVideoLoadedEvent, MOnRewardedVideoLoadedEvent.Emit(text))                                  \
    X(EmitRewardedVideoLoadedCacheEvent, MOnRewardedVideoLoadedCacheEvent.Emit(text))                        \
    X(EmitRewardedVideoFailedEvent, MOnRewardedVideoFailedEvent.Emit(text, ""))                              \
    X(EmitRewardedVideoClickedEvent, MOnRewardedVideoClickedEvent.Emit(text))                                \
    X(EmitRewardedVideoShownEvent, MOnRewardedVideoShownEvent.Emit(text))                                    \
    X(EmitRewardedVideoExpiredEvent, MOnRewardedVideoExpiredEvent.Emit(text))                                \
    X(EmitRewardedVideoFailedToPlayEvent, MOnRewardedVideoFailedToPlayEvent.Emit(text, ""))                  \
    X(EmitRewardedVideoReceivedRewardEvent, MOnRewardedVideoReceivedRewardEvent.Emit(text, "", 1.f))         \
    X(EmitRewardedVideoClosedEvent, MOnRewardedVideoClosedEvent.Emit(text))                                  \
    X(EmitRewardedInterstitialLoadedEvent, MOnRewardedInterstitialLoadedEvent.Emit(text))                    \
    X(EmitRewardedInterstitialFailedEvent, MOnRewardedInterstitialFailedEvent.Emit(text, ""))                \
    X(EmitRewardedInterstitialShownEvent, MOnRewardedInterstitialShownEvent.Emit(text))                      \
    X(EmitRewardedInterstitialClosedEvent, MOnRewardedInterstitialClosedEvent.Emit(text))                    \
    X(EmitRewardedInterstitialReceivedRewardEvent,                                                           \
      MOnRewardedInterstitialReceivedRewardEvent.Emit(text, "", 1.f))                                        \
    X(EmitRewardedInterstitialFailedToPlayEvent, MOnRewardedInterstitialFailedToPlayEvent.Emit(text, ""))    \
    X(EmitAppOpenAdLoadedEvent, MOnAppOpenAdLoadedEvent.Emit(text))                                          \
    X(EmitAppOpenAdFailedEvent, MOnAppOpenAdFailedEvent.Emit(text, ""))                                      \
    X(EmitAppOpenAdShownEvent, MOnAppOpenAdShownEvent.Emit(text))                                            \
    X(EmitAppOpenAdClosedEvent, MOnAppOpenAdClosedEvent.Emit(text))

// The raise operations take one text but some events have more parameters, and the list fills the
// rest with constants. The text always goes into the first parameter. A failure event gets "" as
// its second, so "onInterstitialFailed" with the text "x" raises ("x", ""). A reward event gets ""
// and 1, so "onRewardedVideoCompleted" with "p1" raises ("p1", "", 1). The banner loaded event
// gets 0 as its number. Listeners therefore can't read a real amount or a separate error text from
// these parameters.
class DrumvelMobileManger : public engine::Behaviour {
public:
    // The class doesn't check that its own object carries this name, and it doesn't look the
    // object up by it; whoever creates the object has to apply it.
    static constexpr const char* ObjectName = "DrumvelMobile";
    // Checked at compile time against the event list, so the two must change together. It counts
    // events, not messages: "bannerDidLoadAd" and "onBannerLoaded" are two messages for the one
    // MOnAdLoadedEvent, and some events have no message at all.
    static constexpr int EventCount = 56;

    // The live hub (the first that woke), or null.
    static DrumvelMobileManger* Instance() { return s_Instance.Get(); }

// The variadic part carries the parameter types, commas included: the entry for MOnAdFailedEvent
// becomes a field of type engine::Signal<std::string, std::string>. An event without a parameter
// type would become a signal with an empty type list.
#define DRUMVEL_HUB_EVENT_FIELD(name, ...) engine::Signal<__VA_ARGS__> name;
    // The fields are constructed in list order and destroyed in reverse. They are public, so
    // listeners connect to them directly and other code can raise them without going through a
    // message.
    DRUMVEL_HUB_EVENTS(DRUMVEL_HUB_EVENT_FIELD)
#undef DRUMVEL_HUB_EVENT_FIELD

#define DRUMVEL_HUB_EMIT_DECL(name, raise) void name(const std::string& text);
    DRUMVEL_HUB_EMITS(DRUMVEL_HUB_EMIT_DECL)
#undef DRUMVEL_HUB_EMIT_DECL

    // The receiver of each message name; false for a name the hub has no receiver for.
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    // The message names the hub receives, in its table's order.
    static std::vector<std::string_view> MessageNames();

    // Until this has run on some hub, Instance() gives null, so code that subscribes through
    // Instance() must come after it or check for null.
    void OnCreate() override;
    // Keeps no state of its own: each call is forwarded as it comes, true as onPause and false as
    // onResume, so repeated calls reach the platform repeatedly.
    void OnAppPause(bool paused) override;

    // "restoreResult": a JSON array of purchase objects, raised as RestoreResultEvent in answer order.
    // "hasRewardedVideo": a JSON object. Text that is not of that shape raises nothing (a warning).
    void ReceiveRestoreResult(const std::string& text);
    // The object is handed on whole and its keys aren't checked: "{}" raises the event with an
    // empty object, while "[]" only logs the warning. Listeners must look up their keys and test
    // the value types themselves.
    void ReceiveHasRewardedVideo(const std::string& text);

private:
    // Being inline, this is a single variable for the whole program although it is defined in a
    // header. Only OnCreate assigns it, and only while it is empty; nothing in the class clears it
    // by hand.
    static inline engine::Ref<DrumvelMobileManger> s_Instance;
};

} // namespace game
