// The game services over a recording HTTP client: what each operation posts, in which order, signed how;
// how each kind of answer reaches the callback; the login state; the time-out; and what the log keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PublisherServicesFixture.h"

namespace game {
namespace {

using nlohmann::json;
using publishertest::Got;
using publishertest::kSecret;
using publishertest::kToken;
using publishertest::kUserId;
using publishertest::ServicesRig;

// Lists the member names in the order they were posted. This needs ordered_json, since the plain
// json type sorts its keys and would hide a wrong order.
std::vector<std::string> Keys(const nlohmann::ordered_json& body) {
    std::vector<std::string> keys;
    for (const auto& item : body.items())
        keys.push_back(item.key());
    return keys;
}

TEST(BrimleaServicesTest, EachOperationPostsSignedFieldsInOrderToItsPath) {
    using Op = std::function<void(BrimleaServices&)>;
    struct Case {
        const char* path;
        Op call;
        std::vector<std::string> fields;
    };
    // The two heads differ in order as well as in length: gameid comes last in the common one and
    // third, before nonce, in the one that carries the login.
    const std::vector<std::string> common = {"nonce", "timestamp", "gameid"};
    const std::vector<std::string> login = {"userid", "token", "gameid", "nonce", "timestamp"};
    // The head is taken by value, so the shared lists stay as they are. The sign goes last, after
    // the operation's own fields: with(common, {"channel"}) gives nonce, timestamp, gameid,
    // channel, sign.
    auto with = [](std::vector<std::string> head, std::vector<std::string> own) {
        head.insert(head.end(), own.begin(), own.end());
        head.push_back("sign");
        return head;
    };
    // A case ties a path to the call that must post to it and to the full list of fields. The null
    // callbacks also show that an operation can be called without one.
    const Case cases[] = {
        {BrimleaServices::ConfigSync, [](BrimleaServices& s) { s.ServerConfig(nullptr); },
         with(common, {"appVer", "lastVer"})},
        {BrimleaServices::DedeemConsume, [](BrimleaServices& s) { s.RedemptionCode("R1", nullptr); },
         with(common, {"redeemcode"})},
        {BrimleaServices::RedeemConsume, [](BrimleaServices& s) { s._redeemConsume("R1", 3, nullptr); },
         with(common, {"redeemcode", "channel"})},
        {BrimleaServices::RedeemUserConsume,
         [](BrimleaServices& s) { s._redeemUserConsume("R1", 3, "c9", nullptr); },
         with(common, {"redeemcode", "channel", "clientid"})},
        {BrimleaServices::ChannelpayGetAppVersion,
         [](BrimleaServices& s) { s.GameServerVersion(3, nullptr); }, with(common, {"channel"})},
        {BrimleaServices::getActivitiesWithChannel,
         [](BrimleaServices& s) { s.ActivityBy(3, "en", nullptr); }, with(common, {"channel", "language"})},
        {BrimleaServices::gameAnoncementsWithChannel,
         [](BrimleaServices& s) { s.AnnouncementBy(3, "1.0", "en", nullptr); },
         with(common, {"channel", "version", "language"})},
        {BrimleaServices::UserLogin, [](BrimleaServices& s) { s.Login("m", 1, "n", "i", nullptr); },
         with(common, {"markid", "type", "name", "icon"})},
        {BrimleaServices::feedback,
         [](BrimleaServices& s) { s.Feedback("msg", "mail", "doc", "1.0", "dev", "DE", nullptr); },
         with(common, {"msg", "contact", "documentinfo", "appVer", "device", "countryCode"})},
        {BrimleaServices::UserSync, [](BrimleaServices& s) { s.CommitArchive("{}", 4, nullptr); },
         with(login, {"archive", "archiveVersion"})},
        {BrimleaServices::UserOrder, [](BrimleaServices& s) { s.RequestOrder("g1", "a1", nullptr); },
         with(login, {"goodsid", "activityid"})},
        {BrimleaServices::ChannelpayOrder, [](BrimleaServices& s) { s._channelPayOrder(3, "g1", nullptr); },
         with(login, {"channel", "goodsid"})},
        {BrimleaServices::UserQueryOrder, [](BrimleaServices& s) { s._userQueryOrder("g1", "o1", nullptr); },
         with(login, {"goodsid", "orderid"})},
        {BrimleaServices::UserHeartbeat, [](BrimleaServices& s) { s._userHeartbeat(nullptr); },
         with(login, {})},
        {BrimleaServices::UserConsume, [](BrimleaServices& s) { s.ConsumeOrder("g1", "o1", nullptr); },
         with(login, {"goodsid", "orderid"})},
        {BrimleaServices::UserResumepurchase, [](BrimleaServices& s) { s.ResumeOrder(nullptr); },
         with(login, {})},
        {BrimleaServices::UserUploadScore,
         [](BrimleaServices& s) { s.UploadScore("r1", 90, "info", nullptr); },
         with(login, {"rankingid", "score", "info"})},
        {BrimleaServices::UserGetUserRank, [](BrimleaServices& s) { s._userGetUserRank("r1", nullptr); },
         with(login, {"rankingid"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ServicesRig rig;
        // The login is made for the operations with the common head too, so their exact field list
        // shows that they leave out the user and the token even when these are known.
        rig.LogIn();
        c.call(rig.Services());
        // The operation's request is the last one posted, whatever went out before it.
        const engine::HttpRequest& request = rig.http.Requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, rig.ApiUrl() + c.path);
        EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{
                                       {"Content-Type", "application/json;charset=utf-8"}}));
        const nlohmann::ordered_json body = rig.LastBody();
        EXPECT_EQ(Keys(body), c.fields);
        EXPECT_EQ(body["gameid"], publishertest::kGameId);
        // The nonce travels as text and the timestamp as a number. A nonce that does not start
        // with a number makes stoll throw, which fails the test; the range allows at most eight
        // digits.
        const int64_t nonce = std::stoll(body["nonce"].get<std::string>());
        EXPECT_TRUE(nonce >= 0 && nonce <= 99999999) << nonce;
        EXPECT_TRUE(body["timestamp"].is_number_integer());
        // Rebuilds the signed values from the body in posted order, leaving out the sign itself.
        // Texts go in bare and other values as their JSON text, so a score of 90 becomes 90;
        // dumping a text would put quotes around it and change the signature.
        std::vector<std::string> values;
        for (const auto& item : body.items())
            if (item.key() != "sign")
                values.push_back(item.value().is_string() ? item.value().get<std::string>()
                                                          : item.value().dump());
        // The expected sign comes from the codec itself, so this proves which values are signed,
        // in which order and with which secret, not the algorithm.
        EXPECT_EQ(body["sign"], ServicesCodec::Sign(values, kSecret));
    }
}

TEST(BrimleaServicesTest, ALoginIsStoredAndTheLaterRequestsCarryIt) {
    ServicesRig rig;
    // Before a login the token is an empty text.
    EXPECT_EQ(rig.Services().TokenId(), "");
    rig.LogIn();
    EXPECT_EQ(rig.Services().UserId(), kUserId);
    rig.Services()._userHeartbeat(nullptr);
    const nlohmann::ordered_json body = rig.LastBody();
    EXPECT_EQ(body["userid"], kUserId);
    EXPECT_EQ(body["token"], kToken);
    // The link names the game, the user and the ranking, and the token is not part of it.
    EXPECT_EQ(rig.Services().GetLeaderboardLink("7"),
              "https://game-pages.test.invalid/ranking/index?gameid=test-game-42&userid=u-1001&rankid=7");
}

TEST(BrimleaServicesTest, AGoodCodeWithoutALoginInItStoresNothingAndFails) {
    ServicesRig rig;
    // The code is good, but the data has a user id and no token. Half a login must not be kept, so
    // the token is still empty afterwards.
    rig.Answer(BrimleaServices::UserLogin, {{"code", 200}, {"data", {{"userid", kUserId}}}});
    Got got;
    rig.Services().Login("m", 1, "n", "i", got.Callback());
    rig.Frames(2);
    EXPECT_EQ(got.code, BrimleaServices::Failure);
    EXPECT_EQ(rig.Services().TokenId(), "");
}

// The good code hands over the whole answer text, while a refused code gives a fixed message. An
// empty or unreadable answer counts as code 0 and a transport error as code -1. In the last case
// the body says 200 under HTTP status 503, and the status wins.
TEST(BrimleaServicesTest, EachAnswerReachesTheCallbackOnceWithItsCodeAndMessage) {
    struct Case {
        const char* name;
        engine::FakeHttpClient::Answer answer;
        int code;
        // The text is what the callback receives. An empty logged text means that the log is not
        // checked for that case.
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {"a good code gives the answer", engine::FakeHttpClient::Respond(200, R"({"code":2100,"data":"x"})"),
         BrimleaServices::Success, R"({"code":2100,"data":"x"})", ""},
        {"4003 is a wrong signature", engine::FakeHttpClient::Respond(200, R"({"code":4003})"),
         BrimleaServices::Failure, "错误的签名", "CheckErrcode : code = 4003, Msg = 错误的签名"},
        {"4009 is maintenance", engine::FakeHttpClient::Respond(200, R"({"code":4009})"),
         BrimleaServices::Failure, "服务器维护中", "code = 4009"},
        {"another code is other", engine::FakeHttpClient::Respond(200, R"({"code":5000})"),
         BrimleaServices::Failure, "其他", "code = 5000"},
        {"no answer text is other", engine::FakeHttpClient::Respond(200, ""), BrimleaServices::Failure,
         "其他", "code = 0"},
        {"text that is not JSON is other", engine::FakeHttpClient::Respond(200, "<html>"),
         BrimleaServices::Failure, "其他", "code = 0"},
        {"a transport error gives its text", engine::FakeHttpClient::NetworkError("connection refused"),
         BrimleaServices::Failure, "connection refused",
         "CheckErrcode : code = -1, Msg = connection refused"},
        {"an error status is a transport error", engine::FakeHttpClient::Respond(503, R"({"code":200})"),
         BrimleaServices::Failure, "HTTP 503", "code = -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesRig rig;
        rig.http.ScriptExact(rig.ApiUrl() + BrimleaServices::DedeemConsume, c.answer);
        Got got;
        rig.Services().RedemptionCode("R1", got.Callback());
        // The three frames leave time for a second call to show up, which the count of calls would
        // then catch.
        rig.Frames(3);
        EXPECT_EQ(got.calls, 1);
        EXPECT_EQ(got.code, c.code);
        EXPECT_EQ(got.text, c.text);
        if (!c.logged.empty()) {
            EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, c.logged));
        }
        // An answered request is taken off the pending list, after a failure as well as after a
        // success.
        EXPECT_EQ(rig.Services().PendingCount(), 0u);
    }
}

TEST(BrimleaServicesTest, ARequestWithoutAnAnswerEndsAfterThirtySecondsAsATransportError) {
    ServicesRig rig;
    rig.http.ScriptExact(rig.ApiUrl() + BrimleaServices::DedeemConsume, engine::FakeHttpClient::Never());
    Got got;
    rig.Services().RedemptionCode("R1", got.Callback());
    // 60 frames make a second, so this is 29 seconds. The 61 frames below bring the total to 1801,
    // one frame past 30 seconds, so the test pins the limit from both sides.
    rig.Frames(60 * 29);
    EXPECT_EQ(got.calls, 0);
    rig.Frames(61);
    EXPECT_EQ(got.calls, 1);
    EXPECT_EQ(got.code, BrimleaServices::Failure);
    EXPECT_EQ(got.text, "time-out");
    EXPECT_EQ(rig.http.PendingCount(), 0u) << "the request is cancelled";
}

TEST(BrimleaServicesTest, AConsumeSucceedsOnlyWithOrderStatusTwo) {
    for (const int status : {2, 1}) {
        SCOPED_TRACE(status);
        ServicesRig rig;
        rig.LogIn();
        const std::string order = R"({"Orderstatus":)" + std::to_string(status) + "}";
        // The outer code is good for both statuses, so the Orderstatus inside the payload alone
        // decides. With 2 the callback gets the decoded order, {"Orderstatus":2}; with 1 it gets
        // an error text that ends in the status.
        rig.Answer(BrimleaServices::UserConsume, {{"code", 2000}, {"data", rig.LoginPayload(order)}});
        Got got;
        rig.Services().ConsumeOrder("g1", "o1", got.Callback());
        rig.Frames(2);
        EXPECT_EQ(got.code, status == 2 ? BrimleaServices::Success : BrimleaServices::Failure);
        EXPECT_EQ(got.text, status == 2 ? order : "错误:订单状态=1");
    }
}

TEST(BrimleaServicesTest, AnArchiveUploadTakesTheServersVersionAndGivesTheArchive) {
    ServicesRig rig;
    rig.LogIn();
    rig.Answer(BrimleaServices::UserSync,
               {{"code", 200}, {"data", rig.LoginPayload(R"({"Archiveversion":7,"Archive":"saved"})")}});
    Got got;
    // The upload is sent with version 6 and the answer says 7. The stored version must be the 7,
    // and the callback gets the Archive member alone rather than the whole payload.
    rig.Services().CommitArchive("saved", 6, got.Callback());
    rig.Frames(2);
    EXPECT_EQ(got.code, BrimleaServices::Success);
    EXPECT_EQ(got.text, "saved");
    EXPECT_EQ(rig.Services().GameServerArchiveversion(), 7);
}

TEST(BrimleaServicesTest, APayloadThatDoesNotDecodeFailsWithTheReasonNeverAsText) {
    struct Case {
        const char* name;
        std::function<json(ServicesRig&)> data;
        const char* reason;
    };
    // The faults sit at different steps of the decoding: % is no Base64 character; 12345 decodes
    // to 5 bytes, which is no multiple of 8; 12345678 is one whole block, but what it decrypts to
    // has no valid padding; and an object is not a text at all.
    const Case cases[] = {
        {"not Base64", [](ServicesRig&) { return json("%%%"); }, "not Base64"},
        {"not whole blocks", [](ServicesRig&) { return json(ServicesCodec::Base64Encode("12345")); },
         "8-byte blocks"},
        {"a wrong padding", [](ServicesRig&) { return json(ServicesCodec::Base64Encode("12345678")); },
         "padding"},
        {"not a text", [](ServicesRig&) { return json::object(); }, "not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesRig rig;
        rig.Answer(BrimleaServices::ConfigSync, {{"code", 200}, {"data", c.data(rig)}});
        Got got;
        rig.Services().ServerConfig(got.Callback());
        rig.Frames(2);
        EXPECT_EQ(got.code, BrimleaServices::Failure);
        // rfind with position 0 matches at the start alone, so the message has to begin with the
        // decrypt error; the reason may stand anywhere after it.
        EXPECT_EQ(got.text.rfind(BrimleaServices::DecryptError, 0), 0u) << got.text;
        EXPECT_NE(got.text.find(c.reason), std::string::npos) << got.text;
        EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, BrimleaServices::DecryptError));
    }
    // The same operation with a payload that does decode, to show that the failures above come
    // from the data and not from the operation. Here the payload is packed by AccountPayload,
    // where the answers to logged-in operations use LoginPayload.
    ServicesRig rig;
    rig.Answer(BrimleaServices::ConfigSync, {{"code", 200}, {"data", rig.AccountPayload("config-text")}});
    Got got;
    rig.Services().ServerConfig(got.Callback());
    rig.Frames(2);
    EXPECT_EQ(got.code, BrimleaServices::Success);
    EXPECT_EQ(got.text, "config-text");
}

TEST(BrimleaServicesTest, NoLogLineHoldsTheSecretTheTokenARequestFieldOrAPayload) {
    ServicesRig rig;
    rig.LogIn();
    rig.Answer(
        BrimleaServices::UserSync,
        {{"code", 200}, {"data", rig.LoginPayload(R"({"Archiveversion":3,"Archive":"PAYLOAD-TEXT"})")}});
    // The field sent and the text that comes back have different marks, so a line found in the log
    // tells which direction leaked.
    rig.Services().CommitArchive("ARCHIVE-FIELD", 2, nullptr);
    rig.Answer(BrimleaServices::UserResumepurchase,
               {{"code", 200}, {"data", rig.LoginPayload("RESUMED-TEXT")}});
    rig.Services().ResumeOrder(nullptr);
    rig.Frames(2);
    // Proves that requests are logged at all; with an empty log the search below would pass
    // without checking anything.
    EXPECT_TRUE(rig.log.Contains("PostJson:Url=/api/User/Sync"));
    // The search covers lines of every level, not just errors.
    for (const auto& line : rig.log.Lines())
        for (const char* hidden :
             {kSecret, kToken, "mark-1", "ARCHIVE-FIELD", "PAYLOAD-TEXT", "RESUMED-TEXT", "data="})
            EXPECT_EQ(line.text.find(hidden), std::string::npos) << line.text;
}

TEST(BrimleaServicesTest, WithoutAnAddressOrAnAccountEveryRequestFailsAsNotConfigured) {
    ServicesRig rig;
    // The address is cleared after the rig is built and before the call, so the operation itself
    // has to notice that it is gone.
    BrimleaServicesAddresses::Instance().apiUrl.clear();
    Got got;
    rig.Services().RedemptionCode("R1", got.Callback());
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, BrimleaServices::NotConfigured));
    // No frame has run since the call: the callback is reached within the operation, and nothing
    // is posted.
    EXPECT_EQ(got.code, BrimleaServices::Failure);
    EXPECT_EQ(got.text, BrimleaServices::NotConfigured);
    EXPECT_TRUE(rig.http.Requests().empty());
}

TEST(BrimleaServicesTest, TheAddressesFileIsReadWholeOrRefusedNamingItsFault) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "publisher-addresses-test";
    std::filesystem::create_directories(folder);
    // Each text goes with a piece of the error it must cause; an empty piece marks the one file
    // that is accepted. The format must match exactly, a member must be present and of the right
    // type, and a member that is not known is refused too.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"format":"publisher-services/1","apiUrl":"a","URL_ROOT":"b"})", ""},
        {R"({"format":"publisher-services/1","apiUrl":"a"})", "\"URL_ROOT\""},
        {R"({"format":"publisher-services/2","apiUrl":"a","URL_ROOT":"b"})", "\"format\""},
        {R"({"format":"publisher-services/1","apiUrl":5,"URL_ROOT":"b"})", "\"apiUrl\""},
        {R"({"format":"publisher-services/1","apiUrl":"a","URL_ROOT":"b","gameKey":"k"})", "unknown member"},
        {R"({"format":"publisher-services/1",)", "at byte"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        const std::filesystem::path file = folder / "services.json";
        // The stream is a temporary, so it closes at the end of this statement and the text is on
        // disk before the file is loaded.
        std::ofstream(file) << text;
        // The mark shows what the load did to the address: an accepted file replaces it with a, a
        // refused one must leave it. In the case without URL_ROOT the apiUrl is fine by itself,
        // yet it must not be taken over.
        BrimleaServicesAddresses::Instance().apiUrl = "kept";
        const std::string error = LoadBrimleaServicesAddresses(file);
        // This looks at the first character of the text, since comparing the pointers would not
        // tell whether it is empty.
        if (*fault == '\0') {
            EXPECT_EQ(error, "");
            EXPECT_EQ(BrimleaServicesAddresses::Instance().apiUrl, "a");
        } else {
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(fault), std::string::npos) << error;
            EXPECT_EQ(BrimleaServicesAddresses::Instance().apiUrl, "kept");
        }
    }
    // A file that is not there comes back as an error text with its name, like a faulty one.
    EXPECT_NE(LoadBrimleaServicesAddresses(folder / "missing.json").find("missing.json"), std::string::npos);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace game
