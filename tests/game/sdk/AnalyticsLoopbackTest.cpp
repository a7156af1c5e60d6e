// The analytics start-up against a server on the loopback interface, over the real HTTP client: the
// register post is answered with a user id, which is stored and sent with the userstatus post that
// follows; that answer runs the start-up's continuation once.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/CurlHttpClient.h"
#include "framework/WebRequestComponent.h"
#include "game/core/WebUtility.h"
#include "game/database/DBService.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/PlayerManager.h"
#include "support/DBTestSupport.h"
#include "support/SdkRig.h"

namespace game {
namespace {

// A small HTTP server runs on a thread of its own, answers the two analytics posts with fixed JSON
// and keeps the path and user id of each. The test points the SDK component at its address, starts
// the registration and pumps engine frames until the continuation has run. Requests are recorded
// on the server's side and read from the test's thread, so the list is touched only under the
// mutex. The constructor returns once the server is running, which makes Base() usable straight
// away.
class AnalyticsServer {
public:
    AnalyticsServer() {
        server.Post("/api/vandrel/register", [this](const httplib::Request& req, httplib::Response& res) {
            Keep("register", req);
            res.set_content(R"({"code":200,"msg":"","data":"12345"})", "application/json");
        });
        server.Post("/api/vandrel/userstatus", [this](const httplib::Request& req, httplib::Response& res) {
            Keep("userstatus", req);
            res.set_content(R"({"code":200,"msg":"","data":""})", "application/json");
        });
        // Binding comes before the thread starts, so the port the system picked is known when
        // Base() is first called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() acts only on a running server; returning earlier could leave the destructor
        // joining a thread that never ends.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AnalyticsServer() {
        // The order matters: listen_after_bind returns only after stop(), so joining first would
        // wait forever.
        server.stop();
        thread.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
    struct Received {
        std::string path;
        std::string uid;
    };
    std::vector<Received> Posts() {
        std::lock_guard lock(mutex);
        return posts;
    }

private:
    // "-" marks a post that had no uid field at all, which keeps it apart from a uid sent empty.
    void Keep(const char* path, const httplib::Request& req) {
        std::lock_guard lock(mutex);
        // The server decodes the form once (httplib), then once more (the report escaped the value).
        posts.push_back(
            {path, req.has_param("uid") ? WebUtility::UnescapeString(req.get_param_value("uid")) : "-"});
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Received> posts;
};

TEST(AnalyticsLoopbackTest, TheRegisteredIdIsStoredAndTheUserStatusAnswerGoesOnOnce) {
    AnalyticsServer server;
    test::SdkRig rig;
    ASSERT_TRUE(DBService::Initialise(rig.h.data, dbtest::TestKey));
    engine::CurlHttpClient curl;
    curl.Attach(rig.h.engine);
    engine::GameObject& root = rig.h.engine.GetWorld().CreateObject("Web");
    auto& web = root.AddComponent<fw::WebRequestComponent>();
    web.SetHttpClient(&curl);
    GameEntry::SetWebRequest(&web);
    rig.sdk->IsEnableAPI = true;
    rig.sdk->m_AnalyticsServer = server.Base();

    int continued = 0;
    // The continuation is only handed over here; it waits for the userstatus answer, which cannot
    // come before the registration below has returned an id.
    rig.sdk->APIInit([&] { ++continued; });
    EXPECT_EQ(continued, 0) << "the userstatus answer goes on";
    rig.sdk->APIRegister();
    // Real sockets answer in real time, so frames alternate with short sleeps. The 500 rounds of 5
    // ms bound the wait at roughly 2.5 s plus frame time, and a lost answer fails the test instead
    // of hanging it.
    for (int i = 0; i < 500 && continued == 0; ++i) {
        rig.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A few frames more give a wrongly repeated continuation the chance to show up as 2.
    rig.Frames(5);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(PlayerManager::Instance().GetAPIUserId(), "12345");
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].path, "register");
    EXPECT_EQ(posts[1].path, "userstatus");
    EXPECT_EQ(posts[1].uid, "12345");
    // The pointer is held statically while the component belongs to this test's world, so it is
    // cleared before that world goes away.
    GameEntry::SetWebRequest(nullptr);
    DBService::Forget();
}

} // namespace
} // namespace game
