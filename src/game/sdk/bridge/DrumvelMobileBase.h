#pragma once
// The root of the publisher bridge: its debug switch and log, its enumerations and the making of the
// scene objects the platform sends its answers to.
#include <string>
#include <string_view>

namespace game {

class DrumvelMobileBase {
public:
    enum class AdPosition {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        BottomLeft = 4,
        BottomCenter = 5,
        BottomRight = 6
    };
    enum class AdSize { H_50 = 50, H_90 = 90, H_250 = 250, H_280 = 280 };
    enum class TimeSpan { TIME_SPAN_DAILY = 0, TIME_SPAN_WEEKLY = 1, TIME_SPAN_ALL_TIME = 2 };

    // Set by withLogDebug; off by default.
    static inline bool isDebug = false;

    // Makes the scene object "DrumvelMobile" with its event hub when there is no live hub. Needs a
    // running engine; without one it logs an error and makes nothing.
    static void InitManager();
    // "Drumvel->" + message at debug level while isDebug is on; nothing otherwise.
    static void DrumvelLog(std::string_view message);
    // Signing in with the other platform's account does nothing on this one.
    static void _LoginUseAppleSign() {}
};

} // namespace game
