// The trial land's daily challenges, layers, pending gold, resume snapshot and daily reset.
#include <gtest/gtest.h>

#include "ActivityTestSupport.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/database/TrialLandService.h"
#include "game/database/events/DBTrialLandRefreshEvent.h"
#include "game/heroes/ItemIdEnum.h"

namespace game {
namespace {

class TrialLandTest : public activitytest::ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        TaskManager::Instance().Init();
        SurviveWayManager::Instance().Init();
        trial.Init();
    }
    void TearDown() override {
        trial.Clear();
        TrialLandManager::SetTrialBattleRunningQuery({});
        ActivityTest::TearDown();
    }

    // The record as saved on disk.
    DBRef<DBTrialLandInfo> Saved() {
        TrialLandService& service = TrialLandService::Instance();
        service.LoadData(std::nullopt);
        return service.TrialLandInfo;
    }

    TrialLandManager& trial = TrialLandManager::Instance();
};

TEST_F(TrialLandTest, ResumeFlagKeepsTheLayerUntilDroppedAndDroppingEmptiesTheSnapshot) {
    trial.UpdateDbData(1, 25, false);
    trial.UpdateDbData(1, 35, true);
    ASSERT_EQ(trial.GetCurrentLayer(), 3);
    trial.GetDBData()->RoleInfoList.push_back(MakeDB<DBBattleRoleInfo>());
    trial.GetDBData()->TalentInfoList.push_back(MakeDB<DBTalentInfo>());

    trial.UpdateCheckReConnect(true, true);
    EXPECT_TRUE(trial.IsReConnectBattle());
    EXPECT_TRUE(Saved()->IsCanReconnect);
    // A pending resume keeps its layer: the resumed battle goes on where it stopped.
    trial.ReSetLayer(true);
    EXPECT_EQ(trial.GetCurrentLayer(), 3);

    trial.UpdateCheckReConnect(false, false);
    EXPECT_FALSE(trial.IsReConnectBattle());
    EXPECT_TRUE(trial.GetDBData()->RoleInfoList.empty());
    EXPECT_TRUE(trial.GetDBData()->TalentInfoList.empty());
    EXPECT_TRUE(Saved()->IsCanReconnect) << "not saved when not asked";

    trial.ReSetLayer(true);
    EXPECT_EQ(trial.GetCurrentLayer(), 1);
    EXPECT_EQ(Saved()->CurrentLayer, 1);
    EXPECT_FALSE(Saved()->IsCanReconnect);
}

TEST_F(TrialLandTest, ResetGoesToTheFirstLayerOfTheCurrentDifficulty) {
    trial.GetDBData()->CurrentDiff = 2;
    trial.GetDBData()->CurrentLayer = 5;
    trial.ReSetLayer(false);
    EXPECT_EQ(trial.GetCurrentLayer(), 4);
    EXPECT_EQ(trial.GetCurrentLayerId(), 4);
}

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
    for (int i = 0; i < 5; ++i)
        trial.UpdateChalleng(true);
    EXPECT_EQ(trial.GetDBData()->ChallengeNum, 3);
    EXPECT_EQ(Saved()->ChallengeNum, 3);
    EXPECT_FALSE(trial.HasChalleng());
    // The survive-way task of the challenge count follows.
    EXPECT_EQ(SurviveWayManager::Instance().GetDBData()->Task[0]->CurrentProgress, 3);
}

TEST_F(TrialLandTest, ClearedLayersRaiseTheHighestLayerOnlyAboveTheOldRecord) {
    trial.UpdateDbData(1, 0, false);
    trial.UpdateDbData(1, 0, false);
    EXPECT_EQ(trial.GetDBData()->HighestLayer, 2);
    trial.UpdateDbData(-1, 50, true);
    EXPECT_EQ(trial.GetCurrentLayer(), 3) << "a negative layer changes nothing";
    EXPECT_EQ(trial.GetDBData()->RewardNum, 0);
}

TEST_F(TrialLandTest, TheDailyResetWaitsForTheRefreshMomentAndForARunningTrialBattle) {
    trial.UpdateDbData(1, 70, false);
    trial.UpdateChalleng(false);
    trial.UpdateCheckReConnect(true, true);

    trial.Update();
    EXPECT_EQ(trial.GetDBData()->ChallengeNum, 1) << "before the refresh moment";

    Advance(fw::TimeSpan::FromHours(18));
    bool inBattle = true;
    TrialLandManager::SetTrialBattleRunningQuery([&] { return inBattle; });
    trial.Update();
    EXPECT_EQ(trial.GetDBData()->ChallengeNum, 1) << "during a trial battle";

    inBattle = false;
    trial.Update();
    const DBRef<DBTrialLandInfo> saved = Saved();
    EXPECT_EQ(saved->ChallengeNum, 0);
    EXPECT_EQ(saved->RewardNum, 0);
    EXPECT_FALSE(saved->IsCanReconnect);
    EXPECT_EQ(saved->CurrentLayer, 1);
    EXPECT_EQ(saved->CurrentPassLayer, 0);
    EXPECT_EQ(saved->HighestLayer, 1) << "the best layer survives the reset";
    EXPECT_EQ(saved->NextRefreshTime, fw::DateTime(2026, 3, 3, 5, 0, 0));
}

TEST_F(TrialLandTest, TheResetFiresItsRefreshEventOnce) {
    int refreshes = 0;
    struct Counter {
        int* count;
        void On(void*, const fw::GameEventArgs&) { ++*count; }
    } counter{&refreshes};
    m_Events->Subscribe(DBTrialLandRefreshEvent::EventId(), fw::EventHandler::Of(&counter, &Counter::On));
    Advance(fw::TimeSpan::FromDays(4));
    trial.Update();
    trial.Update();
    m_Events->DeliverQueued();
    EXPECT_EQ(refreshes, 1);
    m_Events->Unsubscribe(DBTrialLandRefreshEvent::EventId(), fw::EventHandler::Of(&counter, &Counter::On));
}

TEST_F(TrialLandTest, AChapterStageAtOrPastTheUnlockStageOpensTheNextDifficultyWhileHeldAtTheTop) {
    trial.GetDBData()->CurrentLayer = 3;
    trial.GetDBData()->IsPass = true;
    m_Events->FireNow(nullptr, StagePassEvent::Create(1, 1, 1010, BattleFinishResultEnum::MISSION_SUCESS));
    EXPECT_EQ(trial.GetDBData()->CurrentDiff, 1) << "a stage before the unlock stage";
    m_Events->FireNow(nullptr, StagePassEvent::Create(2, 301, 1012, BattleFinishResultEnum::MISSION_SUCESS));
    EXPECT_EQ(trial.GetDBData()->CurrentDiff, 1) << "a daily-mission stage";
    // Whatever the battle's result.
    m_Events->FireNow(nullptr, StagePassEvent::Create(1, 1, 1012, BattleFinishResultEnum::ROLE_ALL_DEAD));
    EXPECT_EQ(trial.GetDBData()->CurrentDiff, 2);
    EXPECT_EQ(trial.GetCurrentLayer(), 4);
    EXPECT_FALSE(trial.GetDBData()->IsPass);
    EXPECT_EQ(Saved()->CurrentDiff, 2);
}

} // namespace
} // namespace game
