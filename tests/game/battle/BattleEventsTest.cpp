// The battle events' pooled instances: what a Create leaves from an instance's last use, what going
// back to the pool resets, and the camera's look-at point following the boss on a boss show.
#include <gtest/gtest.h>

#include "framework/ReferencePool.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/BattleRoleDeadResponseEventArgs.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/scene_art/BattleStartedResponseEventArgs.h"
#include "game/scene_art/cameras/LookatPoint.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;

// The one-argument Create has to write the mode itself. The instance comes back from the pool
// after a road-of-trial use, and a skipped field could show that old mode.
TEST(BattleEventsTest, AOneArgumentBossShowResponseCarriesChapterWhateverTheInstanceCarriedBefore) {
    auto* trial =
        BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER, BattleModeEnum::ROADOFTRIAL);
    EXPECT_EQ(trial->BattleModeEnum, BattleModeEnum::ROADOFTRIAL);
    fw::ReferencePool::Release(trial);
    auto* plain = BattleBossShowResponseEventArgs::Create(BossExhibitEnum::CHANGESTATE);
    // The checks below depend on this: they say something about leftovers only if the pool hands
    // out the instance that was just released.
    EXPECT_EQ(plain, trial) << "the same pooled instance";
    EXPECT_EQ(plain->ExhibitType, BossExhibitEnum::CHANGESTATE);
    EXPECT_EQ(plain->BattleModeEnum, BattleModeEnum::CHAPTER);
    fw::ReferencePool::Release(plain);
    // Reading after the release works because the pool keeps the instance instead of deleting it.
    // The type was CHANGESTATE a moment ago, so NONE shows that going back to the pool resets it.
    EXPECT_EQ(plain->ExhibitType, BossExhibitEnum::NONE);

    // Most events reset nothing: a field keeps the value of the instance's last use.
    auto* dead = BattleRoleDeadResponseEventArgs::Create(1001, -7, 2);
    EXPECT_EQ(dead->RoleEntityId, -7);
    EXPECT_EQ(dead->ComposeLevel, 2);
    fw::ReferencePool::Release(dead);
    // Still the value given to Create, so code that takes this event from the pool must set each
    // field it relies on.
    EXPECT_EQ(dead->RoleId, 1001);

    auto* select =
        BattleSelectSkillEventArgs::Create(std::make_shared<VOGlobalSkillInfo>(1001001, 1001, 1, 0, 5));
    fw::ReferencePool::Release(select);
    EXPECT_EQ(select->skillInfo, nullptr) << "a skill choice forgets its skill";
}

// Which dictionary gets emptied depends on the guide type: the EliteMonster one is cleared after
// use, while the DropItem one is the prop system's live record and must keep its entry.
TEST(BattleEventsTest, AGuidePointEventEmptiesTheDictionaryItWasGivenButNotTheDropItemOne) {
    BattleHarness h;
    int deliveries = 0;
    h.events->Subscribe(BattleShowGuidePointEventArgs::EventId(),
                        fw::EventHandler::Bind(&deliveries, "count", [&](void*, const fw::GameEventArgs& e) {
                            const auto& guide = static_cast<const BattleShowGuidePointEventArgs&>(e);
                            if (guide.ShowPointDict) {
                                // Checked during delivery: the emptying must wait until the
                                // subscribers have read the points.
                                EXPECT_FALSE(guide.ShowPointDict->Empty());
                            }
                            ++deliveries;
                        }));
    // The test keeps its own shared pointer, so it can still look into the dictionary after the
    // event has gone back.
    auto enemies = std::make_shared<engine::OrderedMap<int, engine::Vector3>>();
    (*enemies)[-3] = {1.f, 0.f, 2.f};
    (*enemies)[-4] = {3.f, 0.f, 2.f};
    h.events->Fire(nullptr, BattleShowGuidePointEventArgs::Create(enemies, GuideTypeEnum::EliteMonster));
    PropSystem props;
    props.DropPropById(DropItemTypeEnum::宝箱, {5.f, 0.f, 5.f});
    h.events->Fire(nullptr,
                   BattleShowGuidePointEventArgs::Create(props.DropItemDict(), GuideTypeEnum::DropItem));
    h.Step();
    // Both events arrive in one step. The count also proves that the handler ran, since its own
    // check would otherwise pass unnoticed.
    EXPECT_EQ(deliveries, 2);
    EXPECT_TRUE(enemies->Empty()) << "the sender's fresh dictionary is emptied after delivery";
    EXPECT_EQ(props.PropCount(), 1) << "the prop system's own dictionary is left alone";
}

TEST(BattleEventsTest, TheLookAtPointTargetsTheBossOnABossShowOutsideTheRunawayAndTheRoadOfTrial) {
    BattleHarness h;
    battletest::TestMode& mode = h.StartBattle();
    LookatPoint& point = h.engine.GetWorld().CreateObject("LookatPoint").AddComponent<LookatPoint>();
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(500.f));
    data->m_EnemyType = EnemyType::BOSS;
    data->Position = {6.f, 0.f, 6.f};
    BossEnemy* boss = h.AddEnemy<BossEnemy>(mode, data);
    // An assert rather than an expect, because the lines below dereference the boss.
    ASSERT_NE(boss, nullptr);
    boss->ShowRenderer(true); // on stage, as a battle brings its boss on at the entrance

    // Two events that must each leave the target alone, for different reasons: the first has the
    // right type but the wrong mode, the second has the default CHAPTER mode but is not an
    // entrance.
    h.events->Fire(nullptr, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER,
                                                                    BattleModeEnum::ROADOFTRIAL));
    h.events->Fire(nullptr, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::CONTINUATIONANI));
    h.Step();
    EXPECT_EQ(point.target.Get(), nullptr) << "the road of trial's entrance and a go-on signal";
    // Now both conditions hold, ENTER and the default CHAPTER mode, so the point takes the boss
    // that is on stage.
    h.events->Fire(nullptr, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER));
    h.Step(2);
    // Compares addresses: the point refers to the boss's own transform, not to a copy of its
    // position.
    EXPECT_EQ(point.target.Get(), &boss->CachedTransform()) << "the boss becomes the point's target";
    EXPECT_EQ(point.FollowTarget(), nullptr) << "the squad it follows is the scene manager's to set";

    // A battle phase's started event carries no daily-mission type.
    auto* started = BattleStartedResponseEventArgs::Create();
    EXPECT_EQ(started->dailyMissionType, DailyMissionType::NONE);
    // This event was never fired, so the test gives it back itself. The fired ones above are left
    // to the event system.
    fw::ReferencePool::Release(started);
}

} // namespace
} // namespace game
