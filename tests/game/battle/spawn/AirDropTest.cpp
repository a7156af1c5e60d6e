// Air drops and the power-ups they bring: where a drop lands, the schedule's waits, the boxes' opening
// times, a trigger box's time in its circle adding up over visits, a landing point freed when its prop is
// taken, the super bomb's targets and blasts and the super frost's strike.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/battle/spawn/AirDropEntities.h"
#include "game/battle/spawn/BattleAirDropEvents.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/SupperBoomEntity.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRAirDropBase.h"
#include "game/data/battle/DRAirDropStrategy.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

using battletest::TestMode;
using V = engine::Vector3;

// A battle with the air drop manager running and one prop row in the tables. Drops are started
// through Strategy and DropAt and watched through the manager's lists, with StepUntil moving the
// time on.
struct AirDropRig : herotest::HeroHarness {
    explicit AirDropRig(const V& squadAt = {}) {
        CoroutineManager::Instance();
        // Row 1 is the prop that the library "[1,100]" names, the default in DropAt.
        tables.Add<DRAirDropBase>(
            1, {{"ItemType", "11"}, {"AssetName", "AirDrop_Frost"}, {"EntityClass", "AirDropProp_Common"}});
        mode = &StartBattle(std::make_unique<TestMode>(), squadAt);
        BattleAirDropManager::Instance().Init();
    }
    // The manager is a singleton. This body runs before the harness base is destroyed, so the
    // drops are cleared while the battle still exists, and the next test starts without them.
    ~AirDropRig() { BattleAirDropManager::Instance().Clear(); }

    // Writes one schedule row. Libraries are separated by "*" and waits by commas, one wait for
    // each library, and the distance is the ring's near and far edge.
    void Strategy(int id, const std::string& libs, const std::string& waits, int boxType,
                  const std::string& distance = "5,10") {
        tables.Add<DRAirDropStrategy>(id, {{"AirDropRefreshLib", libs},
                                           {"IntervalTime", waits},
                                           {"DropDistance", distance},
                                           {"BoxType", std::to_string(boxType)}});
    }
    // One drop of the library's prop in an automatic box, at once, on the one scene point.
    void DropAt(const V& point, const std::string& lib = "[1,100]") {
        Strategy(9, lib, "0", 2);
        BattleAirDropManager::Instance().SetDropPoints({point});
        BattleAirDropManager::Instance().StartCreateAirDrop(9);
    }
    float Now() { return static_cast<float>(engine.Frames().Time().gameTime); }
    // Steps until the condition holds (at most `seconds`); the time it took.
    template <class F> float StepUntil(F&& done, float seconds) {
        // The condition is tested before the first step, so one that already holds returns 0.
        // Running out of time returns about `seconds` and reports no failure, so callers must
        // check the outcome themselves. A condition that is never true turns this into a plain
        // wait.
        const float start = Now();
        while (!done() && Now() - start < seconds)
            Step();
        return Now() - start;
    }
    // Dereferences without a check, so it may be called only while the battle has a main role.
    PlayerSystem& Squad() { return *BattleManager::Instance().GetMainRole(); }

    TestMode* mode = nullptr;
};

TEST(AirDropTest, ADropLandsInTheRingElseOnTheNearestFreePointElseAtTheSquad) {
    struct Case {
        const char* what;
        std::vector<V> points;
        std::vector<V> used;
        // The near edge is outside the ring and the far edge inside it: with {5, 10} a point at 10
        // is in and one at 5 is not.
        std::vector<int> distance;
        V expected;
    };
    const V squad(0.f, 0.f, 0.f);
    // The third row shows the ring winning over nearness, since 10 is chosen though 3 is closer.
    // In the fourth neither 5 nor 12 is in the ring, so the nearest of them, 5, is taken.
    const Case cases[] = {
        {"no points", {}, {}, {5, 10}, squad},
        {"all in use", {{7.f, 0.f, 0.f}}, {{7.f, 0.f, 0.f}}, {5, 10}, squad},
        {"exactly far is in the ring", {{3.f, 0.f, 0.f}, {10.f, 0.f, 0.f}}, {}, {5, 10}, {10.f, 0.f, 0.f}},
        {"exactly near is not; the nearest",
         {{5.f, 0.f, 0.f}, {12.f, 0.f, 0.f}},
         {},
         {5, 10},
         {5.f, 0.f, 0.f}},
        {"none in the ring: the nearest", {{20.f, 0.f, 0.f}, {0.f, 0.f, 3.f}}, {}, {5, 10}, {0.f, 0.f, 3.f}},
        {"a used point is skipped",
         {{7.f, 0.f, 0.f}, {0.f, 0.f, 8.f}},
         {{7.f, 0.f, 0.f}},
         {5, 10},
         {0.f, 0.f, 8.f}},
        {"a distance list not of two", {{7.f, 0.f, 0.f}}, {}, {5}, squad},
    };
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    for (const Case& c : cases) {
        // Both lists are set again for each row, so no row sees the points of the one before.
        drops.SetDropPoints(c.points);
        drops.SetUsedDropPoints(c.used);
        EXPECT_EQ(drops.FindDropPoint(squad, c.distance), c.expected) << c.what;
    }
    // There is no rig here to clear the singleton, so the test does it itself.
    drops.Clear();
}

TEST(AirDropTest, ScheduleWaitsAddUpSoIntervalsFiveTenTenDropAtFiveFifteenAndTwentyFive) {
    AirDropRig rig;
    // Each wait starts at the drop before it: 5, then 5 + 10 = 15, then 15 + 10 = 25.
    rig.Strategy(9, "[1,100]*[1,100]*[1,100]", "5,10,10", 0);
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    const float start = rig.Now();
    drops.StartCreateAirDrop(9);
    std::vector<float> at;
    // One second past the last expected drop, so a late or a surplus drop would show in the count.
    while (rig.Now() - start < 26.f) {
        // A landing is recognised by the used points growing within a step. Nothing is picked up
        // in this test, so the list does not shrink.
        const size_t before = drops.UsedDropPoints().size();
        rig.Step();
        if (drops.UsedDropPoints().size() > before) at.push_back(rig.Now() - start);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 5.f, 0.05f);
    EXPECT_NEAR(at[1], 15.f, 0.05f);
    EXPECT_NEAR(at[2], 25.f, 0.05f);
    EXPECT_EQ(drops.GetCurrentAirDropPositionDict().Size(), 0u) << "box type 0 leaves no box";
    EXPECT_TRUE(drops.PropEntityIds().empty());
}

TEST(AirDropTest, AnAutomaticBoxLetsItsPropOutTwoPointSixSecondsAfterTheParachute) {
    AirDropRig rig;
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    rig.DropAt({7.f, 0.f, 0.f}); // away from the squad, which would take the prop at once
    // The clock for the opening starts when the landing point is taken, which keeps the frames
    // spent on starting the schedule out of the measured time.
    rig.StepUntil([&] { return !drops.UsedDropPoints().empty(); }, 1.f);
    // The limit of 5 s lies far from 2.6, so a box that never opens fails the check below.
    const float took = rig.StepUntil([&] { return !drops.PropEntityIds().empty(); }, 5.f);
    EXPECT_NEAR(took, 2.6f, 0.1f);
    EXPECT_EQ(drops.GetCurrentAirDropPositionDict().Size(), 1u) << "the drop's record is open";
    EXPECT_EQ(drops.GetCurrentAirDropPosAndTypeDic().Size(), 1u);
}

TEST(AirDropTest, APropTakenFreesTheLandingPointItWasGivenEvenAboveTheGround) {
    AirDropRig rig;
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    // The point is 0.3 above the ground. The drop must free the point it was given, because a
    // position flattened to the ground would not match the entry in the used list.
    const V point(6.f, 0.3f, 0.f);
    rig.DropAt(point);
    rig.StepUntil([&] { return !drops.PropEntityIds().empty(); }, 5.f);
    ASSERT_EQ(drops.UsedDropPoints(), std::vector<V>{point});
    // The squad walks onto the prop.
    rig.Squad().CachedTransform().SetPosition({6.f, 0.f, 0.f});
    // Taking the prop has to close the whole record, so both dictionaries and the used points are
    // checked once this is empty.
    rig.StepUntil([&] { return drops.GetCurrentAirDropPositionDict().Size() == 0; }, 2.f);
    EXPECT_EQ(drops.GetCurrentAirDropPositionDict().Size(), 0u) << "the drop closed";
    EXPECT_TRUE(drops.UsedDropPoints().empty()) << "the point at height 0.3 is free again";
    EXPECT_EQ(drops.GetCurrentAirDropPosAndTypeDic().Size(), 0u);
}

TEST(AirDropTest, ATriggerBoxOpensOnceTheSquadHasStoodInItsCircleLongerThanItsTimeOverTwoVisits) {
    AirDropRig rig({20.f, 0.f, 0.f});
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    // The box is shown directly, without a schedule, so its active time can be set to 2 s here.
    auto data = std::make_shared<AirDropBoxData>(AirDropLibrary{{1, 100}});
    data->ActiveTime = 2.f;
    data->Position = V(0.f, 0.f, 0.f);
    EntityExtension::Show<AirDropTriggerBox>(EntityShow::ShowAirDropBox, data);
    rig.Step(2);
    rig.Squad().CachedTransform().SetPosition({1.f, 0.f, 0.f});
    // The condition never holds, so this simply lets 1.5 s pass inside the circle.
    rig.StepUntil([] { return false; }, 1.5f);
    rig.Squad().CachedTransform().SetPosition({20.f, 0.f, 0.f});
    // If time outside counted, 1.5 + 3 s would be well past 2 and the box would open during this
    // wait.
    rig.StepUntil([] { return false; }, 3.f);
    EXPECT_TRUE(drops.PropEntityIds().empty()) << "1.5 s is not enough; leaving keeps the time";
    rig.Squad().CachedTransform().SetPosition({1.f, 0.f, 0.f});
    // 2 - 1.5 = 0.5 s are left, and the opening adds 0.1 s, giving 0.6. Had leaving reset the
    // time, it would take about 2.1 s.
    const float took = rig.StepUntil([&] { return !drops.PropEntityIds().empty(); }, 3.f);
    EXPECT_NEAR(took, 0.6f, 0.1f) << "a further 0.5 s, then the box opens in 0.1 s";
}

TEST(AirDropTest, TheSuperFrostStrikesFifteenEnemiesSevenAFrameAndSparesElitesAndBosses) {
    AirDropRig rig;
    std::vector<Enemy*> normal;
    for (int i = 0; i < 15; ++i)
        normal.push_back(rig.AddEnemy(*rig.mode, [&] {
            auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
            // Three rows of five: x runs from 0 to 8 in steps of 2, z from 5 to 7. Enemy 7, for
            // example, stands at (4, 0, 6).
            data->Position = V(static_cast<float>(i % 5) * 2.f, 0.f, 5.f + static_cast<float>(i / 5));
            return data;
        }()));
    for (EnemyType type : {EnemyType::ELITE, EnemyType::BOSS}) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        // About 4.2 from the origin, where the squad starts, and so nearer than all fifteen normal
        // enemies, the closest of which is 5 away. Being spared is therefore a matter of type and
        // not of range.
        data->Position = V(-3.f, 0.f, 3.f);
        data->m_EnemyType = type;
        rig.AddEnemy(*rig.mode, data);
    }
    const auto dead = [&] {
        int n = 0;
        for (Enemy* enemy : normal)
            n += enemy->IsDead() ? 1 : 0;
        return n;
    };
    EntityExtension::Show<SupperFrozenEntity>(EntityShow::ShowSupperFrozenEntity,
                                              std::make_shared<SupperFrozenData>());
    std::vector<int> struck;
    // Three frames of strikes are expected, and the spare ones allow for the entity starting late
    // and show that nothing more dies afterwards.
    for (int i = 0; i < 6; ++i) {
        rig.Step();
        struck.push_back(dead());
    }
    // The counts that changed, frame by frame: seven, seven more, the last one.
    std::vector<int> steps;
    // Leaves out the zeros before the strike and the repeats after it: 0, 7, 14, 15, 15, 15
    // becomes 7, 14, 15.
    for (int n : struck)
        if (n > 0 && (steps.empty() || steps.back() != n)) steps.push_back(n);
    EXPECT_EQ(steps, (std::vector<int>{7, 14, 15}));
    for (Enemy* enemy : rig.mode->Enemies().ActiveEnemies())
        if (enemy->GetEnemyType() == EnemyType::ELITE || enemy->GetEnemyType() == EnemyType::BOSS) {
            EXPECT_FALSE(enemy->IsDead());
        }
}

TEST(AirDropTest, ACommonPropTouchedTwiceInOneFrameIsTakenOnce) {
    AirDropRig rig;
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    const V point(7.f, 0.f, 0.f);
    rig.Squad().GetRoleData()->TypeId = 1; // a hero of the team takes props
    int taken = 0;
    rig.Listen(BattleAirDropGetResponseEvent::EventId(), [&](void*, const fw::GameEventArgs&) { ++taken; });
    // A second body on the player layer, beside the squad.
    engine::GameObject& other = rig.engine.GetWorld().CreateObject("SecondBody");
    // The prop must react to this body as it does to the squad, so it is on the player layer. It
    // waits at x -10 until the prop is out.
    other.SetLayer(Constant::Layer::PlayerLayerId());
    other.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    other.GetTransform().SetPosition({-10.f, 0.f, 0.f});
    rig.DropAt(point);
    rig.StepUntil([&] { return !drops.PropEntityIds().empty(); }, 5.f);
    ASSERT_EQ(drops.PropEntityIds().size(), 1u);
    // Both reach the prop in the same frame, then the squad leaves and comes back.
    rig.Squad().CachedTransform().SetPosition(point);
    // Both bodies are moved before the next step, so their contacts fall into the same frame.
    other.GetTransform().SetPosition(point);
    rig.Step(3);
    // Leaving and coming back offers the prop a third contact. Still only one taking may be
    // announced.
    rig.Squad().CachedTransform().SetPosition({});
    rig.Step(3);
    rig.Squad().CachedTransform().SetPosition(point);
    rig.Step(3);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(drops.GetCurrentAirDropPositionDict().Size(), 0u) << "the drop is over";
}

// A prop that calls the helicopter over itself from the squad's place, as a revive prop does.
class HelicopterCallingProp : public AirDropPropBase {
protected:
    // The base runs first, before the drop id and the position are used. The prop then closes its
    // own drop and shows the helicopter, without waiting for the squad to touch it.
    void OnShow(const std::any& userData) override {
        AirDropPropBase::OnShow(userData);
        FireGameEvent(this, BattleAirDropRemoveResponseEventArgs::Create(GetAirDropId()));
        // The constructor receives the prop's place as the target, while Position is where the
        // flight starts. Without a main role the start stays at the data's default.
        auto data = std::make_shared<AirDropHelicopterData>(CachedTransform().Position());
        if (PlayerSystem* squad = BattleManager::Instance().GetMainRole())
            data->Position = squad->CachedTransform().Position();
        EntityExtension::Show<AirDropHelicopter>(EntityShow::ShowAirDropHelicopter, data);
    }
};

TEST(AirDropTest, TheHelicopterReachesItsPropInTwoSecondsDropsThereAndVanishesThirtyPastItAtSeven) {
    AirDropRig rig;
    // The table row gives the class without the "GameMain." prefix, while the logic is registered
    // with it. The rest of the two names must match or the drop would find no logic to show.
    rig.entityLogics.Register<HelicopterCallingProp>("GameMain.HelicopterCallingProp");
    rig.tables.Add<DRAirDropBase>(
        2, {{"ItemType", "4"}, {"AssetName", "AirDrop_Frost"}, {"EntityClass", "HelicopterCallingProp"}});
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    const V point(7.f, 0.f, 0.f);
    rig.DropAt(point, "[2,100]");
    // Searches the loaded entities anew on each call and returns null while no helicopter is
    // shown.
    const auto helicopter = [&]() -> AirDropHelicopter* {
        for (fw::Entity* entity : rig.entities->GetAllLoadedEntities())
            if (auto* found = dynamic_cast<AirDropHelicopter*>(entity->Logic())) return found;
        return nullptr;
    };
    rig.StepUntil([&] { return helicopter() != nullptr; }, 5.f);
    AirDropHelicopter* flying = helicopter();
    ASSERT_NE(flying, nullptr) << "the strategy's prop calls the helicopter";
    // The entity goes away during the test, so the later checks go through a handle that gives
    // null once it has gone. The raw pointer is used only while the helicopter is still flying.
    const fw::EntityHandle<AirDropHelicopter> shown(flying);
    EXPECT_EQ(flying->CachedTransform().Position(), V()) << "it starts at the squad";
    // The moment of the drop is read from the log, where this text appears.
    const float dropped = rig.StepUntil([&] { return rig.log.Contains("复活"); }, 3.f);
    EXPECT_NEAR(dropped, 2.f, 0.05f);
    EXPECT_LT((flying->CachedTransform().Position() - point).Magnitude(), 0.01f) << "over the prop";
    // Refreshed at each check below, because the position can no longer be read once the
    // helicopter has vanished.
    V last;
    const float gone = rig.StepUntil(
        [&] {
            if (AirDropHelicopter* live = shown.Get()) last = live->CachedTransform().Position();
            return shown.Get() == nullptr;
        },
        6.f);
    // The two waits follow each other, so their sum counts from the first sight of the helicopter:
    // 2 s to the prop and 5 s beyond it.
    EXPECT_NEAR(dropped + gone, 7.f, 0.05f) << "hidden 7 s after it was shown";
    // It flies from x 0 over the prop at 7 and on by 30, which makes 37. The tolerance allows for
    // the last position being read a frame before the end.
    EXPECT_LT((last - V(37.f, 0.f, 0.f)).Magnitude(), 0.5f) << "30 past the prop on its line of approach";
    EXPECT_EQ(drops.GetCurrentAirDropPositionDict().Size(), 0u) << "the prop closed its drop";
}

// Changes the whole body, children included, since a collider on a child has a layer of its own
// and would otherwise stay on the squad's.
void OnEnemyLayer(engine::Transform& t) {
    t.GetGameObject().SetLayer(Constant::Layer::EnemyLayerId());
    for (engine::Transform* child : t.Children())
        OnEnemyLayer(*child);
}

// An enemy standing still at the point (no move speed), put into play at once, on the enemy layer (the
// stand-in body is the squad's, on the player layer).
Enemy* StillEnemy(AirDropRig& rig, const V& at, float hp) {
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp));
    data->Position = at;
    Enemy* enemy = rig.AddEnemy(*rig.mode, data);
    if (enemy != nullptr) OnEnemyLayer(enemy->CachedTransform());
    return enemy;
}

// The squad stands at the origin; the bombs' fallback points lie in x [-5, 4], z [-7, 6] around it, and
// every enemy below stands outside that box, so a marker on an enemy is a bomb aimed at it.
TEST(AirDropTest, TheSuperBombsThreeBombsTakeThreeEnemiesOrOneThriceAndFallBackNearTheSquadWithoutAny) {
    // All three are within the bombs' range of 9, at 8, 8.5 and about 8.49. The third is a little
    // nearer than the second yet is expected after it, so the markers follow the order in which
    // the enemies were added.
    const V a(-8.f, 0.f, 0.f), b(0.f, 0.f, 8.5f), c(6.f, 0.f, -6.f);
    struct Case {
        const char* what;
        std::vector<V> valid;
        std::vector<V> expected; // the three markers, in order; empty: all three on fallback points
    };
    const Case cases[] = {
        {"three valid enemies: three targets", {a, b, c}, {a, b, c}},
        {"one valid enemy: all three bombs on it", {a}, {a, a, a}},
        {"no valid enemy: fallback points", {}, {}},
    };
    for (const Case& tc : cases) {
        // A fresh rig for each case, so that no enemy or marker is left over from the one before.
        AirDropRig rig;
        for (const V& at : tc.valid)
            StillEnemy(rig, at, 1e7f); // survives every blast
        // Never a target: one in the air within 9, one beyond 9.
        StillEnemy(rig, {0.f, 0.f, -8.f}, 1e7f)->IsInAir = true;
        // At 11 it is out of range. In the case without a valid enemy, this one and the one in the
        // air are all there is, and the bombs must still fall back.
        StillEnemy(rig, {11.f, 0.f, 0.f}, 1e7f);
        EntityExtension::Show<SupperBoomEntity>(EntityShow::ShowSupperBombEntity,
                                                std::make_shared<SupperBoomData>());
        // The third marker comes at 2 s and its blast at 2.85 s, so at 2.3 s all three bombs have
        // chosen their place.
        rig.StepUntil([] { return false; }, 2.3f);
        std::vector<V> markers;
        for (GameEffect* effect : rig.EffectsOf(SupperBoomEntity::MarkerEffectId))
            markers.push_back(effect->CachedTransform().Position());
        ASSERT_EQ(markers.size(), 3u) << tc.what;
        if (tc.expected.empty()) {
            for (const V& m : markers) {
                EXPECT_TRUE(m.x >= -5.f && m.x <= 4.f && m.z >= -7.f && m.z <= 6.f) << tc.what;
            }
        } else {
            // Compared position by position, so the order of the bombs counts as well as their
            // targets.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_LT((markers[i] - tc.expected[i]).Magnitude(), 0.01f) << tc.what << ", bomb " << i;
        }
    }
}

TEST(AirDropTest, EachSuperBombBlastsEightyFiveHundredthsOfASecondAfterItsMarkerAtZeroOneAndTwoSeconds) {
    AirDropRig rig;
    std::vector<Enemy*> enemies;
    for (const V& at : {V(-8.f, 0.f, 0.f), V(0.f, 0.f, 8.5f), V(6.f, 0.f, -6.f)})
        enemies.push_back(StillEnemy(rig, at, 100.f));
    EntityExtension::Show<SupperBoomEntity>(EntityShow::ShowSupperBombEntity,
                                            std::make_shared<SupperBoomData>());
    const float start = rig.Now();
    std::vector<float> marked, died;
    size_t deadBefore = 0;
    // The last blast is due at 2 + 0.85 = 2.85 s, so 3.5 s leaves room to see it.
    while (rig.Now() - start < 3.5f) {
        const size_t markersBefore = rig.EffectsOf(SupperBoomEntity::MarkerEffectId).size();
        rig.Step();
        // The marker is asked for in the frame before it shows.
        if (rig.EffectsOf(SupperBoomEntity::MarkerEffectId).size() > markersBefore)
            marked.push_back(rig.Now() - start);
        size_t dead = 0;
        for (Enemy* enemy : enemies)
            dead += enemy->IsDead() ? 1 : 0;
        // Adds one time for each new death, so two deaths in the same frame would both be recorded
        // with that frame's time.
        for (; deadBefore < dead; ++deadBefore)
            died.push_back(rig.Now() - start);
    }
    ASSERT_EQ(marked.size(), 3u);
    ASSERT_EQ(died.size(), 3u) << "each blast kills the enemy its bomb aimed at";
    // Pairing by index works because the delay is shorter than the second between bombs: the
    // second marker comes at 1 s and its blast at 1.85 s, before the third marker at 2 s.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(marked[i], static_cast<float>(i), 0.05f) << "marker " << i;
        EXPECT_NEAR(died[i] - marked[i], SupperBoomEntity::BlastDelay, 0.05f) << "blast " << i;
    }
}

// The strength and revive props on the test prop's asset.
struct AirDropPropRig : AirDropRig {
    // The base has already started the battle by now. The rows only need to be there before
    // DropProp starts a drop that names them.
    AirDropPropRig() {
        tables.Add<DRAirDropBase>(2, {{"ItemType", "1"},
                                      {"AssetName", "AirDrop_Frost"},
                                      {"EntityClass", "AirDropProp_StrengthAttrs"}});
        tables.Add<DRAirDropBase>(
            3,
            {{"ItemType", "4"}, {"AssetName", "AirDrop_Frost"}, {"EntityClass", "AirDropProp_ReviveRole"}});
    }
    // Drops the prop of the given row and steps until it is out of its box. The result is null if
    // none appears within 5 s or its logic is not a T. The entity system owns the prop, so the
    // pointer is borrowed.
    template <class T> T* DropProp(const V& point, int row) {
        BattleAirDropManager& drops = BattleAirDropManager::Instance();
        // Row 2, for example, gives the library "[2,100]".
        DropAt(point, "[" + std::to_string(row) + ",100]");
        StepUntil([&] { return !drops.PropEntityIds().empty(); }, 5.f);
        if (drops.PropEntityIds().empty()) return nullptr;
        fw::Entity* entity = entities->GetEntity(drops.PropEntityIds().front());
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
};

// A strength prop let out right beside the squad still waits its second, is absorbed (the growth
// announced) and hides 0.8 s after that, closing its drop.
TEST(AirDropPropTest, AStrengthPropBesideTheSquadWaitsASecondIsAbsorbedAndHidesLater) {
    AirDropPropRig rig;
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    int grown = 0;
    rig.Listen(BattleAirDropGetResponseEvent::EventId(), [&](void*, const fw::GameEventArgs&) { ++grown; });
    auto* prop = rig.DropProp<AirDropProp_StrengthAttrs>({0.5f, 0.f, 0.f}, 2);
    ASSERT_NE(prop, nullptr);
    // Counted from the prop's appearance. At half a unit from the squad the flight is very short,
    // so nearly all of the time is the wait, and a prop that skipped it would fall below
    // WaitSeconds.
    const float waited = rig.StepUntil([&] { return prop->IsUsed(); }, 3.f);
    EXPECT_GE(waited, AirDropProp_StrengthAttrs::WaitSeconds);
    EXPECT_LT(waited, 1.3f);
    // Once absorbed the prop is shrunk to nothing but still shown. It hides only after HideDelay.
    EXPECT_FLOAT_EQ(prop->CachedTransform().LocalScale().x, 0.f);
    const float hidden = rig.StepUntil([&] { return !prop->Available(); }, 3.f);
    EXPECT_NEAR(hidden, AirDropProp_StrengthAttrs::HideDelay, 0.05f);
    rig.Step(); // the queued announcements arrive
    EXPECT_EQ(grown, 1);
    EXPECT_EQ(drops.GetCurrentAirDropPositionDict().Size(), 0u) << "the drop closed with the hide";
}

// Without a living squad the prop stays where it is; it flies on once the squad is there and alive.
TEST(AirDropPropTest, AStrengthPropWaitsForALivingSquad) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "the squad dead" : "no squad");
        AirDropPropRig rig;
        // Kept from before the role is taken away, since Squad() could not give it back after
        // that.
        PlayerSystem* squad = &rig.Squad();
        auto* prop = rig.DropProp<AirDropProp_StrengthAttrs>({3.f, 0.f, 0.f}, 2);
        ASSERT_NE(prop, nullptr);
        // The prop must still be in its waiting second here, so the squad is gone or dead before
        // the flight can begin.
        ASSERT_TRUE(prop->IsWait());
        if (dead)
            squad->GetObjectData()->EmtyHP();
        else
            BattleManager::Instance().BattleRoleGroup()->SetMainRole(nullptr);
        // 180 frames are 3 s, far beyond the one-second wait. From here on, only the lack of a
        // living squad can hold the prop back.
        rig.Step(60 * 3);
        const V at = prop->CachedTransform().Position();
        rig.Step(30);
        EXPECT_FALSE(prop->IsUsed());
        // The positions must be exactly equal over 30 frames, so even a slow drift fails.
        EXPECT_EQ(prop->CachedTransform().Position(), at) << "it waits where it is";
        if (dead)
            squad->GetObjectData()->AddHP(1000);
        else
            BattleManager::Instance().BattleRoleGroup()->SetMainRole(squad);
        // The wait is not served again: only the flight over 3 units is left, and it takes less
        // than a second.
        EXPECT_LT(rig.StepUntil([&] { return prop->IsUsed(); }, 3.f), 1.f);
    }
}

// The revive prop closes its drop the moment it shows, plays its scene and hides after 5.1 s.
TEST(AirDropPropTest, ARevivePropClosesItsDropAtOnceAndHidesAfterItsScene) {
    AirDropPropRig rig;
    BattleAirDropManager& drops = BattleAirDropManager::Instance();
    auto* prop = rig.DropProp<AirDropProp_ReviveRole>({6.f, 0.f, 0.f}, 3);
    ASSERT_NE(prop, nullptr);
    rig.Step();
    // The drop is closed after a single step while the prop itself is still on show, so the record
    // does not wait for the scene to end.
    EXPECT_EQ(drops.GetCurrentAirDropPositionDict().Size(), 0u);
    EXPECT_FLOAT_EQ(prop->CachedTransform().LocalScale().x, AirDropProp_ReviveRole::SceneScale);
    // Measured one step after the prop was found. That frame is well within the tolerance of 0.05
    // s, and the limit of 8 s lies far from 5.1.
    const float shown = rig.StepUntil([&] { return !prop->Available(); }, 8.f);
    EXPECT_NEAR(shown, 5.1f, 0.05f);
}

} // namespace
} // namespace game
