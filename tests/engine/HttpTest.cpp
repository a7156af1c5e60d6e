/*
 * Runs a scripted HTTP client, and the request object built on it, on a clock that moves only when
 * a test calls Tick. A test scripts answers by URL, sends, and then polls between ticks, so a
 * delay is an exact tick count and no real network is involved. WebRequest sits on the same
 * client: Send hands its request over, and IsDone is asked again after each tick. The client's own
 * lists of recorded and pending requests show what was really sent and what has been let go.
 */
#include <gtest/gtest.h>

#include "engine/FakeHttpClient.h"
#include "engine/WebRequest.h"

using namespace engine;

namespace {

HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// Polls after each of `frames` ticks; returns the tick count at which the request was done, or -1.
int TicksUntilDone(FakeHttpClient& client, RequestId id, int frames, HttpResponse& out) {
    // The bound is inclusive because the first poll comes before the first tick: frames = 10 gives
    // 11 polls, at tick counts 0 to 10, and an answer scripted without delay returns 0.
    for (int i = 0; i <= frames; ++i) {
        if (client.Poll(id, out)) return i;
        client.Tick();
    }
    return -1;
}

} // namespace

TEST(FakeHttpClient, AnswersAfterScriptedFramesNeverOrWithError) {
    FakeHttpClient client;
    client.ScriptPrefix("https://time.example/", FakeHttpClient::Respond(200, "ok", {{"Date", "x"}}, 3));
    client.ScriptExact("https://never.example/", FakeHttpClient::Never());
    client.ScriptPrefix("https://down.example/", FakeHttpClient::NetworkError("could not resolve host", 2));

    struct Case {
        const char* url;
        int doneAfter;
        int status;
        const char* error;
    };
    // Status 0 marks an answer that never reached a server. A URL with no script fails the same
    // way after one tick, and its error carries the URL, so a test with a missing script shows
    // which one.
    const Case cases[] = {
        {"https://time.example/ts.php", 3, 200, ""},
        {"https://never.example/", -1, 0, ""},
        {"https://down.example/", 2, 0, "could not resolve host"},
        {"https://unscripted.example/", 1, 0, "https://unscripted.example/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpResponse r;
        RequestId id = client.Send(Get(c.url));
        EXPECT_EQ(TicksUntilDone(client, id, 10, r), c.doneAfter);
        // There is no response to compare when nothing arrived, so the status and error of such a
        // row are not read.
        if (c.doneAfter < 0) continue;
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // Finding an empty text succeeds in any string, so the check above cannot notice an
        // unexpected error in a row that expects none; this one does.
        EXPECT_EQ(r.error.empty(), std::string(c.error).empty());
    }
    ASSERT_EQ(client.Requests().size(), 4u);
    EXPECT_EQ(client.Requests()[0].url, "https://time.example/ts.php");
}

TEST(FakeHttpClient, ExactBeatsPrefixAndLongestPrefixWins) {
    FakeHttpClient client;
    client.ScriptPrefix("https://a.example/", FakeHttpClient::Respond(201, {}, {}, 0));
    client.ScriptPrefix("https://a.example/api/", FakeHttpClient::Respond(202, {}, {}, 0));
    // This URL also matches both prefixes, so 203 can come only from the exact script; likewise
    // /api/x matches both prefixes and must take the longer one.
    client.ScriptExact("https://a.example/api/v", FakeHttpClient::Respond(203, {}, {}, 0));
    HttpResponse r;
    for (auto [url, status] : {std::pair{"https://a.example/x", 201},
                               {"https://a.example/api/x", 202},
                               {"https://a.example/api/v", 203}}) {
        // Polling without a tick in between works only because the scripts above have a delay of
        // 0.
        ASSERT_TRUE(client.Poll(client.Send(Get(url)), r));
        EXPECT_EQ(r.status, status) << url;
    }
}

TEST(FakeHttpClient, NetworkOffFailsEveryRequest) {
    FakeHttpClient client;
    client.ScriptPrefix("https://", FakeHttpClient::Respond(200));
    client.SetNetworkAvailable(false);
    HttpResponse r;
    // The prefix script matches this URL, so the error below can come only from the network being
    // off.
    RequestId id = client.Send(Get("https://time.example/"));
    EXPECT_FALSE(client.Poll(id, r)) << "a failure is never reported inside the sending frame";
    client.Tick();
    ASSERT_TRUE(client.Poll(id, r));
    EXPECT_FALSE(r.error.empty());
}

TEST(HttpResponse, HeaderLookupIgnoresCase) {
    HttpResponse r;
    r.headers = {{"Content-Type", "text/html"}, {"date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    EXPECT_EQ(r.Header("DATE"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(r.Header("content-type"), "text/html");
    // A name that only begins with a stored one is no match, and an absent header reads as empty
    // text.
    EXPECT_TRUE(r.Header("Dates").empty());
    EXPECT_FALSE(r.HasHeader("Server"));
}

TEST(WebRequest, PollsUntilDoneAndReadsTheAnswer) {
    FakeHttpClient client;
    client.ScriptExact("https://time.example/",
                       FakeHttpClient::Respond(200, "hi", {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}, 2));
    client.ScriptExact("https://missing.example/", FakeHttpClient::Respond(404, {}, {}, 1));

    WebRequest ok(&client, Get("https://time.example/"));
    WebRequest missing(&client, Get("https://missing.example/"));
    EXPECT_FALSE(ok.IsDone()) << "not sent yet";
    ok.Send();
    missing.Send();
    ok.Send(); // sends once
    EXPECT_EQ(client.Requests().size(), 2u);
    client.Tick();
    EXPECT_FALSE(ok.IsDone());
    // The 404 was scripted for one tick and the other answer for two, so each request keeps its
    // own schedule. An HTTP error still counts as done, and its error text is made from the
    // status.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_EQ(missing.Error(), "HTTP 404");
    client.Tick();
    ASSERT_TRUE(ok.IsDone());
    EXPECT_TRUE(ok.Error().empty());
    EXPECT_EQ(ok.Status(), 200);
    EXPECT_EQ(ok.Header("DATE"), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(ok.BodyText(), "hi");
    EXPECT_EQ(client.PendingCount(), 0u) << "a finished request is released in the client";
}

TEST(WebRequest, DisposeCancelsARequestUnderWayAndMissingClientFails) {
    FakeHttpClient client;
    client.ScriptExact("https://never.example/", FakeHttpClient::Never());
    {
        // The inner braces end this object's life while its request is still pending; its
        // destruction alone must bring the client's count back to 0.
        WebRequest r(&client, Get("https://never.example/"));
        r.Send();
        EXPECT_EQ(client.PendingCount(), 1u);
    }
    EXPECT_EQ(client.PendingCount(), 0u);

    WebRequest orphan(nullptr, Get("https://x.example/"));
    // With no client there is no tick that could finish the request later, so it has to be done,
    // with an error, as soon as it is sent.
    orphan.Send();
    ASSERT_TRUE(orphan.IsDone());
    EXPECT_TRUE(orphan.IsNetworkError());
    EXPECT_FALSE(orphan.Error().empty());
}
