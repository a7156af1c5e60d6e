// The battle's rewards: an enemy's drop rolls, the reward entities' appearance and flight to the squad,
// the special reward's shower of coins, the money counted by the battle form and the list the finish
// form reads.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/ReferencePool.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/battle/spawn/BattleCollectRewardEventArgs.h"
#include "game/battle/spawn/BattleRewardEntities.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/ui/BattleFormPanels.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRDropLib.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRStageDifficulty.h"
#include "game/data/heroes/DRItem.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEffectData.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

using tabletest::Cells;

// Runs rewards through the shared BattleRewardManager: a RewardRig fills the item, drop and
// monster tables, starts the manager and listens for collect events; the tests then ask for drops,
// show reward entities or read the reward list. A collect event raised in one frame is heard at
// the next, so the tests step the rig before they check what was collected.
constexpr int kMoneyLib = 95001;
constexpr int kDiamondLib = 95002;

// The manager is reached through Instance(), so its state would pass from one test to the next;
// the constructor's Init() is therefore paired with the destructor's Clear().
struct RewardRig : herotest::HeroHarness {
    explicit RewardRig(float step = 1.f / 60.f) : herotest::HeroHarness(step) {
        tables.Add<DRItem>(1001, {{"ItemType", "1"}}).Add<DRItem>(1002, {{"ItemType", "2"}});
        // In these cells the second number is the item and the next two are the least and most
        // that drop: 1001 comes in amounts of 2 to 4.
        tables.Add<DRDropLib>(kMoneyLib, {{"Reward", "[0,1001,2,4,100]"}})
            .Add<DRDropLib>(kDiamondLib, {{"Reward", "[0,1002,1,1,100]"}});
        // Each DropReward entry pairs a drop library row with a percent: 99002 drops at every
        // death, 99003 at none, and 99004 has two entries at 50 each.
        Monster(99001, "").Monster(99002, "[95001,100]").Monster(99003, "[95001,0]");
        Monster(99004, "[95001,50][95002,50]");
        engine::Random::Seed(42);
        Listen(BattleCollectRewardEventArgs::EventId(), [this](void*, const fw::GameEventArgs& e) {
            const auto& c = static_cast<const BattleCollectRewardEventArgs&>(e);
            collected.push_back({c.ItemId, static_cast<int>(c.ItemType), c.ItemNum});
        });
        BattleRewardManager::Instance().Init();
    }
    ~RewardRig() { BattleRewardManager::Instance().Clear(); }
    RewardRig& Monster(int id, const std::string& dropReward) {
        tables.Add<DRMonsterBase>(id, {{"ClassName", "NormalEnemy"}, {"DropReward", dropReward}});
        return *this;
    }
    BattleRewardManager& Rewards() { return BattleRewardManager::Instance(); }
    // The position goes into the data before Show(), because a reward close to the squad is
    // collected while it is being shown. The entity behind the returned pointer may then be gone
    // already.
    BattleRewardEntity* Reward(const engine::Vector3& at, PlayerSystem* role, int num = 3) {
        auto data = std::make_shared<BattleRewardEntityData>(1001, ItemTypeEnum::Bill, num, role);
        data->Position = at;
        return Show<BattleRewardEntity>(data, EntityShow::ShowBattleRewardEntity);
    }
    template <class T> int Shown() const {
        int count = 0;
        for (fw::Entity* entity : entities->GetAllLoadedEntities())
            if (dynamic_cast<T*>(entity->Logic()) != nullptr) ++count;
        return count;
    }
    struct Collect {
        int id, type, num;
        bool operator==(const Collect&) const = default;
    };
    std::vector<Collect> collected;
};

TEST(BattleRewardTest, AnEnemyDropsByItsEntriesPercentsEveryDeath) {
    RewardRig rig;
    struct Case {
        int monster;
        int perDeath;
    };
    // No entry; an entry at 100 %; an entry at 0 %.
    for (const Case c : {Case{99001, 0}, Case{99002, 1}, Case{99003, 0}}) {
        int items = 0;
        for (int i = 0; i < 50; ++i) {
            for (const VOItemInfo& item : rig.Rewards().MonsterDropReward(c.monster)) {
                ++items;
                EXPECT_EQ(item.Id, 1001);
                EXPECT_GE(item.Num, 2);
                EXPECT_LE(item.Num, 4);
            }
        }
        EXPECT_EQ(items, 50 * c.perDeath) << "monster " << c.monster;
    }
}

TEST(BattleRewardTest, TwoDropEntriesGiveNoneOneOrBothItems) {
    RewardRig rig;
    // Indexed by how many items one death gave. Two entries of one item each keep the index
    // between 0 and 2; a further entry on 99004 would need a longer array.
    int sizes[3] = {0, 0, 0};
    for (int i = 0; i < 200; ++i)
        ++sizes[rig.Rewards().MonsterDropReward(99004).size()];
    EXPECT_GT(sizes[0], 0);
    EXPECT_GT(sizes[1], 0);
    EXPECT_GT(sizes[2], 0);
}

TEST(BattleRewardTest, ARequestOfTypeZeroShowsTheItemsTypeTwoRollsAndShowsNothing) {
    RewardRig rig;
    rig.StartBattle();
    // Monster 99002 drops at 100 %, so one reward is certain, and 8 units away it is still waiting
    // when the test ends.
    FireGameEvent(nullptr, BattleBattleRewardDropRequestEventArgs::Create(99002, {8.f, 0.f, 0.f}, 0));
    rig.Step(2);
    EXPECT_EQ(rig.Shown<BattleRewardEntity>(), 1);
    // The same frames with and without a type-2 request: only the request's rolls tell them apart.
    auto nextDraw = [&](bool request) {
        // Reseeding makes both runs start from the same random sequence; the number drawn after
        // the two frames then differs only if the request rolled in between.
        engine::Random::Seed(7);
        if (request)
            FireGameEvent(nullptr, BattleBattleRewardDropRequestEventArgs::Create(99002, {8.f, 0.f, 0.f}, 2));
        rig.Step(2);
        return engine::Random::Generator().NextUInt();
    };
    const auto without = nextDraw(false);
    EXPECT_NE(nextDraw(true), without);
    EXPECT_EQ(rig.Shown<BattleRewardEntity>(), 1);
    EXPECT_EQ(rig.Shown<BattleSpecailRewardEntity>(), 0);
}

TEST(BattleRewardTest, ARewardNearTheSquadOrWithoutOneIsCollectedOnItsFirstFrame) {
    RewardRig rig(1.f / 64.f);
    rig.StartBattle();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    // Shown and collected in the same frame; the event is heard at the next.
    rig.Reward({1.5f, 0.f, 0.f}, squad);
    EXPECT_EQ(rig.Shown<BattleRewardEntity>(), 0);
    rig.Step();
    EXPECT_EQ(rig.collected, (std::vector<RewardRig::Collect>{{1001, 1, 3}}));
    rig.collected.clear();
    // At 9 units the distance cannot be the reason for an immediate collection; the missing role
    // is.
    rig.Reward({9.f, 0.f, 0.f}, nullptr, 4);
    EXPECT_EQ(rig.Shown<BattleRewardEntity>(), 0);
    rig.Step();
    EXPECT_EQ(rig.collected, (std::vector<RewardRig::Collect>{{1001, 1, 4}}));
}

TEST(BattleRewardTest, AFarRewardWaitsTwoSecondsThenFliesShrinksAndIsCollectedOnce) {
    // A step of 1/64 is exact in binary, so adding up frames to two seconds gathers no rounding
    // error.
    RewardRig rig(1.f / 64.f);
    rig.StartBattle();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    const engine::Vector3 start{6.f, 0.f, 0.f};
    BattleRewardEntity* reward = rig.Reward(start, squad, 5);
    ASSERT_NE(reward, nullptr);
    // The handle turns false once the entity is gone, which the raw pointer could not show.
    fw::EntityHandle<BattleRewardEntity> handle(reward);
    // Two seconds at 1/64 are 128 frames; this loop makes 126 steps, so it ends just before the
    // flight may begin.
    int frame = 1;
    for (; frame < 127; ++frame) {
        rig.Step();
        ASSERT_TRUE(handle);
        EXPECT_LT(engine::Vector3::SqrMagnitude(handle->CachedTransform().Position() - start), 1e-6f)
            << "moved at frame " << frame;
    }
    bool shrank = false;
    engine::Vector3 last = handle->CachedTransform().Position();
    for (; frame < 400 && handle; ++frame) {
        rig.Step();
        if (!handle) break;
        const engine::Vector3 now = handle->CachedTransform().Position();
        // At 17 units a second, one frame covers at most 17/64, about 0.27 units.
        EXPECT_LE((now - last).Magnitude(), 17.f / 64.f + 1e-4f) << "frame " << frame;
        if (now.Magnitude() < 3.f && handle->CachedTransform().LocalScale().x < 0.99f) shrank = true;
        // A reward still shown may be at most one frame's travel inside 1 unit: 1 - 0.27 leaves
        // 0.73. The distance is taken from the origin, so it means the squad's only while the
        // squad stands there.
        EXPECT_GT(now.Magnitude(), 1.f - 17.f / 64.f);
        last = now;
    }
    EXPECT_FALSE(handle) << "never collected";
    EXPECT_TRUE(shrank);
    rig.Step();
    EXPECT_EQ(rig.collected, (std::vector<RewardRig::Collect>{{1001, 1, 5}}));
    const auto marks = rig.EffectsOf(10019);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0]->EffectData()->LifeTime, 2.f);
}

TEST(BattleRewardTest, ASpecialRewardShowersSixtySixCoinsOnFiveRingsAndGrantsNothing) {
    RewardRig rig;
    rig.StartBattle();
    rig.Rewards().CreateSpecialRewardEntity({0.f, 0.f, 0.f});
    rig.Step(3);
    EXPECT_EQ(rig.Shown<BattleSpecailRewardEntity>(), 1);
    std::vector<engine::Vector3> ends;
    for (fw::Entity* entity : rig.entities->GetAllLoadedEntities())
        if (auto* coin = dynamic_cast<BattleSpecailRewardItemEntity*>(entity->Logic())) {
            auto data = std::dynamic_pointer_cast<BattleSpecialRewardEntityData>(coin->GetSceneEntityData());
            ASSERT_NE(data, nullptr);
            ends.push_back(data->EndPos);
        }
    ASSERT_EQ(ends.size(), 66u);
    // Each coin's ground distance from the shower's centre at the origin is rounded to a whole
    // radius; 8 + 10 + 12 + 16 + 20 make the 66 coins.
    std::map<int, int> byRadius;
    for (const engine::Vector3& end : ends)
        ++byRadius[static_cast<int>(std::lround(std::sqrt(end.x * end.x + end.z * end.z)))];
    EXPECT_EQ(byRadius, (std::map<int, int>{{2, 8}, {3, 10}, {4, 12}, {5, 16}, {6, 20}}));
    EXPECT_EQ(rig.Rewards().SpecialsShown(), 1);
    EXPECT_TRUE(rig.Rewards().CollectedList().empty());
}

TEST(BattleRewardTest, NoSquadNoSpecialReward) {
    RewardRig rig;
    rig.Rewards().CreateSpecialRewardEntity({0.f, 0.f, 0.f});
    rig.Step(3);
    EXPECT_EQ(rig.Shown<BattleSpecailRewardEntity>(), 0);
    EXPECT_EQ(rig.Shown<BattleSpecailRewardItemEntity>(), 0);
    EXPECT_EQ(rig.Rewards().SpecialsShown(), 0);
}

TEST(BattleRewardTest, CollectedMoneyIsMergedAndScaledByTheStageEveryTimeTheListIsRead) {
    RewardRig rig;
    rig.tables.Add<DRStageDifficulty>(99911, {{"MoneyDropAdd", "1.5"}});
    // The list's factor is found through this node: it names the stage whose MoneyDropAdd is 1.5.
    rig.nodes->SetData(Constant::ProcedureData::CurrentBattleStageId, fw::Variable(99911));
    // The collect-count panel adds every money item it hears of.
    BattleFormCollectCountPanel panel(nullptr);
    for (auto [id, type, num] :
         {std::tuple{1001, ItemTypeEnum::Bill, 5}, std::tuple{1001, ItemTypeEnum::Bill, 7},
          std::tuple{1002, ItemTypeEnum::Gold, 9}}) {
        // The event goes straight to the panel and not through the dispatcher, so the test returns
        // it to the pool itself.
        auto* collected = BattleCollectRewardEventArgs::Create(id, type, num);
        panel.OnCollectReward(nullptr, *collected);
        fw::ReferencePool::Release(collected);
    }
    EXPECT_EQ(panel.CoinNumber(), 12);
    // 5 + 7 make 12, and 12 x 1.5 gives 18. A factor written back into the stored amount would
    // give 27 on the second read.
    for (int read = 0; read < 2; ++read) {
        const std::vector<VOItemInfo> list = rig.Rewards().GetBattleRewardList();
        ASSERT_EQ(list.size(), 1u) << "read " << read;
        EXPECT_EQ(list[0].Id, 1001);
        EXPECT_EQ(list[0].Num, 18) << "read " << read;
    }
    // The stored list keeps the gold as an entry of its own beside the merged money, though
    // GetBattleRewardList() leaves it out.
    EXPECT_EQ(rig.Rewards().CollectedList().size(), 2u);
}

} // namespace
} // namespace game
