// The game services on the device: each operation is one static call on the service class with its
// arguments in order, recorded by the off-device platform; the answers come back as messages to the
// services hub, which raises the event of each message name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/FakePublisherPlatform.h"
#include "engine/World.h"
#include "game/sdk/bridge/DrumvelMobileManger.h"
#include "game/sdk/services/DrumvelMobileServices.h"
#include "game/sdk/services/DrumvelMobileServicesManger.h"
#include "support/SdkRig.h"

namespace game {
namespace {

using engine::BridgeValue;
using Call = engine::FakePublisherPlatform::RecordedCall;
using Device = DrumvelMobileServicesAndroid;

// The table pairs each C++ call with the method name the device sees, and the two can differ:
// _PayValidate arrives as googleValidate and _FeedBackSubmit as feedbackSubmit. A renamed C++
// function must therefore leave the text in the first column as it is.
TEST(ServicesDeviceBridgeTest, EachOperationIsOneStaticCallOnTheServiceClassWithItsArgumentsInOrder) {
    struct Case {
        const char* method;
        std::function<void()> call;
        // The expected arguments in call order, with the type they are sent as.
        // _channelPayGetAppVersion(3) sends the text "3", while _channelPayOrder(3, "g1") sends
        // its 3 as an int32_t.
        std::vector<BridgeValue> args;
    };
    using S = std::string;
    const Case cases[] = {
        {"channelPayOrder", [] { Device::_channelPayOrder(3, "g1"); }, {int32_t(3), S("g1")}},
        {"channelPayGetAppVersion", [] { Device::_channelPayGetAppVersion(3); }, {S("3")}},
        {"configSync", [] { Device::_configSync("0", 5); }, {S("0"), int32_t(5)}},
        {"dedeemConsume", [] { Device::_dedeemConsume("R1"); }, {S("R1")}},
        {"userLogin", [] { Device::_userLogin("m", 1, "n", "i"); }, {S("m"), int32_t(1), S("n"), S("i")}},
        {"userSync", [] { Device::_userSync("{}", 4); }, {S("{}"), int32_t(4)}},
        {"userHeartbeat", [] { Device::_userHeartbeat(); }, {}},
        {"userResumepurchase", [] { Device::_userResumepurchase(); }, {}},
        {"userConsume", [] { Device::_userConsume("g1", "o1"); }, {S("g1"), S("o1")}},
        {"userQueryOrder", [] { Device::_userQueryOrder("g1", "o1"); }, {S("g1"), S("o1")}},
        {"userUploadScore",
         [] { Device::_userUploadScore(90, "info", "r1"); },
         {int32_t(90), S("info"), S("r1")}},
        {"userGetUserRank", [] { Device::_userGetUserRank("r1"); }, {S("r1")}},
        {"getActivitiesWithChannel",
         [] { Device::_getActivitiesWithChannel(3, "en"); },
         {int32_t(3), S("en")}},
        {"gameAnoncementsWithChannel",
         [] { Device::_getGameAnoncementsWithChannel(3, "1.0", "en"); },
         {int32_t(3), S("1.0"), S("en")}},
        {"redeemConsume", [] { Device::_redeemConsume("R1", 3); }, {S("R1"), int32_t(3)}},
        {"redeemUserConsume",
         [] { Device::_redeemUserConsume("R1", 3, "c9"); },
         {S("R1"), int32_t(3), S("c9")}},
        {"feedbackSubmit",
         [] { Device::_FeedBackSubmit("msg", "mail", "doc"); },
         {S("msg"), S("mail"), S("doc")}},
        {"googleValidate",
         [] { Device::_PayValidate("t", "o", "sku", "1.99", "inapp", "a"); },
         {S("t"), S("o"), S("sku"), S("1.99"), S("inapp"), S("a")}},
        {"gameInfoUpload",
         [] {
             // The pairs go out as one JSON text in the order given. They are listed with b before
             // a on purpose: a container that sorts its keys would send a first and fail the
             // comparison.
             Device::_GameInfoUpload({{"b", "2"}, {"a", "1"}});
         },
         {S(R"({"b":"2","a":"1"})")}},
        {"Serverinfo", [] { Device::_Serverinfo(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // A fresh rig for each case, so the recorded calls hold this operation alone and the hubs
        // checked below were made by it, not by an earlier case.
        test::SdkRig rig;
        c.call();
        // Exactly one call also means that making the hubs sends nothing to the platform. The test
        // must stop here on an empty list, because back() needs an element.
        ASSERT_EQ(rig.platform.Calls().size(), 1u);
        const Call& made = rig.platform.Calls().back();
        EXPECT_EQ(made.kind, Call::Kind::CallStatic);
        EXPECT_EQ(made.cls, Device::ServicesClass);
        EXPECT_EQ(made.method, c.method);
        EXPECT_EQ(made.args, c.args);
        EXPECT_NE(DrumvelMobileServicesManger::Instance(), nullptr) << "the hub is made by the first call";
        EXPECT_NE(DrumvelMobileManger::Instance(), nullptr);
    }
}

// Follows the way back from the device: the platform addresses a message to the hub's object, and
// the hub turns the message name into an event and passes the text on unchanged.
TEST(ServicesDeviceBridgeTest, AnAnswerMessageRaisesItsEventAndAnUnknownOneNothing) {
    test::SdkRig rig;
    // Made only for its side effect of creating the hub. No answer follows from it, as the list
    // compared below holds just the scheduled messages.
    Device::_userLogin("m", 1, "n", "i");
    DrumvelMobileServicesManger* hub = DrumvelMobileServicesManger::Instance();
    ASSERT_NE(hub, nullptr);
    std::vector<std::string> heard;
    // Listens to all the events the hub lists, so a message that raised a wrong or an additional
    // event would show up in heard. Each handler keeps its own copy of the name.
    for (const DrumvelMobileServicesManger::NamedEvent& e : hub->Events()) {
        const std::string name(e.name);
        e.event.Connect([&heard, name](const std::string& text) { heard.push_back(name + " " + text); });
    }
    rig.platform.ScheduleMessage(0, DrumvelMobileServicesManger::ObjectName, "UserLogin", R"({"code":1})");
    // The event name can't be derived from the message name: this message raises PayValidateEvent,
    // while UserLogin raises UserLoginResponsesEvent.
    rig.platform.ScheduleMessage(0, DrumvelMobileServicesManger::ObjectName, "OverseaPayAppleValidate", "v");
    rig.platform.ScheduleMessage(0, DrumvelMobileServicesManger::ObjectName, "NoSuchAnswer", "x");
    rig.Frames(2);
    EXPECT_EQ(heard,
              (std::vector<std::string>{R"(UserLoginResponsesEvent {"code":1})", "PayValidateEvent v"}));
    // A direct call, because the refusal is a return value that a message sent through the
    // platform doesn't show here.
    EXPECT_FALSE(hub->Receive("NoSuchAnswer", "x"));
    // Messages find the hub by its object's name, so the object must be active in the world under
    // exactly ObjectName.
    EXPECT_EQ(rig.h.engine.GetWorld().FindActive(DrumvelMobileServicesManger::ObjectName),
              &hub->GetGameObject());
}

} // namespace
} // namespace game
