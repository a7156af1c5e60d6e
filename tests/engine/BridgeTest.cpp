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

namespace {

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

int CodeOf(const PlatformMessage& m) {
    return nlohmann::json::parse(m.payload).at("Code").get<int>();
}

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
    platform.SetAnswer(
        "AdClass", "hasRewardedVideo",
        [](FakePublisherPlatform&, const FakePublisherPlatform::RecordedCall&) { return BridgeValue{true}; });
    BridgeObject ad = platform.Instance("AdClass", "new", {});
    BridgeValue args[] = {std::string("key"), int32_t(3)};
    EXPECT_EQ(platform.Call(ad, "hasRewardedVideo", {}), BridgeValue{true});
    EXPECT_EQ(platform.CallStatic("StatisticsClass", "customEvent", args), BridgeValue{});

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
        if (c.never) platform.NeverAnswer("*", "loginGame");
        platform.Call(platform.Instance("GoogleGameManagerClass", "new", {}), "loginGame", {});
        EXPECT_EQ(queue.PendingCount(), 0u) << "never inside the call";
        platform.Tick();
        std::vector<PlatformMessage> got = Take(queue);
        platform.Tick();
        platform.Tick();
        EXPECT_EQ(queue.PendingCount(), 0u);
        if (c.expectCode == 0) {
            EXPECT_TRUE(got.empty());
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
        if (receiver.received.size() == 1) PostPlatformMessage("DrumvelMobile", "late", "");
    };

    platform.CallStatic("X", "loginGame", {});
    engine.Frames().Step();
    ASSERT_EQ(receiver.received.size(), 1u) << "sign-in answered and delivered in the next frame";
    EXPECT_EQ(receiver.received[0].rfind("loginGame:", 0), 0u);
    engine.Frames().Step();
    ASSERT_EQ(receiver.received.size(), 2u);
    EXPECT_EQ(receiver.received[1], "late:");

    MemorySink sink;
    ScopedSink scope(sink);
    PostPlatformMessage("DrumvelMobileServices", "loginGame", "{}");
    hub.SetActive(false);
    PostPlatformMessage("DrumvelMobile", "loginGame", "{}");
    engine.Frames().Step();
    EXPECT_EQ(receiver.received.size(), 2u);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "DrumvelMobileServices"));
    EXPECT_EQ(queue.PendingCount(), 0u) << "undeliverable messages are dropped";
}
