// The story battle's enemies: the guard count over a round, the search groups under their limit and
// their patrol entries, trigger waves, and what the battle's end stops.
#include <gtest/gtest.h>

#include <set>

#include "support/ModeWavesRig.h"

namespace game {
namespace {

// Builds a story battle ready to spawn. The scene points and the table row go in before Start,
// because the factory passed to Start hands the row to the mode and then builds the manager on
// that mode. The tests pass 1 for the guard battle and 2 for the search battle.
struct StoryRig : wavestest::WaveRig {
    explicit StoryRig(int storyMode, const std::string& monsterNumber = "3,3", int limit = 5) {
        // The guard scene's six refresh circles and the search scene's three patrol entries.
        for (int i = 1; i <= 6; ++i)
            Points("Circle_" + std::to_string(i), {{0, 0, 15}, {3, 0, 15}});
        for (int i = 0; i < 3; ++i)
            Points("Patrol_" + std::to_string(i), {});
        Group("TriggerGroup", {{0, 0, 25}});
        // A NaturalRefresh row opens with normal enemies, elites, spread in seconds, air drop and
        // pause in seconds: [6,2,0,0,5,0,1] is 6 normal and 2 elite enemies at once, then 5
        // seconds of pause. The two T1 rows of TriggerRefresh share one point on purpose.
        h.tables.Add<DRBattleBaseStory>(1,
                                        {{"NaturalRefresh", "[4,1,0,0,0,0,1][6,2,0,0,5,0,1][8,0,0,0,0,0,1]"},
                                         {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]*[10010,100]"},
                                         {"NaturalRefreshLibElite", "[10030,100]*[10030,100]*[10030,100]"},
                                         {"TriggerRefresh", "[T1,2,1][T1,4,2]"},
                                         {"TriggerRefreshLib", "[10020,100]*[10010,100]"},
                                         {"MonsterNumber", monsterNumber},
                                         {"MonsterType", "[10010,100]"},
                                         {"MonsterNumberLimit", std::to_string(limit)}});
        const DRBattleBaseStory* round = h.tables.Empty<DRBattleBaseStory>()->Row(1);
        // The lambda keeps a copy of the row pointer, so the row has to stay in the table for as
        // long as the battle reads it.
        Start(BattleModeEnum::STORY, [round, storyMode](wavestest::WaveMode& mode) {
            mode.Round = round;
            mode.Story = storyMode;
            mode.Guard = wavestest::ModeSceneConfig<GuardModeSceneConfigInfo>("Guard").baseInfo;
            mode.Search = wavestest::ModeSceneConfig<SearchModeSceneConfigInfo>("Search").baseInfo;
            return std::make_unique<BattleEnemyManagerStory>(&mode);
        });
        Story().Init();
    }
    BattleEnemyManagerStory& Story() { return Enemies<BattleEnemyManagerStory>(); }
};

TEST(StoryEnemiesTest, AGuardRoundOfThreeRowsCountsTwentyOneAndTheTwentyFirstRemovalReachesNone) {
    StoryRig rig(1);
    // (4+1) + (6+2) + (8+0) = 21: the opening row counts too, although the wave routine itself
    // starts from the second row.
    const int total = BattleEnemyManagerTimedWaves::TotalOfWaveRows(rig.mode->Round->NaturalRefresh(), 7, 1);
    EXPECT_EQ(total, 21);
    rig.Story().SetTargetEnemyNumber(total);
    // The guard count drops at every removal, whatever its result.
    for (int i = 0; i < 20; ++i)
        rig.Story().RemoveEnemy(-1000 - i);
    EXPECT_EQ(rig.mode->Announced.back(), 1);
    EXPECT_FALSE(rig.mode->IsBattleFinish());
    rig.Story().RemoveEnemy(-2000);
    EXPECT_EQ(rig.mode->Announced.back(), 0);
}

TEST(StoryEnemiesTest, AGuardWaveComesOnItsRefreshCircleAfterTheCountedDownPause) {
    StoryRig rig(1);
    rig.Story().SetTargetEnemyNumber(21);
    rig.Story().StartCreateEnemyByFightTime();
    rig.Seconds(1.f);
    // The second row gives 6 + 2 = 8 enemies, and its spread of 0 brings them within the first
    // second.
    ASSERT_EQ(rig.Shown().size(), 8u);
    for (Enemy* enemy : rig.Shown()) {
        const float z = enemy->CachedTransform().Position().z;
        EXPECT_EQ(z, 15.f) << "on the circle's points";
    }
    EXPECT_EQ(rig.mode->Countdowns, (std::vector<int>{5}));
    // 1 + 4.5 = 5.5 seconds in all, just past the row's pause of 5.
    rig.Seconds(4.5f);
    EXPECT_EQ(rig.Story().FightTime(), 2) << "after the pause";
}

TEST(StoryEnemiesTest, ASearchGroupWaitsWhileTheLimitIsCountedAndStopsAtItAfterADeath) {
    StoryRig rig(2);
    auto& story = rig.Story();
    story.TryCreateSearchModeEnemy();
    rig.Seconds(1.5f);
    story.TryCreateSearchModeEnemy();
    rig.Seconds(1.5f);
    // Groups are of 3 and the limit is 5, so the second group adds 2 and drops its last enemy.
    ASSERT_EQ(story.CurSearchModeEnemyNum(), 5) << "the second group stopped at the limit";
    ASSERT_EQ(rig.Shown().size(), 5u);
    story.TryCreateSearchModeEnemy();
    rig.Seconds(1.5f);
    EXPECT_EQ(rig.Shown().size(), 5u) << "refused at the limit";
    rig.Kill(1);
    EXPECT_EQ(story.CurSearchModeEnemyNum(), 4);
    story.TryCreateSearchModeEnemy();
    rig.Seconds(1.5f);
    // Shown still counts the dead enemy, so 5 + 1 = 6, while the living count is back at 5 and has
    // cut the new group to one.
    EXPECT_EQ(rig.Shown().size(), 6u);
    EXPECT_EQ(story.CurSearchModeEnemyNum(), 5);
}

TEST(StoryEnemiesTest, SearchGroupsHoldTwoToFourEnemiesHalfASecondApartOnPatrolsGoingRoundFromTheSecond) {
    engine::Random::Seed(82);
    // Six groups of at most 4 make 24, far below the limit of 100, so the limit cannot shorten a
    // group and spoil the sizes.
    StoryRig rig(2, "2,4", 100);
    rig.mode->FinishBelowOne = false;
    auto& story = rig.Story();
    std::vector<int> sizes;
    std::vector<std::string> patrols;
    for (int group = 0; group < 6; ++group) {
        const size_t before = rig.shown.size();
        story.TryCreateSearchModeEnemy();
        // A group of 4 is complete after 1.5 seconds, so no enemy of this group falls into the
        // next one's count.
        rig.Seconds(2.5f);
        sizes.push_back(static_cast<int>(rig.shown.size() - before));
        patrols.push_back(rig.Shown().back()->GetEnemyData()->PatrolPoint);
        // Starting at before + 1 leaves out the gap between two groups. The tolerance is one frame
        // and a little rounding.
        for (size_t i = before + 1; i < rig.shownAt.size(); ++i)
            EXPECT_NEAR(rig.shownAt[i] - rig.shownAt[i - 1], 0.5f, 1.f / 60.f + 1e-3f);
        // The next round's search keeps the patrol index.
        story.Clear();
        story.Init();
    }
    for (int size : sizes) {
        EXPECT_GE(size, 2);
        EXPECT_LE(size, 4);
    }
    EXPECT_NE(std::set<int>(sizes.begin(), sizes.end()).size(), 1u) << "seeded: the sizes vary";
    EXPECT_EQ(patrols, (std::vector<std::string>{"Way_1", "Way_2", "Way_0", "Way_1", "Way_2", "Way_0"}));
}

TEST(StoryEnemiesTest, OfTwoTriggerRowsOfOnePointTheSecondsCountAndSpreadAreUsedWithTheFirstLibrary) {
    StoryRig rig(2);
    MonsterBornRelatedInfo born;
    born.bornGroupName = "TriggerGroup";
    rig.Story().CreateTriggerEnemy("T1", {born});
    // Count 4 and spread 2 come from the second T1 row: 2 / 4 = 0.5 seconds apart, the last enemy
    // at 1.5. The first row would have given 2 enemies.
    rig.Seconds(2.5f);
    ASSERT_EQ(rig.Shown().size(), 4u);
    for (Enemy* enemy : rig.Shown())
        EXPECT_EQ(enemy->GetEnemyData()->MonsterId(), 10020);
    for (size_t i = 1; i < rig.shownAt.size(); ++i)
        EXPECT_NEAR(rig.shownAt[i] - rig.shownAt[i - 1], 0.5f, 1.f / 30.f + 1e-3f);
}

TEST(StoryEnemiesTest, TheBattlesEndStopsTheGuardAndTriggerWavesButASearchGroupCompletes) {
    {
        StoryRig guard(1);
        guard.mode->FinishBelowOne = false;
        MonsterBornRelatedInfo born;
        born.bornGroupName = "TriggerGroup";
        guard.Story().SetTargetEnemyNumber(21);
        guard.Story().CreateTriggerEnemy("T1", {born});
        // Three frames start both waves, but the trigger wave's later enemies are still due from
        // 0.5 seconds on, so there is something for the finish to stop.
        guard.Frames(3);
        const size_t atFinish = guard.Shown().size();
        guard.mode->Finish();
        // A start asked for after the finish must make nothing either.
        guard.Story().StartCreateEnemyByFightTime();
        guard.Seconds(3.f);
        EXPECT_EQ(guard.Shown().size(), atFinish);
    }
    {
        StoryRig search(2);
        search.Story().TryCreateSearchModeEnemy();
        // Two frames are too short for the group's second enemy at 0.5 seconds; the other two of
        // the 3 arrive after the finish.
        search.Frames(2);
        search.mode->Finish();
        search.Seconds(2.f);
        EXPECT_EQ(search.Shown().size(), 3u);
    }
}

} // namespace
} // namespace game
