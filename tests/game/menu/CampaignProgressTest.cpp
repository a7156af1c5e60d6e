// The campaign over four chapters of three stages at both difficulties: what each pass opens, in which
// order the changes are announced, the queries of the menu, the view records and the map refresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MenuTestFixture.h"
#include "framework/LocalizationComponent.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/campaign/SceneChapterUpDateCompletEvent.h"
#include "game/data/heroes/DRItem.h"
#include "game/database/ChapterService.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBModuleOwners.h"
#include "game/database/DBServices.h"
#include "game/entry/TestComponent.h"
#include "support/ConfigFixture.h"

namespace game::menutest {
namespace {

// Short names that keep the event lists of the cases below on single lines.
constexpr auto OK = DBResponseResultEnum::SUCCESS;
constexpr auto NO = DBResponseResultEnum::FAILURE;

// Stage ids: chapter × 1000 + number × 10 + difficulty.
constexpr int Stage(int chapter, int number, int difficulty) {
    // Chapter 2, number 3, normal gives 2000 + 30 + 1 = 2031. The digits stay apart while the
    // number is below 100 and the difficulty below 10.
    return chapter * 1000 + number * 10 + difficulty;
}

// Replaces the base fixture's tables with a small campaign and starts every test with chapter 1
// open at normal difficulty and nothing passed.
class CampaignProgress : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (int chapter = 1; chapter <= 4; ++chapter) {
            m_Campaign.Add<DRChapterBase>(1000 + chapter,
                                          {{"Chapter", std::to_string(chapter)},
                                           {"ChapterIcon", "chapter_" + std::to_string(chapter)}});
            // Rows are added normal first and then difficult, so chapter 1 holds 1011, 1021, 1031,
            // 1012, 1022, 1032. The second stage of either difficulty gets kind 2, which makes it
            // the boss stage.
            for (int difficulty : {1, 2})
                for (int number = 1; number <= 3; ++number)
                    AddStage(m_Campaign, Stage(chapter, number, difficulty), chapter, number, difficulty,
                             number == 2 ? 2 : 1);
        }
        m_Campaign.Add<DRPlayerLevel>(1, {{"PlayerGrade", "1"}, {"PlayerEXP", "100"}});
        // From here on table lookups read this campaign. Fresh, at the end of the set-up, starts
        // the chapter manager and so has to come after it.
        DataTableUtility::SetComponent(&m_Campaign.component);
        m_Localization = &m_Engine.GetWorld().CreateObject("Texts").AddComponent<fw::LocalizationComponent>();
        GameEntry::SetLocalization(m_Localization);
        // Counts announcements of a map refresh. Events are queued, so the count moves when
        // Deliver runs and not at the call that raised them.
        Events().Subscribe(SceneChapterUpDateCompletEvent::EventId(),
                           fw::EventHandler::Bind(
                               this, "map", [this](void*, const fw::GameEventArgs&) { ++m_MapRefreshes; }));
        Fresh();
    }
    // The components live in the engine's world, so GameEntry's pointers to them are cleared
    // before the base fixture tears down.
    void TearDown() override {
        GameEntry::SetLocalization(nullptr);
        GameEntry::SetTest(nullptr);
        MenuTest::TearDown();
    }

    // A new player whose first chapter is open.
    void Fresh() {
        // Both the save file and its .prev copy go, so that Init finds no earlier progress to load
        // from either.
        std::filesystem::remove(FileOf("Chapter"));
        std::filesystem::remove(FileOf("Chapter").string() + ".prev");
        chapters.Init();
        chapters.ChapterUnlock(1001, 1);
        // Delivering and then clearing the log drops the traces of the preparation, so a test sees
        // the events and messages of its own steps.
        Deliver();
        m_Log.Clear();
    }
    // Passes the stages in the given order and discards what they announce. The order counts,
    // because a stage can be passed once it has a record, and that record comes from an earlier
    // pass or chapter unlock.
    void Pass(const std::vector<int>& stages) {
        for (int stage : stages)
            chapters.StagePass(stage);
        Deliver();
        m_Log.Clear();
    }
    // The states used in the expectations are 0 for a stage without a record or still locked, 1
    // for an open one and 2 for a passed one.
    int State(int stageId) const { return chapters.GetVOStageInfo(stageId).StageState; }

    // The manager is a singleton shared by the tests, so its progress lasts from one test to the
    // next until Fresh starts it again.
    ChapterManager& chapters = ChapterManager::Instance();
    tabletest::Tables m_Campaign;
    fw::LocalizationComponent* m_Localization = nullptr;
    int m_MapRefreshes = 0;
};

// Every normal and difficult stage of chapters 1 and 2 but the last difficult one of chapter 2, and
// stages 1 and 2 of chapter 3.
const std::vector<int> UpToChapterThree = {1011, 1021, 1031, 1012, 1022, 1032, 2011,
                                           2021, 2031, 2012, 2022, 3011, 3021};

// One row of the table test: the stages passed beforehand, the stage under test, and what must
// follow. The events are compared as a whole list in order, while the states and log lines are
// checked one by one and may be incomplete.
struct PassCase {
    const char* name;
    std::vector<int> before;
    int stage;
    std::vector<Seen> events;
    std::map<int, int> states;
    std::vector<std::string> logged;
};

TEST_F(CampaignProgress, EachPassOpensWhatFollowsAndAnnouncesItBeforeThePass) {
    std::vector<int> beforeLast = UpToChapterThree;
    // The order keeps each stage open by the time it is played: 3031 opens chapter 4, 2032 opens
    // difficult chapter 3 with 3012, and 4021 leaves 4031 as the open stage the case then passes.
    for (int stage : {3031, 2032, 3012, 3022, 3032, 4011, 4021})
        beforeLast.push_back(stage);
    std::vector<int> beforeDifficultThree = UpToChapterThree;
    // With 3031 passed too, chapter 3 is finished at normal difficulty and 2032 is the one
    // condition left for difficult chapter 3.
    beforeDifficultThree.push_back(3031);
    // Unlocks are listed before the pass that caused them. Passing 1031, for instance, announces
    // chapter 1002, then 1001 for its difficult stages, and the pass last. A refused chapter
    // unlock doesn't make the pass fail: 3031 still succeeds after the refusal for 1003.
    const PassCase cases[] = {
        {"a stage opens the next one of its chapter",
         {},
         1011,
         {{"stage-unlock", 1021, OK, ""}, {"stage-pass", 1011, OK, ""}},
         {{1011, 2}, {1021, 1}, {1031, 0}},
         {"解锁关卡！stageId=1021"}},
        {"the last normal stage of chapter 1 opens chapter 2 and difficult chapter 1 at their first stages",
         {1011, 1021},
         1031,
         {{"chapter", 1002, OK, ""}, {"chapter", 1001, OK, ""}, {"stage-pass", 1031, OK, ""}},
         {{2011, 1}, {1012, 1}, {2021, 0}, {1022, 0}},
         {"解锁章节！chapter=1002", "解锁章节！chapter=1001"}},
        {"the last normal stage of chapter 3 with a difficult stage of chapter 2 unpassed opens chapter 4 "
         "only",
         UpToChapterThree,
         3031,
         {{"chapter", 1004, OK, ""},
          {"chapter", 1003, NO, "上一章节未通关所有主线普通关卡!"},
          {"stage-pass", 3031, OK, ""}},
         {{4011, 1}, {3012, 0}, {2032, 1}},
         {"解锁章节！chapter=1004", "上一章节未通关所有主线普通关卡!"}},
        {"winning the last difficult stage of chapter 2 then opens difficult chapter 3",
         beforeDifficultThree,
         2032,
         {{"chapter", 1003, OK, ""}, {"stage-pass", 2032, OK, ""}},
         {{3012, 1}, {2032, 2}},
         {"解锁章节！chapter=1003"}},
        {"the last stage of the last chapter opens nothing",
         beforeLast,
         4031,
         {{"stage-pass", 4031, OK, ""}},
         {{4031, 2}},
         {}},
        {"a stage without a record fails and changes nothing",
         {},
         2011,
         {{"stage-pass", 2011, NO, "关卡未解锁！"}},
         {{2011, 0}},
         {}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Pass(c.before);
        // Taken after the preparation and directly before the pass under test, so a difference can
        // come from that pass alone.
        const std::vector<uint8_t> before = RawBytes(FileOf("Chapter"));

        chapters.StagePass(c.stage);

        EXPECT_EQ(Deliver(), c.events);
        for (const auto& [stage, state] : c.states)
            EXPECT_EQ(State(stage), state) << "stage " << stage;
        for (const std::string& line : c.logged)
            EXPECT_TRUE(Logged(engine::LogLevel::Info, line)) << line;
        // The last event is the result of the pass itself. The case with a refused chapter in the
        // middle ends in success, so it isn't held to an unchanged file.
        if (c.events.back().result == NO) {
            EXPECT_EQ(RawBytes(FileOf("Chapter")), before) << "nothing saved";
        }
    }
}

TEST_F(CampaignProgress, ABossPassWaitsForAMapThatDrawsItsLine) {
    // Passing 1011 comes first because it opens 1021. Without that record the boss stage could not
    // be passed.
    chapters.StagePass(1011);
    chapters.StagePass(1021); // a boss stage
    Deliver();
    EXPECT_EQ(chapters.m_PassBoss, 2);

    // No map is loaded: every refresh is announced, and the boss stays for the first line drawn.
    chapters.UpDateSceneChapterProgress();
    chapters.UpDateSceneChapterProgress();

    EXPECT_EQ(chapters.m_PassBoss, 2);
    Deliver();
    // The count runs from the start of the fixture, so a total of 2 also shows that the set-up and
    // the two passes announced no refresh themselves.
    EXPECT_EQ(m_MapRefreshes, 2);
}

TEST_F(CampaignProgress, TheMenuQueriesReadTheProgress) {
    // A first start: nothing passed reads as the first stage, nothing difficult is open.
    std::filesystem::remove(FileOf("Chapter"));
    // Init runs here without the chapter unlock that Fresh adds, which is the state of a player
    // who has no progress at all.
    chapters.Init();
    // With nothing passed the normal difficulty still answers the first stage, while the difficult
    // one has no open chapter and answers 0.
    EXPECT_EQ(chapters.GetPassHighestStageId(1), 1011);
    EXPECT_EQ(chapters.GetHighestUnlockChapterId(2), 0);
    Fresh();

    // The neighbours cross chapter borders but keep their difficulty: 1031 leads to 2011 and 1032
    // to 2012, and 3012 leads back to 2032.
    EXPECT_EQ(chapters.GetNextStageId(1001, 1031), 2011);
    EXPECT_EQ(chapters.GetNextStageId(1001, 1032), 2012);
    EXPECT_EQ(chapters.GetPrevStageId(1002, 2011), 1031);
    EXPECT_EQ(chapters.GetPrevStageId(1003, 3012), 2032);
    // The first difficult stage has no predecessor, so the answer is -1 and not the last normal
    // stage.
    EXPECT_EQ(chapters.GetPrevStageId(1001, 1012), -1);
    EXPECT_EQ(chapters.GetStagePage(3021), "3-2");
    EXPECT_EQ(chapters.GetHasBossId(2, 1).size(), 1u);
    EXPECT_EQ(chapters.GetHasBossId(2, 1)[0]->Id(), 2021);

    // The three hints for a stage that cannot be played yet.
    m_Localization->AddRawString("text_chapter_1_prompt_unlockchapter", "章节未解锁");
    m_Localization->AddRawString("text_chapter_prompt_unlockstage", "请先通关上一关");
    m_Localization->AddRawString("text_chapter_prompt_unlockstage1", "通关第{0}章所有普通关卡后解锁");
    // The chapter is checked before the stage: 2011 lies in a closed chapter, while 1021 is in an
    // open one and waits for 1011. An empty optional means the stage can be played.
    EXPECT_EQ(chapters.CheckStageUnlockStatus(2011), "章节未解锁");
    EXPECT_EQ(chapters.CheckStageUnlockStatus(1021), "请先通关上一关");
    EXPECT_EQ(chapters.CheckStageUnlockStatus(1011), std::nullopt);
    Pass({1011, 1021, 1031, 1012, 1022, 1032, 2011});
    // The normal stages of chapter 2 aren't finished, since just 2011 is passed, so the third hint
    // applies and its {0} is filled with 2.
    EXPECT_EQ(chapters.CheckStageUnlockStatus(2012), "通关第2章所有普通关卡后解锁");
    // Passing 2011 has opened 2021, so no hint is left for it.
    EXPECT_EQ(chapters.CheckStageUnlockStatus(2021), std::nullopt);

    EXPECT_TRUE(chapters.IsChapterMainRouteDifficultyModeAllPass(1001));
    EXPECT_FALSE(chapters.IsChapterMainRouteDifficultyModeAllPass(1002));

    // The stage the next battle plays and the difficulty shown are plain values.
    chapters.SetCurrentStage(2011);
    EXPECT_EQ(chapters.GetCurrentStageId(), 2011);
    chapters.SetSelectDiff(2);
    EXPECT_EQ(chapters.GetSelectDiff(), 2);
    // Addresses are compared, so both calls must hand out the same object and not equal copies.
    EXPECT_EQ(&chapters.m_CurrentScene(), &chapters.GetScene(2));

    // The order in which the chapters were opened survives a save and a load.
    ChapterService::Instance().DBSimpleChapterInfoDict.Clear();
    // With the dictionaries emptied in memory, the Init that follows has to take the chapters from
    // the saved file, and the keys compared below can't be leftovers.
    ChapterService::Instance().DBDifficultChapterInfoDict.Clear();
    chapters.Init();
    EXPECT_EQ(chapters.GetUnlockChapterInfoDict(1).Keys(), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(chapters.GetUnlockChapterInfoDict(2).Keys(), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(chapters.GetPassHighestStageId(2), 1032);
}

TEST_F(CampaignProgress, TheStageRewardListShowsFirstWinRewardsUntilPassedThenCommonAndBattleRewards) {
    // Chapter 1 with rewards on its first stage.
    tabletest::Tables rewarded;
    rewarded.Add<DRChapterBase>(1001, {{"Chapter", "1"}});
    rewarded.Add<DRItem>(1001, {{"ItemType", "1"}, {"ItemQuality", "2"}})
        .Add<DRItem>(1002, {{"ItemType", "1"}, {"ItemQuality", "4"}});
    rewarded.Add<DRChapterStage>(1011, {{"Chapter", "1"},
                                        {"StageRoute", "1"},
                                        {"StageDifficulty", "1"},
                                        {"StageNumber", "1"},
                                        {"RewardFirst", "[1,1002,30]"},
                                        {"RewardCommon", "[1,1001,100][1,1002,5]"}});
    // Gives the chapter a second stage, so that passing 1011 below has a stage to open.
    AddStage(rewarded, 1021, 1, 2, 1, 1);
    // Points the lookups at a local set of tables, so the last line has to point them back before
    // these go out of scope.
    DataTableUtility::SetComponent(&rewarded.component);
    BattleRewardManager::Instance().Init();
    // Diamonds: the battle's money would be scaled by the stage it was won on.
    BattleRewardManager::Instance().AddBattleRewardList({VOItemInfo(1002, 7, false, false)});

    auto counts = [&] {
        std::vector<std::pair<int, int>> list;
        // The list position is kept along with id and amount, since the order of the entries
        // changes when the stage has been passed.
        for (const VOUIItemInfo& item : chapters.GetStageRewardList(1011))
            list.emplace_back(item.ID, item.Number());
        return list;
    };
    // Equal ids merge into the entry that came first. Diamonds are 30 for the first win, 5 common
    // and 7 from the battle, 42 in all, and lead the list because the first-win reward is added
    // before the common one.
    EXPECT_EQ(counts(), (std::vector<std::pair<int, int>>{{1002, 42}, {1001, 100}}));
    Pass({1011});
    // After the pass the 30 are gone: 5 + 7 = 12 diamonds remain. They now follow the 100 of item
    // 1001, the order of the common reward, although their quality is higher.
    EXPECT_EQ(counts(), (std::vector<std::pair<int, int>>{{1001, 100}, {1002, 12}}));
    // The battle rewards sit in a singleton and would otherwise stay for the tests that follow.
    BattleRewardManager::Instance().Clear();
    DataTableUtility::SetComponent(&m_Campaign.component);
}

TEST_F(CampaignProgress, TheViewRecordsCarryTextsRewardsAndProgress) {
    m_Campaign.Add<DRItem>(1001, {{"ItemType", "1"}, {"ItemQuality", "2"}})
        .Add<DRItem>(1002, {{"ItemType", "1"}, {"ItemQuality", "4"}})
        .Add<DRItem>(1005, {{"ItemType", "1"}, {"ItemQuality", "2"}});
    // A fifth stage for chapter 3, which no pass has touched, so its record comes from the table
    // and the texts alone. Its rewards are written out of quality order to make the sorting
    // visible.
    m_Campaign.Add<DRChapterStage>(3051, {{"Chapter", "3"},
                                          {"StageRoute", "1"},
                                          {"StageDifficulty", "1"},
                                          {"StageNumber", "5"},
                                          {"RewardBattleFail", "[1,1001,10][1,1002,1][1,1005,3]"},
                                          {"RewardCommon", "[1,1001,100][1,1005,2][1,1002,5]"}});
    // The text keys are built from chapter and stage number, here 3 and 5, and not from the stage
    // id.
    m_Localization->AddRawString("text_name_stage_3_5", "第三章第五关");
    m_Localization->AddRawString("text_des_stage_3_5", "三五关描述");
    m_Localization->AddRawString("text_name_chapter_2", "第二章");

    const VOStageInfo stage = chapters.GetVOStageInfo(3051);
    EXPECT_EQ(stage.StageTitle, "3-5");
    EXPECT_EQ(stage.StageName, "第三章第五关");
    EXPECT_EQ(stage.StageDesc, "三五关描述");
    EXPECT_EQ(stage.StageState, 0) << "no record";
    EXPECT_EQ(stage.FailCount, 0);
    // By quality, highest first; 1001 and 1005 share a quality and keep the table's order.
    auto ids = [](const std::vector<VOUIItemInfo>& cells) {
        std::vector<int> list;
        for (const VOUIItemInfo& cell : cells)
            list.push_back(cell.ID);
        return list;
    };
    // The row names 1001, 1005, 1002. Quality 4 moves 1002 to the front, and the two of quality 2
    // stay as they were, so the sort must be a stable one.
    EXPECT_EQ(ids(stage.RewardCommon), (std::vector<int>{1002, 1001, 1005}));
    EXPECT_EQ(ids(stage.RewardFail), (std::vector<int>{1002, 1001, 1005}));
    for (const VOUIItemInfo& cell : stage.RewardFail)
        EXPECT_EQ(cell.PropSituation, 0);

    // A stage record's progress, from its constructor.
    DBStageInfo record;
    record.stageId = 1021;
    record.stageState = 2;
    record.failCount = 3;
    // The constructor takes state and fail count from the stored record, while a view asked for by
    // stage id uses what the manager holds.
    const VOStageInfo passed(record);
    EXPECT_EQ(passed.StageState, 2);
    EXPECT_EQ(passed.FailCount, 3);

    // Chapters: an open one with its stages' progress, a closed one all locked.
    Pass({1011, 1021, 1031});
    // Passing the three normal stages of chapter 1 has opened chapter 2, so its first stage reads
    // 1 and the next one 0.
    const std::optional<VOChapterInfo> second = chapters.GetVOChapterInfoById(1002, 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->IsUnlock);
    EXPECT_EQ(second->ChapterIndex, 2);
    EXPECT_EQ(second->Difficulty, 1);
    EXPECT_EQ(second->ChapterName, "第二章");
    ASSERT_EQ(second->VOStageInfoList.size(), 3u);
    EXPECT_EQ(second->VOStageInfoList[0].StageState, 1);
    EXPECT_EQ(second->VOStageInfoList[1].StageState, 0);
    // A closed chapter still gives a full view record, with the unlock flag off. An empty result
    // is kept for a chapter the table doesn't have.
    const std::optional<VOChapterInfo> closed = chapters.GetVOChapterInfoById(1003, 2);
    ASSERT_TRUE(closed.has_value());
    EXPECT_FALSE(closed->IsUnlock);
    // The extra stage 3051 is a normal one, so the difficult list of chapter 3 still has its three
    // stages.
    EXPECT_EQ(closed->VOStageInfoList.size(), 3u);
    EXPECT_FALSE(chapters.GetVOChapterInfoById(4242, 1).has_value());
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "章节4242不存在！"));
}

TEST_F(CampaignProgress, TheTestChapterIsListedOnlyWithTheTestData) {
    test::ConfigFixture config(
        m_Engine.GetWorld().CreateObject("Config")); // the shipped test chapter index, 99
    // The row carries both the test flag and the chapter number 99 that the shipped configuration
    // names.
    m_Campaign.Add<DRChapterBase>(1099, {{"Chapter", "99"}, {"IsTestChapter", "True"}});
    auto listed = [&] {
        std::vector<int> ids;
        for (const VOChapterInfo& chapter : chapters.GetAllVOChapterInfo(1))
            ids.push_back(chapter.ChapterId);
        return ids;
    };
    // No test component is registered yet, so the test chapter stays out although its row is in
    // the table.
    EXPECT_EQ(listed(), (std::vector<int>{1001, 1002, 1003, 1004}));
    auto& test = m_Engine.GetWorld().CreateObject("Test").AddComponent<TestComponent>();
    test.IsTestData = true;
    // Registers a component of the engine's world with the flag already set. The fixture's
    // tear-down clears the pointer again.
    GameEntry::SetTest(&test);
    EXPECT_EQ(listed(), (std::vector<int>{1001, 1002, 1003, 1004, 1099}));
}

// Unlock conditions rely on the first stage counting as passed before anything is: a condition naming
// stage 1-1 holds on a first start.
TEST_F(CampaignProgress, AConditionOnTheFirstStageHoldsBeforeAnyStageIsPassed) {
    // Fresh has opened chapter 1 but passed nothing, so 1011 is the fallback answer here and not a
    // recorded pass.
    EXPECT_EQ(chapters.GetPassHighestStageId(1), 1011);
    // The two conditions differ in their last number, the stage. The fallback satisfies stage 1
    // and must not reach as far as stage 2.
    EXPECT_TRUE(FunctionUnlockManager::Instance().UnlockCheck("测试", {1, 1, 1}));
    EXPECT_FALSE(FunctionUnlockManager::Instance().UnlockCheck("测试", {1, 1, 2}));
}

// A cloud save restored through the managers: the campaign, the guide and the account the document
// holds are what the managers hold and what their files hold afterwards.
class CloudRestore : public MenuTest {};

// Runs in three steps: build progress and pack it into a document, wipe files and managers as on a
// new device, then restore and check. The final restart separates what the managers hold from what
// was written to disk.
TEST_F(CloudRestore, TheCampaignTheGuideAndTheAccountComeBackThroughTheirManagers) {
    ChapterManager& chapters = ChapterManager::Instance();
    NewGuideManager& guide = NewGuideManager::Instance();
    m_Tables.Add<DRNewGuide>(8000, {{"Group", "1"}});
    // A stored account level is a row of the player-level table.
    for (int level = 2; level <= 7; ++level)
        m_Tables.Add<DRPlayerLevel>(level, {{"PlayerGrade", std::to_string(level)}, {"PlayerEXP", "100"}});
    chapters.Init();
    guide.Init();
    PlayerManager::Instance().Init();
    chapters.ChapterUnlock(1001, 1);
    // This pass also opens 1021, whose state 1 is checked after the restore as a sign that records
    // other than the passed stage come back too.
    chapters.StagePass(1011);
    guide.CompleteGuide(8000);
    SetPlayerLevel(7);
    // The other modules as their managers' starts would have written them.
    for (IService* service : DBServices::All()) {
        // Services without a stored module save one now, before the document is built from the
        // stored modules. Those already written by the steps above are left alone.
        if (!service->HasModule()) {
            ASSERT_TRUE(service->SaveData()) << service->ServiceName();
        }
    }
    // The document is kept as a string in memory, so removing the files afterwards doesn't touch
    // it.
    const std::string document = DBCloudDocument::Build("{}", "{}");

    // Another device: a first start.
    for (const char* module : {"Chapter", "NewGuide", "Player"}) {
        std::filesystem::remove(FileOf(module));
        std::filesystem::remove(FileOf(module).string() + ".prev");
    }
    chapters.Init();
    guide.Init();
    PlayerManager::Instance().Init();
    // These three checks make sure the wipe worked. If the old progress were still in the
    // managers, the checks after the restore would pass without any restore.
    ASSERT_FALSE(chapters.IsStagePassed(1011));
    ASSERT_FALSE(guide.IsComplete(8000));
    ASSERT_EQ(PlayerManager::Instance().GetPlayerLevel(), 1);

    const std::optional<DBCloudDocument::Contents> contents = DBCloudDocument::Read(document);
    ASSERT_TRUE(contents.has_value());
    // The managers not started here stand in as owners that take their module over as it is.
    for (std::string_view member : DBCloudDocument::MemberOrder) {
        if (member == "Chapter" || member == "NewGuide" || member == "Player" || member == "Settings")
            continue;
        DBModuleOwners::Instance().Set(
            member, {.restore = [](std::string_view) { return true; }, .save = [] { return true; }});
    }
    ASSERT_TRUE(DBCloudDocument::Restore(*contents, nullptr));
    EXPECT_TRUE(chapters.IsStagePassed(1011));
    EXPECT_EQ(chapters.GetVOStageInfo(1021).StageState, 1);
    EXPECT_TRUE(guide.IsComplete(8000));
    EXPECT_EQ(PlayerManager::Instance().GetPlayerLevel(), 7);

    // And the files hold it: a new start reads it back.
    chapters.Init();
    guide.Init();
    PlayerManager::Instance().Init();
    EXPECT_TRUE(chapters.IsStagePassed(1011));
    EXPECT_TRUE(guide.IsComplete(8000));
    EXPECT_EQ(PlayerManager::Instance().GetPlayerLevel(), 7);
    // The guide manager outlives the test, so its state is cleared here and guide 8000 doesn't
    // stay complete for later tests.
    guide.Clear();
}

} // namespace
} // namespace game::menutest
