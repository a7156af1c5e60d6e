#pragma once
// Device queries of the publisher bridge, off the device: every text query answers "", the notch
// query false, and the restart does nothing. DrumvelMobileUtilsAndroid asks the platform instead. The
// game calls none of them.
#include <string>

namespace game {

class DrumvelMobileUtilsBase {
public:
    static std::string _GetNetworkType() { return {}; }
    static std::string _GetDeviceId() { return {}; }
    static bool _HasNotchScreen() { return false; }
    static std::string _GetSystemVersion() { return {}; }
    static void _RestartApplication() {}
    static std::string _GetSimOperatorByMnc() { return {}; }
    static std::string _GetModel() { return {}; }
};

} // namespace game
