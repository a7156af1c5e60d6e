// The enemy manager's lists, activation, group creation, clearing and kill counts, its sight queries
// over the grid of active enemies, and where it places enemies: wave points, distance bands, the view's
// corners with the rectangle and ellipse rings, the points ahead of the squad and the pull of far ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Camera.h"
#include "engine/FrameDriver.h"
#include "engine/Random.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEventFire.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/sceneconfig/BattleEnemyClearByDirectionRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/entity/RoleMotionController.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

using battletest::TestMode;

// A manager whose mode hooks a test sets: the activation count and whether the waves may go on.
class HookManager : public BattleEnemyManagerBase {
public:
    // Handed out by IsSCanActive(). A value below 1 leaves the count asked of ActivationEnemy() in
    // force, so the default of 0 changes nothing.
    int ActiveCount = 0;
    int WaveChecks = 0;
    bool LastEnemiesOut = false;
    // Sets the base's protected flag for a fully made wave; a test does this before it removes
    // enemies and counts the wave checks that follow.
    void MarkWaveComplete() { m_IsCurWaveRefreshComplete = true; }

protected:
    bool IsLastEnemiesOut() const override { return LastEnemiesOut; }
    bool IsSCanActive(int& num) override {
        num = ActiveCount;
        return true;
    }
    // Answers false after counting, so a check is seen without leave being given for a further
    // wave.
    bool IsFightTimesLessConfigTimes() override {
        ++WaveChecks;
        return false;
    }
};

class HookMode : public TestMode {
public:
    // The base sets itself up first and the hook manager is set last, so Enemies() gives the hook
    // one. It is initialised before its ownership moves to the mode.
    void InitManager() override {
        TestMode::InitManager();
        auto enemies = std::make_unique<HookManager>();
        enemies->Init();
        SetBattleEnemyManager(std::move(enemies));
    }
    // The cast holds only after InitManager() has run and while no other manager has been set.
    HookManager& Hooks() { return static_cast<HookManager&>(Enemies()); }
};

// Builds the scene, then hands a HookMode over to the battle and keeps only a raw pointer to it.
// While the `scene` callback runs, mode is still null, so a scene may create objects but must not
// call Enemies(), Active() or Waiting().
struct SpawnRig : herotest::HeroHarness {
    // The scene's objects (birth groups, camera) are made by `scene` before the battle starts.
    explicit SpawnRig(const std::function<void(SpawnRig&)>& scene = {}, const engine::Vector3& squadAt = {}) {
        CoroutineManager::Instance(); // the routine hosts, as the start scene has them
        if (scene) scene(*this);
        auto made = std::make_unique<HookMode>();
        mode = made.get();
        StartBattle(std::move(made), squadAt);
    }
    BattleEnemyManagerBase& Enemies() { return mode->Enemies(); }
    std::shared_ptr<EnemyData> Data(const engine::Vector3& at, EnemyType type = EnemyType::NORMAL) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(10.f));
        data->Position = at;
        data->m_EnemyType = type;
        return data;
    }
    // An enemy waiting in the created list.
    NormalEnemy* Waiting(const engine::Vector3& at) {
        NormalEnemy* enemy = Show<NormalEnemy>(Data(at));
        Enemies().AddEnemy(enemy);
        return enemy;
    }
    // Unlike Waiting(), this goes through the harness's AddEnemy(), after which the enemy is in
    // the active list.
    NormalEnemy* Active(const engine::Vector3& at, EnemyType type = EnemyType::NORMAL) {
        return AddEnemy(*mode, Data(at, type));
    }
    engine::Transform& Object(const std::string& name, const engine::Vector3& at,
                              engine::Transform* parent = nullptr) {
        // The parent is given at creation and the position set after it, in world space: points
        // hung under the camera still stand where their lists say.
        engine::GameObject& object = engine.GetWorld().CreateObject(name, parent);
        object.GetTransform().SetPosition(at);
        return object.GetTransform();
    }
    // "BornPosRoot" with one group of points.
    void Group(const std::string& name, const std::vector<engine::Vector3>& points) {
        // Looks for a root made by an earlier call, so that several groups hang under the same
        // one.
        engine::GameObject* root = engine.GetWorld().FindActive(BattleEnemyManagerBase::BORN_POS_ROOT);
        engine::Transform& rootT =
            root ? root->GetTransform() : Object(BattleEnemyManagerBase::BORN_POS_ROOT, {});
        engine::Transform& group = Object(name, {}, &rootT);
        for (size_t i = 0; i < points.size(); ++i)
            Object("Point_" + std::to_string(i), points[i], &group);
    }
    // The chapter's camera pose: (0, 18, -14), pitch 50, field of view 40.
    engine::Camera& Camera() {
        engine::Transform& t = Object("Main Camera", {0.f, 18.f, -14.f});
        t.SetEulerAngles({50.f, 0.f, 0.f});
        engine::Camera& camera = t.GetGameObject().AddComponent<engine::Camera>();
        camera.SetMain(true);
        camera.SetFieldOfView(40.f);
        camera.SetPixelSize(1080, 1920);
        return camera;
    }
    HookMode* mode = nullptr;
};

TEST(EnemyManagerSpawnTest, ActivationTakesOneAtOnceThenFiveAFrameAndDropsAHiddenWaitingEnemyUnborn) {
    struct Case {
        int hideIndex; // -1: none
        std::vector<size_t> active;
    };
    // One at once and five a frame take 12 enemies to 1, 6, 11 and 12. With index 7 hidden, the
    // second frame handles indexes 6 to 10 but activates only four, giving 10, then 11: the hidden
    // enemy still uses up a place in its frame's five.
    for (const Case& c : {Case{-1, {1, 6, 11, 12}}, Case{7, {1, 6, 10, 11}}}) {
        SCOPED_TRACE(c.hideIndex);
        SpawnRig rig;
        std::vector<NormalEnemy*> waiting;
        for (int i = 0; i < 12; ++i)
            waiting.push_back(rig.Waiting({0.f, 0.f, 20.f + static_cast<float>(i)}));
        rig.Enemies().ActivationEnemy(12);
        std::vector<size_t> active{rig.Enemies().ActiveEnemyCount()};
        if (c.hideIndex >= 0) waiting[static_cast<size_t>(c.hideIndex)]->HideSelf(true);
        for (int i = 0; i < 3; ++i) {
            rig.Step();
            active.push_back(rig.Enemies().ActiveEnemyCount());
        }
        EXPECT_EQ(active, c.active);
        EXPECT_TRUE(rig.Enemies().CreatedEnemies().empty()) << "the hidden one left the list unborn";
    }
}

TEST(EnemyManagerSpawnTest, TheModesActivationCountWinsOverTheAskedOneUnlessItIsBelowOne) {
    // Asked for 10, the manager activates 3 when the mode says 3, and all 10 when the mode says 0.
    for (const auto& [modeCount, expected] : {std::pair{3, 3u}, std::pair{0, 10u}}) {
        SpawnRig rig;
        rig.mode->Hooks().ActiveCount = modeCount;
        for (int i = 0; i < 10; ++i)
            rig.Waiting({0.f, 0.f, 20.f + static_cast<float>(i)});
        rig.Enemies().ActivationEnemy(10);
        rig.Step(4);
        EXPECT_EQ(rig.Enemies().ActiveEnemyCount(), expected) << modeCount;
    }
}

TEST(EnemyManagerSpawnTest, RemovingAnOtherEnemyAnswersFalseAndChecksNoWave) {
    SpawnRig rig;
    // A limit far above the two enemies and a wave marked complete clear the way for a wave check,
    // so whether one is made depends on the enemy's type.
    rig.Config().BATTLE_ENEMY_MIN_LIMIT = 100;
    rig.mode->Hooks().MarkWaveComplete();
    NormalEnemy* normal = rig.Active({1.f, 0.f, 0.f});
    NormalEnemy* other = rig.Active({2.f, 0.f, 0.f}, EnemyType::OTHER);
    EXPECT_TRUE(rig.Enemies().RemoveEnemy(normal));
    EXPECT_EQ(rig.mode->Hooks().WaveChecks, 1);
    EXPECT_FALSE(rig.Enemies().RemoveEnemy(other));
    EXPECT_EQ(rig.mode->Hooks().WaveChecks, 1) << "no wave check for an OTHER enemy";
    EXPECT_EQ(rig.Enemies().ActiveEnemyCount(), 0u) << "it left the list all the same";
}

TEST(EnemyManagerSpawnTest, AGroupMakesOneEnemyAFrameOnDistinctPointsWhileThereAreEnough) {
    const std::vector<engine::Vector3> points = {{0, 0, 10}, {2, 0, 10}, {4, 0, 10}, {6, 0, 10}, {8, 0, 10}};
    for (const auto& [count, distinct] : {std::pair{3, true}, std::pair{7, false}}) {
        SCOPED_TRACE(count);
        SpawnRig rig([&](SpawnRig& r) { r.Group("Group5", points); });
        auto data = std::make_shared<EnemyData>(10010);
        // The count is answered at once, while the enemies themselves come over the following
        // frames.
        ASSERT_EQ(rig.Enemies().CreateEnemyByGroup("Group5", count, data), count);
        std::vector<engine::Vector3> at;
        size_t shown = 0;
        // Twelve frames are more than seven enemies need at one a frame. The visible ones are
        // counted afresh each time, and the growth since the last frame is what is limited.
        for (int frame = 0; frame < 12; ++frame) {
            rig.Step();
            std::vector<engine::Vector3> now;
            for (fw::Entity* entity : rig.entities->GetAllLoadedEntities())
                if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic()); enemy && enemy->Visible())
                    now.push_back(enemy->CachedTransform().Position());
            EXPECT_LE(now.size(), shown + 1) << "at most one a frame";
            shown = now.size();
            at = now;
        }
        ASSERT_EQ(at.size(), static_cast<size_t>(count));
        std::set<std::pair<float, float>> used;
        for (const engine::Vector3& p : at) {
            EXPECT_TRUE(std::find(points.begin(), points.end(), p) != points.end());
            used.insert({p.x, p.z});
        }
        // Five points give three enemies a point each; seven enemies must share, so at most five
        // places are in use.
        if (distinct)
            EXPECT_EQ(used.size(), 3u);
        else
            EXPECT_LE(used.size(), 5u);
    }
    // In a scene without groups, an unknown name gives 0 enemies and an error in the log.
    SpawnRig rig;
    EXPECT_EQ(rig.Enemies().CreateEnemyByGroup("Nowhere", 3, std::make_shared<EnemyData>(10010)), 0);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "不存在这个出生点：Nowhere"));
}

TEST(EnemyManagerSpawnTest, ClearingBySideHidesSilentlyOrKillsAndCountsNoHelperDeath) {
    // Type 1 hides without a death event; type 2 kills and so raises one.
    for (const auto& [clearType, deaths] : {std::pair{1, 0}, std::pair{2, 1}}) {
        SCOPED_TRACE(clearType);
        SpawnRig rig;
        int announced = 0;
        rig.Listen(BattleEnemyDeadResponseEventArgs::EventId(),
                   [&](void*, const fw::GameEventArgs&) { ++announced; });
        // From the origin with direction 0, the side at +z is cleared and the enemy at -z stays.
        NormalEnemy* ahead = rig.Active({0.f, 0.f, 5.f});
        NormalEnemy* behind = rig.Active({0.f, 0.f, -5.f});
        FireGameEvent(nullptr,
                      BattleEnemyClearByDirectionRequestEventArgs::Create({0.f, 0.f, 0.f}, 0, clearType));
        rig.Step(4);
        EXPECT_EQ(announced, deaths);
        // Covers both ways of going: hidden by type 1, or dead by type 2 and perhaps still
        // visible.
        EXPECT_FALSE(ahead->Visible() && !ahead->IsDead());
        EXPECT_EQ(rig.Enemies().ActiveEnemies(), std::vector<Enemy*>{behind});
    }
    // A helper of the squad (made by a script) dies without counting as a kill.
    SpawnRig rig;
    // The helper keeps the default type NORMAL, the same as the zombie, so counting it would make
    // the NORMAL count 2. Only m_BeCreateType sets it apart.
    auto helper = rig.Data({3.f, 0.f, 0.f});
    helper->m_BeCreateType = EnemyBeCreateType::NPC;
    NormalEnemy* npc = rig.Show<NormalEnemy>(helper);
    rig.Enemies().AddEnemy(npc);
    rig.Enemies().ActivationEnemyAll();
    NormalEnemy* zombie = rig.Active({2.f, 0.f, 0.f});
    npc->EnemyDie();
    zombie->EnemyDie();
    rig.Step(3);
    EXPECT_EQ(rig.Enemies().KillCounts().Size(), 1u);
    EXPECT_EQ(rig.Enemies().KillCounts().At(EnemyType::NORMAL), 1);
}

// The sight queries give what a scan of every active enemy gives, in the list's order, strictly
// closer; inside a frame phase they read the grid built once for that phase.
TEST(EnemyManagerSpawnTest, SightQueriesAnswerAsAScanOfEveryActiveEnemyDoes) {
    SpawnRig rig;
    engine::Random::Seed(11);
    std::vector<NormalEnemy*> enemies;
    for (int i = 0; i < 150; ++i) {
        const engine::Vector3 at{engine::Random::Range(-30.f, 30.f), 0.f, engine::Random::Range(-30.f, 30.f)};
        enemies.push_back(rig.Active(at));
    }
    // A lattice on the grid's cell edges (cells are 4 units from the lowest place), with queries centred
    // on it whose radius is exactly a lattice distance.
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j)
            enemies.push_back(
                rig.Active({4.f * static_cast<float>(i) - 30.f, 0.f, 4.f * static_cast<float>(j)}));
    // These two fail only the valid queries; the plain ones must still find them.
    enemies[3]->IsInAir = true;
    enemies[9]->IsCanSelected = false;
    // One enemy exactly at the radius from a query's centre: outside.
    enemies[20]->CachedTransform().SetPosition({10.f, 0.f, 0.f});
    // Gives the reference answer by walking the active list in order, so the queries must match it
    // in order as well as in content. With `valid` set it leaves out the dead, those that cannot
    // be hurt or selected and those in the air.
    const auto scan = [&](const engine::Vector3& c, float r, bool valid) {
        std::vector<Enemy*> out;
        for (Enemy* e : rig.Enemies().ActiveEnemies()) {
            const bool ok =
                !valid || (!e->IsDeaded() && !e->IsDead() && e->IsCanHurt && e->IsCanSelected && !e->IsInAir);
            if (ok && (e->CachedTransform().Position() - c).SqrMagnitude() < r * r) out.push_back(e);
        }
        return out;
    };
    const auto compare = [&](const char* where) {
        SCOPED_TRACE(where);
        // The query at (100, 0, 100) lies far from every enemy and must give nothing. Others are
        // centred on lattice points, such as (-34, 0, 4) with radius 4, whose lattice neighbours
        // were placed exactly 4 units away and so fall outside.
        std::vector<std::pair<engine::Vector3, float>> queries = {
            {{0, 0, 0}, 10.f},  {{100, 0, 100}, 10.f}, {{-30, 0, 0}, 4.f}, {{-30, 0, 0}, 8.f},
            {{-34, 0, 4}, 4.f}, {{-22, 0, -8}, 12.f},  {{-46, 0, 16}, 4.f}};
        // Centres reach past the randomly placed enemies and radii start at 0, so queries at the
        // rim and very small ones can occur too.
        for (int i = 0; i < 40; ++i)
            queries.push_back({{engine::Random::Range(-40.f, 40.f), 0.f, engine::Random::Range(-40.f, 40.f)},
                               engine::Random::Range(0.f, 25.f)});
        for (const auto& [c, r] : queries) {
            EXPECT_EQ(rig.Enemies().GetEnemyBySight(c, r), scan(c, r, false));
            EXPECT_EQ(rig.Enemies().GetValidEnemyBySight(c, r), scan(c, r, true));
            EXPECT_EQ(rig.Enemies().GetValidEnemyBySightCount(c, r),
                      static_cast<int>(scan(c, r, true).size()));
            EXPECT_EQ(rig.Enemies().IsFindActiveEnemyBySight(c, r), !scan(c, r, false).empty());
        }
    };
    compare("between frames");
    // Keeps the comparison to a single run of the phase, and shows at the end that it ran at all.
    bool ran = false;
    rig.engine.Frames().OnPhase(engine::Phase::Late, [&] {
        if (ran) return;
        ran = true;
        compare("inside a phase");
    });
    rig.Step();
    EXPECT_TRUE(ran);
}

TEST(EnemyManagerSpawnTest, WavePointsLieStrictlyBeyondTheLongDistanceWhileTheBandHoldsBothBounds) {
    SpawnRig rig([](SpawnRig& r) {
        r.Group("Wave", {{19, 0, 0}, {20, 0, 0}, {0, 0, 21}, {-25, 0, 0}, {0, 0, -30}});
    });
    rig.Config().BATTLE_AUTO_CREATE_DISTANCE_LONG = 20;
    SaveMonsterBornInfo info;
    info.bornGroupName = "Wave";
    rig.Enemies().InitConfigBornPoint({info});
    // Of the distances 19, 20, 21, 25 and 30, three lie beyond 20. Asking for 3 gives those;
    // asking for 4 gives an empty list, not a short one.
    EXPECT_EQ(rig.Enemies().GetAutoEnemyBornPointList(3),
              (std::vector<engine::Vector3>{{0, 0, 21}, {-25, 0, 0}, {0, 0, -30}}))
        << "nearest first, the point at exactly 20 left out";
    EXPECT_TRUE(rig.Enemies().GetAutoEnemyBornPointList(4).empty()) << "only 3 lie beyond";
    EXPECT_TRUE(rig.Enemies().GetAutoEnemyBornPointList(0).empty());
    // The band takes in its upper end, so the point at exactly 20 belongs to it and not to the
    // wave points.
    const auto band = rig.Enemies().FindCreatePointBetweenDistance(
        {}, rig.Enemies().GetEnemyBornPointUsableList(), 12.f, 20.f);
    EXPECT_EQ(band, (std::vector<engine::Vector3>{{19, 0, 0}, {20, 0, 0}}));
}

TEST(EnemyManagerSpawnTest, TheRingAheadOfAMovingSquadHoldsThePointsWithinTheAngle) {
    SpawnRig rig([](SpawnRig& r) { r.Camera(); });
    // Needs the camera made in the scene: the corners and both rings are measured from its view.
    rig.Enemies().ViewSizePointInit();
    ASSERT_EQ(rig.Enemies().SizePoints().size(), 4u);
    const auto& ring = rig.Enemies().RectangleRing();
    ASSERT_GT(ring.size(), 8u);
    EXPECT_EQ(rig.Enemies().EllipseRing().size(), 36u);
    // Rebuilds the expected list from the ring: filter by position, then move each point to a
    // walkable place within 2 units, dropping those that have none.
    const auto sampled = [&](const std::function<bool(const engine::Vector3&)>& keep) {
        std::vector<engine::Vector3> out;
        for (const auto& point : ring)
            if (keep(point->Position()))
                if (auto hit = CommonUtility::NavMeshSamplePosition(point->Position(), 2.f, 4))
                    out.push_back(*hit);
        return out;
    };
    const auto all = sampled([](const engine::Vector3&) { return true; });
    EXPECT_EQ(rig.Enemies().GetRoleForWardPoints(90.f), all) << "a squad standing still";
    rig.joystick->SetAxis(0.f, 1.f);
    const engine::Vector3 heading =
        BattleManager::Instance().GetMainRole()->MotionController()->GetMoveDirection().Normalized();
    // Works out the angle as the acos of the dot product, turned into degrees by 180/pi. The cap
    // at 1 matters, since rounding can push the product just above it and acos would give NaN.
    // Directions start at the origin, where the squad stands.
    const auto ahead = sampled([&](const engine::Vector3& p) {
        const float dot = std::min(1.f, engine::Vector3::Dot(p.Normalized(), heading));
        return dot >= 0.f && std::acos(dot) * 57.29578f <= 90.f;
    });
    // Without points left out by the angle, the next comparison would prove nothing.
    ASSERT_LT(ahead.size(), all.size());
    EXPECT_EQ(rig.Enemies().GetRoleForWardPoints(90.f), ahead);
    EXPECT_EQ(rig.Enemies().GetRoleForWardPoints(0.0001f), all) << "none within the angle: every point";
}

TEST(EnemyManagerSpawnTest, FarNormalEnemiesArePulledEveryFifthFrameOnceTwentyAreActiveOrTheLastAreOut) {
    // Once the battle's last enemies are out, a few far ones are pulled too: one that never comes for the
    // squad (lured away) would otherwise keep the battle from ending.
    struct Case {
        int count;
        bool lastOut;
        std::vector<int> pulls;
    };
    // 19 enemies are one short of the 20 needed; once the last are out, 3 or even 1 will do.
    for (const Case& c :
         {Case{19, false, {}}, Case{20, false, {5, 10}}, Case{3, true, {5, 10}}, Case{1, true, {5, 10}}}) {
        SCOPED_TRACE(testing::Message() << c.count << (c.lastOut ? ", the last out" : ""));
        SpawnRig rig([](SpawnRig& r) { r.Camera(); });
        rig.Config().BATTLE_OUT_VIEW_UPDATE_POS = 3;
        rig.Enemies().ViewSizePointInit();
        rig.mode->Hooks().LastEnemiesOut = c.lastOut;
        const engine::Vector3 far{60.f, 0.f, 60.f};
        std::vector<NormalEnemy*> enemies;
        for (int i = 0; i < c.count; ++i)
            enemies.push_back(rig.Active(far));
        std::vector<int> pulled;
        for (int call = 1; call <= 10; ++call) {
            rig.Enemies().OnUpdate(1.f / 60.f, 1.f / 60.f);
            // The enemies are put back after every call, so a second pull shows as a fresh move;
            // otherwise the calls after 5 would be listed as well.
            if (enemies[0]->CachedTransform().Position() != far) pulled.push_back(call);
            for (NormalEnemy* e : enemies)
                e->CachedTransform().SetPosition(far);
        }
        EXPECT_EQ(pulled, c.pulls);
    }
}

TEST(EnemyManagerSpawnTest, AnEdgeOfNineUnitsLessATenthGetsTwoRingPoints) {
    SpawnRig rig([](SpawnRig& r) {
        engine::Transform& camera = r.Camera().GetTransform();
        // Corners found by name are taken as they are, without the outward push.
        const std::vector<engine::Vector3> corners = {{0, 0, 0}, {0, 0, 8.9f}, {6, 0, 8.9f}, {6, 0, 0}};
        for (size_t i = 0; i < corners.size(); ++i)
            r.Object("Point_" + std::to_string(i), corners[i], &camera);
    });
    rig.Config().BATTLE_OUT_VIEW_UPDATE_DIS = 0.f;
    rig.Enemies().ViewSizePointInit();
    // A ring point's name holds its edge's number first, so the prefix below picks out edge 0,
    // which runs from (0, 0, 0) to (0, 0, 8.9).
    std::vector<engine::Vector3> firstEdge;
    for (const auto& point : rig.Enemies().RectangleRing())
        if (point->GetGameObject().Name().rfind("BronPoint_0_", 0) == 0)
            firstEdge.push_back(point->Position());
    // 8.9 / 3 is 2.97, cut down to 2 points, at 0 and 3; rounding to the nearest would add one at
    // 6.
    EXPECT_EQ(firstEdge, (std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, 3}}));
    EXPECT_EQ(rig.Enemies().RectangleVertices().size(), 4u);
}

TEST(EnemyManagerSpawnTest, APointLevelWithAVertexOrAFlatEdgeCountsOnlyTheEdgesRisingPastIt) {
    // The expected answers fit a rule that counts an edge to the point's right only if exactly one
    // of its ends lies above the point's z, an odd count meaning inside. On the square, (5, 0, 0)
    // has one such edge, at x = 10; at z = 10 no end is higher, so none counts. On the diamond,
    // (2, 0, 5) has one crossing to its right, at x = 10, and (-1, 0, 5) has two, at 0 and 10.
    const std::vector<engine::Vector3> diamond = {{5, 0, 0}, {10, 0, 5}, {5, 0, 10}, {0, 0, 5}};
    const std::vector<engine::Vector3> square = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    struct Case {
        const std::vector<engine::Vector3>* polygon;
        engine::Vector3 p;
        bool inside;
    };
    for (const Case& c : {Case{&diamond, {2, 0, 5}, true}, Case{&diamond, {-1, 0, 5}, false},
                          Case{&square, {5, 0, 0}, true}, Case{&square, {5, 0, 10}, false},
                          Case{&square, {5, 0, 5}, true}, Case{&square, {11, 0, 5}, false}}) {
        EXPECT_EQ(BattleEnemyManagerBase::IsPointInPolygon(c.p, *c.polygon), c.inside)
            << c.p.x << ", " << c.p.z;
    }
}

TEST(EnemyManagerSpawnTest, MeasuringTheViewAgainReusesTheEllipsePointsByName) {
    SpawnRig rig([](SpawnRig& r) { r.Camera(); });
    for (int i = 0; i < 3; ++i)
        rig.Enemies().ViewSizePointInit();
    int ellipse = 0;
    for (engine::Transform* child : engine::Camera::Main()->GetTransform().Children()) {
        const std::string& name = child->GetGameObject().Name();
        // An ellipse point's name has one underscore, as in BronPoint_7, and a rectangle point's
        // has two, as in BronPoint_0_1.
        if (name.rfind("BronPoint_", 0) == 0 && std::count(name.begin(), name.end(), '_') == 1) ++ellipse;
    }
    // Three measurings would leave 108 points if each made its own.
    EXPECT_EQ(ellipse, 36);
    EXPECT_EQ(rig.Enemies().EllipseRing().size(), 36u);
}

TEST(EnemyManagerSpawnTest, AnElitePlusFarFromAnyWalkableAreaKeepsItsPlaceWithOneWarning) {
    // The floor ends at x = 20: the squad stands 25 units beyond it.
    SpawnRig rig({}, {45.f, 0.f, 0.f});
    auto data = std::make_shared<EnemyData>(10030);
    data->m_EnemyType = EnemyType::ELITE_PLUSE;
    data->Position = {44.f, 0.f, 3.f};
    // Taken after the battle has started, so that only the warnings from CreateSingleEnemy() make
    // the difference.
    const size_t warnings = rig.log.Count(engine::LogLevel::Warning);
    rig.Enemies().CreateSingleEnemy(data);
    EXPECT_EQ(rig.log.Count(engine::LogLevel::Warning), warnings + 1);
    EXPECT_EQ(data->Position, (engine::Vector3{44.f, 0.f, 3.f}));
    rig.Step();
    ASSERT_NE(rig.entities->GetEntity(data->Id()), nullptr) << "shown where its data says";
}

TEST(EnemyManagerSpawnTest, AnUnknownClassLogsItAndTheMonsterAndShowsNothing) {
    SpawnRig rig;
    auto data = rig.Data({1.f, 0.f, 1.f});
    // The class name is replaced before creation, and the type id is set so that the log can name
    // the monster.
    data->ClassName = "NoSuchEnemy";
    data->TypeId = 10010;
    rig.Enemies().CreateSingleEnemy(data);
    rig.Step(2);
    EXPECT_EQ(rig.entities->GetEntity(data->Id()), nullptr);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "GameMain.NoSuchEnemy"));
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "10010"));
}

} // namespace
} // namespace game
