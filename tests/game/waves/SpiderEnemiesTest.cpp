// The spider battle's enemies: which removals count towards the kill target, the drops asked for at each
// death, and the end of the waves before the target.
#include <gtest/gtest.h>

#include "game/battle/spawn/BattleBattleItemEvents.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "support/ModeWavesRig.h"

namespace game {
namespace {

// Each call makes new data, so no two enemies share it. The type is set after construction, which
// lets one monster id stand for every kind of enemy.
std::shared_ptr<EnemyData> SpiderEnemy(EnemyType type) {
    auto data = std::make_shared<EnemyData>(10010);
    data->m_EnemyType = type;
    data->Position = wavestest::V3(0.f, 0.f, 12.f);
    return data;
}

TEST(SpiderEnemiesTest, OnlyCountedRemovalsLowerTheKillTargetAndTheThirtiethMeetsIt) {
    // The only row is empty, so the waves bring nobody and just the enemies added by hand can
    // change the target.
    wavestest::MemberRig rig(wavestest::Member::Spider, {{{0, 0}}});
    rig.Timed().SetTargetEnemyNumber(30);
    // A helper of kind OTHER is removed without counting.
    Enemy* other = rig.h.AddEnemy(*rig.mode, SpiderEnemy(EnemyType::OTHER));
    ASSERT_NE(other, nullptr);
    other->EnemyDie();
    rig.Frames(1);
    // A scripted enemy announces no death.
    auto npc = SpiderEnemy(EnemyType::NORMAL);
    // Marked as NPC before it is shown. The enemy is then put into the mode's list by hand, so
    // that its removal runs in the battle like that of the others.
    npc->m_BeCreateType = EnemyBeCreateType::NPC;
    Enemy* scripted = rig.h.Show<NormalEnemy>(npc);
    ASSERT_NE(scripted, nullptr);
    rig.mode->Enemies().AddEnemy(scripted);
    rig.Frames(2);
    scripted->EnemyDie();
    rig.Frames(1);
    // Two enemies are gone and the target has not moved, so neither removal was counted.
    EXPECT_EQ(rig.Timed().TargetEnemyNumber(), 30);
    for (int i = 0; i < 30; ++i)
        rig.h.AddEnemy(*rig.mode, SpiderEnemy(EnemyType::NORMAL));
    // 30 - 29 leaves 1, which is announced without ending the battle. The next kill takes it to 0
    // and the mission succeeds.
    rig.Kill(29);
    EXPECT_FALSE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->Announced.back(), 1);
    rig.Kill(1);
    EXPECT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
}

TEST(SpiderEnemiesTest, EveryDeathAsksForABattleItemAndARewardOfItsMonster) {
    wavestest::MemberRig rig(wavestest::Member::Spider, {{{0, 0}}});
    // A target of 5 keeps the battle running after the one death, so the requests are not mixed up
    // with its end.
    rig.Timed().SetTargetEnemyNumber(5);
    std::vector<int> items;
    std::vector<std::pair<int, int>> rewards;
    rig.Listen(BattleBattleItemDropRequestEventArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
        items.push_back(static_cast<const BattleBattleItemDropRequestEventArgs&>(e).MonsterId);
    });
    rig.Listen(BattleBattleRewardDropRequestEventArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
        const auto& reward = static_cast<const BattleBattleRewardDropRequestEventArgs&>(e);
        rewards.emplace_back(reward.MonsterId, reward.Type);
    });
    rig.h.AddEnemy(*rig.mode, SpiderEnemy(EnemyType::NORMAL));
    rig.Kill(1);
    rig.Frames(1);
    EXPECT_EQ(items, (std::vector<int>{10010}));
    // Exactly one reward request, with the dead enemy's monster id and a type of 0.
    EXPECT_EQ(rewards, (std::vector<std::pair<int, int>>{{10010, 0}}));
}

TEST(SpiderEnemiesTest, WhenTheWavesRunOutBeforeTheTargetNoFurtherEnemyComes) {
    wavestest::MemberRig rig(wavestest::Member::Spider, {{{0, 0}, {1, 0}}});
    // The limit of 10 is well above the one enemy the waves hold, so the field stays short of it
    // and still no further enemy is made.
    rig.Config().BATTLE_ENEMY_MIN_LIMIT = 10;
    // The target of 30 is far more than the single enemy can meet: its death leaves 29, and
    // finished waves alone must not end the battle.
    rig.Begin(30);
    rig.Frames(3);
    rig.Kill(1);
    rig.Seconds(3.f);
    EXPECT_EQ(rig.Shown().size(), 1u);
    EXPECT_TRUE(rig.Timed().IsAllRefreshComplete());
    EXPECT_EQ(rig.Timed().TargetEnemyNumber(), 29);
    EXPECT_FALSE(rig.mode->IsBattleFinish()) << "the mode ends it by time";
}

} // namespace
} // namespace game
