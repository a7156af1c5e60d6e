// The developer test panel over the off-device bridge and the game services on a recording HTTP client:
// every button tapped once logs its answers with their codes, and the log keeps no secret, token or
// request field.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PublisherServicesFixture.h"
#include "engine/core/Log.h"
#include "game/entry/publisher/PublisherTestPanel.h"
#include "game/sdk/services/DrumvelMobileServicesManger.h"
#include "uikit/Stage.h"

namespace game {
namespace {

using nlohmann::json;
using publishertest::kSecret;
using publishertest::kToken;
using publishertest::ServicesRig;

struct PanelRig : ServicesRig {
    PublisherTestPanel* panel = nullptr;
    PanelRig() {
        // Every address answers with a good code; the login, the archive and the order carry their data.
        http.ScriptPrefix(ApiUrl(), engine::FakeHttpClient::Respond(200, R"({"code":200})"));
        Answer(BrimleaServices::UserLogin,
               {{"code", 200}, {"data", {{"tokenid", kToken}, {"userid", "u-7"}}}});
        panel = PublisherTestPanel::Open();
        Frames(1);
    }
    bool Tap(std::string_view button) {
        return uikit::Stage::Current()->Click("ui:PublisherTest/Panel." + std::string(button));
    }
    // The lines at the console's levels (info and above) holding `fragment`.
    std::vector<std::string> Shown(std::string_view fragment) const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level >= engine::LogLevel::Info && line.text.find(fragment) != std::string::npos)
                out.push_back(line.text);
        return out;
    }
};

TEST(PublisherTestPanelTest, EachButtonTappedOnceLogsItsAnswers) {
    PanelRig rig;
    ASSERT_NE(rig.panel, nullptr);
    EXPECT_EQ(rig.Shown("Ptest: screen ").size(), 1u) << "the resolution and DPI at start";
    // The login first: the services behind the other buttons need it.
    ASSERT_TRUE(rig.Tap("sev_login"));
    rig.Frames(2);
    const std::map<std::string, std::vector<std::string>> answers = {
        {"loadVideo", {"MOnRewardedVideoLoadedEvent"}},
        {"showVideo",
         {"MOnRewardedVideoShownEvent", "MOnRewardedVideoReceivedRewardEvent",
          "MOnRewardedVideoClosedEvent"}},
        {"loadInters", {"MOnInterstitialLoadedEvent"}},
        {"showInters", {"MOnInterstitialShownEvent", "MOnInterstitialDismissedEvent"}},
        {"sev_UploadScore", {"UserUploadScoreResponsesEvent code = 1"}},
        {"sev_GetUserRank", {"UserGetUserRankResponsesEvent code = 1"}},
        {"sev_DedeemConsume", {"DedeemConsumeResponsesEvent code = 1"}},
        {"sev_HeartBeat", {"UserHeartbeatResponsesEvent code = 1"}},
        // The version, the archive, the purchases and the configuration are payloads the blanket answer
        // lacks: they fail as undecodable.
        {"sev_PayGetAppVersion", {"ChannelpayGetAppVersionResponsesEvent code = 2"}},
        {"sev_getActivitiesWithChannel", {"GetActivitiesWithChannelkEvent code = 1"}},
        {"sev_channelPayOrder", {"ChannelpayOrderResponsesEvent code = 1"}},
        {"sev_userSync", {"UserSyncResponsesEvent code = 2"}},
        {"sev_feedback", {"MfeedBackSubmitEvent code = 1"}},
        {"sev_userResumePurchase", {"UserResumepurchaseResponsesEvent code = 2"}},
        {"sev_userConsume", {"UserConsumeResponsesEvent code = 2"}},
        {"sev_redeemConsume", {"RedeemConsumeEvent code = 1"}},
        {"sev_userQueryOrder", {"UserQueryOrderResponsesEvent code = 1"}},
        {"sev_configSync", {"ConfigSyncResponsesEvent code = 2"}},
        {"sev_redeemUserConsume", {"RedeemUserConsumeEvent code = 1"}},
    };
    for (const std::string_view button : PublisherTestPanel::ButtonNames()) {
        if (button == "sev_login") continue;
        SCOPED_TRACE(std::string(button));
        const size_t before = rig.panel->Answers().size();
        ASSERT_TRUE(rig.Tap(button));
        rig.Frames(3);
        const std::vector<std::string> heard(rig.panel->Answers().begin() + long(before),
                                             rig.panel->Answers().end());
        if (auto it = answers.find(std::string(button)); it != answers.end()) {
            EXPECT_EQ(heard, it->second);
        } else {
            EXPECT_EQ(heard, std::vector<std::string>{})
                << "the other calls are never answered off the device";
        }
    }
    // Every service operation the panel reaches was posted once, the login first.
    std::vector<std::string> paths;
    for (const engine::HttpRequest& r : rig.http.Requests())
        paths.push_back(r.url.substr(rig.ApiUrl().size()));
    EXPECT_EQ(paths.size(), 16u);
    EXPECT_EQ(paths.front(), BrimleaServices::UserLogin);
    EXPECT_FALSE(rig.panel->Press("noSuchButton"));
}

TEST(PublisherTestPanelTest, ALoginAndASaveUploadShowTwoLinesWithTheirCodesAndNoSecret) {
    PanelRig rig;
    ASSERT_TRUE(rig.Tap("sev_login"));
    rig.Frames(2);
    std::string error;
    const auto key = rig.Services().LoginKey(error);
    ASSERT_TRUE(key) << error;
    rig.Answer(BrimleaServices::UserSync,
               {{"code", 200},
                {"data", ServicesCodec::EncryptPayload(R"({"Archiveversion":2,"Archive":"{}"})", *key)}});
    ASSERT_TRUE(rig.Tap("sev_userSync"));
    rig.Frames(2);
    EXPECT_EQ(rig.Shown("UserLogin"), std::vector<std::string>{"Ptest: UserLoginResponsesEvent code = 1"});
    EXPECT_EQ(rig.Shown("UserSync"), std::vector<std::string>{"Ptest: UserSyncResponsesEvent code = 1"});
    for (const auto& line : rig.log.Lines())
        for (const char* hidden : {kSecret, kToken, "test-mark", "tester", "Archiveversion", "\"archive\""})
            EXPECT_EQ(line.text.find(hidden), std::string::npos) << line.text;
}

} // namespace
} // namespace game
