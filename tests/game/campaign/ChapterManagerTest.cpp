// Campaign progress: opening chapters, unlocking and passing stages, the save and the change events.
#include <gtest/gtest.h>

#include "engine/FileSystem.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/VODailyMissionStageInfo.h"
#include "game/campaign/VOStageInfo.h"
#include "game/database/ChapterService.h"
#include "game/menu/MenuTestFixture.h"

namespace game::menutest {
namespace {

constexpr auto Succeeded = DBResponseResultEnum::SUCCESS;
constexpr auto Failed = DBResponseResultEnum::FAILURE;

// Runs against the singleton manager and real save files. Events are collected by Deliver and
// compared as a whole, so an extra or missing event fails a test just like a wrong one.
class ChapterManagerTest : public MenuTest {
protected:
    // Init on a first start may already save, log and send. Delivering and clearing here leaves
    // only what the test itself causes.
    void SetUp() override {
        MenuTest::SetUp();
        chapters.Init();
        Deliver();
        m_Log.Clear();
    }

    // Reads the state through the stage record: 0 is locked, 1 unlocked, 2 passed. The lookup goes
    // through the current tables, so the stage must be in them.
    int State(int stageId) const { return chapters.GetVOStageInfo(stageId).StageState; }
    // The raw file content. Comparing it before and after shows that a refused call left the save
    // as it was.
    std::vector<uint8_t> SavedBytes() const { return RawBytes(FileOf("Chapter")); }

    // Opens chapter 1 and passes its normal stages, as a player who has finished its normal campaign.
    void FinishNormalChapterOne() {
        chapters.ChapterUnlock(1001, 1);
        chapters.StagePass(1011);
        chapters.StagePass(1021);
        Deliver();
    }

    ChapterManager& chapters = ChapterManager::Instance();
};

// With nothing played, the highest opened chapter is 0 and the highest unlocked stage has no
// value. The highest passed stage still reads 1011, so a caller cannot take that id as proof of a
// pass.
TEST_F(ChapterManagerTest, AFirstStartSavesTwoEmptyCampaignsAndReportsTheFirstStageAsHighestPassed) {
    EXPECT_TRUE(std::filesystem::exists(FileOf("Chapter")));
    EXPECT_TRUE(chapters.GetUnlockChapterInfoDict(1).Empty());
    EXPECT_TRUE(chapters.GetUnlockChapterInfoDict(2).Empty());
    EXPECT_FALSE(chapters.IsChapterUnlock(1001, 1));
    EXPECT_EQ(chapters.GetHighestUnlockChapterId(2), 0);
    EXPECT_FALSE(chapters.GetUnlockedHighestStageInfo(1).has_value());
    EXPECT_EQ(chapters.GetPassHighestStageId(1), 1011);
    EXPECT_EQ(chapters.m_PassBoss, -1);
}

TEST_F(ChapterManagerTest, UnlockingAChapterOpensItsFirstStageSavesAndAnnouncesIt) {
    chapters.ChapterUnlock(1001, 1);

    EXPECT_TRUE(chapters.IsChapterUnlock(1001, 1));
    // Progress is kept per difficulty: opening the normal chapter leaves the difficult one closed.
    EXPECT_FALSE(chapters.IsChapterUnlock(1001, 2));
    EXPECT_EQ(State(1011), 1);
    EXPECT_EQ(State(1021), 0);
    EXPECT_EQ(chapters.GetUnlockedHighestStageInfo(1)->StageId, 1011);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "解锁章节！chapter=1001"));
    // One event only. The first stage is unlocked as part of its chapter and sends no stage event
    // of its own.
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"chapter", 1001, Succeeded, ""}}));
    // Saved at once: a fresh load sees it.
    chapters.Init();
    EXPECT_TRUE(chapters.IsChapterUnlock(1001, 1));
}

// The chapter is given some progress first. On a fresh chapter, a reset to the first stage would
// look the same as no change.
TEST_F(ChapterManagerTest, UnlockingAnOpenChapterAgainLogsTheRefusalAndChangesNothing) {
    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    Deliver();
    const std::vector<uint8_t> before = SavedBytes();

    chapters.ChapterUnlock(1001, 1);

    EXPECT_TRUE(Logged(engine::LogLevel::Info, "当前章节已解锁，不能重复解锁！"));
    // The event carries the text that was logged, so a listener gets the reason without reading
    // the log.
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"chapter", 1001, Failed, "当前章节已解锁，不能重复解锁！"}}));
    EXPECT_EQ(SavedBytes(), before);
    // The progress inside the chapter is not reset to a fresh first stage.
    EXPECT_EQ(State(1011), 2);
    EXPECT_EQ(State(1021), 1);
    // Stages 1011 and 1021, one record each. A second opening that added its first stage again
    // would make this three.
    EXPECT_EQ(chapters.GetUnlockChapterInfoDict(1).Find(1001)->get()->DBStageInfoList.size(), 2u);
}

TEST_F(ChapterManagerTest, TheProgressComesBackFromTheModuleFileInTheOrderItWasReached) {
    FinishNormalChapterOne(); // opens chapter 2 normal, then chapter 1 difficult
    chapters.StagePass(1012);
    Deliver();
    // Forget everything held in memory, then load the file.
    ChapterService::Instance().DBSimpleChapterInfoDict.Clear();
    ChapterService::Instance().DBDifficultChapterInfoDict.Clear();
    chapters.Init();

    // The keys are compared as a sequence, so the order has to survive the save and not only the
    // contents.
    EXPECT_EQ(chapters.GetUnlockChapterInfoDict(1).Keys(), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(chapters.GetUnlockChapterInfoDict(2).Keys(), (std::vector<int>{1001}));
    EXPECT_EQ(State(1011), 2);
    EXPECT_EQ(State(1021), 2);
    EXPECT_EQ(State(2011), 1);
    EXPECT_EQ(State(1012), 2);
    EXPECT_EQ(State(1022), 1);
    // Passed and unlocked differ here: 1021 is the last normal stage passed, while 2011 is open
    // and not yet passed.
    EXPECT_EQ(chapters.GetPassHighestStageId(1), 1021);
    EXPECT_EQ(chapters.GetUnlockedHighestStageInfo(1)->StageId, 2011);
}

// A listener that reacts to the pass can count on the next stage being open, because the unlock is
// done and sent first.
TEST_F(ChapterManagerTest, PassingAStageUnlocksTheNextOneBeforeThePassIsAnnounced) {
    chapters.ChapterUnlock(1001, 1);
    Deliver();

    chapters.StagePass(1011);

    EXPECT_EQ(State(1011), 2);
    EXPECT_EQ(State(1021), 1);
    // Stage 1011 is not the last of its chapter, so the boss mark stays at -1.
    EXPECT_EQ(chapters.m_PassBoss, -1);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "解锁关卡！stageId=1021"));
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"stage-unlock", 1021, Succeeded, ""},
                                            {"stage-pass", 1011, Succeeded, ""}}));
}

// The last stage has no next stage in its chapter, so two chapters open instead: normal chapter 2,
// then difficult chapter 1. Each brings its first stage, and the pass is announced after both.
TEST_F(ChapterManagerTest,
       PassingTheLastNormalStageOpensTheNextChapterAndTheDifficultModeAndRemembersTheBoss) {
    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    Deliver();

    chapters.StagePass(1021);

    EXPECT_EQ(chapters.m_PassBoss, 2);
    EXPECT_TRUE(chapters.IsChapterUnlock(1002, 1));
    EXPECT_TRUE(chapters.IsChapterUnlock(1001, 2));
    EXPECT_EQ(State(2011), 1);
    EXPECT_EQ(State(1012), 1);
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"chapter", 1002, Succeeded, ""},
                                            {"chapter", 1001, Succeeded, ""},
                                            {"stage-pass", 1021, Succeeded, ""}}));
}

// Memory and disk part here on purpose. The failed save does not undo the progress, it only
// changes the result sent with the events.
TEST_F(ChapterManagerTest, AFailedSaveIsAnnouncedAsAFailureAndTheProgressIsWrittenByTheNextSave) {
    chapters.ChapterUnlock(1001, 1);
    Deliver();
    const std::vector<uint8_t> before = SavedBytes();
    {
        // Refuses each file operation it is asked about until the block ends. The checks below
        // read the file, so they have to stand outside it.
        engine::ScopedFileFault refuse([](engine::FileFault, const std::filesystem::path&) { return true; });
        chapters.StagePass(1011);
    }
    const std::string failed = DBResponseEvent::SaveFailedMessage;
    // The pass and the unlock it causes both report the failed save, in the same order as when
    // saving works.
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"stage-unlock", 1021, Failed, failed},
                                            {"stage-pass", 1011, Failed, failed}}));
    EXPECT_EQ(SavedBytes(), before);
    // Kept in memory, and on the disk with the next save.
    EXPECT_EQ(State(1021), 1);
    // This save works and writes the whole module, so the earlier pass of 1011 reaches the disk
    // too. The Init after it reads both back.
    chapters.StagePass(1021);
    chapters.Init();
    EXPECT_EQ(State(1011), 2);
    EXPECT_EQ(State(1021), 2);
}

// Three starts are told apart: a readable save, a damaged one and none at all. Only the damaged
// one opens the first chapter from Init.
TEST_F(ChapterManagerTest, AChapterModuleMadeNewOverAnUnreadableSaveOpensTheFirstChapterAgain) {
    // The file and its .prev neighbour are both damaged, so neither can supply the progress.
    WriteRaw(FileOf("Chapter"), "damaged");
    WriteRaw(FileOf("Chapter").string() + ".prev", "damaged too");
    chapters.Init();
    EXPECT_TRUE(chapters.IsChapterUnlock(ChapterManager::FirstChapterId, 1));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Warning, "第一章1001已重新解锁"));
    // Not on a first run: a new player's chapter is opened by the starting pack.
    std::filesystem::remove(FileOf("Chapter"));
    std::filesystem::remove(FileOf("Chapter").string() + ".prev");
    chapters.Init();
    EXPECT_FALSE(chapters.IsChapterUnlock(ChapterManager::FirstChapterId, 1));
}

// Stage 1021 is still locked because 1011 has not been passed. The refusal happens before any
// change, so no following stage opens and no chapter either.
TEST_F(ChapterManagerTest, PassingALockedStageFailsAndSavesNothing) {
    chapters.ChapterUnlock(1001, 1);
    Deliver();
    const std::vector<uint8_t> before = SavedBytes();

    chapters.StagePass(1021);

    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"stage-pass", 1021, Failed, "关卡未解锁！"}}));
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(State(1021), 0);
}

// Two refusals with different texts: first chapter 1 is not open, then it is open with its stages
// unpassed. The order of the checks decides which reason the player's screen receives.
TEST_F(ChapterManagerTest, ALaterChapterNeedsThePreviousChapterOpenAndAllItsStagesPassed) {
    chapters.ChapterUnlock(1002, 1);
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"chapter", 1002, Failed, "前一章节未解锁！"}}));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "前一章节未解锁！"));

    chapters.ChapterUnlock(1001, 1);
    Deliver();
    chapters.ChapterUnlock(1002, 1);
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"chapter", 1002, Failed, "上一章节未通关所有主线普通关卡!"}}));
    EXPECT_FALSE(chapters.IsChapterUnlock(1002, 1));
}

// A refusal that is sent as a failure and leaves no Info line, unlike the other refused chapters
// here, which log their reason.
TEST_F(ChapterManagerTest, ATestChapterNeverOpensOutsideTestDataAndSaysNothingAboutIt) {
    tabletest::Tables testCampaign;
    testCampaign.Add<DRChapterBase>(1001, {{"Chapter", "1"}, {"IsTestChapter", "True"}});
    AddStage(testCampaign, 1011, 1, 1, 1, 1);
    // The table component is global. While the small campaign is in place, every table lookup goes
    // to it.
    DataTableUtility::SetComponent(&testCampaign.component);

    chapters.ChapterUnlock(1001, 1);

    // Put back before the checks and before the local tables go out of scope, since the global
    // pointer would otherwise refer to a destroyed object.
    DataTableUtility::SetComponent(&m_Tables.component);
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"chapter", 1001, Failed, ""}}));
    EXPECT_TRUE(m_Log.TextsAt(engine::LogLevel::Info).empty());
    EXPECT_FALSE(chapters.IsChapterUnlock(1001, 1));
}

// Two calls, two reasons, in call order. The state of 1011 stays 1, so asking again neither passes
// nor locks it.
TEST_F(ChapterManagerTest, StageUnlockRefusesWithTheReasonAndChangesNothing) {
    chapters.ChapterUnlock(1001, 1);
    Deliver();

    chapters.StageUnlock(1011); // already unlocked
    chapters.StageUnlock(2011); // chapter 2 not open
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"stage-unlock", 1011, Failed, "当前关卡已解锁，不能重复解锁！"},
                                            {"stage-unlock", 2011, Failed, "当前关卡对应的章节未解锁！"}}));
    EXPECT_EQ(State(2011), 0);
    EXPECT_EQ(State(1011), 1);
}

TEST_F(ChapterManagerTest, AMainRouteStageNeedsTheStageBeforeItUnlocked) {
    // Chapter 2 opened with its first stage locked again: stage 2 must wait for it.
    FinishNormalChapterOne();
    // Changed in the stored record directly, since an opened chapter otherwise has its first stage
    // unlocked and this refusal could not be reached.
    chapters.GetUnlockChapterInfoDict(1).Find(1002)->get()->DBStageInfoList.front()->stageState = 0;

    chapters.StageUnlock(2021);

    EXPECT_EQ(Deliver(),
              (std::vector<Seen>{{"stage-unlock", 2021, Failed, "前一个主线关卡未解锁！stageId=2021"}}));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "前一个主线关卡未解锁！stageId=2021"));
    EXPECT_EQ(State(2021), 0);
}

// Unlike a normal stage, a difficult one whose predecessor is not passed sends no event at all.
// Code that waits for an answer to StageUnlock gets none here.
TEST_F(ChapterManagerTest, ADifficultStageWaitsSilentlyForTheStageBeforeIt) {
    FinishNormalChapterOne(); // difficult chapter 1 open at stage 1012
    chapters.StageUnlock(1022);
    EXPECT_TRUE(Deliver().empty());
    EXPECT_EQ(State(1022), 0);

    chapters.StagePass(1012);
    // Nobody asks for 1022 again: passing 1012 unlocks it.
    EXPECT_EQ(State(1022), 1);
}

// Past the end there is one event, the pass itself. No refused attempt to open a fourth chapter is
// sent.
TEST_F(ChapterManagerTest, PassingTheLastStageOfTheLastChapterOpensNothing) {
    FinishNormalChapterOne();
    chapters.StagePass(2011);
    chapters.StagePass(2021); // opens chapter 3
    chapters.StagePass(3011);
    Deliver();

    chapters.StagePass(3021);

    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"stage-pass", 3021, Succeeded, ""}}));
    // Finishing normal chapter 3 does not open its difficult side here, though finishing normal
    // chapter 1 opened that of chapter 1.
    EXPECT_FALSE(chapters.IsChapterUnlock(1003, 2));
}

// Init does more than load: it looks at the newest stage and, when that is 15011 and passed,
// unlocks 15021 and sends the event.
TEST_F(ChapterManagerTest, AStartWithStage15011PassedAsTheNewestStageOpensItsBranchStage) {
    tabletest::Tables branchCampaign;
    branchCampaign.Add<DRChapterBase>(1015, {{"Chapter", "15"}});
    AddStage(branchCampaign, 15011, 15, 1, 1, 1);
    AddStage(branchCampaign, 15021, 15, 2, 1, 1);
    DataTableUtility::SetComponent(&branchCampaign.component);
    // A save from before the branch existed: chapter 15 open, its first stage passed.
    auto chapter = MakeDB<DBChapterInfo>();
    chapter->ChapterId = 1015;
    chapter->ChapterIndex = 15;
    chapter->IsUnlock = true;
    auto passed = MakeDB<DBStageInfo>();
    passed->stageId = 15011;
    passed->stageState = 2;
    chapter->DBStageInfoList.push_back(passed);
    // The save is built in the service's own dictionaries and written out, so Init goes through
    // the normal load. Both are cleared first to remove the empty start made by SetUp.
    ChapterService& service = ChapterService::Instance();
    service.DBSimpleChapterInfoDict.Clear();
    service.DBSimpleChapterInfoDict.Insert(1015, chapter);
    service.DBDifficultChapterInfoDict.Clear();
    ASSERT_TRUE(service.SaveData());

    chapters.Init();

    // Read while the branch campaign is still in place, because State looks the stage up in the
    // current tables. Only then are the menu tables put back.
    EXPECT_EQ(State(15021), 1);
    DataTableUtility::SetComponent(&m_Tables.component);
    EXPECT_EQ(Deliver(), (std::vector<Seen>{{"stage-unlock", 15021, Succeeded, ""}}));
}

TEST_F(ChapterManagerTest, TheStageViewRecordCarriesTitleSceneAndProgress) {
    chapters.ChapterUnlock(1001, 1);
    // Set directly, without any check that the stage is open. The record for a locked stage is
    // still complete and only its state is 0.
    chapters.m_CurrentStageId = 1021;

    const VOStageInfo stage = chapters.GetCurrentStageInfo();
    EXPECT_EQ(stage.StageId, 1021);
    EXPECT_EQ(stage.StageTitle, "1-2");
    EXPECT_EQ(stage.ChapterName, "第一章");
    EXPECT_EQ(stage.StageDifficulty, 1);
    EXPECT_EQ(stage.StageType, 2);
    EXPECT_EQ(stage.SceneConfigId, 1021);
    EXPECT_EQ(stage.BattleId, 1028);
    EXPECT_EQ(stage.StageState, 0);
    EXPECT_EQ(chapters.GetVOStageInfo(1011).StageState, 1);
    // An id without a table row throws and does not give back an empty record, so callers have to
    // pass a known stage.
    EXPECT_THROW(chapters.GetVOStageInfo(4242), DataTableException);
}

// The two ends are marked differently: 0 when nothing follows and -1 when nothing comes before. A
// caller has to test for the right one. Going back from 2022 stays on the difficult side and gives
// 2012, not a normal stage.
TEST_F(ChapterManagerTest, StageNeighboursCrossChapterBorders) {
    EXPECT_EQ(chapters.GetNextStageId(1001, 1011), 1021);
    EXPECT_EQ(chapters.GetNextStageId(1001, 1021), 2011);
    EXPECT_EQ(chapters.GetNextStageId(1003, 3022), 0);
    EXPECT_EQ(chapters.GetPrevStageId(1002, 2011), 1021);
    EXPECT_EQ(chapters.GetPrevStageId(1002, 2022), 2012);
    EXPECT_EQ(chapters.GetPrevStageId(1001, 1011), -1);
    EXPECT_EQ(chapters.GetStageOrder(1001, 1021), 1);
    EXPECT_EQ(chapters.GetStageOrder(1001, 1022), 2);
    EXPECT_EQ(chapters.GetStageOrder(1001, 1011), 0);
}

} // namespace
// A daily mission has lists where a stage has single values, so the record takes the first
// entries, battle 9001 and scene 3001. The mission id 301 stands in the chapter index.
TEST(VOStageInfoTest, ADailyMissionStageIsPlayedAsAStageRecordOfItsMissionAndOrder) {
    VODailyMissionStageInfo daily;
    daily.StageId = 30102;
    daily.State = 1;
    daily.StageMode = DailyMissionType::STORY;
    daily.DailyMissionId = 301;
    daily.Order = 2;
    daily.BattleIdList = {9001, 9002};
    daily.SceneConfigIdList = {3001, 3002};
    daily.MonsterInfo = {10010};
    daily.RecommendRole = {1, 2};
    daily.EndAdSwitch = 1;
    daily.RecommendBattle = 150;
    VOStageInfo stage(daily);
    EXPECT_EQ(stage.StageId, 30102);
    EXPECT_EQ(stage.StageMode, 2);
    EXPECT_EQ(stage.ChapterIndex, 301);
    EXPECT_EQ(stage.StageDifficulty, 2);
    EXPECT_EQ(stage.StageNumber, 2);
    EXPECT_EQ(stage.BattleId, 9001);
    EXPECT_EQ(stage.SceneConfigId, 3001);
    // The daily record has no plot groups, so both ids are 0.
    EXPECT_EQ(stage.StartPlotGroupID, 0);
    EXPECT_EQ(stage.EndPlotGroupID, 0);
    // The texts are the mission's (no dictionary here: the keys themselves).
    EXPECT_EQ(stage.ChapterName, "text_dailymission_title_301");
    EXPECT_EQ(stage.StageName, "text_Dailycopy_title_301");
    EXPECT_EQ(stage.StageTitle, "text_Dailycopy_title_301");
    EXPECT_EQ(stage.StageDesc, "text_Dailycopy_des_301");
    EXPECT_EQ(stage.RecommendRole, (std::vector<int>{1, 2}));
    // Rewards are not part of the conversion above and are given to the finished record here.
    stage.ChangeReward({VOUIItemInfo(1001, 50, UIItemTypeEnum::OtherItem)});
    ASSERT_EQ(stage.RewardCommon.size(), 1u);
    EXPECT_EQ(stage.RewardCommon[0].ID, 1001);
    // A record with nothing filled in converts as well: with no first battle to take, the id is 0
    // and the empty list is not read.
    EXPECT_EQ(VOStageInfo(VODailyMissionStageInfo{}).BattleId, 0) << "empty lists";
}

} // namespace game::menutest
