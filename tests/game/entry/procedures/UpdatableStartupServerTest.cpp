// The whole start-up in the updatable mode against a resource server on the loopback interface: the
// version record, the version list and two files, one of which answers with wrong bytes before the right
// ones.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/CurlHttpClient.h"
#include "framework/ResourceComponent.h"
#include "framework/resource/Crc32.h"
#include "game/core/AssetUtility.h"
#include "support/StartupHarness.h"
#include "support/TestPaths.h"

namespace game::test {
namespace {

// Hashes the exact bytes that are served. The version list and the version record both take their
// checksums from here, so a changed body constant needs no other edit.
uint32_t CrcOf(const std::string& text) {
    return fw::Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Binary mode keeps line endings as stored, so the result compares byte for byte. A file that
// cannot be opened gives an empty string, which then shows up as a failed parse or comparison.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string NoteName = "Assets/GameMain/Configs/UpdatedNote.json";
const std::string NoteBytes = R"({"note":"fresh"})";
const std::string AnimListBytes = "[ ]";

// Builds the list from the bodies it serves and the record from the finished list, so lengths and
// checksums agree along the chain. Everything the handlers read is written before the listening
// thread starts.
struct StartupServer {
    StartupServer() {
        // The system picks a free port, and binding comes first because the update address inside
        // the record has to carry that port.
        port = server.bind_to_any_port("127.0.0.1");
        const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/res/";
        nlohmann::json list = {
            {"format", "versionlist/1"}, {"internalResourceVersion", 45}, {"files", nlohmann::json::array()}};
        for (const auto& [name, bytes] : {std::pair{AssetUtility::GetAnimBakedDataListAsset(), AnimListBytes},
                                          std::pair{NoteName, NoteBytes}})
            list["files"].push_back({{"name", name}, {"length", bytes.size()}, {"crc32", CrcOf(bytes)}});
        listText = list.dump();
        auto record = nlohmann::json::parse(
            ReadAll(std::filesystem::path(test_paths::TestData()) / "version-record.json"));
        record["GameResourceUpdateUrl"] = base;
        // The list is served uncompressed, so the zip length and the plain length are the same
        // number.
        record["VersionListLength"] = record["VersionListZipLength"] = listText.size();
        // The record holds the checksum as a signed number while the list keeps it unsigned: a CRC
        // of 0xFFFFFFFF would be written here as -1.
        record["VersionListHashCode"] = record["VersionListZipHashCode"] =
            static_cast<int32_t>(CrcOf(listText));
        recordText = record.dump();

        server.Get("/version.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(recordText, "application/json");
        });
        // Must equal the folder the game builds itself: version 1.2.3 with underscores for dots,
        // then resource version 45, then the platform.
        const std::string prefix = "/res/1_2_3_45/Android/";
        server.Get(prefix + "version.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(listText, "application/json");
        });
        server.Get(prefix + AssetUtility::GetAnimBakedDataListAsset(),
                   [](const httplib::Request&, httplib::Response& res) {
                       res.set_content(AnimListBytes, "text/plain");
                   });
        server.Get(prefix + NoteName, [this](const httplib::Request&, httplib::Response& res) {
            // The counter is read before it rises, so requests 0 and 1 get the stale text and
            // request 2 the right one. Both texts are 16 bytes long, which leaves the CRC as the
            // only thing that tells them apart.
            res.set_content(noteRequests++ < 2 ? std::string(R"({"note":"stale"})") : NoteBytes,
                            "text/plain");
        });
        // Listening blocks until the server is stopped, hence a thread of its own.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopping makes the listening call return, so the join can finish. The join must come before
    // the members go, as the handlers use them and destroying a joinable thread terminates the
    // program.
    ~StartupServer() {
        server.stop();
        thread.join();
    }
    std::string RecordUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/version.json"; }

    httplib::Server server;
    int port = 0;
    std::string listText, recordText;
    // Raised on a server thread and read by the test thread, hence atomic.
    std::atomic<int> noteRequests{0};
    std::thread thread;
};

TEST(UpdatableStartupServerTest, TheChainUpdatesFromTheServerRetriesAMismatchedFileAndPreloadsTheNewFiles) {
    StartupServer server;
    // The configuration in the read-write folder points the version check at the server.
    const auto data = FreshStartupFolder();
    // Starts from the shipped configuration so that only the version check address differs from
    // what the game really reads.
    auto config = nlohmann::ordered_json::parse(ReadAll(std::filesystem::path(test_paths::CompiledContent()) /
                                                        "Assets/GameMain/Configs/GameConfig.json"));
    config["CHECK_VERSION_URL"] = server.RecordUrl();
    WriteFile(data / "resources" / "Assets/GameMain/Configs/GameConfig.json", config.dump(2));

    engine::CurlHttpClient curl;
    engine::DeviceEnvironment env;
    env.version = "1.2.3";
    StartupHarness h(env, data, &curl);
    // The client exists before the harness, which takes its address, and can be attached only once
    // the harness has made the engine.
    curl.Attach(*h.engine);
    h.LoadStartScene();
    GameEntry::Resource()->SetMode(fw::ResourceMode::Updatable);

    // Real network answers take real time: step until preload, with a bound on the frames.
    bool reached = false;
    // Splash and launch frames run without a pause. Every later frame sleeps 2 ms, so the bound
    // leaves the transfers several seconds before the test gives up.
    for (int frame = 0; frame < 3000 && !reached; ++frame) {
        h.engine->Frames().Step();
        reached = h.Current() == "GameMain.ProcedurePreload";
        if (h.Current() != "GameMain.ProcedureSplash" && h.Current() != "GameMain.ProcedureLaunch")
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(reached) << "stuck in " << h.Current();
    EXPECT_EQ(h.Entered(),
              (std::vector<std::string>{"启动流程", "闪屏流程", "热更新：版本检测流程", "热更新:检查资源流程",
                                        "热更新：更新资源流程", "预加载流程"}));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "资源更新地址:http://127.0.0.1:" +
                                                     std::to_string(server.port) + "/res/1_2_3_45/Android"));
    // The mismatched answers are rejected and logged, and the file is asked for again.
    EXPECT_EQ(server.noteRequests.load(), 3);
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error,
                         "更新资源失败！资源名称:" + NoteName + " 更新地址:http://127.0.0.1:"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "更新文件进度:2/2。"));
    // The stale text must not be what stayed on disk after the two rejected answers.
    EXPECT_EQ(ReadAll(h.data / "resources" / NoteName), NoteBytes);
    EXPECT_EQ(*h.engine->Assets().ReadText(AssetUtility::GetAnimBakedDataListAsset()), AnimListBytes);
}

} // namespace
} // namespace game::test
