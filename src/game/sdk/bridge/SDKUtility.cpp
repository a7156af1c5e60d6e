/*
 * Reads device texts and sets the window brightness through the engine's platform bridge, which is
 * looked up anew on each call. A missing engine or bridge, or a result of another kind, ends in an
 * empty text or an unchanged window.
 */
#include "game/sdk/bridge/SDKUtility.h"

#include <algorithm>
#include <variant>

#include "engine/Engine.h"
#include "engine/PlatformBridge.h"

namespace game {

namespace {

engine::IPlatformBridge* Bridge() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetServices().bridge : nullptr;
}

std::string StaticText(const char* method) {
    engine::IPlatformBridge* bridge = Bridge();
    if (bridge == nullptr) return {};
    const engine::BridgeValue answer = bridge->CallStatic(SDKUtility::AndroidClass, method, {});
    const auto* text = std::get_if<std::string>(&answer);
    return text != nullptr ? *text : std::string();
}

engine::BridgeObject ObjectOf(const engine::BridgeValue& value) {
    const auto* object = std::get_if<engine::BridgeObject>(&value);
    return object != nullptr ? *object : engine::BridgeObject{};
}

} // namespace

std::string SDKUtility::GetCountry() {
    return StaticText("GetCountry");
}

std::string SDKUtility::GetUUID() {
    return StaticText("DeviceUuidFactory");
}

float SDKUtility::SetApplicationBrightnessTo(float brightness) {
    // 1.4 becomes 1 and -0.2 becomes 0; this value is returned even when there is no bridge to
    // apply it.
    const float value = std::clamp(brightness, 0.f, 1.f);
    engine::IPlatformBridge* bridge = Bridge();
    if (bridge == nullptr) return value;
    // The lambda copies the pointer and the value, because it may run after this function has
    // returned.
    bridge->RunOnUiThread([bridge, value] {
        const engine::BridgeObject window =
            ObjectOf(bridge->Call(bridge->CurrentActivity(), "getWindow", {}));
        if (!window) return;
        const engine::BridgeObject attributes = ObjectOf(bridge->Call(window, "getAttributes", {}));
        if (!attributes) return;
        bridge->SetField(attributes, "screenBrightness", value);
        const engine::BridgeValue layout[] = {attributes};
        // Changing the field is not enough: the window applies it when the attributes are set
        // again.
        bridge->Call(window, "setAttributes", layout);
    });
    return value;
}

} // namespace game
