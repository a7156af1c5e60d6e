// What the enemy kinds share: monster-kind queries, the corpse lure, the deferred death queue, the tree
// task bases and the tree-variable filler.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/AIUtility.h"
#include "game/enemy/BoomDeathEffectManager.h"
#include "game/enemy/Corpse.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/tree/EnemyTreeTypes.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

std::shared_ptr<EnemyData> ServiceZombieData(const engine::Vector3& at) {
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f, 10.f));
    data->Position = at;
    data->AssetName = "Enemy/Normal_01";
    data->m_BronType = EnemyBronType::SPLITOUT;
    return data;
}

TEST(MonsterUtilityTest, TryGetBossGivesTheFirstBossOfTheList) {
    BattleHarness h;
    // Type 4 marks a boss. The row is added here so that the list below can hold one boss between
    // two ordinary monsters.
    h.tables.Add<DRMonsterBase>(90040,
                                {{"ClassName", "BossEnemy"}, {"AssetName", "Boss_01"}, {"MonsterType", "4"}});
    // The value starts at -1 so that the 0 written on failure can be seen. A caller's old value is
    // not kept when there is no boss.
    int boss = -1;
    EXPECT_FALSE(MonsterUtility::TryGetBoss({}, boss));
    EXPECT_EQ(boss, 0);
    boss = -1;
    EXPECT_FALSE(MonsterUtility::TryGetBoss({10010, 10020}, boss));
    EXPECT_EQ(boss, 0);
    EXPECT_TRUE(MonsterUtility::TryGetBoss({10010, 90040, 10040}, boss));
    EXPECT_EQ(boss, 90040);
    EXPECT_TRUE(MonsterUtility::IsElite(10030));
    EXPECT_FALSE(MonsterUtility::IsBoss(10030));
}

TEST(CorpseTest, LuresTheFirstFourMonstersAfterASecondAndThenNever) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    std::vector<NormalEnemy*> zombies;
    // Five monsters are one more than a corpse may lure. They stand at x = 0 to 4 on z = 30 and
    // the corpse lies at (2, 0, 32), so the farthest is about 2.8 away.
    for (int i = 0; i < 5; ++i)
        zombies.push_back(h.AddEnemy(mode, ServiceZombieData({float(i), 0.f, 30.f})));
    engine::GameObject& body = h.engine.GetWorld().CreateObject("Corpse");
    body.GetTransform().SetPosition({2.f, 0.f, 32.f});
    Corpse& corpse = body.AddComponent<Corpse>();
    // Counts only the monsters charmed by this very corpse, so a charm from elsewhere would not
    // pass for a lure.
    auto lured = [&] {
        int n = 0;
        for (NormalEnemy* zombie : zombies)
            n += zombie->IsCharm && zombie->CharmObject.Get() == &body ? 1 : 0;
        return n;
    };
    // 55 steps are just under a second and the 10 after them go past it, which places the lure
    // between the two checks.
    h.Step(55);
    EXPECT_EQ(lured(), 0);
    h.Step(10);
    EXPECT_EQ(lured(), 4);
    // The field holds how many monsters may still be lured, so it is used up after four.
    EXPECT_EQ(corpse.charm_max_number, 0);
    // The charms are taken off by hand; otherwise the old ones would still be counted and hide
    // whether a new lure happened. The 130 steps that follow are more than two further seconds.
    for (NormalEnemy* zombie : zombies)
        zombie->IsCharm = false;
    h.Step(130);
    EXPECT_EQ(lured(), 0) << "an emptied corpse lures no more";
}

TEST(DeferredDeathTest, DeathsQueuedInAFrameRunAtTheNextUpdateInOrder) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    NormalEnemy* first = h.AddEnemy(mode, ServiceZombieData({0.f, 0.f, 30.f}));
    NormalEnemy* second = h.AddEnemy(mode, ServiceZombieData({2.f, 0.f, 30.f}));
    BoomDeathEffectManager& deaths = BoomDeathEffectManager::Instance();
    // The manager is shared by the whole run. The processed count is expected to be exactly 2
    // below, so it has to start from zero here.
    deaths.Init();
    auto lethal = std::make_shared<DamageInfo>();
    lethal->DamageType = DamageType::MACHINEGUNBIG;
    deaths.AddDeadEffet({first, EnemyDeadType::Zombies, lethal});
    deaths.AddDeadEffet({second, EnemyDeadType::Zombies, lethal});
    // Queueing alone does not kill: the monster stays available until the queue is updated.
    EXPECT_TRUE(first->Available());
    deaths.Update(0.02f, 0.02f);
    EXPECT_FALSE(first->Available());
    EXPECT_FALSE(second->Available());
    EXPECT_EQ(deaths.ProcessedCount(), 2);
    // A record whose monster is gone does nothing.
    deaths.AddDeadEffet({first, EnemyDeadType::Zombies, lethal});
    // The first monster is no longer available, so its record has nothing to act on. It must still
    // leave the queue and not wait there for good.
    deaths.Update(0.02f, 0.02f);
    EXPECT_EQ(deaths.PendingCount(), 0u);
}

class ConditionProbe : public BaseConditional {
public:
    Enemy* Held() const { return GetEnemy(); }
};

TEST(EnemyTreeTasks, TheFirstTaskFillsTheSharedEnemyAndCompletionClearsIt) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    NormalEnemy* zombie = h.AddEnemy(mode, ServiceZombieData({0.f, 0.f, 30.f}));
    bt::Variables tree;
    ConditionProbe first, second;
    for (ConditionProbe* task : {&first, &second}) {
        task->SetOwner(&zombie->GetGameObject());
        // Both tasks bind to the one variable named "Enemy", so what one task writes or clears the
        // other sees at once.
        task->m_Enemy.BindTo(tree, "Enemy");
    }
    // Only the first task is started. The second finds the monster without an OnStart of its own.
    first.OnStart();
    EXPECT_EQ(second.Held(), zombie) << "filled for every task bound to the variable";
    first.OnBehaviorComplete();
    EXPECT_EQ(second.Held(), nullptr);
    // After the clearing, whichever task starts next fills the variable again, so it need not be
    // the same one as before.
    second.OnStart();
    EXPECT_EQ(first.Held(), zombie);
}

TEST(EnemyTreeTasks, InitEnemyTreeVariablesLeavesUnsetClusterValuesToTheAsset) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    auto data = ServiceZombieData({0.f, 0.f, 30.f});
    // NONE and a seek distance of 0 count as unset. The point is given a real value to show that
    // it is not copied either while the type is NONE.
    data->ClusterType = ClusterType::NONE;
    data->ClusterPoint = {1.f, 1.f, 1.f};
    data->SeekDistance = 0.f;
    NormalEnemy* zombie = h.AddEnemy(mode, data);
    bt::Variables tree;
    tree.Set<int>("ClusterType", 3);
    tree.Set<engine::Vector3>("ClusterPoint", {4.f, 0.f, 4.f});
    tree.Set<float>("ClusterDis", 6.f);
    // A negative speed in the tree is the opposite case: it is the asset that leaves the value
    // open, and the monster's own move speed fills it.
    tree.Set<float>("WanderSpeed", -1.f);
    InitEnemyTreeVariables task;
    task.SetOwner(&zombie->GetGameObject());
    task.clusterType.BindTo(tree, "ClusterType");
    task.ClusterPoint.BindTo(tree, "ClusterPoint");
    task.ClusterDis.BindTo(tree, "ClusterDis");
    task.WanderSpeed.BindTo(tree, "WanderSpeed");
    EXPECT_EQ(task.Tick(), bt::Status::Success);
    EXPECT_EQ(tree.Get<int>("ClusterType"), 3);
    EXPECT_EQ(tree.Get<engine::Vector3>("ClusterPoint"), engine::Vector3(4.f, 0.f, 4.f));
    EXPECT_FLOAT_EQ(tree.Get<float>("ClusterDis"), 6.f);
    EXPECT_FLOAT_EQ(tree.Get<float>("WanderSpeed"), data->MoveSpeed());

    data->ClusterType = ClusterType::STAND;
    data->SeekDistance = 9.f;
    // The behaviour is completed first, so the second tick counts as a new run and reads the
    // changed data.
    task.OnBehaviorComplete();
    task.Tick();
    // STAND is stored as its number, 1, and replaces the asset's 3. In the same way the distance
    // of 9 replaces 6, now that both are set.
    EXPECT_EQ(tree.Get<int>("ClusterType"), 1);
    EXPECT_FLOAT_EQ(tree.Get<float>("ClusterDis"), 9.f);
}

} // namespace
} // namespace game
