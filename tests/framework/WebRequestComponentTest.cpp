// Web requests: a GET or a POST goes to the HTTP client when it is added, and its end comes back as one
// queued done or failed event with the serial id, the address and the user data; a request that takes
// longer than the time-out fails.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/EventComponent.h"
#include "framework/WebRequestComponent.h"
#include "framework/events/WebRequestDoneEvent.h"
#include "framework/events/WebRequestFailedEvent.h"

namespace {

// One finished request, done or failed, flattened into plain text so that both event kinds can be
// compared in the same way.
struct Ended {
    int serialId;
    std::string uri;
    std::string outcome; // the body, or "failed: " and the reason
    std::string userData;
};

class WebRequestComponentTest : public ::testing::Test {
protected:
    WebRequestComponentTest() {
        // The engine already holds the client's address from Services; attaching completes the
        // link in the other direction, before any component is added.
        http.Attach(engine);
        engine::GameObject& root = engine.GetWorld().CreateObject("GameFramework");
        events = &root.AddComponent<fw::EventComponent>();
        web = &root.AddComponent<fw::WebRequestComponent>();
        events->Subscribe(fw::WebRequestDoneEvent::EventId(),
                          fw::EventHandler::Bind(this, "done", [this](void*, const fw::GameEventArgs& e) {
                              // The cast is unchecked and relies on this handler being bound to
                              // the done event's id only.
                              const auto& d = static_cast<const fw::WebRequestDoneEvent&>(e);
                              // The body is copied out of the event into a string, so the checks
                              // do not depend on the event after the handler returns.
                              ended.push_back({d.SerialId, d.WebRequestUri,
                                               std::string(d.Bytes.begin(), d.Bytes.end()),
                                               Text(d.UserData)});
                          }));
        events->Subscribe(
            fw::WebRequestFailedEvent::EventId(),
            fw::EventHandler::Bind(this, "failed", [this](void*, const fw::GameEventArgs& e) {
                const auto& f = static_cast<const fw::WebRequestFailedEvent&>(e);
                ended.push_back({f.SerialId, f.WebRequestUri, "failed: " + f.ErrorMessage, Text(f.UserData)});
            }));
    }
    // User data that is empty or of another type gives an empty string, so requests added without
    // any can be recorded too.
    static std::string Text(const std::any& userData) {
        const auto* text = std::any_cast<std::string>(&userData);
        return text != nullptr ? *text : std::string();
    }
    // Called while the engine member is being initialised, when the later members do not exist
    // yet; it may therefore touch only http.
    engine::Services Services() {
        engine::Services s;
        s.http = &http;
        return s;
    }

    // Must stay above the engine: it has to be constructed before its address is passed on, and it
    // is destroyed only after the engine is gone.
    engine::FakeHttpClient http;
    engine::Engine engine{engine::FrameConfig{}, Services()};
    fw::EventComponent* events = nullptr;
    fw::WebRequestComponent* web = nullptr;
    std::vector<Ended> ended;
};

TEST_F(WebRequestComponentTest, AGetAndAPostEndWithTheirOwnEventsSerialIdsAndUserData) {
    http.ScriptExact("https://version.test/v.json", engine::FakeHttpClient::Respond(200, "{\"v\":1}", {}, 2));
    http.ScriptExact("https://report.test/log", engine::FakeHttpClient::Respond(201, "ok", {}, 1));
    http.ScriptExact("https://report.test/down", engine::FakeHttpClient::Respond(503, "busy", {}, 1));
    http.ScriptExact("https://gone.test/", engine::FakeHttpClient::NetworkError("could not resolve host", 1));

    // Without a body the request goes out as GET; the overload that takes bytes sends a POST.
    const int get = web->AddWebRequest("https://version.test/v.json", std::any(std::string("check")));
    const int post = web->AddWebRequest("https://report.test/log", std::vector<uint8_t>{'a', '=', '1'},
                                        std::any(std::string("report")));
    const int down = web->AddWebRequest("https://report.test/down");
    const int gone = web->AddWebRequest("https://gone.test/");
    // Serial ids start at 1 and rise in the order of the calls, whatever the later outcome.
    EXPECT_EQ((std::vector<int>{get, post, down, gone}), (std::vector<int>{1, 2, 3, 4}));
    // No frame has run yet, so the requests reached the client inside AddWebRequest itself.
    ASSERT_EQ(http.Requests().size(), 4u);
    EXPECT_EQ(http.Requests()[0].method, "GET");
    EXPECT_EQ(http.Requests()[1].method, "POST");
    EXPECT_EQ(http.Requests()[1].body, (std::vector<uint8_t>{'a', '=', '1'}));
    EXPECT_EQ(http.Requests()[1].timeoutSeconds, fw::WebRequestComponent::DefaultTimeoutSeconds);
    EXPECT_TRUE(ended.empty()) << "nothing ends inside the call";

    engine.Frames().StepFrames(5);
    ASSERT_EQ(ended.size(), 4u);
    // Looks results up by serial id because requests may end in another order than they were
    // added. An absent id gives a record with serial 0 and empty texts, which fails the
    // comparisons below.
    auto find = [&](int id) {
        for (const Ended& e : ended)
            if (e.serialId == id) return e;
        return Ended{};
    };
    EXPECT_EQ(find(get).outcome, "{\"v\":1}");
    EXPECT_EQ(find(get).userData, "check");
    EXPECT_EQ(find(get).uri, "https://version.test/v.json");
    EXPECT_EQ(find(post).outcome, "ok");
    EXPECT_EQ(find(post).userData, "report");
    // A reply that arrives with status 503 counts as a failure and its body "busy" is not
    // reported, while the 201 above counts as done. A network error passes on the client's own
    // reason.
    EXPECT_EQ(find(down).outcome, "failed: HTTP status 503");
    EXPECT_EQ(find(gone).outcome, "failed: could not resolve host");
    EXPECT_EQ(web->WaitingCount(), 0);
}

TEST_F(WebRequestComponentTest, ARequestThatTakesLongerThanTheTimeOutFailsOnceAndIsCancelled) {
    http.ScriptExact("https://slow.test/", engine::FakeHttpClient::Never());
    web->SetTimeout(0.5f);
    web->SetTimeout(-1.f); // refused: the time-out stays
    // Setting a negative value neither throws nor switches the time-out off.
    EXPECT_FLOAT_EQ(web->Timeout(), 0.5f);
    const int id = web->AddWebRequest("https://slow.test/", std::any(std::string("slow")));
    // At this frame rate the limit of 0.5 s falls after about 30 frames: 20 frames stay below it
    // and 40 are past it.
    engine.Frames().StepFrames(20); // a third of a second
    EXPECT_TRUE(ended.empty());
    engine.Frames().StepFrames(20);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].serialId, id);
    EXPECT_EQ(ended[0].userData, "slow");
    EXPECT_NE(ended[0].outcome.find("timed out after 0.5 s"), std::string::npos) << ended[0].outcome;
    // The time-out must also cancel the request in the client, which would otherwise hold this
    // never-ending one for good.
    EXPECT_EQ(http.PendingCount(), 0u);
    // Another second passes to show that the failure is not reported again.
    engine.Frames().StepFrames(60);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(WebRequestComponentTest, ARequestWithoutAnAddressFailsInTheNextUpdate) {
    // An empty address neither throws nor fails inside the call; the caller learns of it through
    // the usual failed event.
    web->AddWebRequest("");
    EXPECT_TRUE(ended.empty());
    engine.Frames().StepFrames(2);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome, "failed: the web request has no address");
}

TEST_F(WebRequestComponentTest, AShutdownDropsTheRequestsUnderWayWithoutEvents) {
    http.ScriptExact("https://slow.test/", engine::FakeHttpClient::Never());
    web->AddWebRequest("https://slow.test/");
    // Lets the request get properly under way before the shutdown.
    engine.Frames().StepFrames(2);
    web->FrameworkShutdown();
    // Both counts drop to zero inside the shutdown call, before another frame runs. The frames
    // after it show that no failed event was left in the queue.
    EXPECT_EQ(web->WaitingCount(), 0);
    EXPECT_EQ(http.PendingCount(), 0u);
    engine.Frames().StepFrames(2);
    EXPECT_TRUE(ended.empty());
}

} // namespace

namespace {

TEST_F(WebRequestComponentTest, AFormIsPostedUrlEncodedInFieldOrderAndARemovedRequestEndsSilently) {
    http.ScriptExact("https://report.test/form", engine::FakeHttpClient::Respond(200, "ok", {}, 1));
    http.ScriptExact("https://report.test/never", engine::FakeHttpClient::Never());
    fw::WebForm form;
    // Added as b before a, so sorting the fields would change the expected body.
    form.AddField("b", "x y");
    form.AddField("a", "%E6&=~");
    form.AddField("名", "");
    const int posted = web->AddWebRequest("https://report.test/form", form);
    const int dropped = web->AddWebRequest("https://report.test/never", fw::WebForm{});
    ASSERT_EQ(http.Requests().size(), 2u);
    // A space becomes a plus sign, and %, & and = inside a value become %25, %26 and %3D so they
    // cannot be taken for separators, while ~ stays as it is. The non-ASCII name is encoded byte
    // by byte from its UTF-8 form, and an empty value keeps its equals sign.
    EXPECT_EQ(std::string(http.Requests()[0].body.begin(), http.Requests()[0].body.end()),
              "b=x+y&a=%25E6%26%3D~&%E5%90%8D=");
    EXPECT_EQ(http.Requests()[0].method, "POST");
    EXPECT_EQ(web->PendingRequests(), (std::vector<int>{posted, dropped}));

    EXPECT_TRUE(web->RemoveWebRequest(dropped));
    // The id is already gone, so a second removal reports false instead of throwing.
    EXPECT_FALSE(web->RemoveWebRequest(dropped));
    EXPECT_EQ(http.PendingCount(), 1u) << "the client forgets the removed request";
    engine.Frames().StepFrames(3);
    // Only the posted form has ended; the removed request produced neither a done nor a failed
    // event.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].serialId, posted);
    EXPECT_TRUE(web->PendingRequests().empty());
}

} // namespace
