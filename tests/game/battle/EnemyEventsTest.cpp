// The enemy request and response events: each Create fills every field in its order, a create request
// hands the enemy manager the very data object it was given, and what a pooled instance keeps.
#include <gtest/gtest.h>

#include <set>

#include "framework/ReferencePool.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyClearByDirectionRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerStackCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;

// Checks the enemy events at two levels. The first test creates some of them by hand, reads their
// fields back and releases them to ReferencePool without sending anything; the second sends a
// create request through the harness's event component and examines the enemy that results. The
// second needs a running battle, so StartBattle comes before its Fire, and frames are stepped
// before the entity is looked up.
TEST(EnemyEventsTest, EachEnemyEventCarriesItsCreateArgumentsUnderItsOwnId) {
    // A set drops duplicates, so two classes sharing an event id would leave fewer than 7 entries.
    std::set<int> ids{BattleEnemyClearByDirectionRequestEventArgs::EventId(),
                      BattleEnemyCreateRequestEventArgs::EventId(),
                      BattleEnemyDeadResponseEventArgs::EventId(),
                      BattleEnemyTargetNumUpdateRequestEventArgs::EventId(),
                      BattleEnemyTriggerCreateRequestEventArgs::EventId(),
                      BattleEnemyTriggerStackCreateRequestEventArgs::EventId(),
                      BattleBattleRewardDropRequestEventArgs::EventId()};
    EXPECT_EQ(ids.size(), 7u);

    auto* clear = BattleEnemyClearByDirectionRequestEventArgs::Create({1.f, 0.f, 2.f}, 3, 2);
    EXPECT_EQ(clear->StartPoint, (engine::Vector3{1.f, 0.f, 2.f}));
    EXPECT_EQ(clear->ClearDirection, 3);
    EXPECT_EQ(clear->ClearType, 2);
    fw::ReferencePool::Release(clear);
    // Read through the old pointer after Release: this relies on the pool keeping the instance
    // allocated and on no later Create of this type having taken it and overwritten the fields.
    EXPECT_EQ(clear->ClearDirection, 3) << "going back to the pool resets nothing";

    auto* target = BattleEnemyTargetNumUpdateRequestEventArgs::Create(2);
    EXPECT_EQ(target->ChangeNumber, 2);
    fw::ReferencePool::Release(target);

    auto* drop = BattleBattleRewardDropRequestEventArgs::Create(10010, {4.f, 0.f, 5.f}, 1);
    EXPECT_EQ(drop->MonsterId, 10010);
    EXPECT_EQ(drop->Position, (engine::Vector3{4.f, 0.f, 5.f}));
    EXPECT_EQ(drop->Type, 1);
    fw::ReferencePool::Release(drop);

    auto data = std::make_shared<EnemyData>();
    auto* create = BattleEnemyCreateRequestEventArgs::Create(data, true);
    EXPECT_EQ(create->EnemyData, data) << "the same object, not a copy";
    EXPECT_TRUE(create->IsAutoCreate);
    fw::ReferencePool::Release(create);
    // Unlike the plain numbers above, a shared pointer left in a pooled instance would keep the
    // enemy's data alive for as long as the instance waits in the pool.
    EXPECT_EQ(create->EnemyData, nullptr) << "the pool lets go of the data";
}

TEST(EnemyEventsTest, ACreateRequestShowsTheDataObjectItCarries) {
    BattleHarness h;
    h.StartBattle();
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(30.f));
    data->ClassName = "NormalEnemy";
    data->Position = {3.f, 0.f, 1.f};
    // The entity is found under the data's own id, so the id is noted before the request goes out.
    const int id = data->Id();
    h.events->Fire(nullptr, BattleEnemyCreateRequestEventArgs::Create(data, false));
    h.Step(3);
    fw::Entity* entity = h.entities->GetEntity(id);
    ASSERT_NE(entity, nullptr);
    // The cast gives null for a logic of another class, and the ASSERT below stops the test before
    // it is dereferenced.
    auto* enemy = dynamic_cast<Enemy*>(entity->Logic());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetEnemyData(), data);
    EXPECT_EQ(enemy->CachedTransform().Position(), (engine::Vector3{3.f, 0.f, 1.f}));
}

} // namespace
} // namespace game
