// The mini-gun battle's enemies: the side an enemy comes from, a normal enemy's sound, the target number
// under split requests, and the reward request of every death.
#include <gtest/gtest.h>

#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/core/GameEventFire.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "support/ModeWavesRig.h"

namespace game {
namespace {

using MiniGunSide = BattleEnemyManagerMiniGun::BornGroup;

// The cases sit on both sides of each limit: 31 is Head and 30 is Left, 16 is Left and 15 is
// Right. A SPECIAL enemy follows the roll like a normal one, while an ELITE goes to the head even
// with a roll of 0.
TEST(MiniGunEnemiesTest,
     TheRollPicksTheHeadAboveThirtyTheLeftFromSixteenAndTheRightBelowWhileElitesTakeTheHead) {
    struct Case {
        EnemyType type;
        int roll;
        MiniGunSide side;
    };
    const Case cases[] = {
        {EnemyType::NORMAL, 100, MiniGunSide::Head}, {EnemyType::NORMAL, 31, MiniGunSide::Head},
        {EnemyType::NORMAL, 30, MiniGunSide::Left},  {EnemyType::NORMAL, 16, MiniGunSide::Left},
        {EnemyType::NORMAL, 15, MiniGunSide::Right}, {EnemyType::NORMAL, 0, MiniGunSide::Right},
        {EnemyType::SPECIAL, 0, MiniGunSide::Right}, {EnemyType::ELITE, 0, MiniGunSide::Head},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleEnemyManagerMiniGun::BornGroupOf(c.type, c.roll), c.side) << c.roll;
    // Through a wave: the elite stands on the head group's only point.
    wavestest::MemberRig rig(wavestest::Member::MiniGun, {{{0, 0}, {0, 1}}});
    // The second row holds no normal enemy and one elite, so a target of 1 is met by the elite
    // alone and Shown() has exactly one entry to look at.
    rig.Begin(1);
    rig.Frames(3);
    ASSERT_EQ(rig.Shown().size(), 1u);
    EXPECT_EQ(rig.Shown()[0]->CachedTransform().Position(), wavestest::V3(0.f, 0.f, 20.f));
}

TEST(MiniGunEnemiesTest, ANormalEnemySoundsOneForAnEvenEntityIdAndTwoForAnOddOne) {
    // The negative ids matter because the remainder of -3 by 2 is -1 in C++, so a test for a
    // remainder of 1 would take -3 for even.
    for (const auto& [id, sound] : {std::pair{-4, 1}, std::pair{-3, 2}, std::pair{6, 1}, std::pair{7, 2}})
        EXPECT_EQ(BattleEnemyManagerTimedWaves::NormalSoundType(id), sound) << id;
}

// The target runs 2, then 2 + 2 = 4 after the request, then 4 - 2 = 2 after the deaths. As 2 are
// still owed, the battle must not finish although both enemies of the wave are dead.
TEST(MiniGunEnemiesTest, ASplitRequestOfTwoRaisesTheTargetAndTwoDeathsBringItBackEachAskingForItsReward) {
    wavestest::MemberRig rig(wavestest::Member::MiniGun, {{{0, 0}, {2, 0}}});
    std::vector<int> rewards;
    rig.Listen(BattleBattleRewardDropRequestEventArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
        rewards.push_back(static_cast<const BattleBattleRewardDropRequestEventArgs&>(e).MonsterId);
    });
    rig.Begin(2);
    rig.Frames(3);
    FireGameEvent(nullptr, BattleEnemyTargetNumUpdateRequestEventArgs::Create(2));
    // A frame passes so that the request is handled before the announced number is read.
    rig.Frames(1);
    EXPECT_EQ(rig.mode->Announced.back(), 4);
    rig.Kill(2);
    rig.Frames(2);
    EXPECT_EQ(rig.mode->Announced.back(), 2);
    EXPECT_FALSE(rig.mode->IsBattleFinish());
    // One entry for each death, both with the monster id of the wave's normal enemies.
    EXPECT_EQ(rewards, (std::vector<int>{10010, 10010}));
}

TEST(MiniGunEnemiesTest, TheBornGroupsAreTheFirstThreeNamedAndAMissingOneIsAnError) {
    wavestest::MemberRig rig(wavestest::Member::MiniGun, {{{0, 0}}});
    auto& enemies = rig.Enemies<BattleEnemyManagerMiniGun>();
    EXPECT_EQ(enemies.HeadPoints().size(), 1u);
    EXPECT_EQ(enemies.LeftPoints().size(), 1u);
    EXPECT_EQ(enemies.RightPoints().size(), 1u);
    std::vector<SaveMonsterBornInfo> born(1);
    born[0].bornGroupName = "Nowhere";
    // The rig has already set up its three groups, so the manager is cleared and initialised again
    // before it gets the list with the unknown name. Without that the old head point could hide
    // the failure checked below.
    enemies.Clear();
    enemies.Init();
    enemies.InitConfigBornPoint(born);
    enemies.InitBornPoint();
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "不存在这个出生点：Nowhere"));
    EXPECT_TRUE(enemies.HeadPoints().empty());
}

} // namespace
} // namespace game
