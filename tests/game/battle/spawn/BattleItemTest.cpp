// The battle items: which dead enemy drops which item and the caps, the fixed points, the squad taking
// an item once, and each item's effect.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "framework/ReferencePool.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/battle/events/BattleRoleStrengthRequestEventArgs.h"
#include "game/battle/spawn/BattleBattleItemEvents.h"
#include "game/battle/spawn/BattleBattleItemManager.h"
#include "game/battle/spawn/BattleItemEntities.h"
#include "game/battle/spawn/SupperBoomEntity.h"
#include "game/core/Constant.h"
#include "game/data/DRBuff.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/Buff.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEffectData.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

using tabletest::Cells;

// The heal item with its trigger callback reachable.
class TouchableAddHp : public BattleItemAddHp {
public:
    // Lets a test deliver a contact directly, without moving colliders through the physics.
    void Touch(engine::Collider& other) { OnTriggerEnter(other); }
};

// Holds one row for each item effect and records the ids of the take requests that go through the
// event system.
struct ItemRig : herotest::HeroHarness {
    ItemRig() {
        // Monster 99001 is listed twice on purpose, with weights 30 and 20, to show that they are
        // summed.
        Item(1, "BattleItemAddHp", "[99001,30][99001,20]", 20);
        // Monster 99002 drops nothing but this item, so tests that use it have no random choice of
        // item.
        Item(2, "BattleItemFrost", "[99001,10][99002,100]");
        Item(3, "BattleItemStopTime", "");
        Item(4, "BattleItemSuperBoom", "");
        Item(5, "BattleItemTeamStrength", "");
        Item(6, "BattleItemReduceCD", "");
        Item(7, "BattleItemStrength", "");
        // No effect belongs to this class name; the row shows that taking such an item is still
        // counted.
        Item(8, "BattleItemUnknown", "");
        engine::Random::Seed(42);
        // Only the id is copied out, because event arguments are pooled and may be reused after
        // the callback.
        Listen(BattleBattleItemValidRequestEventArgs::EventId(), [this](void*, const fw::GameEventArgs& e) {
            taken.push_back(static_cast<const BattleBattleItemValidRequestEventArgs&>(e).BattleItemId);
        });
    }
    void Item(int id, const std::string& logic, const std::string& monsters, int value = 0) {
        tables.Add<DRBattleItem>(id, {{"AssetName", "BattleItem_AddHp"},
                                      {"EntityLogic_", logic},
                                      {"DropMonster", monsters},
                                      {"ValidValue", std::to_string(value)}});
    }
    // Counts loaded entities by the class of their logic. A drop that was just requested appears
    // only after a Step.
    template <class T> int Shown() const {
        int count = 0;
        for (fw::Entity* entity : entities->GetAllLoadedEntities())
            if (dynamic_cast<T*>(entity->Logic()) != nullptr) ++count;
        return count;
    }
    // Calls the handler directly, past the event queue, so the result is there at once and the
    // pooled request has to be released here.
    void Drop(BattleBattleItemManager& items, int monster) {
        auto* request = BattleBattleItemDropRequestEventArgs::Create(monster, {3.f, 0.f, 0.f});
        items.OnDropBattleItemRequest(nullptr, *request);
        fw::ReferencePool::Release(request);
    }
    void Take(BattleBattleItemManager& items, int id) {
        auto* request = BattleBattleItemValidRequestEventArgs::Create(id);
        items.OnBattleItemValidRequest(nullptr, *request);
        fw::ReferencePool::Release(request);
    }
    // A squad of that maximum HP as the battle's main role.
    PlayerSystem* Squad(float hp) {
        // The battle has to be running before the hero is shown, as its role group is what
        // receives the main role.
        battletest::TestMode& mode = StartBattle();
        PlayerSystem* hero = ShowHero(hp);
        mode.BattleRoleGroup()->SetMainRole(hero);
        return hero;
    }
    std::vector<int> taken;
};

TEST(BattleItemTest, ItemsListedTwiceForAMonsterSumTheirWeightsInOneEntry) {
    ItemRig rig;
    // Item 1 is also listed twice here, and each listing adds the 30 + 20 of its table row: the
    // weight becomes 100. The cap is not summed; the first listing's 5 stands and the 9 is
    // ignored.
    BattleBattleItemManager items({{1, 5}, {2, 1}, {1, 9}}, 100);
    const std::vector<BattleItemInfo>* list = items.GetDropBattleItemInfo(99001);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].ToString(), "BattleItemId:1 - DropWeight:100 - MaxNum:5");
    EXPECT_EQ((*list)[1].ToString(), "BattleItemId:2 - DropWeight:10 - MaxNum:1");
    EXPECT_EQ(items.GetDropBattleItemInfo(12345), nullptr);
}

TEST(BattleItemTest, TheRateDecidesWhetherAnEnemyDropsAndTheCapRefusesLaterDrops) {
    ItemRig rig;
    {
        // The last argument is the drop rate in percent. At 0 none of the 20 deaths leaves even an
        // entry in the counts.
        BattleBattleItemManager never({{2, 99}}, 0);
        for (int i = 0; i < 20; ++i)
            rig.Drop(never, 99002);
        EXPECT_TRUE(never.DroppedCounts().empty());
    }
    // The cap of 99 lies far above the 20 drops, so only the rate is at work here.
    BattleBattleItemManager always({{2, 99}}, 100);
    for (int i = 0; i < 20; ++i)
        rig.Drop(always, 99002);
    EXPECT_EQ(always.DroppedCounts().at(2), 20);
    // Clear comes before the Step that loads the entities, and all 20 still appear: it does not
    // call back drops already requested.
    always.Clear();

    rig.Step();
    const int shown = rig.Shown<BattleItemFrost>();
    EXPECT_EQ(shown, 20);
    BattleBattleItemManager capped({{2, 1}}, 100);
    // Emptied so that the message about the cap can only come from the two drops below.
    rig.log.Clear();
    rig.Drop(capped, 99002);
    rig.Drop(capped, 99002);
    rig.Step();
    EXPECT_EQ(capped.DroppedCounts().at(2), 1);
    // The 20 entities of the earlier manager are still loaded, so the new one is counted as a
    // difference.
    EXPECT_EQ(rig.Shown<BattleItemFrost>() - shown, 1);
    EXPECT_TRUE(rig.log.Contains("道具=2数量达到上限！"));
}

TEST(BattleItemTest, FixedPointsTakeOneLibraryRowEachUncapped) {
    ItemRig rig;
    struct Case {
        size_t rows;
        int children, shown;
    };
    // The shorter side decides: 3 rows on 5 children fill 3 points, 5 rows on 2 children fill 2.
    for (const Case c : {Case{3, 5, 3}, Case{5, 2, 2}}) {
        engine::GameObject& node = rig.engine.GetWorld().CreateObject("DropPoints");
        for (int i = 0; i < c.children; ++i) {
            engine::GameObject& child = rig.engine.GetWorld().CreateObject("Point");
            child.GetTransform().SetParent(&node.GetTransform());
            child.GetTransform().SetPosition({static_cast<float>(i) * 3.f, 0.f, 0.f});
        }
        // Each row is item 2 with a cap of 0, and the rate is 0 as well. Either would stop an
        // enemy's drop, but neither holds back a fixed point.
        BattleBattleItemManager items(ListListInt(c.rows, ListInt{2, 0}), 0);
        const int before = rig.Shown<BattleItemFrost>();
        items.CreateFixedPointDrop(node.GetTransform());
        rig.Step();
        EXPECT_EQ(rig.Shown<BattleItemFrost>() - before, c.shown)
            << c.rows << " rows, " << c.children << " children";
        // Fixed points stay out of the counts, so they use up nothing of the caps for enemy drops.
        EXPECT_TRUE(items.DroppedCounts().empty());
    }
}

TEST(BattleItemTest, TwoSquadCollidersInOneFrameUseTheItemOnce) {
    ItemRig rig;
    rig.Squad(1000.f);
    auto data = std::make_shared<BattleItemData>(1);
    data->Position = {10.f, 0.f, 0.f};
    TouchableAddHp* item = rig.Show<TouchableAddHp>(data, EntityShow::ShowBattleItem);
    ASSERT_NE(item, nullptr);
    std::vector<engine::SphereCollider*> colliders;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& part = rig.engine.GetWorld().CreateObject("SquadPart");
        // The layer is what marks a collider as the squad's; the stranger below keeps its default
        // layer and is ignored.
        part.SetLayer(Constant::Layer::PlayerLayerId());
        colliders.push_back(&part.AddComponent<engine::SphereCollider>());
    }
    engine::GameObject& stranger = rig.engine.GetWorld().CreateObject("Stranger");
    // This contact has to come first: once a squad part has touched the item, IsUsed could no
    // longer show that the stranger was refused.
    item->Touch(stranger.AddComponent<engine::SphereCollider>());
    EXPECT_FALSE(item->IsUsed());
    item->Touch(*colliders[0]);
    // Both contacts arrive before the Step, so the item must mark itself used on the first one and
    // cannot wait for its request to be handled.
    item->Touch(*colliders[1]);
    rig.Step();
    EXPECT_EQ(rig.taken, (std::vector<int>{1}));
}

TEST(BattleItemTest, TakingAnItemAppliesTheEffectItsClassNames) {
    ItemRig rig;
    PlayerSystem* squad = rig.Squad(1234.f);
    ASSERT_NE(squad, nullptr);
    // With no drop list and a rate of 0, items can still be taken: the effect depends on the
    // item's table row alone.
    BattleBattleItemManager items({}, 0);
    // The heal is taken at full HP too: 20 % of 1,234 is 246.
    squad->ConsumeHP(500);
    rig.Take(items, 1);
    // The 20 % is of the maximum HP and is rounded down, 246.8 to 246, which gives 980. Taken from
    // the remaining 734 it would be only 146.
    EXPECT_EQ(squad->CurHp(), 1234 - 500 + 246);
    rig.Step();
    ASSERT_EQ(rig.EffectsOf(BattleBattleItemManager::HealEffectId).size(), 1u);
    EXPECT_FLOAT_EQ(rig.EffectsOf(BattleBattleItemManager::HealEffectId)[0]->EffectData()->LifeTime, 3.f);

    rig.Take(items, 2);
    rig.Take(items, 4);
    rig.Step(2);
    EXPECT_EQ(rig.Shown<SupperFrozenEntity>(), 1);
    EXPECT_EQ(rig.Shown<SupperBoomEntity>(), 1);

    rig.Take(items, 3);
    rig.Step();
    EXPECT_TRUE(BattleSkillStopTimeManager::Instance().IsTimeStopingLoigc());
    // The length of the stop comes from the row of buff 11905, so the test follows the table and
    // not a fixed number.
    EXPECT_FLOAT_EQ(BattleSkillStopTimeManager::Instance().StopTime(),
                    DataTableUtility::GetDRBuff(11905).BuffSec());

    rig.Take(items, 5);
    bool strengthened = false;
    // Read without a Step, since the buff is on the squad as soon as the item is taken.
    for (const auto& buff : squad->GetBattleBuffManager()->Buffs())
        strengthened = strengthened || buff->BuffId() == 50101;
    EXPECT_TRUE(strengthened);

    std::vector<int> strength;
    rig.Listen(BattleRoleStrengthRequestEventArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
        strength.push_back(static_cast<const BattleRoleStrengthRequestEventArgs&>(e).RoleId);
    });
    rig.Take(items, 6);
    rig.Take(items, 7);
    rig.Take(items, 8);
    rig.Step(2);
    EXPECT_EQ(rig.EffectsOf(BattleBattleItemManager::ReduceCDEffectId).size(), 1u);
    // One entry for three items taken: only item 7 sends the request, and it carries the main
    // role's id.
    EXPECT_EQ(strength, (std::vector<int>{squad->RoleId()}));
    // Eight different ids were taken, and the one without an effect is counted like the others.
    EXPECT_EQ(items.TakenCounts().size(), 8u);
}

} // namespace
} // namespace game
