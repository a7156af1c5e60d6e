#pragma once
// Device queries of the publisher bridge on the device: static calls on the platform's phone utility
// class (the host activity as argument where the platform needs it). Without a platform bridge they
// answer as DrumvelMobileUtilsBase does.
#include <string>

#include "game/sdk/bridge/DrumvelMobileUtilsBase.h"

namespace game {

class DrumvelMobileUtilsAndroid : public DrumvelMobileUtilsBase {
public:
    static constexpr const char* PhoneUtilsClass = "com.brimlea.core.utils.PhoneUtils";

    static std::string _GetNetworkType();
    static std::string _GetDeviceId();
    // Asked of a new handle of the class.
    static std::string _GetLanguage();
    // An instance call on the host activity.
    static void _hiedLoading();
    static bool _HasNotchScreen();
    static std::string _GetSystemVersion();
    static void _RestartApplication();
    static std::string _GetSimOperatorByMnc();
    static std::string _GetModel();
};

class DrumvelMobileUtils : public DrumvelMobileUtilsAndroid {};
class DrumvelMobileUtilsEditor : public DrumvelMobileUtilsBase {};

} // namespace game
