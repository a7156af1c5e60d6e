/*
 * Checks how player data is stored, loaded, repaired and moved through the cloud document. A
 * service keeps its data in memory and writes it as one module file, a table whose values are
 * themselves JSON text; the item module has a plainer format of its own. Loading goes from file
 * text to key table to records: damage is logged, the file is kept aside and defaults fill the
 * gaps, while values that break a game rule are just dropped. The cloud document gathers the
 * modules, the items and the settings, is checked whole before anything is written, and is
 * restored through the registered owners. The services are shared instances, so the tests
 * overwrite memory before loading to prove where a value came from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/FaultLines.h"
#include "framework/SettingComponent.h"
#include "game/database/AdsRewardService.h"
#include "game/database/BattleEnergyService.h"
#include "game/database/DBBattlePassInfo.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBException.h"
#include "game/database/DBItemModule.h"
#include "game/database/DBJson.h"
#include "game/database/DBModule.h"
#include "game/database/DBModuleOwners.h"
#include "game/database/DBRewardInfo.h"
#include "game/database/DBServices.h"
#include "game/database/DBSevenDayAdInfo.h"
#include "game/database/DBTrialLandInfo.h"
#include "game/database/LushBenefitPackageService.h"
#include "game/database/MallService.h"
#include "game/database/NewGuideService.h"
#include "game/database/NewRoleService.h"
#include "game/database/PlayerService.h"
#include "game/database/QuickBuyOrGetService.h"
#include "game/database/RecruitService.h"
#include "game/database/SevenDayAdRewardService.h"
#include "game/database/SigninService.h"
#include "game/database/SurviveWayService.h"
#include "game/database/TaskService.h"
#include "game/database/TrialLandService.h"
#include "game/database/VipService.h"
#include "support/DBTestSupport.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

class DBServiceTest : public dbtest::SaveFolderTest {
protected:
    // The module's file as the key table it holds.
    Json FileTable(const std::string& module) { return Json::parse(DBService::Instance().Load(module)); }
};

// 2024-02-29T13:45:30.1234567 with each kind.
fw::DateTime Stamp(fw::DateTimeKind kind) {
    // A tick is 100 nanoseconds, so 1234567 ticks are the fraction .1234567 that whole seconds
    // cannot express. The kind is passed a second time because a tick count does not carry it.
    return fw::DateTime(fw::DateTime(2024, 2, 29, 13, 45, 30, kind).Ticks() + 1234567, kind);
}

TEST_F(DBServiceTest, TypedFieldsSurviveSaveAndLoad) {
    auto& energy = BattleEnergyService::Instance();
    energy.Record.EnergyNum = 30;
    energy.Record.AdBuyCount = 2;
    energy.Record.DiamondBuyCount = -1;
    // The three times cover different written forms: UTC with a fraction, a time without a zone,
    // and UTC on a whole second, which is written without a fraction.
    energy.Record.HangUpRefreshTime = Stamp(fw::DateTimeKind::Utc);
    energy.Record.RecoveryStartTime = Stamp(fw::DateTimeKind::Unspecified);
    energy.Record.OneRecoveryEndTime = fw::DateTime(2024, 1, 2, 3, 4, 5, fw::DateTimeKind::Utc);
    ASSERT_TRUE(energy.SaveData());
    EXPECT_EQ(FileTable("BattleEnergy")["EnergyNum"], "30");
    EXPECT_EQ(FileTable("BattleEnergy")["HangUpRefreshTime"], "\"2024-02-29T13:45:30.1234567Z\"");
    EXPECT_EQ(FileTable("BattleEnergy")["OneRecoveryEndTime"], "\"2024-01-02T03:04:05Z\"");

    // Memory is changed before the load, so the values checked next can come only from the file.
    energy.Record.EnergyNum = 0;
    energy.Record.HangUpRefreshTime = fw::DateTime();
    energy.LoadData(std::nullopt);
    EXPECT_EQ(energy.Record.EnergyNum, 30);
    EXPECT_EQ(energy.Record.DiamondBuyCount, -1);
    EXPECT_EQ(energy.Record.HangUpRefreshTime.Ticks(), Stamp(fw::DateTimeKind::Utc).Ticks());
    EXPECT_EQ(energy.Record.HangUpRefreshTime.Kind(), fw::DateTimeKind::Utc);
    EXPECT_EQ(energy.Record.RecoveryStartTime.Kind(), fw::DateTimeKind::Unspecified);

    auto& player = PlayerService::Instance();
    player.Record.PlayerInfo = MakeDB<DBPlayer>();
    player.Record.PlayerInfo->playerId = 1234567;
    player.Record.PlayerInfo->playerNickName = "玩家1234567";
    // Key 7 goes in before key 2. The dictionary keeps the order of insertion, so the text and the
    // loaded keys must show 7 first and not be sorted.
    player.Record.PlayerInfo->recruitLevelDict[7] = 3;
    player.Record.PlayerInfo->recruitLevelDict[2] = 1;
    player.Record.PlayerLevelRewardInfoList = {MakeDB<DBPlayerLevelRewardInfo>()};
    player.Record.APIUserId = "api-1";
    player.Record.RegisterTime = Stamp(fw::DateTimeKind::Utc);
    ASSERT_TRUE(player.SaveData());
    // The whole record is compared as text, which covers every written member and the dictionary
    // order at once. It also fixes the format: playerIcon was never set and is written as null.
    const std::string before = DBJson::ToText(player.Record.PlayerInfo);
    EXPECT_EQ(before,
              "{\"playerId\":1234567,\"playerNickName\":\"玩家1234567\",\"playerIcon\":null,\"playerExp\":0,"
              "\"nextLevelNeedExp\":0,\"playerLevel\":0,\"recruitLevelDict\":{\"7\":3,\"2\":1},"
              "\"taskLevel\":0,\"vipLevel\":0}");
    player.Record.PlayerInfo.reset();
    player.LoadData(std::nullopt);
    ASSERT_TRUE(player.Record.PlayerInfo);
    EXPECT_EQ(DBJson::ToText(player.Record.PlayerInfo), before);
    EXPECT_EQ(player.Record.PlayerInfo->recruitLevelDict.Keys(), (std::vector<int>{7, 2}));
    EXPECT_EQ(player.Record.APIUserId, "api-1");

    auto& mall = MallService::Instance();
    mall.Record.OnLineGiftInfo = MakeDB<DBOnLineGiftInfo>();
    // One value covers the sign, the day part and the smallest fraction: minus one day and 15
    // ticks, that is 0.0000015 seconds beyond the day.
    mall.Record.OnLineGiftInfo->RemainingTime = fw::TimeSpan::FromTicks(-(fw::TimeSpan::TicksPerDay + 15));
    mall.Record.VideoGiftInfo = MakeDB<DBVideoGiftInfo>();
    mall.Record.VideoGiftInfo->PurchasedDic[5] = 1;
    mall.Record.VideoGiftInfo->CDTime[9] = Stamp(fw::DateTimeKind::Utc);
    mall.Record.ExchangeModule = MakeDB<DBExchangeGiftInfo>();
    // The test writes into TrialLandShopData without creating it, so a new DBExchangeGiftInfo has
    // to come with one.
    mall.Record.ExchangeModule->TrialLandShopData->Items[1] =
        std::make_shared<DBExchangeRewardItemInfo>(1002, 3);
    mall.Record.ExchangeModule->TrialLandShopData->Items[1]->Ratio = 0.1f;
    ASSERT_TRUE(mall.SaveData(false));
    const std::string mallBefore =
        DBJson::ToText(mall.Record.OnLineGiftInfo) + DBJson::ToText(mall.Record.ExchangeModule);
    // Number keys become JSON member names and so are quoted. NextRefreshTime was never set and is
    // written as the first day of year 1, without a zone mark.
    EXPECT_EQ(DBJson::ToText(mall.Record.VideoGiftInfo),
              "{\"PurchasedDic\":{\"5\":1},\"NextRefreshTime\":\"0001-01-01T00:00:00\","
              "\"CDTime\":{\"9\":\"2024-02-29T13:45:30.1234567Z\"}}");
    mall.Record.OnLineGiftInfo.reset();
    mall.LoadData(std::nullopt);
    EXPECT_EQ(DBJson::ToText(mall.Record.OnLineGiftInfo) + DBJson::ToText(mall.Record.ExchangeModule),
              mallBefore);
    EXPECT_EQ(mall.Record.OnLineGiftInfo->RemainingTime.Ticks(), -(fw::TimeSpan::TicksPerDay + 15));
    EXPECT_FLOAT_EQ(mall.Record.ExchangeModule->TrialLandShopData->Items.At(1)->Ratio, 0.1f);
}

TEST_F(DBServiceTest, ValuesFollowTheSaveFileConventions) {
    struct Case {
        std::string text;
        std::string expected;
    };
    auto task = std::make_shared<DBTaskProgress>();
    // A whole float keeps its decimal point and is written as 3.0. The 0.1f is written in the
    // short form 0.1 and not with the digits it would show after widening to double.
    task->taskCurrentProgress = 3.0f;
    task->taskTotalProgress = 0.1f;
    auto survive = std::make_shared<DBSurviveWayTaskInfo>();
    // An enumeration held in a member is written as its number, here 19. As a dictionary key it is
    // written by name, as the quick-buy test shows.
    survive->TaskType = SurviveWayTaskEnum::RelicBoxOpenNumber;
    DBRef<DBNewWeaponInfo> none;
    // The remaining cases fix the edges: an empty reference becomes null, an unset time is still a
    // time, and one day plus 5 ticks becomes 1.00:00:00.0000005 with seven decimals.
    for (const Case& c : {
             Case{DBJson::ToText(task), "{\"taskId\":0,\"taskCurrentProgress\":3.0,\"taskTotalProgress\":0.1,"
                                        "\"taskState\":0}"},
             Case{DBJson::ToText(survive),
                  "{\"TaskId\":0,\"TaskType\":19,\"TaskTargetId\":0,\"Receive\":false,"
                  "\"CurrentProgress\":0,\"TotalProgress\":0}"},
             Case{DBJson::ToText(none), "null"},
             Case{DBJson::ToText(fw::DateTime()), "\"0001-01-01T00:00:00\""},
             Case{DBJson::ToText(fw::TimeSpan::FromTicks(fw::TimeSpan::TicksPerDay + 5)),
                  "\"1.00:00:00.0000005\""},
             Case{DBJson::ToText(DBList<int>(2, 0)), "[0,0]"},
         }) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST_F(DBServiceTest, WrongTypesNameTheMemberAndBrokenTextStillSavesReadably) {
    // The error is caught by hand, since EXPECT_THROW would not let the test look at the message
    // and the path. Without ADD_FAILURE a call that threw nothing would pass unnoticed.
    try {
        DBJson::FromText<DBRef<DBTaskProgress>>("{\"taskId\":1,\"taskCurrentProgress\":\"much\"}");
        ADD_FAILURE() << "no error";
    } catch (const DBJsonError& e) {
        EXPECT_NE(std::string(e.what()).find("'taskCurrentProgress'"), std::string::npos) << e.what();
        EXPECT_EQ(e.Path(), "taskCurrentProgress");
    }
    // Here the text itself breaks off, so there is no member to name and the parser's own error
    // type is expected.
    EXPECT_THROW(DBJson::FromText<DBList<int>>("[1,"), fw::JsonError);

    // A name cut in the middle of a character is kept as far as it is readable.
    const std::string cut = std::string("勇者") + "\xe5\x8b";
    const std::string text = DBJson::ToText(DBList<std::string>{cut});
    EXPECT_EQ(text, "[\"勇者\xEF\xBF\xBD\xEF\xBF\xBD\"]");
    // The replacement is not undone by reading: the name comes back with its two marks.
    EXPECT_EQ(DBJson::FromText<DBList<std::string>>(text),
              (DBList<std::string>{"勇者\xEF\xBF\xBD\xEF\xBF\xBD"}));
}

// Every save writes every key and every member of its records: one absent from a stored module is a
// damaged name (one changed byte would otherwise empty the module in silence). The module is read with
// the absent values, the damage is logged naming the module and the key or member, and the file is kept
// aside; unknown keys and members are ignored.
TEST_F(DBServiceTest, AbsentKeysAndMembersAreDamageReadAsDefaultsAndUnknownOnesAreIgnored) {
    struct Case {
        const char* module;
        std::string text;
        const char* line; // a part of the damage line
    };
    // The source is set for the whole class and not for one record, so it is cleared after the
    // loop to keep it from reaching other tests.
    DBVipInfo::SetFirstVipRowSource([] { return DBVipInfo::FirstVipRow{101, 1}; });
    // Vip and TrialLand have their key but lack members inside the record, Chapter has one key
    // name with a changed letter, and Player has no keys at all. The log line has to say which
    // level the damage is on.
    const Case cases[] = {
        {"Vip", "{\"DBVipInfo\":\"{\\\"CurrentVipExp\\\":40,\\\"Unknown\\\":[1]}\",\"Extra\":\"1\"}",
         "模块Vip的键DBVipInfo的成员"},
        {"TrialLand", "{\"TrialLandInfo\":\"{\\\"HighestLayer\\\":4}\"}",
         "模块TrialLand的键TrialLandInfo的成员"},
        {"Chapter", "{\"DBSimplephapterInfoDict\":\"{}\",\"DBDifficultChapterInfoDict\":\"{}\"}",
         "模块Chapter的键DBSimpleChapterInfoDict缺失"},
        {"Player", "{}", "模块Player的键PlayerInfo缺失"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        m_Log.Clear();
        WriteModuleText(c.module, c.text);
        DBServices::Find(c.module)->LoadData(std::nullopt);
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, c.line));
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, DBService::DamagedModuleMessage));
        // The damaged file is moved to a name ending in .bad, so the module no longer counts as
        // present after the load.
        EXPECT_TRUE(std::filesystem::exists(FileOf(c.module).string() + ".bad"));
        EXPECT_FALSE(DBService::Instance().HasModule(c.module));
    }
    DBVipInfo::SetFirstVipRowSource(nullptr);
    // What could be read is read; the rest takes the record's defaults.
    EXPECT_EQ(VipService::Instance().DBVipInfo->CurrentVipExp, 40);
    auto& trial = TrialLandService::Instance();
    EXPECT_EQ(trial.TrialLandInfo->CurrentLayer, 1);
    EXPECT_EQ(trial.TrialLandInfo->HighestLayer, 4);
    auto& player = PlayerService::Instance();
    // The stored table was empty, yet the record exists: an absent key gives a new default record
    // and not an empty reference.
    ASSERT_TRUE(player.Record.PlayerInfo);
    EXPECT_EQ(player.Record.PlayerInfo->playerLevel, 0);
    EXPECT_EQ(player.Record.APIUserId, "");

    // A key older saves lack is no damage: the starting-pack mark reads as not set.
    m_Log.Clear();
    // The mark is set in memory first, so reading false afterwards shows that the load reset it.
    player.Record.StartingPackGranted = true;
    ASSERT_TRUE(player.SaveData());
    // The table comes from a real save and loses just this one key. A hand-written table could
    // lack others and log damage that has nothing to do with the mark.
    Json table = FileTable("Player");
    table.erase("StartingPackGranted");
    WriteModuleText("Player", table.dump());
    player.LoadData(std::nullopt);
    EXPECT_FALSE(player.Record.StartingPackGranted);
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), 0u);

    // The daily activity list is stored under "TaskActivityProgressList" only.
    WriteModuleText("Task", "{\"DailyTaskActivityProgressList\":\"[{\\\"index\\\":1}]\"}");
    TaskService::Instance().LoadData(std::nullopt);
    EXPECT_TRUE(TaskService::Instance().DailyTaskActivityProgressList.empty());
}

TEST_F(DBServiceTest, TeamsAreHeldToTheirSlotsTheirHeroesOwnedAndEachOnce) {
    struct Case {
        const char* what;
        DBList<int> team;
        DBList<int> kept;
        size_t dropped;
    };
    // A value that breaks the rule is replaced by 0, so the other heroes keep their places: of
    // 1001, 1001, 1002, 0, 1001 the second and the last are blanked. Places past the fifth are cut
    // off and counted as one drop together. The list of 100,000 therefore counts 5: four repeats
    // inside the slots and one for the tail, which also keeps the log short.
    const Case cases[] = {
        {"a full team", {1001, 1002, 0, 0, 0}, {1001, 1002, 0, 0, 0}, 0},
        {"a team shorter than its slots", {1001}, {1001}, 0},
        {"a hero twice", {1001, 1001, 1002, 0, 1001}, {1001, 0, 1002, 0, 0}, 2},
        {"a hero the player does not own", {7, 1001, 0, 0, 0}, {0, 1001, 0, 0, 0}, 1},
        {"more places than slots", {1001, 0, 0, 0, 0, 0, 1002}, {1001, 0, 0, 0, 0}, 1},
        {"100,000 places of one hero", DBList<int>(100000, 1001), {1001, 0, 0, 0, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRoleRecord record;
        // Heroes 1001 and 1002 are owned because they are in RoleInfoDict; id 7 in the cases is
        // not.
        for (int id : {1001, 1002}) {
            record.RoleInfoDict[id] = MakeDB<DBNewRoleInfo>();
            record.RoleInfoDict[id]->roleId = id;
        }
        record.CurrentTeamRoleIdList = c.team;
        m_Log.Clear();
        EXPECT_EQ(NewRoleService::KeepTeamsInRule(record), c.dropped);
        EXPECT_EQ(record.CurrentTeamRoleIdList, c.kept);
        EXPECT_EQ(record.RoleInfoDict.Size(), 2u) << "the heroes stay";
        EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), c.dropped) << "one line for each value dropped";
        if (c.dropped > 0) {
            EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "CurrentTeamRoleIdList"));
        }
    }
    // Read from the module, the rule holds before any feature sees the team.
    WriteModuleText("NewRole",
                    "{\"RoleInfoDict\":\"{}\",\"CurrentTeamRoleIdList\":\"[1001,1001]\","
                    "\"FirstTeamRoleIdList\":\"[]\",\"SecondTeamRoleIdList\":\"[]\","
                    "\"BreakthroughRewardInfoDic\":\"{}\",\"DifficultyCurrentTeamRoleIdList\":\"[]\"}");
    // The stored hero table is empty, so both places holding 1001 are blanked for want of an owned
    // hero. The list keeps its length of two and is not filled up to five.
    NewRoleService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(NewRoleService::Instance().Record.CurrentTeamRoleIdList, (DBList<int>{0, 0}));
    EXPECT_TRUE(DBService::Instance().HasModule("NewRole")) << "dropped values are no damage";
}

TEST_F(DBServiceTest, AnItemRecordCountedBelowOneIsDroppedAndTheOtherItemsKept) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> kept;
        const char* line;
    };
    // A count below one and a null record are faults of a single item: that item is named in the
    // log and dropped, and its neighbour is kept. The first case uses the lowest 32-bit number.
    const Case cases[] = {
        {"the lowest count",
         "{\"1001\":{\"id\":1001,\"num\":-2147483648},\"1002\":{\"id\":1002,\"num\":5}}",
         {1002},
         "道具1001的数量-2147483648小于1"},
        {"a count of 0",
         "{\"1002\":{\"id\":1002,\"num\":0},\"1010\":{\"id\":1010,\"num\":3}}",
         {1010},
         "道具1002的数量0小于1"},
        {"a null record", "{\"1002\":null,\"1010\":{\"id\":1010,\"num\":3}}", {1010}, "道具1002的数量null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Log.Clear();
        WriteModuleText("Item", c.text);
        EXPECT_EQ(DBItemModule::Load(std::nullopt).Keys(), c.kept);
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, c.line));
        // Dropping an item does not move the file aside, unlike a record that cannot be read.
        EXPECT_TRUE(DBItemModule::HasModule()) << "dropped values are no damage";
    }
    // Many bad records: the first few are named, the rest counted in one line.
    std::string many = "{";
    // Builds one object of 1000 records, each with the count -1; the comma goes before every entry
    // but the first, as JSON allows none at the end.
    for (int id = 1; id <= 1000; ++id)
        many += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                "\":{\"id\":" + std::to_string(id) + ",\"num\":-1}";
    WriteModuleText("Item", many + "}");
    m_Log.Clear();
    EXPECT_TRUE(DBItemModule::Load(std::nullopt).Empty());
    // The summary line speaks of 995 more records, so five of the 1000 are named and one line
    // stands for the rest.
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), engine::FaultLines::Shown + 1);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "另有995条"));
}

TEST_F(DBServiceTest, AnItemRecordThatLacksAMemberIsDamageAndTheFileIsKept) {
    // The first text misspells a member and the second has no id. Both are faults of the format
    // and not of a value, so the load gives an empty map and keeps the file aside, where a bad
    // count would have cost one item.
    for (const char* text : {"{\"1002\":{\"id\":1002,\"nuM\":5}}", "{\"1002\":{\"num\":5}}"}) {
        SCOPED_TRACE(text);
        // The copy kept by the previous round has to go first, or the check for it at the end
        // would pass without a new one.
        std::filesystem::remove(FileOf("Item").string() + ".bad");
        m_Log.Clear();
        WriteModuleText("Item", text);
        EXPECT_TRUE(DBItemModule::Load(std::nullopt).Empty());
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "道具记录的成员1002."));
        EXPECT_TRUE(std::filesystem::exists(FileOf("Item").string() + ".bad"));
    }
}

TEST_F(DBServiceTest, QuickBuyMapIsStoredByTypeName) {
    auto& quick = QuickBuyOrGetService::Instance();
    // The service is a shared instance, so entries from earlier use are removed before the order
    // of insertion is tested.
    quick.DBQuickBuyOrGetItemInfos.Clear();
    for (QuickType type : {QuickType::LevelUp, QuickType::None, QuickType::Diamond}) {
        auto info = MakeDB<DBQuickBuyOrGetItemInfo>();
        // Gives each entry a count tied to its type, so a mix-up of entries would show. Diamond
        // has the number 1 and gets 2, which is checked after the load.
        info->Remaining_Ads_Count = static_cast<int>(type) + 1;
        quick.DBQuickBuyOrGetItemInfos[type] = info;
    }
    ASSERT_TRUE(quick.SaveData());
    // Two parses are needed: the table holds this value as text, and that text is the map itself.
    // The stored key is DBQuickBuyOrGetItemInfo, one letter shorter than the member it fills.
    Json stored = Json::parse(FileTable("QuickBuyOrGet")["DBQuickBuyOrGetItemInfo"].get<std::string>());
    std::vector<std::string> names;
    for (auto& [name, value] : stored.items())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"LevelUp", "None", "Diamond"}));

    quick.DBQuickBuyOrGetItemInfos.Clear();
    quick.LoadData(std::nullopt);
    // Names are turned back into enumeration values, and the entries return in the order they were
    // inserted.
    EXPECT_EQ(quick.DBQuickBuyOrGetItemInfos.Keys(),
              (std::vector<QuickType>{QuickType::LevelUp, QuickType::None, QuickType::Diamond}));
    EXPECT_EQ(quick.DBQuickBuyOrGetItemInfos.At(QuickType::Diamond)->Remaining_Ads_Count, 2);
}

TEST_F(DBServiceTest, DamagedModuleIsKeptAsideAndReadWithDefaults) {
    struct Case {
        const char* what;
        std::string text;
    };
    // A parser that calls itself for each bracket could use up the stack on this text. The load
    // has to treat such nesting as damage and return normally.
    const std::string deep(100000, '[');
    // The first three texts spoil the module as a whole and so does the nested one. The others
    // spoil just EnergyNum and leave AdBuyCount readable, which is checked after the loop.
    for (const Case& c :
         {Case{"not JSON", "energy=30"}, Case{"empty file", ""}, Case{"an array", "[1]"},
          Case{"member of wrong type", "{\"EnergyNum\":\"\\\"many\\\"\",\"AdBuyCount\":\"4\"}"},
          Case{"a module nested 100,000 deep", "{\"EnergyNum\":" + deep + "}"},
          Case{"a key nested 100,000 deep", "{\"EnergyNum\":\"" + deep + "\",\"AdBuyCount\":\"4\"}"},
          Case{"a number beyond a double", "{\"EnergyNum\":\"1e400\",\"AdBuyCount\":\"4\"}"}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(FileOf("BattleEnergy").string() + ".bad");
        auto& energy = BattleEnergyService::Instance();
        // The service also keeps the key table it last read. Clearing it, and setting EnergyNum to
        // 99, makes sure that the 0 expected below is the default and not something left over.
        energy.KeyValuePairs.Clear();
        energy.Record.EnergyNum = 99;
        WriteModuleText("BattleEnergy", c.text);
        m_Log.Clear();
        EXPECT_NO_THROW(energy.LoadData(std::nullopt));
        EXPECT_EQ(energy.Record.EnergyNum, 0);
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, DBService::DamagedModuleMessage));
        EXPECT_FALSE(energy.HasModule());
        // The kept copy is the untouched file.
        std::vector<uint8_t> kept = RawBytes(FileOf("BattleEnergy").string() + ".bad");
        // Module files are stored with their bytes passed through GetXorBytes, so the expected
        // copy is the case's text put through the same step. The length is given explicitly
        // because encoded bytes may include zeros, which would end a plain C string early.
        EXPECT_EQ(
            std::string(kept.begin(), kept.end()),
            std::string(reinterpret_cast<const char*>(
                            EncryptionUtility::GetXorBytes(std::vector<uint8_t>(c.text.begin(), c.text.end()))
                                .data()),
                        c.text.size()));
        // The next save writes a new module file and must leave the kept copy in place.
        ASSERT_TRUE(energy.SaveData());
        EXPECT_TRUE(std::filesystem::exists(FileOf("BattleEnergy").string() + ".bad"));
    }
    // The readable key of a partly damaged module keeps its value.
    EXPECT_EQ(BattleEnergyService::Instance().Record.AdBuyCount, 4);
}

TEST_F(DBServiceTest, ItemModuleHasItsOwnFormatAndDamagedPath) {
    DBItemModule::ItemMap items;
    // Item 1002 is inserted before item 7 to show that the file follows insertion and not the size
    // of the id.
    items[1002] = MakeDB<DBItemInfo>();
    items[1002]->id = 1002;
    items[1002]->num = 5;
    // This record keeps its defaults, so its id is 0 although it is stored under key 7; saving
    // writes what the record holds.
    items[7] = MakeDB<DBItemInfo>();
    ASSERT_TRUE(DBItemModule::Save(items, false));
    // Unlike the other modules, the items are written as records directly, without a table of keys
    // whose values are text.
    EXPECT_EQ(DBService::Instance().Load("Item"),
              "{\"1002\":{\"id\":1002,\"num\":5},\"7\":{\"id\":0,\"num\":0}}");
    // The record counted 0 is written as it is, and dropped when read: the store holds no such record.
    DBItemModule::ItemMap back = DBItemModule::Load(std::nullopt);
    EXPECT_EQ(back.Keys(), (std::vector<int>{1002}));
    EXPECT_EQ(back.At(1002)->num, 5);

    // The id has the wrong type, which is damage to the format: the whole file is set aside
    // instead of one item being dropped.
    WriteModuleText("Item", "{\"1002\":{\"id\":\"x\"}}");
    EXPECT_TRUE(DBItemModule::Load(std::nullopt).Empty());
    EXPECT_TRUE(std::filesystem::exists(FileOf("Item").string() + ".bad"));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, DBService::DamagedModuleMessage));
}

TEST_F(DBServiceTest, CheckingServicesNeedTheirFileOnlyWhenNoTextIsGiven) {
    struct Case {
        IService* service;
        std::string message;
    };
    // These six services refuse to start from nothing: without a given text and without a module
    // file they throw, naming service and module. A text passed in, even an empty table, replaces
    // the file and must load.
    for (const Case& c : {
             Case{&AdsRewardService::Instance(), "AdsRewardService: => 本地存储数据找不到模块AdsReward!"},
             Case{&LushBenefitPackageService::Instance(),
                  "LushBenefitPackageService: => 本地存储数据找不到模块LushBenefitPackage!"},
             Case{&NewGuideService::Instance(), "NewGuideService: => 本地存储数据找不到模块NewGuide!"},
             Case{&SevenDayAdRewardService::Instance(),
                  "SevenDayAdRewardService: => 本地存储数据找不到模块SevenDayAd!"},
             Case{&RecruitService::Instance(), "RecruitService: => 本地存储数据找不到模块Recruit!"},
             Case{&SigninService::Instance(), "SigninService: => 本地存储数据找不到模块Signin!"},
         }) {
        SCOPED_TRACE(c.message);
        try {
            // No module file was written in this test, so std::nullopt sends the service to a file
            // that does not exist.
            c.service->LoadData(std::nullopt);
            ADD_FAILURE() << "no error";
        } catch (const DBException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_NO_THROW(c.service->LoadData("{}"));
    }
    // The given text has the same form as a module file, so the number 8000 stands in quotation
    // marks and is parsed a second time.
    NewGuideService::Instance().LoadData("{\"WillGuideId\":\"8000\"}");
    EXPECT_EQ(NewGuideService::Instance().WillGuideId, 8000);
}

// The keys every module file holds, in the order they are written.
const std::vector<std::pair<std::string, std::vector<std::string>>> ModuleKeys = {
    {"NewRole",
     {"RoleInfoDict", "CurrentTeamRoleIdList", "FirstTeamRoleIdList", "SecondTeamRoleIdList",
      "BreakthroughRewardInfoDic", "DifficultyCurrentTeamRoleIdList"}},
    {"Chapter", {"DBSimpleChapterInfoDict", "DBDifficultChapterInfoDict"}},
    {"Recruit", {"RecruitProgressList", "IsFarstRecruit", "RefreshFreeTime"}},
    {"Player",
     {"PlayerInfo", "PlayerLevelRewardInfoList", "APIUserId", "RegisterTime", "StartingPackGranted"}},
    {"Task",
     {"CurrentDailyTaskActivity", "CurrentWeekTaskActivity", "DailyTaskProgressList", "TaskWeekProgressList",
      "TaskAchieveProgressList", "TaskActivityProgressList", "WeekTaskActivityProgressList",
      "DailyRefreshTime", "WeekRefreshTime"}},
    {"Signin",
     {"SigninRefreshTime", "CurrentSigninDays", "TotalSigninDays", "SigninInfoList", "IsTodaySigned"}},
    {"BattlePass", {"BattlePassInfo"}},
    {"DailyMission", {"DailyMissionInfoList", "RefreshDateTime", "CurSelect"}},
    {"PermanentAdFreeGift", {"PermanentAdFreeGiftInfo"}},
    {"MonsterManual", {"monsterInfo"}},
    {"Mall",
     {"DiamondMallInfo", "VideoGiftInfo", "OnLineGiftInfo", "FirstGiftInfo", "RecommendGiftInfo",
      "AdVideoExchangeGiftInfo", "BoxGiftInfo", "ExchangeModule"}},
    {"NewGuide",
     {"WillGuideId", "CurrentGuideId", "CurrentGuideGroupId", "CompleteGuideIdList",
      "CompleteGuideGroupIdList"}},
    {"AdsReward", {"AdBoxRefresh", "AdBoxTime", "AdBoxTimeRefresh", "IsRefreshBox"}},
    {"OffLineReward",
     {"OffLineTime", "FastHangupNum", "FastHangupNum_Ad", "FastHangupNum_Energy", "Level",
      "HangupRefreshTime"}},
    {"LushBenefitPackage",
     {"IsGetIt", "AdViews", "CurrentPlayerLevel", "FreeGiftReceive", "StartRefreshTime", "NextAdViewTime"}},
    {"SurviveWay", {"SurviveWayInfo"}},
    {"TrialLand", {"TrialLandInfo"}},
    {"Vip", {"DBVipInfo"}},
    {"ChipSystem", {"chipSystemInfo"}},
    {"Relic", {"RelicInfo", "GridInfo", "AllHaveRelic", "RelicTalentRed"}},
    {"SuperCardGiftBag", {"SuperCardGiftBagInfo"}},
    {"Vault", {"VaultInfos"}},
    {"BattleEnergy",
     {"EnergyNum", "AdBuyCount", "DiamondBuyCount", "HangUpRefreshTime", "RecoveryStartTime",
      "OneRecoveryEndTime"}},
    {"QuickBuyOrGet", {"DBQuickBuyOrGetItemInfo"}},
    {"MagnetEffect", {"FreeGiftReceive", "BuyMagnetEffectRefreshTime"}},
    {"SevenDayAd", {"SevenDayAdInfo"}},
};

TEST_F(DBServiceTest, EveryServiceWritesExactlyItsModuleKeysInTheirOrderAsTextInText) {
    // Comparing the sizes makes the table above complete: a service added without an entry fails
    // here. The items do not appear in it because they are not stored by a service.
    ASSERT_EQ(DBServices::All().size(), ModuleKeys.size());
    for (const auto& [module, keys] : ModuleKeys) {
        SCOPED_TRACE(module);
        IService* service = DBServices::Find(module);
        ASSERT_NE(service, nullptr);
        ASSERT_TRUE(service->SaveData());
        Json file = FileTable(module);
        ASSERT_TRUE(file.is_object());
        std::vector<std::string> fileKeys;
        for (auto& [key, value] : file.items()) {
            ASSERT_TRUE(value.is_string()) << key;
            // The value has to be text and that text has to be JSON, which is the text in text
            // form that loading expects.
            EXPECT_TRUE(Json::accept(value.get<std::string>())) << key;
            fileKeys.push_back(key);
        }
        // Vectors are compared, so a missing key, an extra key and a changed order all fail.
        EXPECT_EQ(fileKeys, keys);
    }
}

TEST_F(DBServiceTest, RecordsStartWithTheDefaultsTheGameRelies) {
    // The three numbers are reward type, id and count, in that order; a shorter list is refused
    // with std::invalid_argument.
    DBRewardInfo vip(std::vector<int>{2, 1001, 3});
    vip.isVip = true;
    vip.isDouble = true;
    // CopySelf carries over the type, id and count but not the two flags, so a copy of a doubled
    // VIP reward starts as a plain one.
    const DBRef<DBRewardInfo> copy = vip.CopySelf();
    EXPECT_EQ(copy->rewardType, 2);
    EXPECT_EQ(copy->id, 1001);
    EXPECT_EQ(copy->num, 3);
    EXPECT_FALSE(copy->isVip);
    EXPECT_FALSE(copy->isDouble);
    EXPECT_FALSE(DBRewardInfo(std::vector<int>{1, 2, 3}).isVip);
    EXPECT_THROW(DBRewardInfo(std::vector<int>{1, 2}), std::invalid_argument);

    EXPECT_TRUE(DBSevenDayAdInfo().ToDayCanGetReward);
    EXPECT_EQ(DBSevenDayAdInfo().GetOtherRewardState, (DBList<int>{0, 0}));
    EXPECT_FALSE(DBBattlePassInfo().BuyVip);
    EXPECT_EQ(DBTrialLandInfo().CurrentLayer, 1);
    EXPECT_EQ(DBTrialLandInfo().CurrentDiff, 1);
    // A member absent from a stored record keeps the default.
    auto read = DBJson::FromText<DBRef<DBSevenDayAdInfo>>("{\"SigninWeekNum\":2}");
    EXPECT_TRUE(read->ToDayCanGetReward);
    EXPECT_FALSE(DBJson::FromText<DBRef<DBBattlePassInfo>>("{}")->BuyVip);
}

TEST_F(DBServiceTest, CloudDocumentListsItsMembersInTheirOrder) {
    // No module was saved in this test, and the document still has to list every member.
    const std::string document = DBCloudDocument::Build("{}", "{\"Setting.MusicMuted\":\"True\"}");
    const Json parsed = Json::parse(document);
    std::vector<std::string> members;
    for (auto& [name, value] : parsed.items())
        members.push_back(name);
    // There are 28 members: 26 service modules, Item between Relic and LushBenefitPackage, and
    // Settings at the end.
    EXPECT_EQ(members, (std::vector<std::string>{"NewRole",
                                                 "Chapter",
                                                 "Recruit",
                                                 "Player",
                                                 "Task",
                                                 "Signin",
                                                 "BattlePass",
                                                 "DailyMission",
                                                 "PermanentAdFreeGift",
                                                 "SuperCardGiftBag",
                                                 "Vault",
                                                 "MonsterManual",
                                                 "Mall",
                                                 "NewGuide",
                                                 "AdsReward",
                                                 "OffLineReward",
                                                 "SurviveWay",
                                                 "TrialLand",
                                                 "Vip",
                                                 "ChipSystem",
                                                 "Relic",
                                                 "Item",
                                                 "LushBenefitPackage",
                                                 "BattleEnergy",
                                                 "QuickBuyOrGet",
                                                 "MagnetEffect",
                                                 "SevenDayAd",
                                                 "Settings"}));
}

// Every service writes its whole key table, as each manager's start does: a document built then holds
// every key of every module.
void SaveEveryModule() {
    for (IService* service : DBServices::All())
        ASSERT_TRUE(service->SaveData()) << service->ServiceName();
}

// The owner a test stands in for: takes the text over into the service, counting what it was given.
struct ServiceOwner {
    std::vector<std::string> order;
    void Own(std::string_view module) {
        // The restore function keeps a pointer to this object, so the ServiceOwner has to live
        // through any Restore that may call it. The module name is copied into a string, as a
        // string_view would not keep the text alive.
        DBModuleOwners::Instance().Set(
            module, {.restore =
                         [this, name = std::string(module)](std::string_view text) {
                             order.push_back(name);
                             // The items have no service to look up, so the name is noted and
                             // success reported. The save function below makes the same exception.
                             if (name == "Item") return true;
                             DBServices::Find(name)->LoadData(text);
                             return true;
                         },
                     .save = [name = std::string(
                                  module)] { return name == "Item" || DBServices::Find(name)->SaveData(); }});
    }
};

TEST_F(DBServiceTest, CloudDocumentRestoresEveryModuleThroughItsOwnerAndRefusesBrokenOnes) {
    auto& energy = BattleEnergyService::Instance();
    energy.Record.EnergyNum = 17;
    ASSERT_TRUE(energy.SaveData());
    auto& guide = NewGuideService::Instance();
    guide.CompleteGuideIdList = {8000, 9999};
    ASSERT_TRUE(guide.SaveData());
    // Writes the remaining modules as well, so that the document has no absent keys and passes its
    // check.
    SaveEveryModule();

    const std::string document = DBCloudDocument::Build(
        "{\"1002\":{\"id\":1002,\"num\":5}}",
        "{\"Setting.MusicMuted\":\"True\",\"Setting.SoundMuted\":\"False\",\"Setting.QualityLevel\":\"1\","
        "\"Setting.GameVerion\":\"9.9.9\"}");
    Json parsed = Json::parse(document);
    EXPECT_FALSE(parsed.contains("GiftBagReward"));
    // The document holds modules as real objects, but their values are still text, so 17 is
    // compared as "17".
    EXPECT_EQ(parsed["BattleEnergy"]["EnergyNum"], "17");
    // The item text has no keys of its own and is wrapped in an object with the single key Item.
    EXPECT_EQ(parsed["Item"]["Item"], "{\"1002\":{\"id\":1002,\"num\":5}}");

    std::string error;
    auto contents = DBCloudDocument::Read(document, &error);
    ASSERT_TRUE(contents) << error;
    // Of the 28 members, Item and Settings are held apart from the modules, which leaves 26.
    EXPECT_EQ(contents->Modules.Size(), 26u);
    EXPECT_EQ(contents->Item, "{\"1002\":{\"id\":1002,\"num\":5}}");

    ServiceOwner owner;
    for (std::string_view member : DBCloudDocument::MemberOrder)
        if (member != "Settings") owner.Own(member);
    // A restore on a device without the checking module's file works from the document alone.
    std::filesystem::remove(FileOf("NewGuide"));
    // Both values are wiped from memory, so what is checked after the restore must have come from
    // the document.
    energy.Record.EnergyNum = 0;
    guide.CompleteGuideIdList.clear();
    fw::SettingComponent settings;
    // This flag is set locally but is not in the document, so the restore has to turn it off. The
    // local version differs from the document's 9.9.9 and must stay.
    settings.SetBool("FirstRobot", true);
    settings.SetString("Setting.GameVerion", "1.0.0");
    ASSERT_TRUE(DBCloudDocument::Restore(*contents, &settings));
    EXPECT_EQ(energy.Record.EnergyNum, 17);
    EXPECT_EQ(guide.CompleteGuideIdList, (std::vector<int>{8000, 9999}));
    // The file was removed above, so its presence shows that the restore also saved the module and
    // did not just fill memory.
    EXPECT_TRUE(guide.HasModule());
    // The modules in the document's order, the items after them.
    std::vector<std::string> expected;
    // Item stands in the middle of the document's order, so it is left out here and added last,
    // which is when it is restored.
    for (std::string_view member : DBCloudDocument::MemberOrder)
        if (member != "Item" && member != "Settings") expected.emplace_back(member);
    expected.emplace_back("Item");
    EXPECT_EQ(owner.order, expected);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Info, "NewRole 解析数据成功"));
    // The backed-up settings: flags and numbers, a missing flag as false; the version stays local.
    EXPECT_TRUE(settings.GetBool("Setting.MusicMuted"));
    EXPECT_TRUE(settings.Has("Setting.SoundMuted"));
    // The default passed in is true, so false can only be a stored value. Has confirms the same
    // for the setting itself.
    EXPECT_FALSE(settings.GetBool("Setting.SoundMuted", true));
    EXPECT_EQ(settings.GetInt("Setting.QualityLevel"), 1);
    EXPECT_FALSE(settings.GetBool("FirstRobot", true));
    EXPECT_EQ(settings.GetString("Setting.GameVerion"), "1.0.0");

    // The flag texts in any case; anything else restores false.
    fw::SettingComponent cased;
    // TRUE counts as set in capitals, while yes is no flag word and restores as false. The null
    // version is accepted by Read, although other values that are not text are refused.
    auto casedContents = DBCloudDocument::Read(DBCloudDocument::Build(
        "{}", "{\"Setting.MusicMuted\":\"TRUE\",\"Setting.SoundMuted\":\"yes\",\"IsPay\":\"false\","
              "\"Setting.FrameRateMode\":\"2\",\"Setting.GameVerion\":null}"));
    ASSERT_TRUE(casedContents);
    ASSERT_TRUE(DBCloudDocument::Restore(*casedContents, &cased));
    EXPECT_TRUE(cased.GetBool("Setting.MusicMuted"));
    EXPECT_FALSE(cased.GetBool("Setting.SoundMuted", true));
    EXPECT_FALSE(cased.GetBool("IsPay", true));
    EXPECT_EQ(cased.GetInt("Setting.FrameRateMode"), 2);
}

// Opened in binary so that no byte is altered on the way. A file that cannot be opened gives an
// empty text.
std::string BytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(DBServiceTest, ACloudDocumentThatFailsItsCheckWritesNothingAndNamesMemberAndKeyButNoValue) {
    BattleEnergyService::Instance().Record.EnergyNum = 17;
    SaveEveryModule();
    const Json good = Json::parse(
        DBCloudDocument::Build("{\"1002\":{\"id\":1002,\"num\":5}}", "{\"Setting.MusicMuted\":\"True\"}"));
    // The unspoiled document has to pass first; otherwise the failures below could have a cause
    // other than the change each case makes.
    ASSERT_TRUE(DBCloudDocument::Read(good.dump()));
    struct Case {
        const char* name;
        // Changes one thing in its own copy of the good document, so the cases do not affect one
        // another.
        std::function<void(Json&)> spoil;
        const char* named; // what the error names
    };
    // Several cases put the word secret where a player's value would be. The error has to name the
    // member or key and must not repeat that word.
    const std::vector<Case> cases{
        {"a member missing", [](Json& d) { d.erase("Vault"); }, "Vault"},
        {"a module not an object", [](Json& d) { d["Relic"] = "secret"; }, "Relic"},
        {"a key not a string", [](Json& d) { d["BattleEnergy"]["EnergyNum"] = 17; }, "BattleEnergy"},
        {"a key not of its field's type", [](Json& d) { d["BattleEnergy"]["EnergyNum"] = "\"secret\""; },
         "EnergyNum"},
        {"the item member not a text",
         [](Json& d) {
             // nlohmann reads a braced list of pairs that begin with a text as an object, so this
             // is an Item member whose Item key holds the number 3.
             d["Item"] = {{"Item", 3}};
         },
         "Item"},
        {"the item text not item records",
         [](Json& d) {
             // The text is valid JSON but holds a list of texts, so the check has to read the
             // records and not just parse.
             d["Item"] = {{"Item", "[\"secret\"]"}};
         },
         "Item"},
        {"the settings not an object", [](Json& d) { d["Settings"] = Json::array(); }, "Settings"},
        {"a setting not a text", [](Json& d) { d["Settings"]["Setting.MusicMuted"] = true; },
         "Setting.MusicMuted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json document = good;
        c.spoil(document);
        std::string error;
        EXPECT_FALSE(DBCloudDocument::Read(document.dump(), &error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    }
    // A list at the top, a text that breaks off and an empty text: none is a document, and each
    // still has to leave a reason in error.
    for (const char* broken : {"[]", "{", ""}) {
        std::string error;
        EXPECT_FALSE(DBCloudDocument::Read(broken, &error)) << broken;
        EXPECT_FALSE(error.empty());
    }
    // An id the owner's load would look up and not find fails the check, named by the owner.
    DBModuleOwners::Instance().Set("SurviveWay",
                                   {.check = [](std::string_view) { return std::string("键Page"); }});
    std::string error;
    // The document itself is unchanged and good, so the refusal comes from the owner's check,
    // which returns a text to report a fault.
    EXPECT_FALSE(DBCloudDocument::Read(good.dump(), &error));
    EXPECT_NE(error.find("SurviveWay"), std::string::npos) << error;
    // An unknown member is only warned of.
    DBModuleOwners::Instance().Set("SurviveWay", {});
    Json extra = good;
    // A member with an unknown name does not make the document unreadable; it passes with a
    // warning that names it.
    extra["Later"] = Json::object();
    EXPECT_TRUE(DBCloudDocument::Read(extra.dump()));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Warning, "Later"));
}

TEST_F(DBServiceTest, ACloudRestoreThatFailsPartWayPutsBackEveryFileItWrote) {
    auto& energy = BattleEnergyService::Instance();
    energy.Record.EnergyNum = 17;
    SaveEveryModule();
    auto contents = DBCloudDocument::Read(DBCloudDocument::Build("{}", "{}"));
    ASSERT_TRUE(contents);
    // The document was built with 17 and the file now holds 5, so a file that the failed restore
    // left behind would differ from the bytes captured below.
    energy.Record.EnergyNum = 5;
    ASSERT_TRUE(energy.SaveData());
    // Vault has neither a file nor a previous one before the restore. Putting things back
    // therefore means deleting what the restore created, and not just writing old bytes.
    std::filesystem::remove(FileOf("Vault"));
    std::filesystem::remove(FileOf("Vault").string() + ".prev");
    const std::string energyFile = BytesOf(FileOf("BattleEnergy"));
    const std::string energyPrevious = BytesOf(FileOf("BattleEnergy").string() + ".prev");

    // Every member gets a working owner first. Setting SevenDayAd again then replaces its owner
    // with one that refuses, so the failure falls on the last module before the items.
    ServiceOwner owner;
    for (std::string_view member : DBCloudDocument::MemberOrder)
        if (member != "Settings") owner.Own(member);
    // The last service module cannot be taken over: everything before it was written already.
    DBModuleOwners::Instance().Set("SevenDayAd", {.restore = [](std::string_view) { return false; }});
    fw::SettingComponent settings;
    // The document holds no settings, and a missing flag is restored as false. The flag still
    // being true at the end shows that the settings were not touched.
    settings.SetBool("Setting.MusicMuted", true);
    std::string error;
    EXPECT_FALSE(DBCloudDocument::Restore(*contents, &settings, &error));
    EXPECT_NE(error.find("SevenDayAd"), std::string::npos) << error;
    EXPECT_EQ(energy.Record.EnergyNum, 17); // memory took the document over; the run ends after this
    // The file is compared byte for byte, and so is the .prev file next to it, since saving a
    // module changes both.
    EXPECT_EQ(BytesOf(FileOf("BattleEnergy")), energyFile);
    EXPECT_EQ(BytesOf(FileOf("BattleEnergy").string() + ".prev"), energyPrevious);
    EXPECT_FALSE(std::filesystem::exists(FileOf("Vault")));
    EXPECT_FALSE(std::filesystem::exists(FileOf("Vault").string() + ".prev"));
    EXPECT_TRUE(settings.GetBool("Setting.MusicMuted")); // the settings come last and were not reached
    // The success line is written after a module has been taken over, so the module that failed
    // must not have one.
    EXPECT_FALSE(m_Log.Contains(engine::LogLevel::Info, "SevenDayAd 解析数据成功"));
}

} // namespace
} // namespace game
