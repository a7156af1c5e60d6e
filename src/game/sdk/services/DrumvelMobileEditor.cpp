/*
 * Answers SDK calls from inside the program by raising events on the shared hub or by writing a
 * log line. Calls with an answer hand a list of steps to Play, which starts a coroutine on the
 * hub, so listeners hear the result in a later frame and never during the call itself. The
 * remaining calls only log, or return a fixed value, and raise no event here. MakeAdapter wraps
 * this class for code that works through SDKBase.
 */
#include "game/sdk/services/DrumvelMobileEditor.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "framework/Log.h"
#include "game/sdk/bridge/DrumvelMobileCalls.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"
#include "game/sdk/bridge/SDKBrimlea.h"

namespace game {

namespace {

using Step = std::function<void(DrumvelMobileManger&)>;

// Runs each step one frame after the one before it (the first one frame after the start).
engine::Routine PlaySteps(engine::Ref<DrumvelMobileManger> hub, std::vector<Step> steps) {
    // The coroutine takes the steps by value because Play returns long before they finish; a
    // reference parameter would dangle after the first wait.
    for (const Step& step : steps) {
        co_await engine::NextFrame{};
        // Looked up again after every wait, since the hub may be destroyed in between; the steps
        // left are then dropped.
        DrumvelMobileManger* live = hub.Get();
        if (live == nullptr) co_return;
        step(*live);
    }
}

// Makes the hub when there is none, then plays the steps on it, one a frame.
void Play(std::vector<Step> steps) {
    DrumvelMobileBase::InitManager();
    DrumvelMobileManger* hub = DrumvelMobileManger::Instance();
    if (hub == nullptr) {
        fw::Log::Error("DrumvelMobileEditor: there is no event hub; the answer is not played.");
        return;
    }
    hub->StartRoutine(PlaySteps(engine::Ref<DrumvelMobileManger>(hub), std::move(steps)));
}

void DebugLog(std::string_view text) {
    DrumvelMobileBase::InitManager();
    fw::Log::Debug(text);
}

} // namespace

// Listeners added after this call but within the same frame still receive the sign-in answer.
void DrumvelMobileEditor::InitializeSdk() {
    Play({[](DrumvelMobileManger& hub) { hub.MloginGameEvent.Emit(SignInAnswer); }});
}

void DrumvelMobileEditor::InitializeSdk(const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&, const std::string&) {
    InitializeSdk();
}

void DrumvelMobileEditor::_LoadInterstitialAd() {
    DebugLog("_LoadInterstitialAd");
    Play({[](DrumvelMobileManger& hub) { hub.EmitInterstitialLoadedEvent("_LoadInterstitialAd"); }});
}

void DrumvelMobileEditor::_ShowInterstitialAd() {
    DebugLog("_ShowInterstitialAd");
    // Called in frame N, this raises shown in N+1 and dismissed in N+2.
    Play({[](DrumvelMobileManger& hub) { hub.EmitInterstitialShownEvent(""); },
          [](DrumvelMobileManger& hub) { hub.EmitInterstitialDismissedEvent(""); }});
}

void DrumvelMobileEditor::_LoadRewardedVideoAd() {
    DebugLog("_LoadRewardedVideoAd");
    Play({[](DrumvelMobileManger& hub) { hub.EmitRewardedVideoLoadedEvent("_LoadRewardedVideoAd"); }});
}

void DrumvelMobileEditor::_ShowRewardedVideoAd() {
    DebugLog("_ShowRewardedVideoAd");
    // The reward comes before the close, in one frame, as the platform sends them.
    Play({[](DrumvelMobileManger& hub) { hub.EmitRewardedVideoShownEvent(""); },
          [](DrumvelMobileManger& hub) {
              hub.EmitRewardedVideoReceivedRewardEvent("");
              hub.EmitRewardedVideoClosedEvent("");
          }});
}

void DrumvelMobileEditor::_ShowRewardedVideoAd(const std::string&) {
    _ShowRewardedVideoAd();
}

// True whether or not a load was requested, so a caller's check before showing passes at once.
bool DrumvelMobileEditor::_HasRewardedVideo() {
    InitManager();
    return true;
}

bool DrumvelMobileEditor::_HasRewardedVideo(const std::string&) {
    return _HasRewardedVideo();
}

void DrumvelMobileEditor::_querySkuDetail(const std::vector<std::string>& skus) {
    // The replace handler substitutes invalid UTF-8; the default one would throw from dump. Two
    // skus a and b log as ["a","b"].
    DebugLog(nlohmann::json(skus).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DrumvelMobileEditor::_InternalPay(const std::string&, const std::string& actId, const std::string&,
                                       const std::string&) {
    DebugLog("actId--" + actId);
}

const char* DrumvelMobileEditor::PositionName(AdPosition position) {
    switch (position) {
    case AdPosition::TopLeft:
        return "TopLeft";
    case AdPosition::TopCenter:
        return "TopCenter";
    case AdPosition::TopRight:
        return "TopRight";
    case AdPosition::Centered:
        return "Centered";
    case AdPosition::BottomLeft:
        return "BottomLeft";
    case AdPosition::BottomCenter:
        return "BottomCenter";
    case AdPosition::BottomRight:
        return "BottomRight";
    }
    // Reached only by a value outside the named positions; the banner log then ends after its
    // dashes.
    return "";
}

void DrumvelMobileEditor::_LoadAndShowBannerAd(AdPosition adPostion, AdSize) {
    _LoadAndShowBannerAd(adPostion);
}

void DrumvelMobileEditor::_LoadAndShowBannerAd(AdPosition adPostion) {
    DebugLog(std::string("_LoadAndShowBannerAd--") + PositionName(adPostion));
}

void DrumvelMobileEditor::_showFeedBackHtml(const SDKLabels& lable) {
    // Starting from an object makes an empty set log as {}### instead of null###, and the ordered
    // type keeps the labels in the order they are iterated rather than sorting them by key.
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    for (const auto& [key, value] : lable)
        labels[key] = value;
    DebugLog(labels.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "###");
}

void DrumvelMobileEditor::_LoginUseGoogleInClient() {
    InitManager();
    DrumvelLog("_LoginUseGoogleInClient");
}

void DrumvelMobileEditor::_LoadRewardedInterstitialAd() {
    InitManager();
    DrumvelLog("_LoadRewardedInterstitialAd");
}

void DrumvelMobileEditor::_ShowRewardedInterstitialAd() {
    InitManager();
    DrumvelLog("_ShowRewardedInterstitialAd");
}

void DrumvelMobileEditor::_LoadAppOpenAd() {
    InitManager();
    DrumvelLog("_LoadAppOpenAd");
}

void DrumvelMobileEditor::_ShowAppOpenAd() {
    InitManager();
    DrumvelLog("_ShowAppOpenAd");
}

// The caller owns the adapter, and the adapter's constructor is handed ownership of the calls
// object.
std::unique_ptr<SDKBase> DrumvelMobileEditor::MakeAdapter() {
    return std::make_unique<SDKBrimlea>(std::make_unique<DrumvelMobileCallsOf<DrumvelMobileEditor>>());
}

} // namespace game
