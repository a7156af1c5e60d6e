// The shipped tables hold what the activity managers read on a fresh install: every manager starts on
// them, the road-of-trial daily mission and its stage exist, and the survive way starts on its first page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "ActivityTestSupport.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/MonsterManualManager.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SigninManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/battle/RoleTalentManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/data/DataTableExtension.h"
#include "game/data/TableCompiler.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/shop/VaultManager.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The compiled tables are parsed once for the suite into one shared component, and each test gets
// that component before its body runs. The tests then start the real managers on it and read back
// their state. The managers are reached through Instance(), so what a test changes in them stays
// for the next one; that is why the bodies end with Clear calls.
class ShippedActivityContent : public activitytest::ActivityTest {
protected:
    static void SetUpTestSuite() {
        s_Tables = new fw::DataTableComponent();
        // This list is the whole set of tables the component receives. A manager that starts
        // reading another table needs its name added here.
        for (const char* name : {"DailyMissionBase",
                                 "DailyMissionStage",
                                 "BattleEnergy",
                                 "Signin",
                                 "OffLineReward",
                                 "MonsterManual",
                                 "BattleBaseRoadOfTrial",
                                 "TaskLib",
                                 "TaskDaily",
                                 "SurviveWayPage",
                                 "SurviveWayTask",
                                 "VaultLib",
                                 "SevenDayConfigLib",
                                 "AdsPointConfigLib",
                                 "Item",
                                 "NewRoleBase",
                                 "RoadOfTrialStrategy",
                                 "RoadOfTrialEnemyLib",
                                 "RoadOfTrialTalentLib",
                                 "RoadOfTrialTalentStrategy",
                                 "TrialLandRewardLib",
                                 "ChapterStage"}) {
            // Binary mode keeps the bytes exactly as written, with no newline translation. A
            // stream that failed to open yields an empty string and no exception, so a missing
            // file reaches the parser as zero bytes.
            std::ifstream in(fs::path(test_paths::CompiledContent()) / TableCompiler::DataTablesFolder /
                                 (std::string(name) + ".bytes"),
                             std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The row class is looked up by the table's name, so one loop can create tables of
            // different row types.
            fw::DataTableBase* table = TableCompiler::RowClassOf(name).createTable(*s_Tables, "");
            const std::string error = DataTableExtension::ParseBinary(
                *table, name,
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
            // The assertion leaves this function at the first table that does not parse, so the
            // tables after it in the list are not loaded; the name in the message tells which one
            // stopped it.
            ASSERT_EQ(error, "") << name;
        }
    }
    static void TearDownTestSuite() {
        delete s_Tables;
        s_Tables = nullptr;
    }
    // The shared component is set after the base set-up, so it is the one in place when the test
    // body starts.
    void SetUp() override {
        ActivityTest::SetUp();
        DataTableUtility::SetComponent(s_Tables);
    }

    // Static because gtest builds a new fixture object for each test, while the suite set-up runs
    // once and has no object to store into.
    static fw::DataTableComponent* s_Tables;
};

fw::DataTableComponent* ShippedActivityContent::s_Tables = nullptr;

TEST_F(ShippedActivityContent, EveryActivityManagerStartsOnAFreshInstall) {
    // The first vault opened, as the menu's unlock gives it.
    FunctionUnlockManager::Instance().SetIsVaultUnlock1(true);
    // The assertion is fatal because the checks below read what these calls set up. A throw also
    // skips the managers listed after the one that threw.
    ASSERT_NO_THROW({
        SigninManager::Instance().Init();
        DailyMissionManager::Instance().Init();
        OffLineRewardManager::Instance().Init();
        MonsterManualManager::Instance().Init();
        TrialLandManager::Instance().Init();
        RoleTalentManager::Instance().Init();
        TaskManager::Instance().Init();
        SurviveWayManager::Instance().Init();
        VaultManager::Instance().Init();
        BattleEnergyManager::Instance().Init();
        SevenDayAdRewardManager::Instance().Init();
    });
    // Only a usable limit is asked for here; the test below pins the exact number, 3.
    EXPECT_GT(TrialLandManager::Instance().DailyChallengeLimit(), 0);
    EXPECT_EQ(SurviveWayManager::Instance().GetDBData()->PageId, SurviveWayManager::FirstPageId);
    EXPECT_TRUE(VaultManager::Instance().HasCurrentData());
    EXPECT_EQ(BattleEnergyManager::Instance().GetCurrentEnergyNum(), 30);

    // The menu resumes an interrupted trial battle on this mission and stage.
    DailyMissionManager::Instance().EnterDailyMissionBattle(TrialLandManager::TrialDailyMissionId,
                                                            TrialLandManager::TrialStageId);
    // The outcome of entering the battle is read from the manager's current stage info, which must
    // name both the trial stage and the trial mode.
    EXPECT_EQ(DailyMissionManager::Instance().m_CurDailyMissionStageInfo.StageId,
              TrialLandManager::TrialStageId);
    EXPECT_EQ(DailyMissionManager::Instance().m_CurDailyMissionStageInfo.StageMode,
              DailyMissionType::ROADOFTRIAL);

    DailyMissionManager::Instance().Clear();
    OffLineRewardManager::Instance().Clear();
    TrialLandManager::Instance().Clear();
    SevenDayAdRewardManager::Instance().Clear();
    // Puts back the unlock made at the top of the test, so that it does not carry over to other
    // tests in the same process.
    FunctionUnlockManager::Instance().SetIsVaultUnlock1(false);
}

// Every layer of the shipped tower offers its two monster groups and, where it names a talent strategy,
// a full draw at every refresh count; every difficulty has its daily rewards.
TEST_F(ShippedActivityContent, EveryShippedTrialLayerBuildsItsChoicesAndRewards) {
    // The trial manager is started after the talent manager, in a different order from the test
    // above, because this test draws talents from every layer.
    TrialLandManager& trial = TrialLandManager::Instance();
    RoleTalentManager::Instance().Init();
    trial.Init();
    EXPECT_EQ(trial.DailyChallengeLimit(), 3);
    const auto layers = DataTableUtility::GetAllTrialLandLib();
    ASSERT_FALSE(layers.empty());
    for (const DRBattleBaseRoadOfTrial* layer : layers) {
        SCOPED_TRACE("layer " + std::to_string(layer->PushTowerlayers()));
        // The calls below take no layer argument: they work from the difficulty and layer stored
        // in the manager's data. Both fields are therefore moved to the row under test before
        // anything is asked.
        trial.GetDBData()->CurrentDiff = layer->PushTowerdifficulty();
        trial.GetDBData()->CurrentLayer = layer->PushTowerlayers();
        EXPECT_EQ(trial.GetVOTrialLandMonsterSelelctInfo().size(), 2u);
        // Covers refresh counts 0, 1, 2 and 3. A layer whose talent field is 0 must return no draw
        // at each of them, and a layer with a positive one must return three talents each time, so
        // a strategy that runs short after some refreshes fails here.
        for (int refreshes = 0; refreshes <= 3; ++refreshes) {
            const auto draw = trial.ExtractTalentInfo(3, refreshes);
            EXPECT_EQ(draw.has_value(), layer->PushTowertalent() > 0);
            if (draw) {
                EXPECT_EQ(draw->TalentList.size(), 3u);
            }
        }
        EXPECT_FALSE(trial.GetTrialLandDailyRewardInfo().DailyReward.empty());
        EXPECT_NO_THROW(trial.GetTrialLandHelpRewardInfo());
    }
    trial.Clear();
}

} // namespace
} // namespace game
