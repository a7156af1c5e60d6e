#pragma once
// An engine whose HTTP client records every request and answers as scripted, with the game services'
// test configuration: the addresses of tests/support/publisher-services.json and a dummy account in the
// install settings.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/core/Log.h"
#include "game/core/LaunchSettings.h"
#include "game/sdk/services/BrimleaServices.h"
#include "support/TestPaths.h"

namespace game::publishertest {

constexpr const char* kGameId = "test-game-42";
constexpr const char* kSecret = "Dummy5ecretForTests";
constexpr const char* kToken = "7a1b-93cd-e5f0";
constexpr const char* kUserId = "u-1001";

inline std::filesystem::path TestConfiguration() {
    return std::filesystem::path(test_paths::TestData()).parent_path() / "support" /
           "publisher-services.json";
}

struct AccountScope {
    LaunchSettings saved = LaunchSettings::Installed();
    AccountScope() {
        LaunchSettings changed = saved;
        changed.AdManager.AndroidGameId = kGameId;
        changed.AdManager.AndroidGameSecret = kSecret;
        LaunchSettings::Install(changed);
    }
    ~AccountScope() { LaunchSettings::Install(saved); }
};

inline engine::Services HttpServices(engine::IHttpClient* http) {
    engine::Services services;
    services.http = http;
    return services;
}

struct ServicesRig {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    AccountScope account;
    engine::FakeHttpClient http;
    engine::Engine engine{engine::FrameConfig{}, HttpServices(&http)};

    ServicesRig() {
        http.Attach(engine);
        const std::string error = LoadBrimleaServicesAddresses(TestConfiguration());
        EXPECT_TRUE(error.empty()) << error;
    }
    BrimleaServices& Services() { return *BrimleaServices::Instance(); }
    const std::string& ApiUrl() { return BrimleaServicesAddresses::Instance().apiUrl; }
    void Frames(int n) { engine.Frames().StepFrames(n); }
    void Answer(const char* path, const nlohmann::json& answer) {
        http.ScriptExact(ApiUrl() + path, engine::FakeHttpClient::Respond(200, answer.dump()));
    }
    // The body of the last request, read back in its order.
    nlohmann::ordered_json LastBody() const {
        const auto& body = http.Requests().back().body;
        return nlohmann::ordered_json::parse(std::string(body.begin(), body.end()));
    }
    // A login that the service accepts with the test token and user id.
    void LogIn() {
        Answer(BrimleaServices::UserLogin,
               {{"code", 200}, {"data", {{"tokenid", kToken}, {"userid", kUserId}}}});
        Services().Login("mark-1", 1, "name", "icon", nullptr);
        Frames(2);
        ASSERT_EQ(Services().TokenId(), kToken);
    }
    // "data" enciphered with the login key, as the service sends it.
    std::string LoginPayload(const std::string& text) {
        std::string error;
        const auto key = Services().LoginKey(error);
        EXPECT_TRUE(key) << error;
        return ServicesCodec::EncryptPayload(text, *key);
    }
    std::string AccountPayload(const std::string& text) {
        std::string error;
        const auto key = Services().AccountKey(error);
        EXPECT_TRUE(key) << error;
        return ServicesCodec::EncryptPayload(text, *key);
    }
};

// What a callback got.
struct Got {
    int calls = 0;
    int code = 0;
    std::string text;
    BrimleaServices::Callback Callback() {
        return [this](int c, const std::string& t) {
            ++calls;
            code = c;
            text = t;
        };
    }
};

} // namespace game::publishertest
