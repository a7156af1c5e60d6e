/*
 * Drives the HTTP client against a real server on the loopback interface, so status, headers,
 * bodies and failures come through actual sockets. The fixture holds a server and a client; a test
 * sends a request, gets an id, then pumps the client and polls that id until the response is
 * handed over. Nothing counts as finished before a pump, so a test has to keep pumping while it
 * waits. The last test leaves this to the engine's frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

#include "engine/CurlHttpClient.h"
#include "engine/Engine.h"
#include "engine/WebRequest.h"

namespace engine {
namespace {

// A plain HTTP server on the loopback interface, run on its own thread for the test's lifetime.
class LoopbackServer {
public:
    // Sets up the routes, binds a port and starts listening on a second thread. It returns once
    // the server reports that it runs, so a test can connect straight away.
    LoopbackServer() {
        server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
            res.set_header("X-Echo", req.get_header_value("X-Token"));
            res.set_content("hello there", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 200 ms time-out that a test sets for this route, so the client gives
            // up first.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            res.set_content("late", "text/plain");
        });
        // Binding on this thread makes the port known before Url() needs it. The system picks a
        // free port, so test programs running side by side don't collide.
        port = server.bind_to_any_port("127.0.0.1");
        // The lambda holds this, so the object must stay at the address where it was built.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // The order matters: the thread stays in listen_after_bind until the server is stopped, so
        // joining first would wait for good. Leaving out the join would end the program, because a
        // joinable thread may not be destroyed.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Pumps until the request is finished (at most about ten seconds).
HttpResponse Await(CurlHttpClient& client, RequestId id) {
    HttpResponse response;
    for (int i = 0; i < 500; ++i) {
        client.Pump(20);
        if (client.Poll(id, response)) return response;
    }
    // ADD_FAILURE marks the test as failed without ending it, so the caller goes on with whatever
    // the response holds.
    ADD_FAILURE() << "the request did not finish";
    return response;
}

// Leaves the method at its default, which the server has to see as a GET; tests that post set it
// afterwards.
HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes away before the server it talks
    // to.
    LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetReturnsStatusHeadersAndBody) {
    HttpRequest request = Get(server.Url("/hello"));
    request.headers.emplace_back("X-Token", "abc 123");
    const RequestId id = client.Send(request);
    HttpResponse unfinished;
    EXPECT_FALSE(client.Poll(id, unfinished)); // nothing is finished before a pump
    const HttpResponse response = Await(client, id);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.BodyText(), "hello there");
    // The server sends "Date" and the lookup asks for "DATE": header names are matched without
    // regard to case, as HTTP requires.
    EXPECT_EQ(response.Header("DATE"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(response.Header("x-echo"), "abc 123");
    // A response that Poll has handed over no longer counts as pending.
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, PostSendsTheBodyAndHeaders) {
    HttpRequest request = Get(server.Url("/echo"));
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    const std::string body = "a=1&b=%E4%BD%A0";
    request.body.assign(body.begin(), body.end());
    const HttpResponse response = Await(client, client.Send(request));
    EXPECT_EQ(response.status, 200);
    // The percent escapes must arrive just as they were sent, so the client may neither decode the
    // body nor encode it again.
    EXPECT_EQ(response.BodyText(), "application/x-www-form-urlencoded|a=1&b=%E4%BD%A0");
}

TEST_F(CurlHttpClientTest, AnEmptyPostSendsAnEmptyBody) {
    HttpRequest request = Get(server.Url("/echo"));
    request.method = "POST";
    const HttpResponse response = Await(client, client.Send(request));
    EXPECT_EQ(response.status, 200);
    // Compares from the bar onwards, since the content type sent by default isn't fixed by this
    // test. A bar with nothing after it means that the body was empty.
    EXPECT_EQ(response.BodyText().substr(response.BodyText().find('|')), "|");
}

TEST_F(CurlHttpClientTest, AnHttpErrorIsAStatusNotANetworkError) {
    const HttpResponse response = Await(client, client.Send(Get(server.Url("/missing"))));
    // The server did answer, so the error text stays empty and the 404 page is delivered like
    // another body.
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.BodyText(), "no such page");
}

TEST_F(CurlHttpClientTest, ATimeOutIsANetworkErrorNamingTheAddress) {
    HttpRequest request = Get(server.Url("/slow"));
    request.timeoutSeconds = 0.2f;
    const HttpResponse response = Await(client, client.Send(request));
    // Status 0 means that no complete HTTP answer came; the error text then tells why and for
    // which address.
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("/slow"), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(CurlHttpClientTest, ARefusedConnectionIsANetworkError) {
    int closedPort = 0;
    {
        // The inner server takes a free port and gives it up at the end of the block, so nothing
        // is expected to listen there when the request goes out.
        LoopbackServer gone;
        closedPort = gone.port;
    }
    const HttpResponse response =
        Await(client, client.Send(Get("http://127.0.0.1:" + std::to_string(closedPort) + "/hello")));
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(CurlHttpClientTest, CancelledAndUnknownRequestsReportAnError) {
    const RequestId id = client.Send(Get(server.Url("/slow")));
    client.Cancel(id);
    EXPECT_EQ(client.PendingCount(), 0u);
    HttpResponse response;
    // Poll returns true for an id it doesn't know. A caller looping on it, such as Await, thus
    // ends with an error instead of waiting until its limit.
    EXPECT_TRUE(client.Poll(id, response));
    EXPECT_EQ(response.error, "unknown request");
}

TEST_F(CurlHttpClientTest, AnswersReachGameCodeThroughTheFrames) {
    Services services;
    // The client is a fixture member and outlives the local engine, which is given its address.
    services.http = &client;
    Engine eng(FrameConfig{}, services);
    // From here on no test code calls Pump; the frames run below have to move the transfer along.
    client.Attach(eng);
    WebRequest request = WebRequest::Get(server.Url("/hello"));
    request.Send();
    const bool done = eng.Frames().RunUntil(
        [&] {
            // Bare frames run far faster than a socket answers. With 2 ms per check, 3000 frames
            // last about 6 s or more, so the frame limit doesn't run out too early.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return request.IsDone();
        },
        3000);
    ASSERT_TRUE(done);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Header("Date"), "Tue, 15 Nov 1994 08:12:31 GMT");
}

} // namespace
} // namespace engine
