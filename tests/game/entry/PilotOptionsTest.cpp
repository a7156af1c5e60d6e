// The test pilot's command-line options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entry/CommandLineOptions.h"
#include "game/entry/PilotReport.h"

#include "framework/ReferencePool.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/resource/Crc32.h"
#include "game/database/DBService.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBRoleAddTeamEvent.h"
#include "game/shop/VOMallBaseInfo.h"
#include "support/DBTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace game {
namespace {

// Answers each lookup with an empty string, so the parser gets no settings from the machine that
// runs the suite and a test depends on its own arguments alone.
std::string NoEnv(const char*) {
    return {};
}

// Every test has a folder of its own, so suites running at once never share one.
class PilotOptions : public ::testing::Test {
protected:
    // The folder name joins the process id, which separates suites running side by side, and a
    // counter, which separates the tests of one process: the third test of process 4242 gets
    // pilot-options-4242-2.
    void SetUp() override {
        // Static because gtest builds a new fixture object for each test; a plain member would
        // start at 0 each time and give the same name again.
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("pilot-options-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so an earlier run that was killed may have left this folder
        // behind. Removing a path that does not exist is no error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Puts --data with a path inside the test's own folder ahead of the given arguments, so the
    // real data folder is never named. The list is taken by value, which leaves the caller's copy
    // as it was. The data folder itself is not created here.
    CommandLineParseResult Parse(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data", (folder / "data").string()});
        return CommandLine::Parse(args, "content", &NoEnv);
    }

    std::filesystem::path folder;
};

// Modes 0 and 5 pass while -1 and 6 are refused, and a mode may be a name instead of a number. The
// stage must be above zero and be digits to its end: "0:0", "0:" and "0:10x" all fail, and so does
// "1011", which has no colon.
TEST_F(PilotOptions, EnterTakesAModeNumberOrNameAndAStage) {
    struct Case {
        const char* text;
        bool ok;
        int mode;
        int stage;
    };
    const std::vector<Case> cases = {
        {"0:1011", true, 0, 1011},   {"5:500001", true, 5, 500001}, {"CHAPTER:1011", true, 0, 1011},
        {"minigun:42", true, 3, 42}, {"RoadOfTrial:7", true, 5, 7}, {"6:1011", false, 0, 0},
        {"-1:1011", false, 0, 0},    {"0:0", false, 0, 0},          {"0:", false, 0, 0},
        {"1011", false, 0, 0},       {"BOSS:1011", false, 0, 0},    {"0:10x", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Parse({"--enter", c.text});
        ASSERT_EQ(parsed.ok, c.ok) << parsed.error;
        // A refused text must give an error that names the option. The mode and stage in such a
        // row are only fillers, as the loop moves on before comparing them.
        if (!c.ok) {
            EXPECT_NE(parsed.error.find("--enter"), std::string::npos);
            continue;
        }
        // An assertion rather than an expectation, because the next lines dereference the
        // optional.
        ASSERT_TRUE(parsed.options.enter.has_value());
        EXPECT_EQ(parsed.options.enter->mode, c.mode);
        EXPECT_EQ(parsed.options.enter->stageId, c.stage);
    }
}

TEST_F(PilotOptions, BackAfterAndRechallenge) {
    auto parsed = Parse({"--enter", "0:1011", "--back-after", "2.5", "--rechallenge"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // An empty optional is unequal to a plain number, so this also proves that the option was
    // stored. 2.5 has an exact binary form, so the comparison needs no tolerance.
    EXPECT_EQ(parsed.options.backAfterSeconds, 2.5);
    EXPECT_TRUE(parsed.options.rechallenge);

    EXPECT_FALSE(Parse({"--back-after", "-1"}).ok);
    EXPECT_FALSE(Parse({"--back-after", "soon"}).ok);
    // Starting again makes no sense without a stage to enter, so the option alone is refused and
    // the message points to the one it needs.
    auto alone = Parse({"--rechallenge"});
    EXPECT_FALSE(alone.ok);
    EXPECT_NE(alone.error.find("--enter"), std::string::npos);
    EXPECT_TRUE(Parse({"--enter", "0:1011", "--rechallenge"}).ok) << "the finish form's button re-challenges";

    // Options not given stay empty instead of becoming zero, so the pilot can tell "not asked for"
    // from "after 0 seconds".
    auto none = Parse({});
    ASSERT_TRUE(none.ok);
    EXPECT_FALSE(none.options.enter.has_value());
    EXPECT_FALSE(none.options.backAfterSeconds.has_value());
    EXPECT_FALSE(none.options.rechallenge);
}

// The two options have different lower bounds. An interval has to be above zero, while a moment
// may be 0, the very start.
TEST_F(PilotOptions, ClearEnemiesEveryAndKillSquadAtTakeSeconds) {
    auto parsed = Parse({"--enter", "0:1011", "--clear-enemies-every", "5", "--kill-squad-at", "20"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.clearEnemiesEverySeconds, 5.0);
    EXPECT_EQ(parsed.options.killSquadAtSeconds, 20.0);
    EXPECT_TRUE(Parse({"--kill-squad-at", "0"}).ok);
    for (const char* bad : {"0", "-1", "soon"})
        EXPECT_FALSE(Parse({"--clear-enemies-every", bad}).ok) << bad;
    EXPECT_FALSE(Parse({"--kill-squad-at", "-1"}).ok);
    auto none = Parse({});
    ASSERT_TRUE(none.ok);
    EXPECT_FALSE(none.options.clearEnemiesEverySeconds.has_value());
    EXPECT_FALSE(none.options.killSquadAtSeconds.has_value());
}

TEST_F(PilotOptions, AReportNeedsAFolderThatExists) {
    // The file does not exist yet when the arguments are parsed; only the folder that is to hold
    // it must be there.
    const std::string report = (folder / "r.json").string();
    auto parsed = Parse({"--report", report});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.reportFile, report);
    // A bare file name has no folder part, and this must not be mistaken for a folder that is
    // absent.
    EXPECT_TRUE(Parse({"--report", "r.json"}).ok) << "the working folder";
    const std::string absent = (folder / "no-such-folder").string();
    auto missing = Parse({"--report", absent + "/r.json"});
    EXPECT_FALSE(missing.ok);
    // The message has to contain the folder's path, so that a mistyped path can be seen from the
    // error alone.
    EXPECT_NE(missing.error.find(absent), std::string::npos) << missing.error;
    EXPECT_FALSE(Parse({"--report", ""}).ok);
}

// Pins the whole text of a report that has observed nothing. Members without data are still
// written, as zero, false, null or an empty list or object, so a reader can count on each key
// being there. Adding, renaming or moving a member means changing this text too.
TEST_F(PilotOptions, TheReportListsItsMembersInOrderWithTwoSpacesAndAFinalNewline) {
    // The 7 comes back as "seed" in the text, and the 3 passed to Text as "frames". The 1011 does
    // not show up in an empty report.
    PilotReport report(7, 1011);
    EXPECT_EQ(
        report.Text(3),
        "{\n  \"format\": \"report/1\",\n  \"seed\": 7,\n  \"frames\": 3,\n  \"battles\": [],\n"
        "  \"forms\": [],\n  \"scenes\": [],\n  \"changes\": [],\n  \"guide\": [],\n  \"plots\": [],\n  "
        "\"saved\": {\n"
        "    \"items\": {},\n    \"stages\": {},\n    \"relics\": {},\n    \"relicGrids\": {},\n"
        "    \"vip\": {\n      \"id\": 0,\n      \"grade\": 0,\n      \"exp\": 0\n    },\n"
        "    \"adFree\": {\n      \"watched\": 0,\n      \"bought\": false,\n      \"permanent\": "
        "false\n    },\n"
        "    \"adBox\": {\n      \"out\": false,\n      \"left\": 0\n    },\n    \"heroes\": {},\n"
        "    \"passes\": {},\n    \"cards\": {},\n    \"magnet\": {\n      \"active\": false\n    },\n"
        "    \"benefit\": {\n      \"ads\": 0,\n      \"taken\": false\n    },\n"
        "    \"tasks\": {\n      \"daily\": {\n        \"points\": 0,\n        \"claimed\": []\n      },\n"
        "      \"weekly\": {\n        \"points\": 0,\n        \"claimed\": []\n      },\n"
        "      \"achievements\": {\n        \"claimed\": []\n      }\n    },\n"
        "    \"mall\": {\n      \"bought\": {},\n      \"firstCharge\": {\n        \"bought\": false,\n"
        "        \"day\": 0\n      },\n      \"chests\": {}\n    },\n"
        "    \"chips\": {},\n    \"playerLevelRewards\": [],\n    \"dailyMissions\": {},\n"
        "    \"trialLand\": {\n      \"difficulty\": 0,\n      \"layer\": 0,\n      \"passLayer\": 0,\n"
        "      \"challenges\": 0,\n      \"dailyRewards\": [],\n      \"helpRewards\": []\n    },\n"
        "    \"signin\": {\n      \"days\": 0,\n      \"claimedToday\": false\n    },\n"
        "    \"offline\": {\n      \"level\": 0,\n      \"hangups\": {\n        \"free\": 0,\n"
        "        \"paid\": 0,\n        \"ad\": 0,\n        \"energy\": 0\n      }\n    },\n"
        "    \"vault\": {\n      \"id\": 0,\n      \"diamonds\": 0,\n      \"bought\": []\n    },\n"
        "    \"modules\": [],\n"
        "    \"surviveWay\": {\n      \"page\": 0,\n      \"finished\": false,\n      \"tasks\": []\n    },\n"
        "    \"settings\": {\n      \"language\": null,\n      \"quality\": null,\n      \"frameRateMode\": "
        "null,\n      \"musicMuted\": null,\n      \"soundMuted\": null\n    }\n  },\n"
        "  \"sdk\": {\n    \"posts\": [],\n    \"ads\": [],\n"
        "    \"purchases\": []\n  },\n"
        "  \"cloud\": {\n    \"downloads\": [],\n    \"uploads\": [],\n    \"savedSinceUpload\": [],\n"
        "    \"restores\": []\n  },\n"
        "  \"menu\": {\n    \"chapterMap\": null\n  }\n}\n");
    std::string error;
    ASSERT_TRUE(PilotReport::Write(folder / "r.json", report.Text(3), error)) << error;
    // Binary mode keeps line ends untranslated, so the comparison covers the exact bytes written.
    std::ifstream in(folder / "r.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), report.Text(3));
    // After a successful write, no neighbour with .tmp added to the name may remain beside the
    // report.
    EXPECT_FALSE(std::filesystem::exists(folder / "r.json.tmp"));
    // Write does not create folders. It returns false and puts the path into the error text.
    EXPECT_FALSE(PilotReport::Write(folder / "missing" / "r.json", "x", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(PilotOptions, TheReportListsTheFormsOpenedAndTheDatabaseChangesInOrder) {
    PilotReport report(7, 1011);
    // The form's name is expected to be the last part of this asset path without its extension,
    // here MenuReadyBattleForm.
    auto* opened = fw::FormOpenedEvent::Create(3, "Assets/GameMain/UI/UIForms/MenuReadyBattleForm.prefab",
                                               nullptr, nullptr, 0.f, std::any());
    report.Observe(*opened);
    // Each event goes back to the pool right after it is observed, while the report is read only
    // at the end. The report must therefore keep its own copy of what it needs and not the event.
    fw::ReferencePool::Release(opened);
    auto* item = DBItemUpdateEvent::Create(DBResponseResultEnum::SUCCESS, 1, 7003, -5, "");
    report.Observe(*item);
    fw::ReferencePool::Release(item);
    // A failed change is listed as well, with its own result, so the report shows attempts and not
    // only successes.
    auto* team = DBRoleAddTeamEvent::Create(1002, 0, DBResponseResultEnum::FAILURE, "full");
    report.Observe(*team);
    fw::ReferencePool::Release(team);
    auto offer = std::make_shared<VOMallBaseInfo>();
    offer->Id = 9001;
    auto* buy = DBCommodityBuyEvent::Create(offer, nullptr, DBResponseResultEnum::SUCCESS, "");
    report.Observe(*buy);
    fw::ReferencePool::Release(buy);
    ASSERT_EQ(report.Forms().size(), 1u);
    EXPECT_EQ(report.Forms()[0].name, "MenuReadyBattleForm");
    EXPECT_EQ(report.Forms()[0].id, 0) << "no form table loaded";
    const std::string text = report.Text(1);
    EXPECT_NE(
        text.find(
            "\"forms\": [\n    {\n      \"id\": 0,\n      \"name\": \"MenuReadyBattleForm\"\n    }\n  ]"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\"type\": \"DBItemUpdateEvent\",\n      \"result\": \"SUCCESS\""), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"type\": \"DBRoleAddTeamEvent\",\n      \"result\": \"FAILURE\""),
              std::string::npos)
        << text;
    // Both names were found above, so comparing their positions checks that the changes stand in
    // the order observed.
    EXPECT_LT(text.find("DBItemUpdateEvent"), text.find("DBRoleAddTeamEvent"));
    // A purchase names its offer at the end; the other changes have no product.
    EXPECT_NE(
        text.find(
            "\"type\": \"DBCommodityBuyEvent\",\n      \"result\": \"SUCCESS\",\n      \"product\": 9001"),
        std::string::npos)
        << text;
    // The first and the last occurrence are the same, so the word stands in the text exactly once,
    // in the purchase.
    EXPECT_EQ(text.find("product"), text.rfind("product"));
}

TEST_F(PilotOptions, HelpListsThem) {
    // The placeholders are part of the search, so the help must show what kind of value each
    // option takes and not just its name.
    const std::string usage = CommandLine::Usage();
    for (const char* option : {"--enter MODE:STAGE", "--back-after S", "--rechallenge",
                               "--clear-enemies-every S", "--kill-squad-at T", "--report FILE"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// The saved modules are read back from their files, in the cloud document's order, each counted as an
// upload counts its members.
TEST_F(PilotOptions, TheSavedModulesAreTheTextsTheirFilesHoldInTheDocumentsOrder) {
    // This is the same data path that Parse hands over, inside the test's folder, so the saves
    // vanish with it in TearDown.
    dbtest::ScopedSaveFolder saves(folder / "data");
    const std::string survive = "{\"SurviveWayInfo\":\"{}\"}";
    // SurviveWay is saved before Recruit on purpose. The report must list them the other way
    // round, which the order of saving could not produce.
    ASSERT_TRUE(DBService::Instance().Save("SurviveWay", survive, false));
    ASSERT_TRUE(DBService::Instance().Save("Recruit", "{}", false));
    PilotReport report(7, 1011);
    report.ReadSaved();
    // Works out the checksum from the raw bytes of the text, so the expected values follow from
    // what was saved and not from the report.
    auto crc = [](const std::string& text) {
        return fw::Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    const auto& modules = report.SavedState().modules;
    // Only the two modules that were saved appear; one without a file gets no entry.
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(modules[0].name, "Recruit") << "the document's order, not the order saved";
    EXPECT_EQ(modules[0].length, 2u);
    EXPECT_EQ(modules[0].crc32, crc("{}"));
    EXPECT_EQ(modules[1].name, "SurviveWay");
    // The length counts the bytes of the saved text: 23 for this one, and 2 for the "{}" above.
    EXPECT_EQ(modules[1].length, survive.size());
    EXPECT_EQ(modules[1].crc32, crc(survive));
}

} // namespace
} // namespace game
