// The monster's life cycle: its name, the one death announcement of a spawn, the external tree its row
// picks, the sound and shadow hooks, the skill choice, the drop test of an off-mesh link and the quick
// lock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/navigation/NavAgent.h"
#include "framework/EventHandler.h"
#include "framework/SettingComponent.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/FootShadow.h"
#include "game/enemy/tree/EnemyAnimationActions.h"
#include "game/entity/SkillManager.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

// These monsters are built from bare stats and not from a table row. Tests that depend on row
// values, such as the name, make their EnemyData from an id instead.
std::shared_ptr<EnemyData> LifeData(float hp, const engine::Vector3& at = {}) {
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp));
    data->Position = at;
    return data;
}

// Counts the death announcements, by entity id.
struct Deaths {
    // The handler captures this object's address, so a Deaths must stay where it was built: a copy
    // or a moved one would not receive the ids.
    explicit Deaths(BattleHarness& h) {
        h.events->Subscribe(BattleEnemyDeadResponseEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "deaths", [this](void*, const fw::GameEventArgs& e) {
                                ids.push_back(
                                    static_cast<const BattleEnemyDeadResponseEventArgs&>(e).EnemyEntityId);
                            }));
    }
    std::vector<int> ids;
};

TEST(EnemyLifeCycleTest, AMonsterIsNamedForItsRowAndIdAndAnnouncesItsEndOncePerSpawnUnlessCleanedUp) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    Deaths deaths(h);
    auto data = std::make_shared<EnemyData>(10010);
    data->Position = {1.f, 0.f, 1.f};
    NormalEnemy* zombie = h.AddEnemy(mode, data);
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->GetGameObject().Name(), "Normal_01" + std::to_string(zombie->Id()))
        << "an id of -7 gives \"Normal_01-7\"";
    EXPECT_TRUE(zombie->IsBorn);
    EXPECT_TRUE(zombie->IsActive());

    zombie->HideSelf(true);
    // A step follows each hide or death before the list is read, so that an announcement has had
    // time to arrive. Without it the checks for silence would prove nothing.
    h.Step();
    EXPECT_TRUE(deaths.ids.empty()) << "a clean-up hide announces nothing";

    NormalEnemy* walker = h.AddEnemy(mode, LifeData(10.f));
    walker->HideSelf(false);
    h.Step();
    // The whole list is compared, which also shows that the cleaned-up monster above did not
    // announce itself late.
    EXPECT_EQ(deaths.ids, std::vector<int>{walker->Id()})
        << "an active monster hidden otherwise counts as dead";

    NormalEnemy* victim = h.AddEnemy(mode, LifeData(10.f));
    // This death goes through EnemyDie and not through a hide. The announcement comes during the
    // following step, and the later HideSelf(false) must see that it has already been made.
    victim->EnemyDie();
    h.Step();
    EXPECT_EQ(deaths.ids.size(), 2u) << "the death watch announced it";
    victim->HideSelf(false);
    h.Step();
    EXPECT_EQ(deaths.ids.size(), 2u) << "a hide after the announcement sends no second one";

    // Shown but never born: not active, so its hide announces nothing.
    NormalEnemy* waiting = h.Show<NormalEnemy>(LifeData(10.f));
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->IsActive());
    waiting->HideSelf(false);
    h.Step();
    EXPECT_EQ(deaths.ids.size(), 2u);
}

// A normal monster whose asset carries a behaviour tree and three external trees.
// A tree-driven monster: the base's birth gives it its external tree.
class TreeEnemy : public Enemy {
protected:
    // The tree and the list of external trees are put on before the base's OnInit runs, so that
    // whatever the base looks up on its object is already there.
    void OnInit(const std::any& userData) override {
        auto& tree = GetGameObject().AddComponent<bt::TreeComponent>();
        tree.SetTree(Authored());
        // The row's BehaviorType is an index into this list, with 0 meaning no replacement: 1
        // gives Trees/B, and 7 is held to the last index, 2, which gives Trees/C. Trees/A is
        // therefore not reached through type 0.
        GetGameObject().AddComponent<game::EnemyBehaviorTreeConfig>().ExternalBehaviors = {
            "Trees/A", "Trees/B", "Trees/C"};
        Enemy::OnInit(userData);
    }

public:
    static std::shared_ptr<const bt::TreeAsset> Authored() {
        // Both statics are built once and shared by all monsters of this class. The asset is
        // parsed with the registry, so the registry comes first; statics are destroyed in reverse
        // order, so it also outlives the asset.
        static bt::TaskRegistry tasks = [] {
            bt::TaskRegistry r;
            bt::RegisterBuiltInTasks(r);
            return r;
        }();
        static std::shared_ptr<const bt::TreeAsset> asset = bt::TreeAsset::Parse(
            R"({"format":"bt/1","name":"Authored","root":{"type":"bt.Sequence"}})", "Authored", tasks);
        return asset;
    }
};

TEST(EnemyLifeCycleTest, TheRowsBehaviorTypePicksTheExternalTreeHeldToTheList) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    h.entityLogics.Register<TreeEnemy>("GameMain.TreeEnemy");
    bt::TaskRegistry tasks;
    bt::RegisterBuiltInTasks(tasks);
    std::vector<std::string> loaded;
    // Each tree is named after the path it was asked for, so a monster's tree name tells which
    // path was picked. The lambda refers to this test's locals, so it has to be taken out of the
    // shared library before the test ends.
    EnemyTreeLibrary::Instance().Set([&](const std::string& path) {
        loaded.push_back(path);
        return bt::TreeAsset::Parse(
            R"({"format":"bt/1","name":")" + path + R"(","root":{"type":"bt.Sequence"}})", path, tasks);
    });
    // This makes the rows 19000, 19001 and 19007, which differ only in BehaviorType.
    for (int type : {0, 1, 7})
        h.tables.Add<DRMonsterBase>(19000 + type, {{"ClassName", "NormalEnemy"},
                                                   {"AssetName", "Normal_01"},
                                                   {"BehaviorType", std::to_string(type)},
                                                   {"MonsterType", "1"},
                                                   {"Hp", "10"},
                                                   {"ShapeFactor", "1"}});
    // Gives the name of the tree the monster ended up with, or "none" if the monster, its tree
    // component or its tree is null, so that a failure shows as a wrong name and not as a crash.
    auto treeOf = [&](int type) {
        auto data = std::make_shared<EnemyData>(19000 + type);
        data->AssetName = "Role/Player/PlayerSystem";
        TreeEnemy* enemy = h.AddEnemy<TreeEnemy>(mode, data);
        return enemy != nullptr && enemy->GetBTree() && enemy->GetBTree()->Tree()
                   ? enemy->GetBTree()->Tree()->Name()
                   : std::string("none");
    };
    EXPECT_EQ(treeOf(0), "Authored") << "BehaviorType 0 keeps the asset's own tree";
    EXPECT_EQ(treeOf(1), "Trees/B");
    EXPECT_EQ(treeOf(7), "Trees/C") << "one past the list takes the last";
    // Type 0 asked the loader for nothing, and the other two asked once each, for the picked path
    // alone.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Trees/B", "Trees/C"}));

    game::EnemyBehaviorTreeConfig empty;
    // An empty list has no last entry to hold the index to, so the answer is an empty path. With
    // one entry, an index below zero is held to the first.
    EXPECT_EQ(empty.GetExternalBehavior(3), "");
    empty.ExternalBehaviors = {"Trees/A"};
    EXPECT_EQ(empty.GetExternalBehavior(-2), "Trees/A");
    EnemyTreeLibrary::Instance().Set(nullptr); // its loader holds this test's tasks
}

// Two loaders in one run, each over tasks of its own (as two games or two fixtures): the second loader's
// monsters get its trees, not those kept from the first, and a monster given a tree of the first keeps
// running it after its loader and tasks are gone.
TEST(EnemyLifeCycleTest, ANewTreeLoaderGivesItsOwnTreesAndTheOldOnesLiveOnInTheirMonsters) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    h.entityLogics.Register<TreeEnemy>("GameMain.TreeEnemy");
    // Both loaders are asked for the same path, Trees/B. Trees kept by path alone, across a change
    // of loader, would give the second monster the first loader's tree.
    h.tables.Add<DRMonsterBase>(19001, {{"ClassName", "NormalEnemy"},
                                        {"AssetName", "Normal_01"},
                                        {"BehaviorType", "1"},
                                        {"MonsterType", "1"},
                                        {"Hp", "10"},
                                        {"ShapeFactor", "1"}});
    // The tag is copied into the loader but the registry is held by reference, so a registry must
    // outlive the time its loader is set. The tag goes in front of the path in the tree's name and
    // so tells the two loaders apart.
    auto setLoader = [](const std::string& tag, const bt::TaskRegistry& tasks) {
        EnemyTreeLibrary::Instance().Set([tag, &tasks](const std::string& path) {
            return bt::TreeAsset::Parse(R"({"format":"bt/1","name":")" + tag + path +
                                            R"(","root":{"type":"bt.Sequence"}})",
                                        path, tasks);
        });
    };
    auto add = [&] {
        auto data = std::make_shared<EnemyData>(19001);
        data->AssetName = "Role/Player/PlayerSystem";
        return h.AddEnemy<TreeEnemy>(mode, data);
    };
    // This registry is on the heap so that it can be destroyed in the middle of the test, while
    // the early monster still runs a tree parsed with it.
    auto first = std::make_unique<bt::TaskRegistry>();
    bt::RegisterBuiltInTasks(*first);
    setLoader("first:", *first);
    TreeEnemy* early = add();
    ASSERT_TRUE(early != nullptr && early->GetBTree()->Tree() != nullptr);
    EXPECT_EQ(early->GetBTree()->Tree()->Name(), "first:Trees/B");

    bt::TaskRegistry second;
    bt::RegisterBuiltInTasks(second);
    setLoader("second:", second);
    // The registry goes only after the second loader has replaced the first, because the first
    // loader refers to it.
    first.reset();
    TreeEnemy* late = add();
    ASSERT_TRUE(late != nullptr && late->GetBTree()->Tree() != nullptr);
    EXPECT_EQ(late->GetBTree()->Tree()->Name(), "second:Trees/B");
    EXPECT_EQ(early->GetBTree()->Tree()->Name(), "first:Trees/B");
    h.Step(3); // both trees tick, the first one's tasks long gone
    // The loader refers to the local registry, so it is cleared before that goes out of scope. The
    // library is shared and would otherwise keep it for later tests.
    EnemyTreeLibrary::Instance().Set(nullptr);
}

TEST(EnemyLifeCycleTest, SoundsNeedAnIdAndTheirChanceAndASoundSet) {
    // An id of 0 means no sound, even at a chance of 100.
    EXPECT_FALSE(Enemy::IsSoundPlayed(0, 100.f));
    EXPECT_TRUE(Enemy::IsSoundPlayed(10001, 100.f));
    // The fixed seed makes the count the same in each run. A chance of 50 should play about 500 of
    // 1000, and the band of 400 to 600 leaves room for the spread.
    engine::Random::Seed(1);
    int played = 0;
    for (int i = 0; i < 1000; ++i)
        played += Enemy::IsSoundPlayed(10001, 50.f) ? 1 : 0;
    EXPECT_GE(played, 400);
    EXPECT_LE(played, 600);

    BattleHarness h;
    TestMode& mode = h.StartBattle();
    NormalEnemy* silent = h.AddEnemy(mode, LifeData(10.f));
    silent->GetEnemyData()->SoundType = 0;
    EXPECT_EQ(silent->PlaySound(0, 100.f), std::nullopt);
    // Sound set 0 draws no roar, cry or death sound at all.
    engine::Random::Seed(7);
    // This is the first number after seeding with 7. If the sounds below draw nothing from the
    // generator, the next number after seeding again is still this one; a single draw would move
    // the sequence on.
    const float fresh = engine::Random::Value();
    engine::Random::Seed(7);
    silent->PlayRoarSound();
    silent->PlayHitSound();
    silent->PlayDeathSound();
    EXPECT_EQ(engine::Random::Value(), fresh);
    silent->GetEnemyData()->SoundType = 1;
    // The generator is seeded again because the comparison above used up a number. The roar now
    // takes the first one, so the next value read is a later one and differs.
    engine::Random::Seed(7);
    silent->PlayRoarSound();
    EXPECT_NE(engine::Random::Value(), fresh) << "sound set 1 draws its roar";
}

// A monster whose asset carries its foot shadow on its model, lifted and pushed forward a little.
struct ShadowEnemy : NormalEnemy {
    // The model with its shadow is attached before the base's OnInit, so the shadow is already
    // below the monster when the base sets itself up.
    void OnInit(const std::any& userData) override {
        engine::GameObject& model = GetGameObject().GetWorld()->CreateObject("Model");
        model.GetTransform().SetParent(&CachedTransform(), false);
        model.AddComponent<FootShadow>().offset = {0.f, 0.05f, 1.f};
        NormalEnemy::OnInit(userData);
    }
};

TEST(EnemyLifeCycleTest, TheFootShadowShowsOnlyAtQualityOneAndLiesAtTheMonstersPose) {
    BattleHarness h;
    auto& settings = h.root->AddComponent<fw::SettingComponent>();
    GameEntry::SetSetting(&settings);
    // The settings pointer is global while the component belongs to the harness. Being declared
    // after the harness, this guard is destroyed first and clears the pointer before the component
    // goes, also when an ASSERT leaves the test early.
    struct Unset {
        ~Unset() { GameEntry::SetSetting(nullptr); }
    } unset;
    TestMode& mode = h.StartBattle();
    h.entityLogics.Register<ShadowEnemy>("GameMain.ShadowEnemy");
    ShadowEnemy* shaded = h.AddEnemy<ShadowEnemy>(mode, LifeData(10.f));
    FootShadow* shadow = shaded->GetFootShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->IsShown()) << "off until shown";
    // The quality is changed while the shadow is hidden and takes effect at the next
    // ShowRenderer(true). Hiding works at each quality, so each round starts from a hidden shadow.
    for (int quality : {0, 1, 2}) {
        settings.SetInt("Setting.QualityLevel", quality);
        shaded->ShowRenderer(true);
        EXPECT_EQ(shadow->IsShown(), quality == 1) << quality;
        shaded->ShowRenderer(false);
        EXPECT_FALSE(shadow->IsShown());
    }
    // Turned a quarter to the right and grown: the offset turns and grows with the monster.
    engine::Transform& body = shaded->CachedTransform();
    body.SetPosition({3.f, 0.f, 4.f});
    body.SetRotation(engine::Quaternion::Euler(0.f, 90.f, 0.f));
    body.SetLocalScale({2.f, 2.f, 2.f});
    // The offset (0, 0.05, 1) is scaled by 2 to (0, 0.1, 2), turned a quarter to the right so that
    // forward becomes +x, giving (2, 0.1, 0), and added to the body's (3, 0, 4): the result is (5,
    // 0.1, 4).
    const engine::Vector3 at = shadow->Position();
    EXPECT_NEAR(at.x, 5.f, 1e-4f);
    EXPECT_NEAR(at.y, 0.1f, 1e-4f);
    EXPECT_NEAR(at.z, 4.f, 1e-4f);
    EXPECT_NEAR(shadow->Scale().x, 2.f, 1e-4f);
    // The loop ended at quality 2, where no shadow shows. It is set back to 1 so that there is a
    // visible shadow for HideSelf to hide.
    settings.SetInt("Setting.QualityLevel", 1);
    shaded->ShowRenderer(true);
    shaded->HideSelf(true);
    h.Step();
    EXPECT_FALSE(shadow->IsShown()) << "hidden with its monster";
}

TEST(EnemyLifeCycleTest, TheValidSkillIsTheLowestPriorityInRangeAndTheFirstOfEquals) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    // Adds a skill row whose range is given as "min,max" text. A smaller priority number wins, but
    // only among the skills whose range holds the distance.
    auto skill = [&](int id, int priority, const char* range) {
        h.tables.Add<DRMonsterSkill>(id, {{"SkillPriority", std::to_string(priority)},
                                          {"SkillTrigger", "3"},
                                          {"TriggerValue", "1"},
                                          {"HpTriggerValue", "1"},
                                          {"ReleaseDis", range}});
    };
    skill(501, 3, "0,10");
    skill(502, 2, "0,10");
    skill(503, 1, "0,10");
    skill(504, 1, "0,10");
    skill(505, 0, "20,30");
    NormalEnemy* a = h.AddEnemy(mode, LifeData(10.f));
    a->AddSkill(501);
    a->AddSkill(502);
    // Both ranges hold 5, so the priorities decide: 2 beats 3, although 501 was added first.
    EXPECT_EQ(a->GetOneValidSkill(5.f), 502);
    EXPECT_THROW(a->AddSkill(501), std::exception) << "a skill registered twice";
    // A second monster has its own skill list, so the skills of the first do not take part in its
    // choice.
    NormalEnemy* b = h.AddEnemy(mode, LifeData(10.f));
    b->AddSkill(503);
    b->AddSkill(504);
    b->AddSkill(505);
    // 505 has the best priority, 0, but its range starts at 20, so at distance 5 it is out. 503
    // and 504 tie at 1, and the one added first wins.
    EXPECT_EQ(b->GetOneValidSkill(5.f), 503);
    EXPECT_EQ(b->GetOneValidSkill(25.f), 505);
    // 15 lies in the gap between the ranges 0 to 10 and 20 to 30, so no skill fits and the answer
    // is 0.
    EXPECT_EQ(b->GetOneValidSkill(15.f), 0);
}

// A floor at `from` and a ledge at `to`, joined by a link from (9, from, 0) to (13, to, 0).
struct DropRig {
    // Builds the scene, starts the battle on it and walks the monster onto the link. When the
    // constructor is done the agent should be waiting on the link, which the tests check before
    // anything else.
    DropRig(float from, float to) {
        engine::SceneTemplate scene;
        scene.name = "Drop";
        // The floor ends at x = 10 and the ledge begins at x = 12, so the link is the only way
        // across the gap. Its ends, x = 9 and x = 13, lie inside the two areas.
        scene.navigation = nlohmann::json{
            {"cellSize", 0.25},
            {"agentRadius", 0},
            {"areas",
             {{{"area", 0}, {"y", from}, {"polygon", {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}}},
              {{"area", 0}, {"y", to}, {"polygon", {{12, -5}, {20, -5}, {20, 5}, {12, 5}}}}}},
            {"links", {{{"start", {9, from, 0}}, {"end", {13, to, 0}}}}}};
        h.engine.GetWorld().LoadScene(scene);
        // A spider battle: the zombie's state machine idles and leaves the agent to the test.
        TestMode& mode =
            h.StartBattle(std::make_unique<TestMode>(BattleModeEnum::SPIDER), {-9.f, from, -9.f});
        auto data = std::make_shared<EnemyData>(10010);
        data->Position = {6.f, from, 0.f};
        zombie = h.AddEnemy(mode, data);
        agent = zombie->GetNavMeshAgent();
        agent->Warp({6.f, from, 0.f});
        // With automatic crossing on, the agent would go over the link by itself and the tests
        // would not find it there.
        agent->SetAutoCrossLinks(false);
        agent->SetDestination({16.f, to, 0.f});
        // The agent has 3 units to walk, from x = 6 to the link's start at x = 9, and these steps
        // give it time to arrive.
        h.Step(120);
    }
    BattleHarness h;
    NormalEnemy* zombie = nullptr;
    engine::NavAgent* agent = nullptr;
};

TEST(EnemyLifeCycleTest, ADropCountsWhenTheLinkFallsMoreThanOnePointThree) {
    // The falls are 1.5, 1 and 1.3. The last is the limit itself, which does not count, since the
    // fall has to be greater.
    const struct {
        float from, to;
        bool drop;
    } cases[] = {{3.f, 1.5f, true}, {2.f, 1.f, false}, {2.3f, 1.f, false}};
    for (const auto& c : cases) {
        DropRig rig(c.from, c.to);
        ASSERT_TRUE(rig.agent->IsOnLink()) << c.from;
        EXPECT_TRUE(rig.zombie->IsOffLink());
        EXPECT_EQ(rig.zombie->IsDropDownHeight(false), c.drop) << c.from << " to " << c.to;
        EXPECT_EQ(rig.zombie->IsDropDownHeight(true), c.drop) << "standing at the link's start";
    }
}

TEST(EnemyLifeCycleTest, ACrossingOfALevelLinkRunsUntilTheEnemyIsActivated) {
    // The link falls by 1, which is below the drop limit, so this crossing is not a drop.
    DropRig rig(2.f, 1.f);
    ASSERT_TRUE(rig.zombie->IsOffLink());
    rig.zombie->GetObjectData()->IsActive = false;
    EnemyCross cross;
    // The task reaches its monster through the owner object, so the owner is set before the first
    // tick.
    cross.SetOwner(&rig.zombie->GetGameObject());
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(cross.Tick(), bt::Status::Running) << tick;
    // Nothing but this flag changes between the ticks, so the flag alone ends the crossing.
    rig.zombie->GetObjectData()->IsActive = true;
    EXPECT_EQ(cross.Tick(), bt::Status::Success);
}

TEST(EnemyLifeCycleTest, QuickLockTakesTriggerMonstersAndTheLimitsAtTheirEdges) {
    BattleHarness h;
    TestMode& mode = h.StartBattle();
    NormalEnemy* trigger = h.AddEnemy(mode, LifeData(10.f));
    auto natural = LifeData(10.f);
    natural->m_BeCreateType = EnemyBeCreateType::NATURE;
    NormalEnemy* walker = h.Show<NormalEnemy>(natural);
    ASSERT_NE(walker, nullptr);
    // The activated number is read from the manager and not written down, so the edge cases below
    // stay exactly at and just above the maximum.
    const int active = mode.Enemies().GetActivatedEnemyNumber();
    const struct {
        int targets;
        int min, max;
        bool lock;
    } cases[] = {
        {5, 5, 100, true},        // the target number equal to the minimum passes
        {6, 5, active, false},    // the activated number equal to the maximum does not
        {6, 5, active - 1, true}, // above it does
    };
    CommonEnemyBehaviourStrategy strategy;
    for (const auto& c : cases) {
        // Each case has a configuration of its own, which is gone at the end of the pass before
        // the next one is made. A walker may lock if the target number is at most the minimum or
        // the activated number is above the maximum; the first case passes by the first rule and
        // the third by the second.
        test::ConfigFixture config(*h.root, [&](nlohmann::json& doc) {
            doc["BATTLE_MonsterNum_Min"] = c.min;
            doc["BATTLE_MonsterNum_Max"] = c.max;
        });
        mode.Enemies().SetTargetEnemyNumber(c.targets);
        EXPECT_TRUE(strategy.IsCanQuickLockTarget(*trigger)) << "a trigger-made monster always may";
        EXPECT_EQ(strategy.IsCanQuickLockTarget(*walker), c.lock) << c.targets << " " << c.max;
    }
    {
        test::ConfigFixture shipped(*h.root);
        EXPECT_EQ(shipped.Info().BATTLE_MonsterNum_Min, 5);
        EXPECT_EQ(shipped.Info().BATTLE_MonsterNum_Max, 60);
        mode.Enemies().SetTargetEnemyNumber(1);
        // The base's answer (a normal monster gives it only when its row lets it run).
        EXPECT_TRUE(walker->Enemy::IsQuickLockTarget());
        // 50 is above the minimum of 5 and the few monsters here are far from the maximum of 60,
        // so a new evaluation would say no. The answer stays true because it was remembered from
        // the call before.
        mode.Enemies().SetTargetEnemyNumber(50);
        EXPECT_TRUE(walker->Enemy::IsQuickLockTarget()) << "once true, until the next show";
    }
}

} // namespace
} // namespace game
