// The off-device publisher bridge under the shipped adapter: the advertisement flows played one frame at
// a time through the bridge's hub, the favourable answers, the sign-in, and the finish form's double
// landing as it does over the fake platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "game/battle/ui/FinishForm.h"
#include "game/heroes/ItemManager.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "game/sdk/services/DrumvelMobileEditor.h"
#include "support/FinishRig.h"
#include "support/SdkRig.h"
#include "support/TestPaths.h"
#include "uikit/Button.h"

namespace game {
namespace {

// The adapter over the off-device bridge for the length of a test.
struct OffDeviceScope {
    // The maker is static in SDKFactory and would outlive a test, so it is held by scope. Each
    // test declares this scope before its rig: the maker is in place while the rig is built and is
    // reset only after the rig is destroyed, since locals are destroyed in reverse order.
    OffDeviceScope() { SDKFactory::SetAdapterMaker(&DrumvelMobileEditor::MakeAdapter); }
    ~OffDeviceScope() { SDKFactory::SetAdapterMaker(nullptr); }
};

// The frame on which each hub event of an advertisement came.
struct HubFrames {
    engine::Engine& engine;
    // Event names with their frame numbers, in the order of arrival. Comparing the whole vector
    // therefore checks the order, the frames and that no event came twice.
    std::vector<std::pair<std::string, int64_t>> heard;
    // The hub must already exist, so the tests build this after rig.Start(). The handlers capture
    // this, so the object must stay where it was built for as long as events can come.
    explicit HubFrames(engine::Engine& e) : engine(e) {
        DrumvelMobileManger* hub = DrumvelMobileManger::Instance();
        EXPECT_NE(hub, nullptr);
        hub->MOnRewardedVideoLoadedEvent.Connect([this](const std::string&) { Note("loaded"); });
        hub->MOnRewardedVideoShownEvent.Connect([this](const std::string&) { Note("shown"); });
        hub->MOnRewardedVideoReceivedRewardEvent.Connect(
            [this](const std::string&, const std::string&, float) { Note("rewarded"); });
        hub->MOnRewardedVideoClosedEvent.Connect([this](const std::string&) { Note("closed"); });
        hub->MOnInterstitialShownEvent.Connect([this](const std::string&) { Note("interstitial shown"); });
        hub->MOnInterstitialDismissedEvent.Connect(
            [this](const std::string&) { Note("interstitial dismissed"); });
    }
    // Stamps the frame on which the event is delivered, not the one on which it was asked for.
    void Note(const char* what) { heard.emplace_back(what, engine.Frames().FrameCount()); }
};

TEST(OffDeviceBridgeTest, ARewardedVideoLoadsShowsAndRewardsOnConsecutiveFramesAndSucceedsOnce) {
    OffDeviceScope offDevice;
    test::SdkRig rig;
    rig.sdk->IsAdsSwitch = true;
    rig.Start();
    HubFrames frames(rig.h.engine);
    EXPECT_TRUE(rig.sdk->HasRewardedVideo()) << "favourable even with advertisements on";

    // Both reference frames are read before the call they belong to. With start at 10, the video
    // is loaded on 11, shownAt is then 11, the video is shown on 12, and the reward and the
    // closing both come on 13.
    const int64_t start = rig.h.engine.Frames().FrameCount();
    DrumvelMobileEditor::_LoadRewardedVideoAd();
    rig.Frames(1);
    int successes = 0, failures = 0;
    const int64_t shownAt = rig.h.engine.Frames().FrameCount();
    rig.sdk->ShowAds([&](bool won, const std::string&) { ++(won ? successes : failures); }, "双倍奖励", 1009);
    rig.Frames(1);
    EXPECT_EQ(successes, 0) << "not before the video was watched";
    rig.Frames(1);
    EXPECT_EQ(successes, 1) << "two frames after the call";
    // Spare frames, so that a second callback would have time to arrive and be counted.
    rig.Frames(3);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"loaded", start + 1}, {"shown", shownAt + 1}, {"rewarded", shownAt + 2}, {"closed", shownAt + 2}};
    EXPECT_EQ(frames.heard, expected);
    // Stops the test here if nothing was traced, because the next line indexes the first entry.
    ASSERT_EQ(rig.sdk->Traced().ads.size(), 1u);
    EXPECT_EQ(rig.sdk->Traced().ads[0].result, "SUCCESS");
}

TEST(OffDeviceBridgeTest, TheStartUpIsSignedInAndAnInterstitialIsDismissedTwoFramesAfterTheShow) {
    OffDeviceScope offDevice;
    test::SdkRig rig;
    rig.Start();
    EXPECT_EQ(rig.callbacks, 0);
    rig.Frames(1);
    EXPECT_EQ(rig.callbacks, 1) << "the sign-in answers one frame later";
    // Further frames would bring out a repeated sign-in answer.
    rig.Frames(3);
    EXPECT_EQ(rig.callbacks, 1);
    EXPECT_TRUE(rig.platform.Calls().empty()) << "the device's bridge is never called";

    HubFrames frames(rig.h.engine);
    const int64_t at = rig.h.engine.Frames().FrameCount();
    DrumvelMobileEditor::_ShowInterstitialAd();
    rig.Frames(3);
    const std::vector<std::pair<std::string, int64_t>> expected = {{"interstitial shown", at + 1},
                                                                   {"interstitial dismissed", at + 2}};
    EXPECT_EQ(frames.heard, expected);
}

// Uses a bare EntryHarness and no adapter scope, so nothing has made the hub yet. The first
// assertion matters: were the hub already there, the last check would prove nothing about the call
// between them.
TEST(OffDeviceBridgeTest, TheFirstCallMakesTheHubBeforeAnythingElse) {
    test::EntryHarness h;
    ASSERT_EQ(DrumvelMobileManger::Instance(), nullptr);
    EXPECT_TRUE(DrumvelMobileEditor::_HasRewardedVideo("any"));
    EXPECT_NE(DrumvelMobileManger::Instance(), nullptr);
}

TEST(OffDeviceBridgeTest, TheFinishFormsDoubleLandsAsOverTheFakePlatform) {
    OffDeviceScope offDevice;
    finishtest::FinishRig rig;
    engine::App app{engine::DeviceEnvironment{}, test_paths::SourceContent(), rig.f.h.data}; // online
    rig.f.sdk->IsAdsSwitch = true;
    rig.f.sdk->InitSDK([] {});
    // The sign-in answers on a later frame than the call, so time must pass before the double is
    // tried.
    rig.Seconds(0.5f);
    finishtest::ExpectTheDoubleLandsOnce(rig);
}

} // namespace
} // namespace game
