// The trial land's daily challenges, layers, pending gold, resume snapshot and daily reset.
#include <gtest/gtest.h>

#include <set>

#include "ActivityTestSupport.h"
#include "engine/Random.h"
#include "framework/utility/Rand.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"
#include "game/data/battle/DRTrialLandRewardLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/TrialLandService.h"
#include "game/database/events/DBTrialLandDailyRewardReceivedEvent.h"
#include "game/database/events/DBTrialLandHelpRewardReceivedEvent.h"
#include "game/database/events/DBTrialLandRefreshEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/shop/VipManager.h"
#include "support/TrialBattleScript.h"

namespace game {
namespace {

// Runs the trial-land manager against a small set of hand-written rows, a scripted hero and a
// clock the tests can move. The tests change state through the manager's calls or by writing its
// record, then compare both the live record and the copy read back from disk, which tells a change
// in memory from one that was saved. The stage, battle and hero queries are replaced by functions
// that the tests control, and they have to be taken out again afterwards because they are static.
// Difficulty 1 covers layers 1 to 3 and difficulty 2 layers 4 and 5, which most of the expected
// numbers build on.
class TrialLandTest : public activitytest::ActivityTest {
protected:
    // The rows go in before the managers start, and the stage query and the hero are in place
    // before the trial manager's Init, which comes last so that everything it may ask for is
    // ready.
    void SetUp() override {
        ActivityTest::SetUp();
        AddTrialRows();
        TaskManager::Instance().Init();
        SurviveWayManager::Instance().Init();
        // Answers from the fixture's set, so a test passes or reopens a stage just by editing
        // passedStages. The function holds this fixture's address and must not outlive it.
        TrialLandManager::SetStagePassedQuery(
            [this](int stageId) { return passedStages.count(stageId) != 0; });
        hero = &m_Engine.GetWorld().CreateObject("Squad").AddComponent<trialtest::RecordingRole>();
        // Hero id 1002 with 500 health. The id decides which hero-bound talents may be offered,
        // and the health is the starting point for the snapshot checks, where a loss of 200 leaves
        // 300.
        hero->Use(1002, 500);
        RoleTalentManager::SetMainRoleQuery([this]() -> RoleBase* { return hero; });
        RoleTalentManager::Instance().Init();
        trial.Init();
    }
    // The queries capture the fixture or a test's local variables, so they are emptied here,
    // before those addresses can be used by a later test. Talents are cleared as well, since their
    // manager is a singleton that lives on.
    void TearDown() override {
        trial.Clear();
        RoleTalentManager::Instance().ClearTalent();
        RoleTalentManager::Instance().RandomRole.Reset();
        RoleTalentManager::SetMainRoleQuery({});
        TrialLandManager::SetTrialBattleRunningQuery({});
        TrialLandManager::SetStagePassedQuery({});
        ActivityTest::TearDown();
    }

    // Monster groups 1 to 4 (1 and 3 simple) of enemy sets 1 to 4; talents 1 to 6 (6 is hero 1004's, 5
    // hero 1002's), the rare ones 11 to 13; daily rewards of layers 1 to 3 and 5, help rewards of layers
    // 1, 3 and 5; stage 1011 is chapter 1's first.
    void AddTrialRows() {
        // The powers and gold amounts differ per group so that a result identifies its group: gold
        // 10, 20, 30 and 50. Group 4's power of 333 is odd on purpose of the 1.5 factor, giving
        // 499.5 and so making the rounding visible.
        m_Tables
            .Add<DRRoadOfTrialStrategy>(1, {{"Monsterdifficulty", "0"},
                                            {"MonsterConfiguration", "[1,100]"},
                                            {"Integral", "10"},
                                            {"CombatPower", "100"}})
            .Add<DRRoadOfTrialStrategy>(2, {{"Monsterdifficulty", "1"},
                                            {"MonsterConfiguration", "[2,100]"},
                                            {"Integral", "20"},
                                            {"CombatPower", "200"}})
            .Add<DRRoadOfTrialStrategy>(3, {{"Monsterdifficulty", "0"},
                                            {"MonsterConfiguration", "[3,100]"},
                                            {"Integral", "30"},
                                            {"CombatPower", "300"}})
            .Add<DRRoadOfTrialStrategy>(4, {{"Monsterdifficulty", "1"},
                                            {"MonsterConfiguration", "[4,100][3,0]"},
                                            {"Integral", "50"},
                                            {"CombatPower", "333"}});
        // The set number is built into the counts: set 4 holds 40 of monster 10010 and 4 of
        // monster 10020, so the counts alone tell which set was picked.
        for (int set = 1; set <= 4; ++set)
            m_Tables.Add<DRRoadOfTrialEnemyLib>(
                set, {{"MonsterInfo",
                       "[10010," + std::to_string(set * 10) + "][10020," + std::to_string(set) + "]"}});
        // Apart from id, icon and hero the talents are identical, so a talent left out of a draw
        // is left out for its hero or for being taken. Hero 0 marks a talent open to every hero.
        auto talent = [this](int id, int role) {
            m_Tables.Add<DRRoadOfTrialTalentLib>(id, {{"TalentType", "4"},
                                                      {"TalentRole", std::to_string(role)},
                                                      {"Talentvalue", "100"},
                                                      {"TalentWeights", "10"},
                                                      {"TalentIcon", std::to_string(id)}});
        };
        for (int id : {1, 2, 3, 4, 11, 12, 13})
            talent(id, 0);
        talent(5, 1002);
        talent(6, 1004);
        // Three rare talents are just enough for a draw of three forced rare cards without a
        // repeat.
        m_Tables.Add<DRRoadOfTrialTalentStrategy>(
            1, {{"TalentWeights", "100,0"}, {"Talentordinary", "1,2,3,4,5,6"}, {"Talentrare", "11,12,13"}});
        // Type 1 is a daily reward and type 2 a help reward. The original price is set to twice
        // the current one, so a price of 60 shows as 120 before the discount.
        auto reward = [this](int id, int layerRow, int difficulty, int type, const char* award, int purchases,
                             int price) {
            m_Tables.Add<DRTrialLandRewardLib>(id, {{"ClimbthetowerLayers", std::to_string(layerRow)},
                                                    {"PushTowerdifficulty", std::to_string(difficulty)},
                                                    {"Typeofactivity", std::to_string(type)},
                                                    {"Climbthetoweraward", award},
                                                    {"Purchases", std::to_string(purchases)},
                                                    {"Originalpricediamonds", std::to_string(price * 2)},
                                                    {"Currentpricediamonds", std::to_string(price)},
                                                    {"IconID", std::to_string(id)}});
        };
        reward(1, 1, 1, 1, "[1,1008,100]", 0, 0);
        reward(2, 2, 1, 1, "[1,1008,200]", 0, 0);
        reward(3, 3, 1, 1, "[1,1008,300][1,1002,5]", 0, 0);
        // Belongs to difficulty 2, so it must not appear among the three daily rewards listed at
        // difficulty 1.
        reward(4, 5, 2, 1, "[1,1008,500]", 0, 0);
        reward(101, 1, 0, 2, "[1,1008,1000]", 1, 60);
        reward(102, 3, 0, 2, "[1,1008,2000]", 3, 100);
        // Its layer 5 lies above the best layer of 4 used in the purchase test, which makes this
        // the locked reward there.
        reward(103, 5, 0, 2, "[1,1002,50]", 1, 300);
        m_Tables.Add<DRChapterStage>(1011, {{"Chapter", "1"}, {"StageNumber", "1"}});
    }

    // Every event of the kind fired from now on, delivered at once.
    std::set<int> passedStages;
    // Points to a component owned by the engine's world, so the fixture must not delete it. It is
    // set in SetUp before any test body runs.
    trialtest::RecordingRole* hero = nullptr;

    // The record as saved on disk.
    DBRef<DBTrialLandInfo> Saved() {
        // Loads the record through the service and leaves the manager working on the one it
        // already holds: the resume test reads a true flag from disk here while the manager still
        // says false. A result does not follow later saves, so tests call this again after each
        // step they want to check.
        TrialLandService& service = TrialLandService::Instance();
        service.LoadData(std::nullopt);
        return service.TrialLandInfo;
    }

    // The same singleton in every test; Init in SetUp and Clear in TearDown are what separate one
    // test's record from the next.
    TrialLandManager& trial = TrialLandManager::Instance();
};

TEST_F(TrialLandTest, ResumeFlagKeepsTheLayerUntilDroppedAndDroppingEmptiesTheSnapshot) {
    // The arguments are the layers to add, the gold to add and whether to save. Two calls of one
    // layer each lead from layer 1 to layer 3.
    trial.UpdateDbData(1, 25, false);
    trial.UpdateDbData(1, 35, true);
    ASSERT_EQ(trial.GetCurrentLayer(), 3);
    // Gives both snapshot lists an entry, since dropping the resume has to empty them and empty
    // lists would prove nothing.
    trial.GetDBData()->RoleInfoList.push_back(MakeDB<DBBattleRoleInfo>());
    trial.GetDBData()->TalentInfoList.push_back(MakeDB<DBTalentInfo>());

    trial.UpdateCheckReConnect(true, true);
    EXPECT_TRUE(trial.IsReConnectBattle());
    EXPECT_TRUE(Saved()->IsCanReconnect);
    // A pending resume keeps its layer: the resumed battle goes on where it stopped.
    trial.ReSetLayer(true);
    EXPECT_EQ(trial.GetCurrentLayer(), 3);

    // Drops the resume in memory alone: the second argument asks for no save, so disk and manager
    // disagree until the next saving call.
    trial.UpdateCheckReConnect(false, false);
    EXPECT_FALSE(trial.IsReConnectBattle());
    EXPECT_TRUE(trial.GetDBData()->RoleInfoList.empty());
    EXPECT_TRUE(trial.GetDBData()->TalentInfoList.empty());
    EXPECT_TRUE(Saved()->IsCanReconnect) << "not saved when not asked";

    // The same call that kept layer 3 above now goes back to layer 1, as the flag is down. Its
    // save writes the whole record, so the dropped flag reaches the disk with it.
    trial.ReSetLayer(true);
    EXPECT_EQ(trial.GetCurrentLayer(), 1);
    EXPECT_EQ(Saved()->CurrentLayer, 1);
    EXPECT_FALSE(Saved()->IsCanReconnect);
}

// Difficulty 2 starts at layer 4, so a reset from layer 5 lands there and not at the bottom of the
// tower.
TEST_F(TrialLandTest, ResetGoesToTheFirstLayerOfTheCurrentDifficulty) {
    trial.GetDBData()->CurrentDiff = 2;
    trial.GetDBData()->CurrentLayer = 5;
    trial.ReSetLayer(false);
    EXPECT_EQ(trial.GetCurrentLayer(), 4);
    EXPECT_EQ(trial.GetCurrentLayerId(), 4);
}

// There are two ways to ask for the pending gold: one returns a gold item with count 0 when
// nothing is pending, the other an empty optional. Callers of the first need no check, callers of
// the second must test it.
TEST_F(TrialLandTest, PendingGoldIsPaidAsGoldAndFinishingTheRewardClearsIt) {
    EXPECT_EQ(trial.GetRewardInfoNotNull().ID, static_cast<int>(ItemIdEnum::Gold));
    EXPECT_EQ(trial.GetRewardInfoNotNull().Number(), 0);
    EXPECT_FALSE(trial.GetRewardInfo().has_value());

    trial.UpdateDbData(1, 120, true);
    const VOUIItemInfo reward = trial.GetRewardInfoNotNull();
    EXPECT_EQ(reward.ID, 1008);
    EXPECT_EQ(reward.Number(), 120);
    ASSERT_TRUE(trial.GetRewardInfo().has_value());

    trial.FinishReward();
    EXPECT_EQ(trial.GetRewardInfoNotNull().Number(), 0);
    EXPECT_EQ(Saved()->RewardNum, 0);
}

TEST_F(TrialLandTest, ChallengesCountUpToTheDailyMissionsDailyCountAndReportTheCount) {
    ASSERT_EQ(trial.DailyChallengeLimit(), 3);
    // Two calls more than the limit, to show that the count stops at 3 instead of running on to 5.
    for (int i = 0; i < 5; ++i)
        trial.UpdateChalleng(true);
    EXPECT_EQ(trial.GetDBData()->ChallengeNum, 3);
    EXPECT_EQ(Saved()->ChallengeNum, 3);
    EXPECT_FALSE(trial.HasChalleng());
    // The survive-way task of the challenge count follows.
    EXPECT_EQ(SurviveWayManager::Instance().GetDBData()->Task[0]->CurrentProgress, 3);
}

TEST_F(TrialLandTest, AVipUpgradeRaisesTodaysLimitByTheTrialLandCountPrivilegeKeepingTheChallengesUsed) {
    // The second VIP row refers to privilege 9, which adds 2 to the trial land's daily count: 3
    // becomes 5, and with two challenges used 3 are left.
    m_Tables.Add<DRVip>(10001, {{"VIPgrade", "0"}})
        .Add<DRVip>(10002, {{"VIPgrade", "1"}, {"VIPprivilege", "9"}});
    m_Tables.Add<DRVipPrivilegeLib>(9, {{"PrivilegeType", "10"}, {"Numericalvalue", "2"}});
    VipManager::Instance().Init();
    trial.UpdateChalleng(true);
    trial.UpdateChalleng(true);
    // The record gets the new level before the event goes out, so the handler finds it there.
    // FireNow delivers at once, so the limit can be read on the next line.
    VipManager::Instance().GetDBData()->CurrentVipId = 10002;
    m_Events->FireNow(nullptr, DBVipUpgradeEvent::Create(DBResponseResultEnum::SUCCESS, 10002, ""));
    EXPECT_EQ(trial.DailyChallengeLimit(), 5);
    EXPECT_EQ(trial.GetSweepChalleng(), 3);
    EXPECT_TRUE(trial.HasChalleng());
}

TEST_F(TrialLandTest, ClearedLayersRaiseTheHighestLayerOnlyAboveTheOldRecord) {
    trial.UpdateDbData(1, 0, false);
    trial.UpdateDbData(1, 0, false);
    // After two layers cleared the best is 2 while the current layer is 3: the record counts
    // cleared layers, not the one being stood on.
    EXPECT_EQ(trial.GetDBData()->HighestLayer, 2);
    // A negative layer makes the whole call void, so the 50 gold passed with it is not added
    // either.
    trial.UpdateDbData(-1, 50, true);
    EXPECT_EQ(trial.GetCurrentLayer(), 3) << "a negative layer changes nothing";
    EXPECT_EQ(trial.GetDBData()->RewardNum, 0);
}

TEST_F(TrialLandTest, TheDailyResetWaitsForTheRefreshMomentAndForARunningTrialBattle) {
    trial.UpdateDbData(1, 70, false);
    trial.UpdateChalleng(false);
    // With a resume pending, a plain layer reset would keep the layer. The daily reset has to drop
    // the flag too, or the layer could not return to 1 below.
    trial.UpdateCheckReConnect(true, true);

    trial.Update();
    EXPECT_EQ(trial.GetDBData()->ChallengeNum, 1) << "before the refresh moment";

    // Moves the clock across the refresh moment, so from here on a running battle is the one thing
    // holding the reset back.
    Advance(fw::TimeSpan::FromHours(18));
    bool inBattle = true;
    // Captures a local by reference, which lets the test end the battle by changing one variable.
    // TearDown removes the query again.
    TrialLandManager::SetTrialBattleRunningQuery([&] { return inBattle; });
    trial.Update();
    EXPECT_EQ(trial.GetDBData()->ChallengeNum, 1) << "during a trial battle";

    inBattle = false;
    // The reset was put off, not lost: the first Update after the battle carries it out.
    trial.Update();
    // Read from disk, so the checks below also prove that the reset saves by itself. The next
    // refresh moment is moved on to 5:00 of the following day.
    const DBRef<DBTrialLandInfo> saved = Saved();
    EXPECT_EQ(saved->ChallengeNum, 0);
    EXPECT_EQ(saved->RewardNum, 0);
    EXPECT_FALSE(saved->IsCanReconnect);
    EXPECT_EQ(saved->CurrentLayer, 1);
    EXPECT_EQ(saved->CurrentPassLayer, 0);
    EXPECT_EQ(saved->HighestLayer, 1) << "the best layer survives the reset";
    EXPECT_EQ(saved->NextRefreshTime, fw::DateTime(2026, 3, 3, 5, 0, 0));
}

TEST_F(TrialLandTest, AGameClosedInATrialBattleAndStartedAfterTheRefreshMomentDropsTheResumeAndItsGold) {
    trial.UpdateDbData(1, 70, false);
    trial.UpdateCheckReConnect(true, true);
    Advance(fw::TimeSpan::FromDays(1));
    // A second Init stands in for starting the game again. It carries out the overdue reset
    // itself, with no Update call needed, so no stale resume is offered.
    trial.Init();
    EXPECT_FALSE(trial.IsReConnectBattle());
    EXPECT_EQ(trial.GetRewardInfoNotNull().Number(), 0);
    EXPECT_EQ(trial.GetCurrentLayer(), 1);
    EXPECT_FALSE(Saved()->IsCanReconnect);
}

TEST_F(TrialLandTest, TheResetFiresItsRefreshEventOnce) {
    int refreshes = 0;
    struct Counter {
        int* count;
        void On(void*, const fw::GameEventArgs&) { ++*count; }
    } counter{&refreshes};
    m_Events->Subscribe(DBTrialLandRefreshEvent::EventId(), fw::EventHandler::Of(&counter, &Counter::On));
    // Four days pass but one event is expected: missed days are made up by a single reset, which
    // sets the next refresh moment in the future so that the second Update finds nothing to do.
    Advance(fw::TimeSpan::FromDays(4));
    trial.Update();
    trial.Update();
    // The event is queued when fired, so the count stays at 0 until the queue is delivered.
    m_Events->DeliverQueued();
    EXPECT_EQ(refreshes, 1);
    // The counter is a local variable, so its handler must be gone before the test returns. A
    // handler made from the same object and method stands for the one subscribed above.
    m_Events->Unsubscribe(DBTrialLandRefreshEvent::EventId(), fw::EventHandler::Of(&counter, &Counter::On));
}

// A won chapter battle opens the next difficulty once its unlocking stage (1011 here) is passed; a lost
// one, or a later stage won while 1011 is still open, leaves the tower held at the top.
TEST_F(TrialLandTest, OnlyAWonChapterBattleWithTheUnlockStagePassedOpensTheNextDifficulty) {
    struct Case {
        const char* name;
        // Type 1 is a chapter battle and type 2 a daily-mission one. The type is needed besides
        // the stage id, as a daily-mission battle carrying id 1011 must not open anything.
        int stageType;
        int stageId;
        BattleFinishResultEnum result;
        bool unlockPassed;
        bool opens;
    };
    const Case cases[] = {
        {"the unlock stage lost", 1, 1011, BattleFinishResultEnum::ROLE_ALL_DEAD, false, false},
        {"the unlock stage lost while already passed", 1, 1011, BattleFinishResultEnum::ROLE_ALL_DEAD, true,
         false},
        {"a later stage won with the unlock stage open", 1, 1021, BattleFinishResultEnum::MISSION_SUCESS,
         false, false},
        {"a daily-mission stage won", 2, 1011, BattleFinishResultEnum::MISSION_SUCESS, true, false},
        {"the unlock stage won", 1, 1011, BattleFinishResultEnum::MISSION_SUCESS, true, true},
        {"a later stage won with the unlock stage passed", 1, 1021, BattleFinishResultEnum::MISSION_SUCESS,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one record, so each one puts the tower back to held at layer 3; a case
        // that opened difficulty 2 would otherwise spoil those after it.
        trial.GetDBData()->CurrentDiff = 1;
        trial.GetDBData()->CurrentLayer = 3;
        trial.GetDBData()->IsPass = true;
        passedStages.clear();
        if (c.unlockPassed) passedStages.insert(1011);
        m_Events->FireNow(nullptr, StagePassEvent::Create(c.stageType, 1, c.stageId, c.result));
        EXPECT_EQ(trial.GetDBData()->CurrentDiff, c.opens ? 2 : 1);
        EXPECT_EQ(trial.GetCurrentLayer(), c.opens ? 4 : 3);
        // Opening the next difficulty also lifts the hold, so the flag is the exact opposite of
        // the outcome here.
        EXPECT_EQ(trial.GetDBData()->IsPass, !c.opens);
        if (c.opens) {
            EXPECT_EQ(Saved()->CurrentDiff, 2);
        }
    }
}

TEST_F(TrialLandTest, TheTopLayerOpensTheNextDifficultyAtOnceWhenItsStageIsPassedElseHoldsTheTower) {
    struct Case {
        const char* name;
        int difficulty;
        int layer;
        bool unlockPassed;
        int diffAfter;
        int layerAfter;
        bool heldAtTop;
    };
    const Case cases[] = {
        {"the unlock stage passed", 1, 3, true, 2, 4, false},
        {"the unlock stage open", 1, 3, false, 1, 3, true},
        {"the top of the tower", 2, 5, true, 2, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trial.GetDBData()->CurrentDiff = c.difficulty;
        trial.GetDBData()->CurrentLayer = c.layer;
        trial.GetDBData()->IsPass = false;
        passedStages.clear();
        if (c.unlockPassed) passedStages.insert(1011);
        trial.SetPass();
        const DBRef<DBTrialLandInfo> saved = Saved();
        EXPECT_EQ(saved->CurrentDiff, c.diffAfter);
        EXPECT_EQ(saved->CurrentLayer, c.layerAfter);
        EXPECT_EQ(saved->IsPass, c.heldAtTop);
        // The best layer is not put back between the cases and it is only ever raised, so this
        // comparison relies on the cases' layers not falling: 3, 3, then 5. A lower layer added at
        // the end would meet the old 5.
        EXPECT_EQ(saved->HighestLayer, c.layer);
        EXPECT_EQ(saved->CurrentPassLayer, c.layer);
    }
}

// Listens to one event kind for the test's length and keeps the reward data of each one fired.
struct RewardListener {
    std::vector<std::shared_ptr<CommonGetRewardFormData>> rewards;
    // Filled by the daily-reward test; the help-reward listener stores the rewards alone.
    std::vector<DBResponseResultEnum> results;
};

TEST_F(TrialLandTest, DailyRewardsOpenByTheLayerPassedTodayAndAreClaimedAllAtOnce) {
    RewardListener heard;
    // Kept in a variable because the same handler is needed for unsubscribing at the end. It
    // writes to the local listener, so it must not stay subscribed after the test.
    const fw::EventHandler handler =
        fw::EventHandler::Bind(&heard, "daily", [&](void*, const fw::GameEventArgs& e) {
            const auto& args = static_cast<const DBTrialLandDailyRewardReceivedEvent&>(e);
            heard.rewards.push_back(args.DailyReward);
            heard.results.push_back(args.ResponseResult);
        });
    m_Events->Subscribe(DBTrialLandDailyRewardReceivedEvent::EventId(), handler);
    EXPECT_FALSE(trial.DailyRewardRedTag());

    // Two cleared layers bring today's passed layer to 2, so the rewards of layers 1 and 2 can be
    // claimed and that of layer 3 cannot. The status is 1 for claimable, 2 for not reached and,
    // after the claim, 0 for claimed.
    trial.UpdateDbData(1, 0, false);
    trial.UpdateDbData(1, 0, true);
    VOTrialLandDailyRewardInfo view = trial.GetTrialLandDailyRewardInfo();
    ASSERT_EQ(view.DailyReward.size(), 3u) << "the current difficulty's rewards only";
    EXPECT_EQ(view.CurrentLayer, 2);
    EXPECT_EQ(view.TotalLayer, 3);
    EXPECT_TRUE(view.HasReward);
    EXPECT_EQ(view.DailyReward[0].Status, 1);
    EXPECT_EQ(view.DailyReward[1].Status, 1);
    EXPECT_EQ(view.DailyReward[2].Status, 2);
    ASSERT_EQ(view.DailyReward[2].RewardInfo.size(), 2u);
    EXPECT_EQ(view.DailyReward[2].RewardInfo[1].ID, 1002);
    EXPECT_TRUE(trial.DailyRewardRedTag());

    const int gold = ItemManager::Instance().GetItemNum(ItemIdEnum::Gold);
    trial.ReceiveDailyReward(view);
    m_Events->DeliverQueued();
    // 100 for layer 1 and 200 for layer 2. Layer 3's 300 gold and 5 diamonds stay out, as its
    // status is 2.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(ItemIdEnum::Gold), gold + 300)
        << "layers 1 and 2 in one grant";
    ASSERT_EQ(heard.rewards.size(), 1u);
    EXPECT_EQ(heard.results[0], DBResponseResultEnum::SUCCESS);
    EXPECT_EQ(Saved()->ReceiveDailyRewardInfo, (DBList<int>{1, 2}));
    EXPECT_FALSE(trial.DailyRewardRedTag());
    view = trial.GetTrialLandDailyRewardInfo();
    EXPECT_EQ(view.DailyReward[0].Status, 0);
    EXPECT_FALSE(view.HasReward);

    // Nothing claimable (and a stale view claimed again): nothing is granted or fired.
    trial.ReceiveDailyReward(view);
    trial.ReceiveDailyReward(trial.GetTrialLandDailyRewardInfo());
    m_Events->DeliverQueued();
    EXPECT_EQ(heard.rewards.size(), 1u);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(ItemIdEnum::Gold), gold + 300);

    // Claimed rewards stay claimed until the daily reset.
    Advance(fw::TimeSpan::FromDays(1));
    trial.Update();
    EXPECT_TRUE(trial.GetDBData()->ReceiveDailyRewardInfo.empty());
    // The status is 2 and not 1, because the reset takes today's passed layer back to 0 along with
    // the claims, so the layers have to be climbed again first.
    EXPECT_EQ(trial.GetTrialLandDailyRewardInfo().DailyReward[0].Status, 2);
    m_Events->Unsubscribe(DBTrialLandDailyRewardReceivedEvent::EventId(), handler);
}

// Every cleared layer raises the layers passed today, so a day's climb under the best layer ever still
// opens that day's rewards of the layers it cleared.
TEST_F(TrialLandTest, AfterAResetClearingLayersUnderTheRecordOpensTodaysRewardsOfThoseLayers) {
    // Sets a best layer above what the test climbs, so the two records part: after the reset and
    // two clears today's layer is 2 while the best stays 3. Taking the daily rewards from the best
    // layer would wrongly open the third one.
    trial.GetDBData()->HighestLayer = 3;
    Advance(fw::TimeSpan::FromDays(1));
    trial.Update();
    ASSERT_EQ(trial.GetDBData()->CurrentPassLayer, 0);
    trial.UpdateDbData(1, 0, false);
    trial.UpdateDbData(1, 0, true);
    EXPECT_EQ(Saved()->CurrentPassLayer, 2);
    EXPECT_EQ(Saved()->HighestLayer, 3);
    const VOTrialLandDailyRewardInfo view = trial.GetTrialLandDailyRewardInfo();
    EXPECT_EQ(view.DailyReward[1].Status, 1) << "today's layer-2 reward";
    EXPECT_EQ(view.DailyReward[2].Status, 2);
}

TEST_F(TrialLandTest, HelpRewardsOpenByTheBestLayerAndSellOutAfterTheirPurchases) {
    EXPECT_FALSE(trial.HelpRewardRedTag());
    trial.GetDBData()->HighestLayer = 4;
    VOTrialLandHelpRewardInfo view = trial.GetTrialLandHelpRewardInfo();
    ASSERT_EQ(view.Rewards.size(), 3u);
    // Two rewards reached (layers 1 and 3), half the way from layer 3 to the next at 5.
    EXPECT_FLOAT_EQ(view.Progress, 2.5f);
    EXPECT_EQ(view.HighestLayer, 4);
    EXPECT_EQ(view.TotalLayer, 3);
    // Status 1 is on sale, 0 locked because the layer is not reached, and 3 sold out.
    EXPECT_EQ(view.Rewards[0].RewardStatus, 1);
    EXPECT_EQ(view.Rewards[0].OriginalPrice, 120);
    EXPECT_EQ(view.Rewards[0].CurrentPrice, 60);
    EXPECT_EQ(view.Rewards[2].RewardStatus, 0);
    ASSERT_EQ(view.Rewards[2].Reward.size(), 1u);
    EXPECT_EQ(view.Rewards[2].Reward[0].ID, 1002);
    EXPECT_TRUE(trial.HelpRewardRedTag());

    RewardListener heard;
    const fw::EventHandler handler =
        fw::EventHandler::Bind(&heard, "help", [&](void*, const fw::GameEventArgs& e) {
            heard.rewards.push_back(static_cast<const DBTrialLandHelpRewardReceivedEvent&>(e).Reward);
        });
    m_Events->Subscribe(DBTrialLandHelpRewardReceivedEvent::EventId(), handler);
    ItemManager& items = ItemManager::Instance();
    items.AddItem(1002, 100, "test");
    const int diamonds = items.GetItemNum(ItemIdEnum::Diamond);
    // Asserted because the purchases below rest on exactly 100: after the 60 for reward 101 there
    // are 40 left, too few for reward 102 at 100.
    ASSERT_EQ(diamonds, 100);
    const int gold = items.GetItemNum(ItemIdEnum::Gold);

    trial.BuyHelpReward(103); // locked: layer 5 is above the best layer
    trial.BuyHelpReward(101);
    trial.BuyHelpReward(101); // sold out after one purchase
    trial.BuyHelpReward(102); // 100 diamonds, 40 left: too few
    // One delivery for four attempts: the three refused ones must fire nothing, so a single reward
    // is heard.
    m_Events->DeliverQueued();
    EXPECT_EQ(items.GetItemNum(ItemIdEnum::Diamond), diamonds - 60);
    EXPECT_EQ(items.GetItemNum(ItemIdEnum::Gold), gold + 1000);
    EXPECT_EQ(heard.rewards.size(), 1u);
    EXPECT_EQ(*Saved()->BuyHelpRewardInfo.Find(101), 1);
    // A refused purchase leaves no entry at all, not one with count 0.
    EXPECT_EQ(Saved()->BuyHelpRewardInfo.Find(102), nullptr);
    view = trial.GetTrialLandHelpRewardInfo();
    EXPECT_EQ(view.Rewards[0].RewardStatus, 3);
    EXPECT_EQ(view.Rewards[1].RewardStatus, 1);

    // Reward 102 stays on sale: the red dot holds until it is bought its three times.
    EXPECT_TRUE(trial.HelpRewardRedTag());
    // 40 diamonds left plus 300 make 340, enough for three purchases at 100. The red dot then goes
    // out although reward 103 is not bought, as a locked reward does not light it.
    items.AddItem(1002, 300, "test");
    for (int i = 0; i < 3; ++i)
        trial.BuyHelpReward(102);
    EXPECT_FALSE(trial.HelpRewardRedTag());
    m_Events->Unsubscribe(DBTrialLandHelpRewardReceivedEvent::EventId(), handler);
}

TEST_F(TrialLandTest, MonsterGroupsShowTheirPowerTimesTheLayersFactorTheirGoldAndTheirEnemySet) {
    fw::Rand::Seed(3);
    // Written directly to place the manager on layer 4, whose two groups are 3 and 4. Its factor
    // is 1.5, so group 3's power of 300 shows as 450.
    trial.GetDBData()->CurrentDiff = 2;
    trial.GetDBData()->CurrentLayer = 4;
    const auto groups = trial.GetVOTrialLandMonsterSelelctInfo();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].AttackValue, 450);
    EXPECT_EQ(groups[1].AttackValue, 499) << "333 x 1.5, truncated";
    EXPECT_EQ(groups[1].MonsterDifficulty, 1);
    EXPECT_EQ(groups[1].Reward.Id, 1008);
    EXPECT_EQ(groups[1].Reward.Num, 50);
    // Group 4 names two enemy sets with weights 100 and 0, so the pick is set 4 whatever the
    // random seed.
    EXPECT_EQ(groups[1].MonsterId, 4) << "set 3 weighs nothing";
    ASSERT_EQ(groups[1].Monsters.size(), 2u);
    EXPECT_EQ(groups[1].Monsters[0].MonsterId, 10010);
    EXPECT_EQ(groups[1].Monsters[0].MonsterNumber, 40);
    EXPECT_EQ(groups[1].Monsters[1].MonsterNumber, 4);
}

TEST_F(TrialLandTest, TheMainViewShowsTheTowerTheChallengesAndTheStageThatOpensTheNextDifficulty) {
    trial.UpdateChalleng(true);
    VOTrialLandInfo view = trial.GetVOTrialLandInfo();
    EXPECT_EQ(view.DailyID, 10005);
    EXPECT_EQ(view.CurrentLayer, 1);
    EXPECT_EQ(view.TotalLayer, 3);
    // This is the number of challenges used, while GetSweepChalleng below returns the number left;
    // mixing them up would go unnoticed halfway through a limit of an even size, but not at 1 of
    // 3.
    EXPECT_EQ(view.CurrentChallengeNumber, 1);
    EXPECT_EQ(view.TotalChallengeNumber, 3);
    EXPECT_EQ(trial.GetSweepChalleng(), 2);
    EXPECT_FALSE(view.Pass);
    EXPECT_TRUE(view.NextLayerUnlockStage.empty());
    ASSERT_NE(view.ShopData, nullptr);
    EXPECT_EQ(view.ShopData->ShopType, 6);

    // The stage name stays empty until the tower is held at the top of its difficulty, so the
    // record is moved to layer 3 and SetPass is called with stage 1011 not passed.
    trial.GetDBData()->CurrentLayer = 3;
    trial.SetPass();
    view = trial.GetVOTrialLandInfo();
    EXPECT_TRUE(view.Pass);
    // Put together from the stage row's chapter and stage number, both 1 for stage 1011, not from
    // the stage id.
    EXPECT_EQ(view.NextLayerUnlockStage, "1-1");
}

TEST_F(TrialLandTest, TalentDrawsForceRareCardsByRefreshesAndNeverOfferTakenOrOtherHeroesTalents) {
    EXPECT_FALSE(trial.ExtractTalentInfo(3, 0).has_value()) << "layer 1 offers no talent";
    trial.GetDBData()->CurrentLayer = 2;
    RoleTalentManager::Instance().AddTalent(2);
    const std::set<int> rare = {11, 12, 13};
    bool firstDrawWithoutRare = false;
    // Twenty seeds with three refresh counts make 60 draws, so a rule broken by some draws alone
    // has a good chance to show. The trace names seed and count, which is enough to repeat a
    // failing draw.
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        for (int refreshes : {0, 1, 3}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", refreshes " + std::to_string(refreshes));
            const std::optional<VOTalentSelectInfo> draw = trial.ExtractTalentInfo(3, refreshes);
            ASSERT_TRUE(draw.has_value());
            EXPECT_EQ(draw->RefreshRule, (std::vector<int>{0, 20, -1}));
            EXPECT_EQ(draw->DoubleRule, 30);
            ASSERT_EQ(draw->TalentList.size(), 3u);
            std::set<int> ids;
            int rareCards = 0;
            for (const VOTalentSelectCardInfo& card : draw->TalentList) {
                ids.insert(card.TalentId);
                rareCards += static_cast<int>(rare.count(card.TalentId));
            }
            EXPECT_EQ(ids.size(), 3u) << "no talent twice";
            EXPECT_EQ(ids.count(2), 0u) << "taken in this battle";
            EXPECT_EQ(ids.count(6), 0u) << "hero 1004's, not the main hero's";
            // The number of refreshes is a lower bound for the rare cards: one refresh forces at
            // least one, and three refreshes make all three cards rare.
            EXPECT_GE(rareCards, refreshes);
            // Remembers that an unrefreshed draw can come without a rare card. Without this the
            // lower bound would also be met by a manager that hands out rare cards every time.
            if (refreshes == 0 && rareCards == 0) firstDrawWithoutRare = true;
        }
    }
    EXPECT_TRUE(firstDrawWithoutRare);
    // Talent 2 drops out as already taken and 6 as another hero's. What is left keeps the order of
    // the ids passed in, so 1 comes before 5.
    const auto offered = trial.ExcludeTalent({1, 2, 5, 6});
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->Id(), 1);
    EXPECT_EQ(offered[1]->Id(), 5) << "the main hero's own";
}

// The calling order of one challenge, played by the scripted battle: the snapshot is taken before every
// layer and dropped at every end of the battle; a battle interrupted by closing the game resumes on its
// layer with its talents and its hero's health.
TEST_F(TrialLandTest, AScriptedChallengeKeepsTheResumeSnapshotOnlyWhileTheBattleRuns) {
    // Fixes the random picks, so the scripted battle runs the same way each time.
    fw::Rand::Seed(1);
    trialtest::TrialBattleScript battle;
    battle.hero = hero;

    // A challenge climbed to the top: gold of layers 1 and 2 paid, the snapshot cleared, the tower held.
    battle.Start();
    // The first argument is the talent to take, if any, and the second picks one of the layer's
    // two monster groups. Layer 1 offers no talent, so none is given here.
    battle.BeforeLayer(std::nullopt, 0);
    EXPECT_TRUE(Saved()->IsCanReconnect) << "set before the first layer";
    ASSERT_EQ(Saved()->RoleInfoList.size(), 1u);
    EXPECT_EQ(Saved()->RoleInfoList[0]->RoleId, 1002);
    EXPECT_TRUE(battle.ClearLayer());
    battle.BeforeLayer(3, 1);
    EXPECT_TRUE(RoleTalentManager::Instance().HasTalentById(3));
    EXPECT_TRUE(battle.ClearLayer());
    ASSERT_EQ(Saved()->TalentInfoList.size(), 1u) << "the talent of layer 2 in the snapshot";
    battle.BeforeLayer(std::nullopt, 0);
    // False tells the script that the climb is over; the two clears before it returned true
    // because another layer followed.
    EXPECT_FALSE(battle.ClearLayer());
    ASSERT_TRUE(battle.shownReward.has_value());
    // Group 1 gives 10 on layer 1, and index 1 picks group 2 with 20 on layer 2. Clearing the top
    // layer adds nothing to the sum.
    EXPECT_EQ(battle.shownReward->Number(), 30) << "10 for layer 1, 20 for layer 2";
    DBRef<DBTrialLandInfo> saved = Saved();
    EXPECT_FALSE(saved->IsCanReconnect);
    EXPECT_TRUE(saved->RoleInfoList.empty());
    EXPECT_TRUE(saved->TalentInfoList.empty());
    EXPECT_EQ(saved->ChallengeNum, 1);
    EXPECT_EQ(saved->RewardNum, 0);
    EXPECT_TRUE(saved->IsPass);
    // The talents end with the battle in their manager too, not just in the snapshot, so the next
    // challenge starts without talent 3.
    EXPECT_FALSE(RoleTalentManager::Instance().HasTalentById(3));

    // A challenge lost on layer 1: nothing kept.
    battle.Start();
    battle.BeforeLayer(std::nullopt, 1);
    battle.Lose();
    saved = Saved();
    EXPECT_FALSE(saved->IsCanReconnect);
    EXPECT_TRUE(saved->RoleInfoList.empty());
    EXPECT_EQ(saved->ChallengeNum, 2);
    EXPECT_FALSE(battle.shownReward.has_value());

    // A challenge closed with the game on layer 2, with talent 3 taken twice and the hero hurt.
    battle.Start();
    battle.BeforeLayer(std::nullopt, 0);
    battle.ClearLayer();
    battle.BeforeLayer(3, 0);
    RoleTalentManager::Instance().AddTalent(3);
    hero->Lose(200);
    // The second talent and the lost health came after the snapshot taken before the layer, so it
    // has to be written again, and with a save, for the restart below to find them.
    trial.UpdateTalentAndRoleInfo(true);
    saved = Saved();
    ASSERT_TRUE(saved->IsCanReconnect);
    // A talent taken twice is one entry with count 2, not two entries.
    EXPECT_EQ(saved->TalentInfoList[0]->TalentNum, 2);
    EXPECT_EQ(saved->RoleInfoList[0]->RoleHp, 300);
    EXPECT_EQ(saved->RoleInfoList[0]->RoleMaxHp, 500);

    // The game starts again with a fresh squad; the resume takes the talents again and the saved health.
    RoleTalentManager::Instance().ClearTalent();
    hero->Use(1002, 500);
    hero->calls.clear();
    // Reads the record again from disk, which brings the resume flag back. The following Start
    // takes the resume path because of it.
    trial.Init();
    ASSERT_TRUE(trial.IsReConnectBattle());
    battle.Start();
    EXPECT_EQ(trial.GetCurrentLayer(), 2) << "the resume keeps its layer";
    EXPECT_EQ(RoleTalentManager::Instance().GetTalentIdLibs().Find(3)->Number, 2);
    EXPECT_EQ(hero->calls.size(), 2u) << "talent 3's effect twice on the new squad";
    // The new squad starts at 500, so 300 shows that the saved health was put back and outlasted
    // the talents being applied again.
    EXPECT_EQ(hero->CurHp(), 300);
    // Leaving on purpose ends the battle for good, so the saved resume goes too, unlike when the
    // game is closed in mid-battle.
    battle.Leave();
    EXPECT_FALSE(Saved()->IsCanReconnect);
}

} // namespace
} // namespace game
