// The updatable resource mode end to end against a server on the loopback interface: the version list
// checked against the announced length and CRC-32, out-of-date files downloaded, checked and put in
// place, and a file whose bytes do not match its list entry rejected and retried.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <unistd.h>

#include "engine/CurlHttpClient.h"
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "framework/resource/Crc32.h"
#include "framework/resource/ResourceUpdateEvents.h"
#include "framework/resource/ResourceUpdater.h"

namespace fw {
namespace {

// Hashes the characters only, without the terminating null, so the result matches a CRC-32 taken
// over the same bytes in a file or a response body.
uint32_t CrcOf(const std::string& text) {
    return Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

constexpr const char* GoodName = "Assets/GameMain/Configs/Good.json";
constexpr const char* BadName = "Assets/GameMain/Configs/Bad.json";
const std::string GoodBytes = R"({"good":true})";
// GoodBytes and BadListed are 13 bytes each, which is where the expected total of 26 bytes in the
// first test comes from.
const std::string BadListed = R"({"bad":false})";

// Serves a version list naming two files under /res/1_2_3_45/Android; the second file answers with bytes
// that differ from its list entry for its first `badAnswers` requests.
struct ResourceServer {
    // The list and all three handlers are in place before the listening thread starts. After that
    // nothing writes to `list`, so the handler can read it on a server thread without a lock.
    explicit ResourceServer(int badAnswers) : badLeft(badAnswers) {
        // Lengths and checksums are computed from the constants, so changing a payload keeps the
        // list consistent with what is served.
        list = std::string(R"({"format":"versionlist/1","internalResourceVersion":45,"files":[)") +
               R"({"name":")" + GoodName + R"(","length":)" + std::to_string(GoodBytes.size()) +
               R"(,"crc32":)" + std::to_string(CrcOf(GoodBytes)) + "}," + R"({"name":")" + BadName +
               R"(","length":)" + std::to_string(BadListed.size()) + R"(,"crc32":)" +
               std::to_string(CrcOf(BadListed)) + "}]}";
        server.Get("/res/1_2_3_45/Android/version.json",
                   [this](const httplib::Request&, httplib::Response& res) {
                       res.set_content(list, "application/json");
                   });
        server.Get(std::string("/res/1_2_3_45/Android/") + GoodName,
                   [](const httplib::Request&, httplib::Response& res) {
                       res.set_content(GoodBytes, "text/plain");
                   });
        server.Get(std::string("/res/1_2_3_45/Android/") + BadName, [this](const httplib::Request&,
                                                                           httplib::Response& res) {
            ++badRequests;
            // The wrong body is also 13 bytes long, so it passes a length check and only the
            // CRC-32 can tell it from the listed one. With badAnswers 2 the counter is seen as 2,
            // 1 and 0: two wrong answers, then the listed bytes from the third request on.
            res.set_content(badLeft-- > 0 ? std::string(R"({"bad":true!})") : BadListed, "text/plain");
        });
        // The system picks a free port, and binding here rather than in the thread means `port` is
        // known before Prefix() can be called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // The constructor returns only once the listen loop runs, so the destructor's stop() has a
        // running loop to end.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ResourceServer() {
        // listen_after_bind() blocks until stop(), so joining first would wait forever. Leaving
        // out the join would end the process, because a std::thread may not be destroyed while
        // joinable.
        server.stop();
        thread.join();
    }
    std::string Prefix() const {
        return "http://127.0.0.1:" + std::to_string(port) + "/res/1_2_3_45/Android";
    }

    httplib::Server server;
    std::string list;
    // Both counters are atomic because the handlers change them on server threads while the test
    // thread reads badRequests.
    std::atomic<int> badLeft;
    std::atomic<int> badRequests{0};
    int port = 0;
    std::thread thread;
};

struct Recorded {
    std::vector<std::string> successes;
    std::vector<std::pair<std::string, int>> failures; // name, retry count
    std::vector<std::string> failureMessages;
};

struct UpdaterRig {
    // The process id separates test processes running at once, and the counter separates the rigs
    // made within one process.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("resource-update-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Declared before the updater, which is given its address, so the client is destroyed after
    // the updater.
    engine::CurlHttpClient http;
    ResourceUpdater updater;
    Recorded events;
    static inline int counter = 0;

    UpdaterRig() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "content");
        updater.SetHttpClient(&http);
        // The first folder receives the downloads and the second holds the shipped content. Only
        // the second is created here; the tests expect the updater to make the first one itself
        // when it puts files in place.
        updater.SetFolders(root / "data" / "resources", root / "content");
        // The sink owns each event it is handed. It copies out the fields it needs and then
        // releases the event to the pool exactly once, also when the event is of neither recorded
        // type.
        updater.SetEventSink([this](GameEventArgs* args) {
            if (auto* ok = dynamic_cast<ResourceUpdateSuccessEvent*>(args))
                events.successes.push_back(ok->Name);
            if (auto* bad = dynamic_cast<ResourceUpdateFailureEvent*>(args)) {
                events.failures.emplace_back(bad->Name, bad->RetryCount);
                events.failureMessages.push_back(bad->ErrorMessage);
                EXPECT_EQ(bad->TotalRetryCount, ResourceUpdater::DefaultRetryCount);
            }
            ReferencePool::Release(args);
        });
    }
    // Uses the overload that reports through an error code, since an exception leaving a
    // destructor would end the process.
    ~UpdaterRig() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Pumps and updates until done() (about ten seconds at most).
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 1000; ++i) {
            // Answers are pumped in before the updater acts on them, and done() is asked after
            // both, so even a condition that already holds costs one pass.
            http.Pump(10);
            updater.Update();
            if (done()) return true;
        }
        return false;
    }
};

// The starting values mean "not reported yet". A count of 0 and a result of false are both real
// answers, so -1 and an empty optional stand for a callback that has not run.
struct Outcome {
    bool listDone = false;
    std::string listError;
    int updateCount = -1;
    int64_t updateLength = -1;
    std::optional<bool> allUpdated;
};

// Version list, check and update, as the start-up runs them.
Outcome RunUpdate(UpdaterRig& rig, const ResourceServer& server) {
    Outcome out;
    rig.updater.SetUpdatePrefixUri(server.Prefix());
    EXPECT_TRUE(rig.updater.CheckVersionList(45));
    const int length = static_cast<int>(server.list.size());
    // The CRC is passed as a signed int, so a value with its top bit set turns negative while
    // keeping its bits: 0xCBF43926 becomes -873187034.
    const int crc = static_cast<int>(CrcOf(server.list));
    rig.updater.UpdateVersionList(
        length, crc, length, crc, [&](const std::string&, const std::string&) { out.listDone = true; },
        [&](const std::string&, const std::string& error) { out.listError = error; });
    // Waits for either callback, so a refused list ends the wait at once instead of running out
    // the time limit.
    EXPECT_TRUE(rig.Until([&] { return out.listDone || !out.listError.empty(); }));
    // The later steps need an accepted list. Returning here leaves their fields unset and lets the
    // caller's assertion print listError.
    if (!out.listDone) return out;
    rig.updater.CheckResources([&](int, int, int count, int64_t total, int64_t) {
        out.updateCount = count;
        out.updateLength = total;
    });
    EXPECT_TRUE(rig.Until([&] { return out.updateCount >= 0; }));
    // The final callback also comes when a file was given up; it then carries false, which is why
    // the wait looks for a value and not for true.
    rig.updater.UpdateResources([&](bool all) { out.allUpdated = all; });
    EXPECT_TRUE(rig.Until([&] { return out.allUpdated.has_value(); }));
    return out;
}

TEST(ResourceUpdateTest, OutOfDateFilesAreDownloadedCheckedAndPutInPlaceAndAMismatchIsRetried) {
    ResourceServer server(2); // the second file is wrong twice, then right
    UpdaterRig rig;
    const Outcome out = RunUpdate(rig, server);
    ASSERT_TRUE(out.listDone) << out.listError;
    EXPECT_EQ(out.updateCount, 2);
    EXPECT_EQ(out.updateLength, static_cast<int64_t>(GoodBytes.size() + BadListed.size()));
    ASSERT_TRUE(out.allUpdated.has_value());
    EXPECT_TRUE(*out.allUpdated);
    // The comparison includes the order: the second file succeeds last, after its two failed
    // attempts.
    EXPECT_EQ(rig.events.successes, (std::vector<std::string>{GoodName, BadName}));
    // The retry count in a failure event starts at 1 for the first failed attempt, so two wrong
    // answers give 1 and then 2.
    EXPECT_EQ(rig.events.failures, (std::vector<std::pair<std::string, int>>{{BadName, 1}, {BadName, 2}}));
    EXPECT_NE(rig.events.failureMessages[0].find("CRC-32"), std::string::npos)
        << rig.events.failureMessages[0];
    const auto rw = rig.root / "data" / "resources";
    EXPECT_EQ(ReadText(rw / GoodName), GoodBytes);
    EXPECT_EQ(ReadText(rw / BadName), BadListed);
    EXPECT_EQ(ReadText(rw / "version.json"), server.list);
    // Downloads go through a neighbouring ".download" file, which must be gone once the checked
    // file is in place.
    EXPECT_FALSE(std::filesystem::exists(rw / (std::string(BadName) + ".download")));

    // Everything is current now: the list needs no update and no file is out of date.
    EXPECT_FALSE(rig.updater.CheckVersionList(45));
    // The stored list has version 45, so asking for any other version, here 46, reports that a new
    // list is needed.
    EXPECT_TRUE(rig.updater.CheckVersionList(46));
    int count = -1;
    // Runs the check again on the same updater, now against the files it has just put in place.
    rig.updater.CheckResources([&](int, int, int c, int64_t, int64_t) { count = c; });
    ASSERT_TRUE(rig.Until([&] { return count >= 0; }));
    EXPECT_EQ(count, 0);
}

TEST(ResourceUpdateTest, AFileThatNeverMatchesIsGivenUpAfterItsRetriesAndNeverPutInPlace) {
    // The wrong answers must outlast every attempt: 1 + DefaultRetryCount has to stay at or below
    // 1000, or the listed bytes would be served in the end.
    ResourceServer server(1000);
    UpdaterRig rig;
    // The shipped content already has the first file as listed: only the second is out of date.
    Write(rig.root / "content" / GoodName, GoodBytes);
    const Outcome out = RunUpdate(rig, server);
    ASSERT_TRUE(out.listDone) << out.listError;
    EXPECT_EQ(out.updateCount, 1);
    ASSERT_TRUE(out.allUpdated.has_value());
    EXPECT_FALSE(*out.allUpdated);
    EXPECT_TRUE(rig.events.successes.empty());
    // One first attempt plus the retries: a DefaultRetryCount of 3 would give four failures
    // numbered 1 to 4, the last one past the announced total. The assertion also guards the call
    // to back() below.
    ASSERT_EQ(rig.events.failures.size(), static_cast<size_t>(1 + ResourceUpdater::DefaultRetryCount));
    EXPECT_EQ(rig.events.failures.back(),
              (std::pair<std::string, int>{BadName, 1 + ResourceUpdater::DefaultRetryCount}));
    // Counted on the server side, this shows that each failure was a real new request and that
    // none followed the last one.
    EXPECT_EQ(server.badRequests.load(), 1 + ResourceUpdater::DefaultRetryCount);
    const auto rw = rig.root / "data" / "resources";
    EXPECT_FALSE(std::filesystem::exists(rw / BadName));
    EXPECT_FALSE(std::filesystem::exists(rw / (std::string(BadName) + ".download")));
}

TEST(ResourceUpdateTest, AVersionListThatDiffersFromTheAnnouncedLengthOrCrcIsRejected) {
    ResourceServer server(0);
    const int length = static_cast<int>(server.list.size());
    const int crc = static_cast<int>(CrcOf(server.list));
    // Each case spoils one value only. crc ^ 1 flips the lowest bit and leaves the length right,
    // so the error has to come from the checksum comparison.
    const struct {
        int length, crc;
        const char* fragment;
    } cases[] = {{length + 1, crc, "length"}, {length, crc ^ 1, "CRC-32"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        UpdaterRig rig;
        // The trailing slash is deliberate: the URI expected below has a single slash before
        // version.json, so the prefix must work with or without one.
        rig.updater.SetUpdatePrefixUri(server.Prefix() + "/");
        std::string error, uri;
        bool done = false;
        rig.updater.UpdateVersionList(
            c.length, c.crc, c.length, c.crc, [&](const std::string&, const std::string&) { done = true; },
            [&](const std::string& u, const std::string& e) {
                uri = u;
                error = e;
            });
        ASSERT_TRUE(rig.Until([&] { return done || !error.empty(); }));
        EXPECT_FALSE(done);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(uri, server.Prefix() + "/version.json");
        // A refused list must not reach the read-write folder, where a later start could take it
        // for the current one.
        EXPECT_FALSE(std::filesystem::exists(rig.updater.ReadWritePath() / "version.json"));
    }
}

TEST(ResourceUpdateTest, ABrokenVersionListNamesTheFaultAndAPathOutsideTheFolderIsRefused) {
    // In order: text cut off inside the array, an unknown format, a name that climbs out of the
    // folder, and a negative length. For the entries, the error has to give the index and the
    // member.
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {R"({"format":"versionlist/1","internalResourceVersion":1,"files":[)", "parse error"},
        {R"({"format":"other","internalResourceVersion":1,"files":[]})", "format"},
        {R"({"format":"versionlist/1","internalResourceVersion":1,"files":[{"name":"../x","length":1,"crc32":1}]})",
         "files[0].name"},
        {R"({"format":"versionlist/1","internalResourceVersion":1,"files":[{"name":"a","length":-1,"crc32":1}]})",
         "files[0].length"},
    };
    for (const auto& c : cases) {
        try {
            ResourceUpdater::ParseVersionList(c.text, "list.json");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("list.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(ResourceUpdateTest, Crc32MatchesTheStandardCheckValue) {
    // 0xCBF43926 is the published check value of the common CRC-32 for these nine digits; another
    // polynomial or bit order would give a different number.
    EXPECT_EQ(CrcOf("123456789"), 0xCBF43926u);
    EXPECT_EQ(CrcOf(""), 0u);
}

} // namespace
} // namespace fw
