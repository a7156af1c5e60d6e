/*
 * Carries the game's operations to the platform's classes by name. An operation first asks Bridge
 * for the running engine's bridge, which also makes the ad manager handle and the event hub when
 * needed; if there is none, it simply returns, the error being logged already. It then lists its
 * arguments in the order the platform method takes them. Loading, showing and testing ads goes
 * through the kept AdClass handle, billing through a new helper, cloud saves through a refreshed
 * manager, and the rest through static methods.
 */
#include "game/sdk/bridge/DrumvelMobileAndroid.h"

#include <any>

#include "engine/Engine.h"
#include "framework/Log.h"
#include "framework/json/MiniJson.h"
#include "game/base/SingletonBase.h"
#include "game/sdk/bridge/DrumvelMobileContent.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"

namespace game {

namespace {

using engine::BridgeObject;
using engine::BridgeValue;

// The platform handles of one run of the bridge. They belong to the bridge they were made on and to
// the run whose hub is alive: a new engine (with its own bridge and world) makes them again.
class BridgeHandles : public SingletonBase<BridgeHandles> {
public:
    // Kept to be compared with the current bridge; calls go through the pointer that Bridge
    // returns.
    engine::IPlatformBridge* bridge = nullptr;
    BridgeObject AdClass;
    BridgeObject GoogleGameManagerClass;
    // Cleared by ResetHandles to force a new set on the next use.
    bool made = false;
};

// The bridge, with the handles and the hub made on first use; null (with an error naming the call)
// when there is no platform.
engine::IPlatformBridge* Bridge(const char* operation) {
    // Read anew on each call, so an engine that has been replaced is noticed.
    engine::Engine* engine = engine::Engine::Current();
    engine::IPlatformBridge* bridge = engine != nullptr ? engine->GetServices().bridge : nullptr;
    if (bridge == nullptr) {
        fw::Log::Error(std::string("DrumvelMobileAndroid.") + operation +
                       ": there is no platform bridge; the call is not made.");
        return nullptr;
    }
    BridgeHandles& h = BridgeHandles::Instance();
    // A new set is made when there is none or it was reset, when the bridge is a different one, or
    // when the hub is gone. The last test covers a bridge that stays while its hub was destroyed:
    // answers would then have no receiver.
    if (!h.made || h.bridge != bridge || DrumvelMobileManger::Instance() == nullptr) {
        h.bridge = bridge;
        h.made = true;
        h.AdClass = bridge->Instance(DrumvelMobileAndroid::PluginClass, "getInstance", {});
        // A handle from an earlier bridge must not linger; GameManager fills this one when it is
        // next needed.
        h.GoogleGameManagerClass = {};
        // Returns at once when a hub is alive, so a reset of the handles does not create a second
        // one.
        DrumvelMobileBase::InitManager();
    }
    return bridge;
}

BridgeObject Activity(engine::IPlatformBridge& bridge) {
    return bridge.CurrentActivity();
}

// A new billing helper for each billing call, as the platform expects.
BridgeObject NewPayUtil(engine::IPlatformBridge& bridge) {
    return bridge.Instance(DrumvelMobileAndroid::PayUtilClass, "new", {});
}

// Each play-games call refreshes the service's instance.
BridgeObject GameManager(engine::IPlatformBridge& bridge) {
    BridgeHandles& h = BridgeHandles::Instance();
    // The kept handle is overwritten on each call, so cloud operations do not reuse an earlier
    // instance.
    h.GoogleGameManagerClass =
        bridge.Instance(DrumvelMobileAndroid::GoogleGameManagerClass, "getInstance", {});
    return h.GoogleGameManagerClass;
}

void CallAd(const char* operation, const char* method) {
    // Bridge has to run before AdClass is read, since it may only now be making that handle.
    if (engine::IPlatformBridge* bridge = Bridge(operation))
        bridge->Call(BridgeHandles::Instance().AdClass, method, {});
}

} // namespace

void DrumvelMobileAndroid::InitializeSdk() {
    engine::IPlatformBridge* bridge = Bridge("InitializeSdk");
    if (bridge == nullptr) return;
    const LaunchSettings::AdManagerSettings& settings = DrumvelMobileContent::Settings();
    const std::string jsonAds = DrumvelMobileContent::AdJsonString();
    const std::string& facebookid = settings.AndroidFacebookID;
    const std::string& umengId = settings.AndroidUmengAppid;
    const std::string umengChannel = DrumvelMobileContent::umengChannel();
    const std::string pk;
    const std::string& pangleAppID = settings.AndroidPangleAppID;
    // The account secret and the attribution key are the platform's to use, never a log's.
    bridge->MarkSecret(DrumvelMobileContent::GameSecret());
    // Both marks are set before initApi and the SDK start-up below, the calls that carry these two
    // values.
    bridge->MarkSecret(DrumvelMobileContent::APPSFLYER_DEV_KEY());

    const BridgeValue repeat[] = {int32_t(settings.RepeatTime)};
    bridge->CallStatic(PluginClass, "setRepeatTime", repeat);
    const BridgeValue api[] = {DrumvelMobileContent::GameId(), DrumvelMobileContent::GameSecret(),
                               Activity(*bridge)};
    bridge->CallStatic(BrimleaClass, "initApi", api);
    // The values are matched by position, and swapping two texts would still compile. The ad unit
    // lists go second and the channel sixth.
    const BridgeValue sdk[] = {
        Activity(*bridge), jsonAds,      facebookid, DrumvelMobileContent::APPSFLYER_DEV_KEY(),
        umengId,           umengChannel, pk,         pangleAppID};
    bridge->CallStatic(BrimleaClass, SdkInitMethod, sdk);
}

void DrumvelMobileAndroid::autoLoadAd() {
    CallAd("autoLoadAd", "autoLoad");
    // Reached whether or not the call could be made, so this line in the log does not prove that
    // ads are loading.
    DrumvelLog("andorid_autoLoadAd");
}

bool DrumvelMobileAndroid::_HasRewardedVideo() {
    engine::IPlatformBridge* bridge = Bridge("_HasRewardedVideo");
    if (bridge == nullptr) return false;
    const BridgeValue answer = bridge->Call(BridgeHandles::Instance().AdClass, "hasRewardedVideo", {});
    // An answer that holds something other than a bool gives a null pointer here and counts as no
    // video, just as a missing bridge does.
    const bool* ready = std::get_if<bool>(&answer);
    return ready != nullptr && *ready;
}

void DrumvelMobileAndroid::_ShowRewardedVideoAd() {
    CallAd("_ShowRewardedVideoAd", "showRewardedVideoAd");
}

void DrumvelMobileAndroid::_ShowInterstitialAd() {
    CallAd("_ShowInterstitialAd", "showInterstitialAd");
}

std::string DrumvelMobileAndroid::LabelsJson(const SDKLabels& labels) {
    fw::MiniJson::Object object;
    for (const auto& [key, value] : labels)
        object.InsertOrAssign(key, std::any(value));
    return fw::MiniJson::Write(object);
}

void DrumvelMobileAndroid::_CustomEvent(const std::string& key, const SDKLabels& lable) {
    engine::IPlatformBridge* bridge = Bridge("_CustomEvent");
    if (bridge == nullptr) return;
    const BridgeValue args[] = {key, LabelsJson(lable)};
    bridge->CallStatic(StatisticsClass, "customEvent", args);
}

void DrumvelMobileAndroid::_querySkuDetail(const std::vector<std::string>& skus) {
    engine::IPlatformBridge* bridge = Bridge("_querySkuDetail");
    if (bridge == nullptr) return;
    // Each identifier becomes one string of a JSON array, and the array travels as a single text
    // argument. An empty list is still sent, as an empty array.
    fw::MiniJson::Array ids(skus.begin(), skus.end());
    const BridgeValue args[] = {Activity(*bridge), fw::MiniJson::Write(ids)};
    bridge->Call(NewPayUtil(*bridge), "querySkuDetail", args);
}

void DrumvelMobileAndroid::QueryPurchases(const std::string& skuType) {
    engine::IPlatformBridge* bridge = Bridge("QueryPurchases");
    if (bridge == nullptr) return;
    const BridgeValue args[] = {Activity(*bridge), skuType};
    bridge->Call(NewPayUtil(*bridge), "queryPurchases", args);
}

void DrumvelMobileAndroid::CheckPurchases(const std::string& skuType) {
    engine::IPlatformBridge* bridge = Bridge("CheckPurchases");
    if (bridge == nullptr) return;
    // These are the same two values QueryPurchases sends; the platform method's name is the
    // difference.
    const BridgeValue args[] = {Activity(*bridge), skuType};
    bridge->Call(NewPayUtil(*bridge), "checkPurchases", args);
}

void DrumvelMobileAndroid::_InternalPay(const std::string& productId, const std::string& actId,
                                        const std::string& accountId, const std::string& profileId) {
    engine::IPlatformBridge* bridge = Bridge("_InternalPay");
    if (bridge == nullptr) return;
    // The product type is fixed as "inapp" and stands third, between the product and actId, so the
    // order is not simply that of the parameters.
    const BridgeValue args[] = {Activity(*bridge), productId, std::string("inapp"), actId,
                                accountId,         profileId};
    bridge->Call(NewPayUtil(*bridge), "InternalPay", args);
}

void DrumvelMobileAndroid::_LoadGame() {
    // The named overload does the bridge check, so a missing platform is logged once and under the
    // same operation name.
    _LoadGame(DefaultSaveSlot);
}

void DrumvelMobileAndroid::_LoadGame(const std::string& name) {
    engine::IPlatformBridge* bridge = Bridge("_LoadGame");
    if (bridge == nullptr) return;
    BridgeObject manager = GameManager(*bridge);
    const BridgeValue args[] = {Activity(*bridge), name};
    bridge->Call(manager, "loadGame", args);
}

void DrumvelMobileAndroid::_SavedGame(const std::string& data) {
    // A single argument is the data here but the slot name in _LoadGame: _SavedGame("a") writes
    // "a" into "gamesave", while _LoadGame("a") reads the slot "a".
    _SavedGame(DefaultSaveSlot, data);
}

void DrumvelMobileAndroid::_SavedGame(const std::string& name, const std::string& data) {
    engine::IPlatformBridge* bridge = Bridge("_SavedGame");
    if (bridge == nullptr) return;
    BridgeObject manager = GameManager(*bridge);
    const BridgeValue args[] = {Activity(*bridge), name, data};
    bridge->Call(manager, "saveGame", args);
}

void DrumvelMobileAndroid::launchReview() {
    engine::IPlatformBridge* bridge = Bridge("launchReview");
    if (bridge == nullptr) return;
    const BridgeValue args[] = {Activity(*bridge)};
    bridge->CallStatic(ReviewManagerClass, "launchReview", args);
}

void DrumvelMobileAndroid::onPause() {
    // A static call that does not use AdClass, though Bridge may still make the handles and the
    // hub on the way.
    if (engine::IPlatformBridge* bridge = Bridge("onPause"))
        bridge->CallStatic(BrimleaAdManagerClass, "onMopubPause", {});
}

void DrumvelMobileAndroid::onResume() {
    if (engine::IPlatformBridge* bridge = Bridge("onResume"))
        bridge->CallStatic(BrimleaAdManagerClass, "onMopubResume", {});
}

void DrumvelMobileAndroid::withLogDebug(bool debug) {
    // Set before the bridge is asked for, so this side's log switches even without a platform.
    isDebug = debug;
    engine::IPlatformBridge* bridge = Bridge("withLogDebug");
    if (bridge == nullptr) return;
    const BridgeValue args[] = {debug};
    bridge->CallStatic(BrimleaClass, "setDebug", args);
}

void DrumvelMobileAndroid::_Pay(double cash, const std::string& source, int coin) {
    engine::IPlatformBridge* bridge = Bridge("_Pay");
    if (bridge == nullptr) return;
    // The order differs from the parameters: _Pay(4.99, "shop", 100) sends 4.99, 100, "shop".
    const BridgeValue args[] = {cash, int32_t(coin), source};
    bridge->CallStatic(StatisticsClass, "pay", args);
}

void DrumvelMobileAndroid::_PayItem(double cash, const std::string& source, const std::string& itemName,
                                    int amount, double price) {
    engine::IPlatformBridge* bridge = Bridge("_PayItem");
    if (bridge == nullptr) return;
    // The platform method has the same name as in _Pay, but gets five values instead of three:
    // _PayItem(4.99, "shop", "gem", 2, 2.5) sends 4.99, "gem", 2, 2.5, "shop".
    const BridgeValue args[] = {cash, itemName, int32_t(amount), price, source};
    bridge->CallStatic(StatisticsClass, "pay", args);
}

void DrumvelMobileAndroid::ResetHandles() {
    // Just the flag falls. The old handles stay in place until Bridge next runs and replaces them,
    // and the hub is left alone.
    BridgeHandles::Instance().made = false;
}

} // namespace game
