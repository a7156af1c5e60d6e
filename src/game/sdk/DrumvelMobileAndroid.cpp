/*
 * Turns each operation into calls on the platform bridge, given by class name, method name and an
 * argument array. Statistics and start-up calls are static; play-games and advertisement calls
 * first fetch an instance through GameManager() or AdManager().
 */
#include "game/sdk/DrumvelMobileAndroid.h"

#include <nlohmann/json.hpp>

namespace game {

void DrumvelMobileAndroid::InitializeSdk() {
    engine::BridgeValue repeat[] = {int32_t(RepeatTime)};
    m_Bridge->CallStatic(PluginClass, "setRepeatTime", repeat);
    engine::BridgeValue api[] = {std::string(), std::string()};
    m_Bridge->CallStatic(BrimleaClass, "initApi", api);
    // Arguments go by position, so the empty ones must stay: "GooglePlay" has to be the fifth of
    // seven.
    engine::BridgeValue sdk[] = {std::string("{}"),         std::string(), std::string(), std::string(),
                                 std::string("GooglePlay"), std::string(), std::string()};
    m_Bridge->CallStatic(BrimleaClass, "init", sdk);
}

engine::BridgeObject DrumvelMobileAndroid::GameManager() {
    // Each play-games call refreshes the service's instance, as the platform expects.
    return m_Bridge->Instance(GoogleGameManagerClass, "getInstance", {});
}

void DrumvelMobileAndroid::GameLogin() {
    engine::BridgeObject manager = GameManager();
    m_Bridge->Call(manager, "loginGame", {});
}

void DrumvelMobileAndroid::CustomEvent(const std::string& key, const SDKLabels& labels) {
    engine::BridgeValue args[] = {key, LabelsJson(labels)};
    m_Bridge->CallStatic(StatisticsClass, "customEvent", args);
}

void DrumvelMobileAndroid::LoadGame(const std::string& name) {
    engine::BridgeObject manager = GameManager();
    engine::BridgeValue args[] = {name.empty() ? std::string(DefaultSaveSlot) : name};
    m_Bridge->Call(manager, "loadGame", args);
}

engine::BridgeObject DrumvelMobileAndroid::AdManager() {
    return m_Bridge->Instance(PluginClass, "getInstance", {});
}

bool DrumvelMobileAndroid::HasRewardedVideo() {
    const engine::BridgeValue answer = m_Bridge->Call(AdManager(), "hasRewardedVideo", {});
    // get_if gives null when the answer holds another type, so an answer that is no bool counts as
    // not ready.
    const bool* ready = std::get_if<bool>(&answer);
    return ready != nullptr && *ready;
}

void DrumvelMobileAndroid::ShowRewardedVideoAd() {
    m_Bridge->Call(AdManager(), "showRewardedVideoAd", {});
}

std::string DrumvelMobileAndroid::LabelsJson(const SDKLabels& labels) {
    // Starting from an object rather than null makes an empty label list give "{}".
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : labels)
        doc[key] = value;
    // Keys and values must be UTF-8, as dump() throws on other bytes.
    return doc.dump();
}

} // namespace game
