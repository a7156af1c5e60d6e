// The scene configurations of the modes' test scenes read as their mode's asset and hold what the mode
// managers look up in them.
#include <gtest/gtest.h>

#include "support/ModeWavesRig.h"

namespace game {
namespace {

using wavestest::ModeSceneConfig;

// Keeps the order of the configuration. The order counts, as the mini-gun manager takes its head,
// left and right groups by position.
std::vector<std::string> BornNames(const SaveBaseConfigInfo& common) {
    std::vector<std::string> names;
    for (const SaveMonsterBornInfo& born : common.bornInfoList)
        names.push_back(born.bornGroupName);
    return names;
}

TEST(ModeSceneConfigsTest, EachModesTestSceneNamesTheGroupsCirclesAndPatrolsItsManagerReads) {
    EXPECT_EQ(BornNames(ModeSceneConfig<MiniGunModeSceneConfigInfo>("MiniGun").baseInfo.commonInfo),
              (std::vector<std::string>{"Head", "Left", "Right"}));
    const auto runaway = ModeSceneConfig<RunawayModeSceneConfigInfo>("Runaway").baseInfo;
    // The runaway tests pass this number to their manager as the allowance of trigger waves, and
    // their expected totals hold only while it is 2.
    EXPECT_EQ(runaway.commonInfo.stageTriggerNum, 2);
    EXPECT_EQ(runaway.commonInfo.triggerNameList.size(), 3u);
    EXPECT_EQ(ModeSceneConfig<SpiderModeSceneConfigInfo>("Spider").baseInfo.commonInfo.bornInfoList.size(),
              3u);
    EXPECT_EQ(
        ModeSceneConfig<RoadOfTrialModeSceneConfigInfo>("RoadOfTrial").baseInfo.commonInfo.SceneConfigId,
        5001);
    const auto guard = ModeSceneConfig<GuardModeSceneConfigInfo>("Guard").baseInfo;
    // Asserted first, so that the loop below asks only for circles the configuration holds.
    ASSERT_EQ(guard.MonsterRefreshCircleInfoList.size(), 6u);
    // Circle ids count from 1, not 0: id 1 gives "Circle_1" and id 6 gives "Circle_6".
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(guard.BornGroupNameOf(id), "Circle_" + std::to_string(id));
    EXPECT_EQ(ModeSceneConfig<SearchModeSceneConfigInfo>("Search").baseInfo.PatrolRefreshInfoList.size(), 3u);
}

} // namespace
} // namespace game
