/*
 * Answers device queries by calling the platform's Java side through the bridge of the current
 * engine. Most queries pass through CallPhoneUtils and then TextOf, while the language query and
 * the loading call work on an object instead of the class. Without a bridge, or with an answer of
 * an unexpected type, the result is "" or false, so a caller can't tell a failure from an empty
 * answer. Nothing is cached.
 */
#include "game/sdk/bridge/DrumvelMobileUtilsAndroid.h"

#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/PlatformBridge.h"

namespace game {

namespace {

// Null both when no engine is running and when the engine has no bridge, so each caller tests the
// result.
engine::IPlatformBridge* Bridge() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetServices().bridge : nullptr;
}

// A static call on the phone utility class, with the host activity as its one argument when asked.
engine::BridgeValue CallPhoneUtils(const char* method, bool withActivity) {
    engine::IPlatformBridge* bridge = Bridge();
    if (bridge == nullptr) return {};
    std::vector<engine::BridgeValue> args;
    if (withActivity) args.emplace_back(bridge->CurrentActivity());
    return bridge->CallStatic(DrumvelMobileUtilsAndroid::PhoneUtilsClass, method, args);
}

// An answer that holds anything but a string, including the empty value returned without a bridge,
// reads as "".
std::string TextOf(const engine::BridgeValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
}

} // namespace

std::string DrumvelMobileUtilsAndroid::_GetNetworkType() {
    return TextOf(CallPhoneUtils("getNetworkType", false));
}

std::string DrumvelMobileUtilsAndroid::_GetDeviceId() {
    return TextOf(CallPhoneUtils("getMd5Id", true));
}

std::string DrumvelMobileUtilsAndroid::_GetLanguage() {
    engine::IPlatformBridge* bridge = Bridge();
    if (bridge == nullptr) return {};
    const engine::BridgeObject utils = bridge->Instance(PhoneUtilsClass, "new", {});
    const engine::BridgeValue args[] = {bridge->CurrentActivity()};
    return TextOf(bridge->Call(utils, "getLanguage", args));
}

void DrumvelMobileUtilsAndroid::_hiedLoading() {
    if (engine::IPlatformBridge* bridge = Bridge())
        bridge->Call(bridge->CurrentActivity(), "hideLoading", {});
}

bool DrumvelMobileUtilsAndroid::_HasNotchScreen() {
    const engine::BridgeValue answer = CallPhoneUtils("hasNotchScreen", false);
    const auto* flag = std::get_if<bool>(&answer);
    // True needs an answer that is a bool and is set; any other type counts as no notch.
    return flag != nullptr && *flag;
}

std::string DrumvelMobileUtilsAndroid::_GetSystemVersion() {
    return TextOf(CallPhoneUtils("getSDKVersionName", false));
}

void DrumvelMobileUtilsAndroid::_RestartApplication() {
    CallPhoneUtils("restartApplication", true);
}

std::string DrumvelMobileUtilsAndroid::_GetSimOperatorByMnc() {
    return TextOf(CallPhoneUtils("getSimOperatorByMnc", false));
}

std::string DrumvelMobileUtilsAndroid::_GetModel() {
    return TextOf(CallPhoneUtils("getModel", false));
}

} // namespace game
