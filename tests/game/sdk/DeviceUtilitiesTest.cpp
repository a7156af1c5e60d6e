// The device utilities: the country and device id come from the maker's utility class, the window
// brightness is clamped and set on the platform's user-interface thread, and the bridge's own device
// queries answer nothing off the device.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/DeviceInfo.h"
#include "engine/FakePublisherPlatform.h"
#include "game/sdk/bridge/DrumvelMobileUtilsAndroid.h"
#include "game/sdk/bridge/SDKUtility.h"
#include "support/SdkRig.h"

namespace game {
namespace {

// The static device helpers run against a fake platform that records each Java-side call, and the
// tests compare both the answers and the recorded calls. Queries are answered at once, while a
// brightness change is queued and reaches the platform only when a frame runs. The last test also
// calls the bridge's base class before any platform has been set up.
TEST(DeviceUtilitiesTest, CountryAndDeviceIdComeFromTheUtilityClass) {
    test::SdkRig rig;
    const engine::DeviceInfo device{engine::DeviceEnvironment{}};
    EXPECT_EQ(SDKUtility::GetCountry(), "US");
    EXPECT_EQ(SDKUtility::GetUUID(), "headless-device");
    EXPECT_EQ(rig.platform.CallCount(SDKUtility::AndroidClass, "GetCountry"), 1u);
    EXPECT_EQ(rig.platform.CallCount(SDKUtility::AndroidClass, "DeviceUuidFactory"), 1u);
}

TEST(DeviceUtilitiesTest, TheBrightnessIsClampedAndSetOnTheWindowLayoutOnTheUserInterfaceThread) {
    test::SdkRig rig;
    std::vector<float> set;
    // One value above the range, one below and one inside: 1.7 becomes 1, -0.2 becomes 0 and 0.5
    // passes unchanged.
    for (const float asked : {1.7f, -0.2f, 0.5f}) {
        // The call list keeps growing over the three rounds, so its length is noted and only the
        // calls added after it belong to this round.
        const size_t before = rig.platform.Calls().size();
        SDKUtility::SetApplicationBrightnessTo(asked);
        EXPECT_EQ(rig.platform.Calls().size(), before) << "nothing before the user-interface thread runs";
        rig.Frames(1);
        std::vector<std::string> steps;
        for (size_t i = before; i < rig.platform.Calls().size(); ++i) {
            const auto& call = rig.platform.Calls()[i];
            steps.push_back(call.method);
            // Writing screenBrightness is a field access, not a method call; its first argument is
            // the value that really reached the window.
            if (call.kind == engine::FakePublisherPlatform::RecordedCall::Kind::SetField)
                set.push_back(std::get<float>(call.args.at(0)));
        }
        // The order is part of the check: the attributes are fetched, changed, and only then
        // handed back to the window, which applies them with setAttributes.
        EXPECT_EQ(steps, (std::vector<std::string>{"getWindow", "getAttributes", "screenBrightness",
                                                   "setAttributes"}));
    }
    EXPECT_EQ(set, (std::vector<float>{1.f, 0.f, 0.5f}));
}

TEST(DeviceUtilitiesTest, TheBridgesDeviceQueriesAnswerNothingOffTheDevice) {
    EXPECT_EQ(DrumvelMobileUtilsBase::_GetModel(), "");
    EXPECT_FALSE(DrumvelMobileUtilsBase::_HasNotchScreen());
    test::SdkRig rig;
    EXPECT_EQ(DrumvelMobileUtils::_GetModel(), "") << "the fake platform has no phone utility answers";
    // The empty answer alone could mean that nothing was asked; the count shows that the query did
    // go to the platform once.
    EXPECT_EQ(rig.platform.CallCount(DrumvelMobileUtilsAndroid::PhoneUtilsClass, "getModel"), 1u);
}

} // namespace
} // namespace game
