/*
 * Tests the path between game code and a publisher's platform, which a fake plays here. Calls to
 * the fake are recorded, and its answers are messages naming an object, a method and a text
 * payload, put into a queue by a later Tick instead of during the call. The queue is emptied by
 * hand with Drain or, once attached to an engine, by the frame step, which delivers each message
 * to the active object of that name. The fake holds a pointer to the queue, so the queue is
 * declared first and destroyed last.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/FakePublisherPlatform.h"
#include "engine/GameObject.h"
#include "engine/PlatformBridge.h"
#include "engine/World.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Records each message as "name:payload", then runs an optional hook. The record is stored before
// the hook runs, so a hook can tell by the size of the list which delivery it is in.
class MessageReceiver : public Behaviour {
public:
    bool ReceiveMessage(std::string_view name, const MessageArgs& args) override {
        received.push_back(std::string(name) + ":" + args.stringValue);
        if (onReceive) onReceive();
        return true;
    }
    std::vector<std::string> received;
    std::function<void()> onReceive;
};

// Parsing throws if the payload is not JSON or has no "Code", which fails the calling test.
int CodeOf(const PlatformMessage& m) {
    return nlohmann::json::parse(m.payload).at("Code").get<int>();
}

// Empties the queue into a list in delivery order, so a later PendingCount covers only messages
// posted since.
std::vector<PlatformMessage> Take(PlatformMessageQueue& queue) {
    std::vector<PlatformMessage> out;
    queue.Drain([&](const PlatformMessage& m) {
        out.push_back(m);
        return true;
    });
    return out;
}

} // namespace

TEST(FakePublisherPlatform, RecordsCallsAndAnswersFromScript) {
    PlatformMessageQueue queue;
    FakePublisherPlatform platform(&queue);
    // The script is bound to a class and a method together. A call without one, such as
    // customEvent below, returns an empty BridgeValue.
    platform.SetAnswer(
        "AdClass", "hasRewardedVideo",
        [](FakePublisherPlatform&, const FakePublisherPlatform::RecordedCall&) { return BridgeValue{true}; });
    BridgeObject ad = platform.Instance("AdClass", "new", {});
    BridgeValue args[] = {std::string("key"), int32_t(3)};
    EXPECT_EQ(platform.Call(ad, "hasRewardedVideo", {}), BridgeValue{true});
    EXPECT_EQ(platform.CallStatic("StatisticsClass", "customEvent", args), BridgeValue{});

    // Creating an object is recorded as a call too: Instance is entry 0, hasRewardedVideo 1 and
    // customEvent 2.
    ASSERT_EQ(platform.Calls().size(), 3u);
    EXPECT_EQ(platform.Calls()[1].cls, "AdClass") << "a call on an object knows its class";
    EXPECT_EQ(platform.CallCount("StatisticsClass", "customEvent"), 1u);
    EXPECT_EQ(platform.LastCall("customEvent")->args[1], BridgeValue{int32_t(3)});
}

TEST(FakePublisherPlatform, SignInAnswersOneFrameLaterAndHonoursSwitches) {
    struct Case {
        const char* name;
        bool network;
        bool never;
        int expectCode; // 0: no answer
    };
    // No network still brings an answer, with code -1; only the "never" switch brings silence,
    // even though the network is on in that case.
    const Case cases[] = {
        {"default", true, false, 200},
        {"network off", false, false, -1},
        {"never answers", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformMessageQueue queue;
        FakePublisherPlatform platform(&queue);
        platform.SetNetworkAvailable(c.network);
        if (c.never) platform.SetSignInNever(true);
        platform.CallStatic(FakePublisherPlatform::SdkClass, "init", {});
        EXPECT_EQ(queue.PendingCount(), 0u) << "never inside the call";
        platform.Tick();
        std::vector<PlatformMessage> got = Take(queue);
        // Two more ticks after the queue was emptied: a second or late answer would show up as
        // pending.
        platform.Tick();
        platform.Tick();
        EXPECT_EQ(queue.PendingCount(), 0u);
        if (c.expectCode == 0) {
            EXPECT_TRUE(got.empty());
            // With no message, got[0] below would be out of range.
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].objectName, "DrumvelMobile");
        EXPECT_EQ(got[0].method, "loginGame");
        EXPECT_EQ(CodeOf(got[0]), c.expectCode);
    }
}

TEST(FakePublisherPlatform, ScheduledMessagesAndUiWorkRunAtTheirTicks) {
    PlatformMessageQueue queue;
    FakePublisherPlatform platform(&queue);
    int uiRuns = 0;
    platform.RunOnUiThread([&] { ++uiRuns; });
    // The delay is counted in ticks from this call. The later message is scheduled first, so it is
    // the due tick and not the order of the calls that decides: tick 1 brings SkuDetail, tick 2
    // nothing, tick 3 the pay result.
    platform.ScheduleMessage(3, "DrumvelMobile", "internalPayResult", "1");
    platform.ScheduleMessage(1, "DrumvelMobile", "SkuDetail", "[]");
    EXPECT_EQ(uiRuns, 0);
    platform.Tick();
    EXPECT_EQ(uiRuns, 1);
    auto first = Take(queue);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].method, "SkuDetail");
    platform.Tick();
    EXPECT_EQ(queue.PendingCount(), 0u);
    platform.Tick();
    auto third = Take(queue);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].payload, "1");
}

TEST(PlatformMessages, DeliveredInInputPhaseToActiveObjectByName) {
    Engine engine(FrameConfig{}, Services{});
    PlatformMessageQueue queue;
    FakePublisherPlatform platform(&queue);
    // Attached after the delivery on purpose: the platform still ticks right before it.
    queue.Attach(engine);
    platform.Attach(engine);

    GameObject& hub = engine.GetWorld().CreateObject("DrumvelMobile");
    MessageReceiver& receiver = hub.AddComponent<MessageReceiver>();
    // A message posted while another is delivered waits for the next frame.
    receiver.onReceive = [&] {
        // The hook runs for "late" as well. Without the size check each delivery would post
        // another message, and every further frame would deliver one more.
        if (receiver.received.size() == 1) PostPlatformMessage("DrumvelMobile", "late", "");
    };

    platform.CallStatic(FakePublisherPlatform::SdkClass, "init", {});
    // One step covers both halves: the platform ticks and posts its answer, then the queue
    // delivers it.
    engine.Frames().Step();
    ASSERT_EQ(receiver.received.size(), 1u) << "sign-in answered and delivered in the next frame";
    // Searching backwards from position 0 can match only at the start, so this checks the method
    // name and leaves the payload open.
    EXPECT_EQ(receiver.received[0].rfind("loginGame:", 0), 0u);
    engine.Frames().Step();
    ASSERT_EQ(receiver.received.size(), 2u);
    EXPECT_EQ(receiver.received[1], "late:");

    MemorySink sink;
    ScopedSink scope(sink);
    // This name begins with the name of an existing object but belongs to none, so a lookup by
    // prefix would deliver it wrongly.
    PostPlatformMessage("DrumvelMobileServices", "loginGame", "{}");
    // The next message has the right name, but its object is inactive at delivery, so the receiver
    // gets nothing.
    hub.SetActive(false);
    PostPlatformMessage("DrumvelMobile", "loginGame", "{}");
    engine.Frames().Step();
    EXPECT_EQ(receiver.received.size(), 2u);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "DrumvelMobileServices"));
    EXPECT_EQ(queue.PendingCount(), 0u) << "undeliverable messages are dropped";
}

namespace {

// What the platform posts, by method, over `ticks` ticks after the calls.
std::vector<std::string> Posted(FakePublisherPlatform& platform, PlatformMessageQueue& queue, int ticks) {
    std::vector<std::string> out;
    for (int i = 0; i < ticks; ++i) {
        platform.Tick();
        // An entry is the tick counted from 1, the method, and the payload if it is shorter than
        // 12 bytes: "1:internalPayResult=1". An empty payload leaves a bare "=", and a longer one
        // is left out with its "=", as in "2:acknowledgePurchase".
        for (const PlatformMessage& m : Take(queue))
            out.push_back(std::to_string(i + 1) + ":" + m.method +
                          (m.payload.size() < 12 ? "=" + m.payload : ""));
    }
    return out;
}

} // namespace

TEST(FakePublisherPlatform, PlaysThePublishersAnswersAndItsSwitches) {
    using Pay = FakePublisherPlatform::PayAnswer;
    struct Case {
        const char* name;
        // May be null, which leaves the fake's default answers in place; the loop below tests for
        // that before calling it.
        std::function<void(FakePublisherPlatform&)> setUp;
        std::function<void(FakePublisherPlatform&)> calls;
        std::vector<std::string> posted;
    };
    // Builds the calls for one kind of ad. The returned lambda keeps only the pointer, which stays
    // valid because the callers pass string literals. Loading and showing are asked for in the
    // same tick, so the load message has to come before the shown one.
    auto onAd = [](const char* method) {
        return [method](FakePublisherPlatform& p) {
            BridgeObject ad = p.Instance(FakePublisherPlatform::AdManagerClass, "getInstance", {});
            p.Call(ad, "autoLoad", {});
            p.Call(ad, method, {});
        };
    };
    auto pay = [](FakePublisherPlatform& p) {
        // Built inside the lambda because the activity comes from the case's own platform, which
        // does not exist yet when the table is filled.
        BridgeValue args[] = {p.CurrentActivity(),    std::string("com.kabrune58.lorvadine7.1001"),
                              std::string("inapp"),   std::string(),
                              std::string("brimlea"), std::string("brimlea")};
        p.Call(p.Instance(FakePublisherPlatform::PayUtilClass, "new", {}), "InternalPay", args);
    };
    // Without ads not even the load message is posted. A failed purchase answers 0, a silent one
    // posts nothing, and only a paid one is followed by the acknowledgement.
    const Case cases[] = {
        {"a video after loading: shown, then reward and close a frame later",
         nullptr,
         onAd("showRewardedVideoAd"),
         {"1:onRewardedVideoLoadSuccess=", "1:onRewardedVideoStarted=video",
          "2:onRewardedVideoCompleted=video", "2:onRewardedVideoClosed=video"}},
        {"no video",
         [](FakePublisherPlatform& p) { p.SetAdsAvailable(false); },
         onAd("showRewardedVideoAd"),
         {}},
        {"an interstitial is shown, then dismissed",
         nullptr,
         onAd("showInterstitialAd"),
         {"1:onRewardedVideoLoadSuccess=", "1:onInterstitialShown", "2:onInterstitialDismissed"}},
        {"paid, then acknowledged a frame later",
         nullptr,
         pay,
         {"1:internalPayResult=1", "2:acknowledgePurchase"}},
        {"pay failed",
         [](FakePublisherPlatform& p) { p.SetPayAnswer(Pay::Failed); },
         pay,
         {"1:internalPayResult=0"}},
        {"pay never answers", [](FakePublisherPlatform& p) { p.SetPayAnswer(Pay::Never); }, pay, {}},
        {"network off fails the purchase",
         [](FakePublisherPlatform& p) { p.SetNetworkAvailable(false); },
         pay,
         {"1:internalPayResult=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new queue and platform for each case keep switches and leftover messages from reaching
        // the next one.
        PlatformMessageQueue queue;
        FakePublisherPlatform platform(&queue);
        if (c.setUp) c.setUp(platform);
        c.calls(platform);
        // The last expected message falls on tick 2; the two ticks after it would expose anything
        // posted too late.
        EXPECT_EQ(Posted(platform, queue, 4), c.posted);
    }
}

TEST(FakePublisherPlatform, ProductDetailsCarryTheSetPricesAndTheCloudSlotIsAFile) {
    PlatformMessageQueue queue;
    FakePublisherPlatform platform(&queue);
    // Only one of the two products asked for below gets a price, and the one without is left out
    // of the answer instead of being listed with an empty price.
    platform.SetSkuPrice("com.kabrune58.lorvadine7.1001", "US$0.99");
    BridgeValue skus[] = {
        platform.CurrentActivity(),
        std::string(R"(["com.kabrune58.lorvadine7.1001","com.kabrune58.lorvadine7.1002"])")};
    platform.Call(platform.Instance(FakePublisherPlatform::PayUtilClass, "new", {}), "querySkuDetail", skus);
    platform.Tick();
    std::vector<PlatformMessage> details = Take(queue);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].method, "SkuDetail");
    // Comparing parsed documents makes key order and spacing irrelevant.
    EXPECT_EQ(nlohmann::json::parse(details[0].payload),
              nlohmann::json::parse(R"([{"productId":"com.kabrune58.lorvadine7.1001","price":"US$0.99"}])"));

    const fs::path folder = fs::temp_directory_path() / "fake_platform_cloud_slot";
    // The folder has a fixed name and a failed ASSERT skips the removal at the end, so files of an
    // earlier run may still be there.
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform.SetCloudFolder(folder);
    BridgeObject games = platform.Instance(FakePublisherPlatform::GameManagerClass, "getInstance", {});
    BridgeValue save[] = {platform.CurrentActivity(), std::string("GameData"),
                          std::string(R"({"Player":"x"})")};
    platform.Call(games, "saveGame", save);
    // A slot name with a step up to the parent folder. It must be answered with an error code and
    // leave no file there.
    BridgeValue escape[] = {platform.CurrentActivity(), std::string("../outside"), std::string("{}")};
    platform.Call(games, "saveGame", escape);
    BridgeValue load[] = {platform.CurrentActivity(), std::string("GameData")};
    platform.Call(games, "loadGame", load);
    platform.Tick();
    std::vector<PlatformMessage> answers = Take(queue);
    // All three answers arrive in one tick, in the order of the calls: saved, refused, loaded.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(CodeOf(answers[0]), 200);
    EXPECT_EQ(CodeOf(answers[1]), 400) << "a slot name never leaves the cloud folder";
    // "Data" is the saved document as a string, not as nested JSON, so whoever receives it has to
    // parse a second time.
    EXPECT_EQ(nlohmann::json::parse(answers[2].payload).at("Data"), R"({"Player":"x"})");
    EXPECT_TRUE(fs::exists(folder / "cloud_GameData.json"));
    EXPECT_FALSE(fs::exists(folder.parent_path() / "outside.json"));
    fs::remove_all(folder);
}

TEST(FakePublisherPlatform, TheCallLogHidesMarkedSecretsAndSavedData) {
    MemorySink sink;
    ScopedSink scope(sink);
    // Built without a queue, as only the lines logged by the calls matter here.
    FakePublisherPlatform platform;
    // Has to come before the call that carries the value, since the log line is written with the
    // call.
    platform.MarkSecret("s3cr3t-value");
    BridgeValue api[] = {std::string("game-1"), std::string("s3cr3t-value"), platform.CurrentActivity()};
    platform.CallStatic(FakePublisherPlatform::SdkClass, "initApi", api);
    BridgeValue save[] = {platform.CurrentActivity(), std::string("GameData"),
                          std::string("player-document")};
    platform.Call(platform.Instance(FakePublisherPlatform::GameManagerClass, "getInstance", {}), "saveGame",
                  save);
    EXPECT_TRUE(sink.Contains(LogLevel::Info, R"(initApi("game-1", <secret>, activity))"));
    // Saved data needs no mark: saveGame logs just its size, and "player-document" has 15
    // characters.
    EXPECT_TRUE(sink.Contains(LogLevel::Info, "<15 bytes>"));
    EXPECT_FALSE(sink.Contains(LogLevel::Info, "s3cr3t-value"));
    EXPECT_FALSE(sink.Contains(LogLevel::Info, "player-document"));
}
