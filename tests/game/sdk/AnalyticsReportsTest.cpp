// The analytics reports over a recording HTTP client: each report's form fields in order (every value
// escaped twice on the wire), its conditions, its companion event, and the register and userstatus
// answers.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FakeHttpClient.h"
#include "framework/DataNodeComponent.h"
#include "framework/WebForm.h"
#include "framework/WebRequestComponent.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/Constant.h"
#include "game/core/GameClock.h"
#include "game/core/WebUtility.h"
#include "game/database/DBService.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/VOItemInfo.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/shop/VORechargeInfo.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "support/AnalyticsSink.h"
#include "support/DBTestSupport.h"
#include "support/ItemsHarness.h"
#include "support/SdkRig.h"

namespace game {
namespace {

using test::AnalyticsSink;
using test::SdkRig;
using Fields = std::vector<std::pair<std::string, std::string>>;

// SDK report methods are called one at a time and their outcome is read from a sink that records
// posts and from a fake platform that records companion events. ReportRig prepares the database,
// the company and an empty user id, and the table-driven tests build a new one per case so that
// counts start at zero. Most checks compare decoded form fields; one looks at the raw body to pin
// the escaping. The last test runs on a fixture with real heroes instead, because battle reports
// describe the team. User id and database are global state, which is why the rig resets them.
constexpr const char* Server = "http://sink.test";

// The SDK with reports on, posting to a recording client; the platform forwards companion events
// (a Quintarr build) once started.
struct ReportRig : SdkRig {
    engine::DeviceInfo device{engine::DeviceEnvironment{}};
    // Members are built after the base class, so the engine and the SDK component the sink takes
    // already exist at this point.
    AnalyticsSink sink{h.engine, *sdk, Server};

    ReportRig() {
        EXPECT_TRUE(DBService::Initialise(h.data, dbtest::TestKey));
        sdk->IsEnableAPI = true;
        sdk->m_Company = CompanyEnum::Quintarr;
        Start();
        // The id lives in a singleton and may still hold "12345" from another test; the expected
        // fields below count on an empty uid.
        PlayerManager::Instance().SetAPIUserId("");
    }
    ~ReportRig() { DBService::Forget(); }
    // Both sides go down: the app's reachability flag, and the client itself, so that a report
    // posted regardless of the flag ends in a failure.
    void Offline() {
        app.SetNetworkReachable(false);
        sink.http.SetNetworkAvailable(false);
    }
    // The labels of the last companion event the platform got, as its JSON text.
    std::string LastEventLabels(const std::string& name) {
        // The search runs from the newest call backwards, so a repeated event yields its latest
        // labels. Argument 0 is the event name, argument 1 the JSON text.
        for (auto it = platform.Calls().rbegin(); it != platform.Calls().rend(); ++it)
            if (it->method == "customEvent" && std::get<std::string>(it->args.at(0)) == name)
                return std::get<std::string>(it->args.at(1));
        // The fallback text contains none of the expected labels, so a missing event fails the
        // caller's search and names itself in the failure message.
        return "<no event " + name + ">";
    }
};

// Order and duplicates are kept, so comparing the result checks the sequence of the fields as well
// as their presence.
std::vector<std::string> Names(const Fields& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields)
        names.push_back(field.first);
    return names;
}

TEST(AnalyticsReportsTest, TheRegisterReportSendsTheDeviceFieldsInOrderAfterItsFiveLogLines) {
    ReportRig rig;
    rig.sdk->APIRegister();
    ASSERT_EQ(rig.sink.Posts().size(), 1u);
    const auto post = rig.sink.Posts()[0];
    EXPECT_EQ(post.url, std::string(Server) + "/api/vandrel/register");
    // The whole list of names is compared, while version, ip and lan get no check of their values
    // below.
    EXPECT_EQ(Names(post.fields), (std::vector<std::string>{"idfa", "channel", "company", "system", "version",
                                                            "istest", "region", "ip", "lan"}));
    EXPECT_EQ(post.Field("idfa"), "headless-device") << "the device utility's identifier";
    EXPECT_EQ(post.Field("channel"), "海外_安卓");
    EXPECT_EQ(post.Field("company"), "Quintarr");
    EXPECT_EQ(post.Field("system"), "android");
    EXPECT_EQ(post.Field("istest"), "1");
    EXPECT_EQ(post.Field("region"), "US");
    const std::vector<std::string> lines = {
        "API 向安卓获取获取UUID!", "API 当前获取到的UUID为：headless-device", "API 向安卓获取获取地区!",
        "API 当前获取获取到的地区：US", "API  注册 当前游戏版本号为："};
    const auto logged = rig.h.log.Lines();
    // The cursor only moves forward. Unrelated log lines between two expected ones are skipped,
    // but an expected line that was logged too early is already behind the cursor, which then runs
    // to the end and fails the check.
    size_t next = 0;
    for (const std::string& line : lines) {
        // rfind with position 0 tests for a prefix, so the version number that follows the last
        // text does not matter.
        while (next < logged.size() && logged[next].text.rfind(line, 0) != 0)
            ++next;
        EXPECT_LT(next, logged.size()) << "logged in order: " << line;
    }
}

// Each case is one report call with its path, its decoded fields and, where there is one, its
// companion event. The loop at the end treats them alike, so a new report needs only a new entry.
TEST(AnalyticsReportsTest, EachReportPostsItsFieldsInOrder) {
    struct Case {
        const char* name;
        std::function<void(SDKComponent&)> report;
        const char* path;
        Fields fields;
        // The companion event and a part of its labels' text as the platform gets them ("" where the
        // platform takes no labels of that kind: only the warning naming the event is checked); no
        // event name for a report whose event carries no labels.
        const char* event;
        const char* labels;
    };
    // The challenge cases capture these two stages by reference, so they must stay alive until the
    // loop below has run.
    VOStageInfo lost;
    lost.StageId = 1011;
    lost.StageDifficulty = 1;
    lost.RewardCommon = {};
    // Same stage with mode 3: mission_mode changes from "1" to the mode's name, while mission_id
    // stays "1011".
    VOStageInfo daily = lost;
    daily.StageMode = 3;
    const std::vector<Case> cases = {
        {"a click",
         [](SDKComponent& s) { s.ClickBtn(1, "x", 1); },
         "click",
         {{"uid", ""}, {"position", "1"}, {"name", "x"}, {"result", "1"}},
         "click",
         R"({"button_name":"x","postiton":"1"})"},
        {"a level-up as a bare level and star 0",
         [](SDKComponent& s) {
             // Star -1 means that no star applies. The post then carries the bare level "12",
             // whereas the platform event writes star 0; with star 3, as in the next case, the
             // post joins both to "12_3". The item {1001, "None", 300} becomes one entry closed by
             // a semicolon.
             s.Cultivate(1, "等级", {{1001, "None", 300}}, 1001, "英雄", 12, -1);
         },
         "upgrade",
         {{"uid", ""},
          {"upgrade_type", "角色"},
          {"upgrade_item", "等级"},
          {"upgrade_item_data", "道具ID：1001,None,300;"},
          {"aflev", "12"},
          {"char_id", "1001"},
          {"desid", "英雄"}},
         "upgrade",
         R"("aflev":"等级12 -- 星级0")"},
        {"a star-up joins level and stage",
         [](SDKComponent& s) { s.Cultivate(2, "星级", {}, 1001, "枪", 12, 3); },
         "upgrade",
         {{"uid", ""},
          {"upgrade_type", "武器"},
          {"upgrade_item", "星级"},
          {"upgrade_item_data", ""},
          {"aflev", "12_3"},
          {"char_id", "1001"},
          {"desid", "枪"}},
         "upgrade",
         R"("aflev":"等级12 -- 星级3")"},
        {"a battle lost on time: failed, its reason, no rewards",
         [&](SDKComponent& s) { s.ChallengeEnd(lost, 2, {}, "其他"); },
         "endplay",
         {{"uid", ""},
          {"mission_mode", "1"},
          {"mission_id", "1011"},
          {"mission_name", ""},
          {"duration", "0:0:0"},
          {"data", "角色数据=>战斗中获得的技能:{},其他"},
          {"switch_id_data", "0"},
          {"attrGrowth_id_data", "0"},
          {"roleRevive_id_data", "0"},
          {"roleAirdrop_count", "0"},
          {"reward_data", "获得奖励=>"},
          {"result", "挑战失败"},
          {"reason", "时间不足"}},
         "end_play",
         ""},
        {"an unknown result has no reason, a daily stage its mode by name",
         [&](SDKComponent& s) { s.ChallengeEnd(daily, 7, {}, ""); },
         "endplay",
         {{"uid", ""},
          {"mission_mode", "日常本"},
          {"mission_id", "1011"},
          {"mission_name", ""},
          {"duration", "0:0:0"},
          {"data", "角色数据=>战斗中获得的技能:{},"},
          {"switch_id_data", "0"},
          {"attrGrowth_id_data", "0"},
          {"roleRevive_id_data", "0"},
          {"roleAirdrop_count", "0"},
          {"reward_data", "获得奖励=>"},
          {"result", "挑战失败"},
          {"reason", ""}},
         "end_play",
         ""},
        {"a guide step sends its name as the event",
         [](SDKComponent& s) { s.GuideEvent(10013, "1", "Level_1_0_1min"); },
         "guide",
         {{"uid", ""}, {"guide_type", "1"}, {"guide_id", "10013"}, {"guide_name", "Level_1_0_1min"}},
         "",
         ""},
        {"a hero unlocked counts one and gives no reason",
         [](SDKComponent& s) {
             // A reason is passed in on purpose: for a hero the post must drop it and send an
             // empty field, although method keeps the same word. isGet true becomes type "1".
             s.ItemChange({.isGet = true,
                           .itemType = "角色",
                           .itemName = "阿瑞斯",
                           .itemNum = 1,
                           .method = "招募",
                           .reason = "招募",
                           .isRole = true});
         },
         "items",
         {{"type", "1"},
          {"uid", ""},
          {"item_name", "阿瑞斯"},
          {"item_num", "1"},
          {"method", "招募"},
          {"reason", ""}},
         "item",
         R"({"event_type":"物品获得","item_name":"阿瑞斯","item_num":"1","method":"招募"})"},
        {"a purchase started",
         [](SDKComponent& s) { s.PermanentAdFreeGiftPurchase(true, "5501", "$4.99", "商城", false); },
         "purchase",
         {{"type", "1"},
          {"uid", ""},
          {"pur_type", "付费去广告"},
          {"pur_position", "商城"},
          {"pur_name", "5501"},
          {"pur_grade", "$4.99"},
          {"goods_left", "0"},
          {"result", "购买失败"}},
         "pay",
         R"("event_type":"send")"},
        {"a product without rewards",
         [](SDKComponent& s) {
             // Id and Type are set but no reward, and pur_name comes out empty: the name is not
             // replaced by the id 1001. Type 1 selects the diamond category, and the leading false
             // turns the post's type into "2", against "1" for a purchase just started.
             VORechargeInfo info;
             info.Id = 1001;
             info.Type = 1;
             s.Purchase(false, info, "商城", "$0.99", true);
         },
         "purchase",
         {{"type", "2"},
          {"uid", ""},
          {"pur_type", "宝石充值"},
          {"pur_position", "商城"},
          {"pur_name", ""},
          {"pur_grade", "$0.99"},
          {"goods_left", "0"},
          {"result", "购买成功"}},
         "pay",
         R"("result":"购买成功")"},
    };
    // A new rig per case means that exactly one post is expected each time, and a companion event
    // cannot be left over from the case before.
    for (const Case& c : cases) {
        ReportRig rig;
        // The battle-end report takes four of its fields from these data nodes, so they are filled
        // with "0" for the expected lists. The other reports show no trace of them.
        for (const char* node :
             {Constant::ProcedureData::SDKReportRoleSwitch, Constant::ProcedureData::SDKReportAttrGrowth,
              Constant::ProcedureData::SDKReportRoleRevive, Constant::ProcedureData::SDKReportAirDropCount})
            rig.sink.nodes->SetData(node, std::string("0"));
        // The duration is counted from this moment; starting it right before the report keeps the
        // result at zero or one second.
        rig.sdk->m_StartTime = GameClock::Now();
        c.report(*rig.sdk);
        ASSERT_EQ(rig.sink.Posts().size(), 1u) << c.name;
        const auto post = rig.sink.Posts()[0];
        EXPECT_EQ(post.url, std::string(Server) + "/api/vandrel/" + c.path) << c.name;
        Fields expected = c.fields;
        for (auto& [name, value] : expected)
            if (name == "duration") {
                // The battle took no time to speak of: hours, minutes and seconds, unpadded.
                EXPECT_TRUE(post.Field("duration") == "0:0:0" || post.Field("duration") == "0:0:1") << c.name;
                // The posted text is taken over into the expected list, so the comparison of the
                // whole list below does not fail when a second ticks over.
                value = post.Field("duration");
                EXPECT_EQ(rig.sdk->ChallengeTime(), value) << c.name;
            }
        EXPECT_EQ(post.fields, expected) << c.name;
        // The guide case has no event name, so its check ends with the post.
        if (*c.event == '\0') continue;
        // With labels given, part of the JSON the platform received is compared. The battle-end
        // cases leave them empty, and there the logged warning that names the event is the
        // evidence.
        if (*c.labels != '\0') {
            EXPECT_NE(rig.LastEventLabels(c.event).find(c.labels), std::string::npos)
                << c.name << ": " << rig.LastEventLabels(c.event);
        } else {
            EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, std::string("上报事件:") + c.event))
                << c.name;
        }
    }
}

TEST(AnalyticsReportsTest, ATextIsEscapedOnceByTheReportAndOnceMoreByTheForm) {
    ReportRig rig;
    VOStageInfo daily;
    daily.StageId = 20101;
    daily.StageMode = 3;
    rig.sdk->ChallengeStart(daily);
    ASSERT_EQ(rig.sink.Posts().size(), 1u);
    // The first character of the mode's name is E6 97 A5 in UTF-8. The report turns that into
    // %E6%97%A5, and the form escapes each percent sign again, giving %25E6%2597%25A5. A single
    // escaping would show %E6 in the body.
    EXPECT_NE(rig.sink.Posts()[0].body.find("mission_mode=%25E6%2597%25A5%25E5%25B8%25B8%25E6%259C%25AC"),
              std::string::npos)
        << rig.sink.Posts()[0].body;
}

// Three separate rigs cover an invalid button position, a lost network and a missing server
// address. Each block ends its rig before the next one starts, so posts and warnings do not mix.
TEST(AnalyticsReportsTest, ReportsHoldTheirConditions) {
    {
        ReportRig rig;
        rig.sdk->ClickBtn(0, "x", 1);
        EXPECT_TRUE(rig.sink.Posts().empty()) << "position 0 is no button";
        EXPECT_EQ(rig.platform.CallCount("*", "customEvent"), 0u);
    }
    {
        // Offline a click is still posted and its failure only logged; purchases and adshows are not.
        ReportRig rig;
        // The start-up call is made while the network is still up; the connection is taken away
        // only afterwards.
        rig.sdk->APIInit([] {});
        rig.Offline();
        rig.sdk->ClickBtn(1, "x", 1);
        rig.sdk->Purchase(true, "付费去广告", "5501", "0", "商城", "$4.99", false);
        rig.sdk->Adshow(4, "复活", true);
        // Three reports were called, and the single post that remains is the click.
        ASSERT_EQ(rig.sink.Posts().size(), 1u);
        EXPECT_EQ(rig.sink.Posts()[0].url, std::string(Server) + "/api/vandrel/click");
        // The failure arrives as an answer in a later frame, so the log line cannot be expected
        // right after the call.
        rig.Frames(3);
        EXPECT_TRUE(rig.h.log.Contains("API请求失败！url:" + std::string(Server) + "/api/vandrel/click"));
    }
    {
        // Switched on with no server address: nothing goes out, the start-up is not held.
        ReportRig rig;
        rig.sdk->m_AnalyticsServer.clear();
        int ran = 0;
        // With no address there is no userstatus answer to wait for, so the continuation has to
        // run here or the game's start would hang.
        rig.sdk->APIInit([&] { ++ran; });
        rig.sdk->APIRegister();
        rig.sdk->ClickBtn(1, "x", 1);
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(rig.sink.Posts().empty());
        const auto warnings = rig.h.log.TextsAt(engine::LogLevel::Warning);
        // Three calls in a row find the address missing, yet the warning that names the setting is
        // logged once, not three times.
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [](const std::string& w) {
                                    return w.find("Servers.AnalyticsServer") != std::string::npos;
                                }),
                  1);
    }
}

// An id is stored only if the answer is readable, its code is 200 and its data is not empty. The
// userstatus post depends on that id, so each of the three bad answers must also leave it unsent.
TEST(AnalyticsReportsTest, TheRegisterAnswerStoresTheIdOnlyForASuccessAndThenAsksTheUserStatus) {
    struct Case {
        const char* answer;
        const char* storedId;
        size_t userstatusPosts;
    };
    const std::vector<Case> cases = {
        {R"({"code":200,"msg":"","data":"12345"})", "12345", 1},
        {R"({"code":500,"data":""})", "", 0},
        {R"({"code":200,"msg":"","data":""})", "", 0},
        {R"(<html>busy</html>)", "", 0},
    };
    for (const Case& c : cases) {
        ReportRig rig;
        // The HTTP status is 200 in all four cases; what decides is the code inside the body, or
        // the fact that the body is no JSON at all.
        rig.sink.http.ScriptExact(std::string(Server) + "/api/vandrel/register",
                                  engine::FakeHttpClient::Respond(200, c.answer));
        // This answer is held back for good, so the test sees the userstatus request go out
        // without anything that would follow from its reply.
        rig.sink.http.ScriptExact(std::string(Server) + "/api/vandrel/userstatus",
                                  engine::FakeHttpClient::Never());
        rig.sdk->APIInit([] {});
        rig.sdk->APIRegister();
        // Frames are needed for the register answer to be delivered and for the follow-up post to
        // leave.
        rig.Frames(4);
        EXPECT_EQ(PlayerManager::Instance().GetAPIUserId(), c.storedId) << c.answer;
        const auto posts = rig.sink.Posts();
        const size_t userstatus = size_t(std::count_if(
            posts.begin(), posts.end(), [](const auto& p) { return p.url.ends_with("/userstatus"); }));
        EXPECT_EQ(userstatus, c.userstatusPosts) << c.answer;
        // Only a sent userstatus post can be checked for its id; it is the last post because it
        // follows the register answer.
        if (userstatus == 1) {
            EXPECT_EQ(posts.back().Field("uid"), "12345");
        }
    }
}

// The battle reports over real heroes: slots are numbered over the whole team, empty ones included.
class TeamReports : public heroestest::ItemsTest {};

TEST_F(TeamReports, AnEmptyFirstSlotNumbersTheNextHeroTwo) {
    AnalyticsSink sink(m_Engine, *m_Sdk, Server);
    NewRoleManager& roles = NewRoleManager::Instance();
    roles.RoleUnlock(1002, "测试");
    m_Sdk->IsEnableAPI = true;
    // Index 0 is empty and index 1 holds hero 1002. Numbering by position gives 1 + 1 = 2, while
    // counting only filled slots would give 1. The list is changed in place, so the reports read
    // this team.
    const_cast<std::vector<int>&>(roles.GetTeam(0)) = {0, 1002, 0, 0, 0};
    VOStageInfo stage;
    stage.StageId = 1011;
    stage.StageDifficulty = 1;
    m_Sdk->ChallengeStart(stage);
    // A skill gained in battle goes only into the end report, where it appears with id 300102,
    // level 2 and the type left at its default 0.
    VOGlobalSkillInfo skill;
    skill.SkillId = 300102;
    skill.SkillLevel = 2;
    // Result 1 is the success case, with its own reason text; results 2 and 7 in the table above
    // both count as failed.
    m_Sdk->ChallengeEnd(stage, 1, {skill}, "");
    const auto posts = sink.Posts();
    ASSERT_EQ(posts.size(), 2u);
    const std::string name = roles.GetUnlockRoleInfo(1002)->RoleName;
    // This is a prefix check: hero number 2 directly follows the opening bracket, so the empty
    // first slot adds no entry of its own.
    EXPECT_EQ(posts[0].Field("data").rfind("角色数据=>[(角色2:" + name + ",角色等级:", 0), 0u)
        << posts[0].Field("data");
    EXPECT_NE(posts[0].Field("data").find("技能:"), std::string::npos) << "the hero's skills at level 1";
    EXPECT_EQ(posts[1].Field("data").rfind("角色数据=>[(角色2:" + name, 0), 0u) << posts[1].Field("data");
    EXPECT_NE(posts[1].Field("data").find(")],战斗中获得的技能:{[技能ID:300102,等级:2,技能类型:0];},"),
              std::string::npos)
        << posts[1].Field("data");
    EXPECT_EQ(posts[1].Field("result"), "挑战成功");
    EXPECT_EQ(posts[1].Field("reason"), "完成");
}

} // namespace
} // namespace game
