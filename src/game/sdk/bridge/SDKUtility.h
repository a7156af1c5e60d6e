#pragma once
// Facts about the device and the one device setting the game changes, asked of the maker's utility
// class on the platform side. Without a platform bridge every text query answers "" and the brightness
// change is not made.
#include <string>

namespace game {

class SDKUtility {
public:
    // The platform class the calls go to.
    static constexpr const char* AndroidClass = "com.Common.Utility.CommonUtility";

    // The device's country code.
    static std::string GetCountry();
    // A stable identifier of the device.
    static std::string GetUUID();
    // Clamps brightness to 0..1, then, on the platform's user-interface thread, sets the host
    // activity's window layout field "screenBrightness" to it ("getWindow", "getAttributes",
    // "setAttributes"). Only this application's window changes; the caller does not wait. Returns the
    // clamped value.
    static float SetApplicationBrightnessTo(float brightness);
};

} // namespace game
