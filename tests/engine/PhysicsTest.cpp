// Collider queries, the grid broad phase, rays, trigger pairs and rigid bodies.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeTests.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

struct PhysicsHarness : enginetest::EngineHarness {
    Physics& physics = Physics::Of(engine);

    SphereCollider& Sphere(const Vector3& pos, float radius, int layer = 0, bool trigger = false) {
        GameObject& go = world.CreateObject("s");
        go.GetTransform().SetPosition(pos);
        go.SetLayer(layer);
        auto& c = go.AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return c;
    }
    BoxCollider& Box(const Vector3& pos, const Vector3& size, const Vector3& euler = {}) {
        GameObject& go = world.CreateObject("b");
        go.GetTransform().SetPosition(pos);
        go.GetTransform().SetEulerAngles(euler);
        auto& c = go.AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    }
    CapsuleCollider& Capsule(const Vector3& pos, float radius, float height, int axis = 1) {
        GameObject& go = world.CreateObject("c");
        go.GetTransform().SetPosition(pos);
        auto& c = go.AddComponent<CapsuleCollider>();
        c.SetRadius(radius);
        c.SetHeight(height);
        c.SetAxis(axis);
        return c;
    }
    std::vector<Collider*> Near(const Vector3& c, float r, size_t buffer, uint32_t mask = Physics::AllLayers,
                                TriggerMode mode = TriggerMode::Collide) {
        std::vector<Collider*> out(buffer);
        out.resize(static_cast<size_t>(physics.OverlapSphere(c, r, out, mask, mode)));
        return out;
    }
};

class TriggerLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnTriggerEnter(Collider& o) override { log->push_back(name + ".enter." + o.GetGameObject().Name()); }
    void OnTriggerStay(Collider& o) override { log->push_back(name + ".stay." + o.GetGameObject().Name()); }
    void OnTriggerExit(Collider& o) override { log->push_back(name + ".exit." + o.GetGameObject().Name()); }
};

} // namespace

TEST(PhysicsQueries, OverlapListsByAscendingIdAndStopsAtTheBufferSize) {
    PhysicsHarness h;
    // Created far to near, so creation order is not distance order.
    auto& far = h.Sphere({4.f, 0.f, 0.f}, 0.5f);
    auto& mid = h.Sphere({2.f, 0.f, 0.f}, 0.5f);
    auto& near = h.Sphere({0.f, 0.f, 0.f}, 0.5f);
    auto& away = h.Sphere({20.f, 0.f, 0.f}, 0.5f); // out of reach

    EXPECT_EQ(h.Near({0.f, 0.f, 0.f}, 4.f, 8), (std::vector<Collider*>{&far, &mid, &near}));
    EXPECT_EQ(h.Near({0.f, 0.f, 0.f}, 4.f, 2), (std::vector<Collider*>{&far, &mid}));
    EXPECT_TRUE(h.Near({0.f, 0.f, 0.f}, 4.f, 0).empty());

    // A small scene sees a long move at once, within the same frame.
    away.GetTransform().SetPosition({0.f, 1.f, 0.f});
    far.GetTransform().SetPosition({-50.f, 0.f, 0.f});
    EXPECT_EQ(h.Near({0.f, 0.f, 0.f}, 4.f, 8), (std::vector<Collider*>{&mid, &near, &away}));
}

TEST(PhysicsQueries, LayerMaskTriggerModeAndLivenessFilter) {
    PhysicsHarness h;
    auto& plain = h.Sphere({0.f, 0.f, 0.f}, 1.f, 3);
    auto& trigger = h.Sphere({0.5f, 0.f, 0.f}, 1.f, 3, true);
    auto& otherLayer = h.Sphere({0.f, 0.5f, 0.f}, 1.f, 31);
    auto& disabled = h.Sphere({0.f, 0.f, 0.5f}, 1.f, 3);
    disabled.SetEnabled(false);
    auto& inactive = h.Sphere({0.f, 0.f, -0.5f}, 1.f, 3);
    inactive.GetGameObject().SetActive(false);
    auto& destroyed = h.Sphere({-0.5f, 0.f, 0.f}, 1.f, 3);
    Object::Destroy(&destroyed.GetGameObject());

    struct Case {
        uint32_t mask;
        TriggerMode mode;
        std::vector<Collider*> expected;
    };
    const Case cases[] = {
        {Physics::AllLayers, TriggerMode::Collide, {&plain, &trigger, &otherLayer}},
        {Layers::Bit(3), TriggerMode::Collide, {&plain, &trigger}},
        {Layers::Bit(3), TriggerMode::Ignore, {&plain}},
        {Layers::Bit(31), TriggerMode::Collide, {&otherLayer}},
        {0u, TriggerMode::Collide, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(h.Near({0.f, 0.f, 0.f}, 0.5f, 16, c.mask, c.mode), c.expected) << "mask " << c.mask;
}

TEST(PhysicsQueries, ShapesAreTestedExactly) {
    PhysicsHarness h;
    struct Case {
        const char* what;
        Collider* collider;
        Vector3 probe;
        float radius;
        bool hit;
    };
    auto& box = h.Box({0.f, 0.f, 0.f}, {2.f, 2.f, 2.f});
    auto& turned = h.Box({10.f, 0.f, 0.f}, {2.f, 2.f, 2.f}, {0.f, 45.f, 0.f});
    auto& capsule = h.Capsule({20.f, 0.f, 0.f}, 0.5f, 4.f); // segment y in [-1.5, 1.5], ends at +-2
    auto& lying = h.Capsule({30.f, 0.f, 0.f}, 0.5f, 4.f, 0);
    auto& scaled = h.Sphere({40.f, 0.f, 0.f}, 1.f);
    scaled.GetTransform().SetLocalScale({1.f, 3.f, 0.5f}); // world radius 3
    const Case cases[] = {
        // The probe is sqrt(0.75) ~ 0.866 from the box corner, and further from every face.
        {"box near corner", &box, {1.5f, 1.5f, 1.5f}, 0.88f, true},
        {"box past corner", &box, {1.5f, 1.5f, 1.5f}, 0.85f, false},
        // Turned 45 degrees, the box reaches sqrt(2) ~ 1.414 along x.
        {"turned box corner", &turned, {11.6f, 0.f, 0.f}, 0.2f, true},
        {"turned box beyond", &turned, {11.7f, 0.f, 0.f}, 0.2f, false},
        {"capsule end cap", &capsule, {20.f, 2.15f, 0.f}, 0.2f, true},
        {"capsule above cap", &capsule, {20.f, 2.3f, 0.f}, 0.2f, false},
        {"capsule side", &capsule, {20.6f, 1.f, 0.f}, 0.15f, true},
        {"lying capsule along x", &lying, {32.05f, 0.f, 0.f}, 0.1f, true},
        {"lying capsule is thin in y", &lying, {30.f, 0.8f, 0.f}, 0.2f, false},
        {"largest scale sets radius", &scaled, {40.f, 0.f, 3.4f}, 0.5f, true},
        {"beyond scaled radius", &scaled, {40.f, 0.f, 3.6f}, 0.5f, false},
    };
    for (const auto& c : cases) {
        auto found = h.Near(c.probe, c.radius, 8);
        bool hit = std::find(found.begin(), found.end(), c.collider) != found.end();
        EXPECT_EQ(hit, c.hit) << c.what;
    }

    // Boxes and capsules as query shapes; the second box touches only the turned box's bounds.
    std::array<Collider*, 8> out{};
    EXPECT_EQ(h.physics.OverlapBox({11.2f, 0.f, 0.6f}, {0.3f, 0.3f, 0.3f}, Quaternion::Identity(), out), 1);
    EXPECT_EQ(out[0], &turned);
    EXPECT_EQ(h.physics.OverlapBox({11.5f, 0.f, 1.0f}, {0.3f, 0.3f, 0.3f}, Quaternion::Identity(), out), 0);
    EXPECT_EQ(h.physics.OverlapCapsule({19.f, -5.f, 0.f}, {19.f, 5.f, 0.f}, 0.45f, out), 0);
    EXPECT_EQ(h.physics.OverlapCapsule({19.f, -5.f, 0.f}, {19.f, 5.f, 0.f}, 0.55f, out), 1);
}

TEST(PhysicsQueries, GridFindsTheSameAsAFullScanAsCollidersMove) {
    PhysicsHarness h;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-60.f, 60.f), size(0.2f, 3.f), unit(0.f, 1.f);
    std::vector<Collider*> all;
    for (int i = 0; i < 400; ++i) {
        Vector3 p(pos(rng), pos(rng) * 0.05f, pos(rng));
        int kind = i % 3;
        if (kind == 0)
            all.push_back(&h.Sphere(p, size(rng), i % 4));
        else if (kind == 1)
            all.push_back(&h.Box(p, {size(rng), size(rng), size(rng)}, {0.f, unit(rng) * 90.f, 0.f}));
        else
            all.push_back(&h.Capsule(p, size(rng) * 0.5f, size(rng) * 3.f, i % 3));
    }
    all.push_back(
        &h.Box({0.f, 0.f, 0.f}, {200.f, 1.f, 200.f})); // a floor wider than the grid limit per collider

    auto compare = [&](const char* when) {
        for (int q = 0; q < 60; ++q) {
            Vector3 c(pos(rng), 0.f, pos(rng));
            float r = size(rng) * 3.f;
            uint32_t mask = q % 5 == 0 ? Layers::Bit(q % 4) : Physics::AllLayers;
            h.physics.SetUseGrid(true);
            auto grid = h.Near(c, r, 500, mask);
            h.physics.SetUseGrid(false);
            auto scan = h.Near(c, r, 500, mask);
            ASSERT_EQ(grid, scan) << when << " query " << q;
        }
        h.physics.SetUseGrid(true);
    };
    compare("at rest");

    // Small moves within the same phase stay inside the grid's skin.
    for (Collider* c : all)
        c->GetTransform().Translate({unit(rng) * 0.9f, 0.f, -unit(rng) * 0.9f}, Space::World);
    compare("after small moves");

    // Large moves are picked up once the grid is brought up to date (next frame, or on request).
    for (Collider* c : all)
        c->GetTransform().Translate({pos(rng) * 0.5f, 0.f, pos(rng) * 0.5f}, Space::World);
    h.physics.SyncTransforms();
    compare("after teleports and a sync");
    for (Collider* c : all)
        c->GetTransform().Translate({pos(rng) * 0.5f, 0.f, pos(rng) * 0.5f}, Space::World);
    h.frames.Step();
    compare("after teleports and a frame");

    // Fine cells (many per collider, the floor and big boxes on the overflow list) and coarse ones.
    for (float cell : {0.5f, 50.f}) {
        h.physics.SetGridCellSize(cell);
        compare(cell < 1.f ? "fine cells" : "coarse cells");
    }
}

TEST(PhysicsQueries, RaysListHitsByDistanceThenIdAndSkipShapesTheyStartIn) {
    PhysicsHarness h;
    auto& farBox = h.Box({0.f, 0.f, 10.f}, {2.f, 2.f, 2.f});
    auto& tieB = h.Sphere({1.f, 0.f, 5.f}, 1.f);
    auto& tieA = h.Sphere({-1.f, 0.f, 5.f}, 1.f); // made later: higher id, same distance as tieB
    (void)tieA;
    auto& around = h.Sphere({0.f, 0.f, 0.f}, 1.f); // the ray starts inside it
    auto& capsule = h.Capsule({0.f, 0.f, 7.f}, 0.5f, 3.f, 0);

    auto hits = h.physics.RaycastHits({0.f, 0.f, 0.f}, {0.f, 0.f, 2.f});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, &tieB);
    EXPECT_EQ(hits[1].collider, &tieA);
    EXPECT_FLOAT_EQ(hits[0].distance, 5.f);
    EXPECT_EQ(hits[2].collider, &capsule);
    EXPECT_NEAR(hits[2].distance, 6.5f, 1e-4f);
    EXPECT_EQ(hits[3].collider, &farBox);
    EXPECT_NEAR(hits[3].distance, 9.f, 1e-4f);
    EXPECT_NEAR(hits[3].normal.z, -1.f, 1e-5f);
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(), [&](auto& x) { return x.collider == &around; }), 0);

    auto first = h.physics.Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 4.9f);
    EXPECT_FALSE(first.has_value());
    first = h.physics.Raycast({0.f, 0.f, -3.f}, {0.f, 0.f, 1.f});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->collider, &around);
    EXPECT_NEAR(first->point.z, -1.f, 1e-5f);
}

TEST(PhysicsQueries, SphereCastsFindWhereTheMovingSphereFirstTouches) {
    PhysicsHarness h;
    auto& ball = h.Sphere({0.f, 0.f, 10.f}, 1.f);
    auto& box = h.Box({0.f, 0.f, 20.f}, {2.f, 2.f, 2.f}, {0.f, 45.f, 0.f});
    auto& pole = h.Capsule({0.8f, 0.f, 5.f}, 0.5f, 4.f); // off the line: only a wide sphere meets it
    auto& start = h.Sphere({0.f, 0.f, 0.f}, 0.2f);       // touched at the start: not reported

    auto hits = h.physics.SphereCastHits({0.f, 0.f, 0.f}, 0.5f, {0.f, 0.f, 1.f}, 30.f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &pole);
    EXPECT_NEAR(hits[0].distance, 4.4f, 1e-3f); // centres 1 apart: 0.8 across, 0.6 along
    EXPECT_EQ(hits[1].collider, &ball);
    EXPECT_NEAR(hits[1].distance, 8.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 9.f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hits[2].collider, &box);
    EXPECT_NEAR(hits[2].distance, 20.f - 1.41421356f - 0.5f, 1e-3f); // the turned box's edge first
    EXPECT_EQ(std::count_if(hits.begin(), hits.end(), [&](auto& x) { return x.collider == &start; }), 0);

    std::array<RayHit, 1> one{};
    EXPECT_EQ(h.physics.SphereCast({0.f, 0.f, 0.f}, 0.1f, {0.f, 0.f, 1.f}, 30.f, one), 1);
    EXPECT_EQ(one[0].collider, &ball); // a thin sphere passes the pole
    EXPECT_EQ(h.physics.SphereCast({0.f, 0.f, 0.f}, 0.1f, {0.f, 0.f, 1.f}, 8.5f, one), 0);
}

TEST(PhysicsTriggers, EnterStayExitInPairOrderLowerIdSideFirst) {
    PhysicsHarness h;
    std::vector<std::string> log;
    auto watch = [&](Collider& c, const char* name) {
        c.GetGameObject().SetName(name);
        auto& t = c.GetGameObject().AddComponent<TriggerLog>();
        t.log = &log;
        t.name = name;
    };
    auto& zone = h.Sphere({0.f, 0.f, 0.f}, 1.f, 0, true);
    auto& a = h.Sphere({5.f, 0.f, 0.f}, 0.5f);
    auto& b = h.Sphere({0.5f, 0.f, 0.f}, 0.5f);
    watch(zone, "zone");
    watch(a, "a");
    watch(b, "b");

    h.frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"zone.enter.b", "b.enter.zone"}));
    log.clear();

    a.GetTransform().SetPosition({1.f, 0.f, 0.f});
    h.frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"zone.enter.a", "a.enter.zone", "zone.stay.b", "b.stay.zone"}));
    log.clear();

    b.GetTransform().SetPosition({-9.f, 0.f, 0.f});
    h.frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"zone.stay.a", "a.stay.zone", "zone.exit.b", "b.exit.zone"}));
    EXPECT_EQ(h.physics.TriggerPairCount(), 1);
}

TEST(PhysicsTriggers, TwoOverlappingTriggersFormOnePair) {
    PhysicsHarness h;
    std::vector<std::string> log;
    for (const char* name : {"first", "second"}) {
        auto& zone = h.Sphere({0.f, 0.f, 0.f}, 1.f, 0, true);
        zone.GetGameObject().SetName(name);
        auto& t = zone.GetGameObject().AddComponent<TriggerLog>();
        t.log = &log;
        t.name = name;
    }
    h.frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first.enter.second", "second.enter.first"}));
    EXPECT_EQ(h.physics.TriggerPairCount(), 1);
}

TEST(PhysicsTriggers, APairEndsWithoutExitWhenAColliderGoesAway) {
    struct Case {
        const char* what;
        void (*end)(Collider&);
    };
    const Case cases[] = {
        {"disabled", [](Collider& c) { c.SetEnabled(false); }},
        {"deactivated", [](Collider& c) { c.GetGameObject().SetActive(false); }},
        {"destroyed", [](Collider& c) { Object::Destroy(&c.GetGameObject()); }},
    };
    for (const auto& c : cases) {
        PhysicsHarness h;
        std::vector<std::string> log;
        auto& zone = h.Sphere({0.f, 0.f, 0.f}, 1.f, 0, true);
        auto& t = zone.GetGameObject().AddComponent<TriggerLog>();
        t.log = &log;
        t.name = "zone";
        auto& visitor = h.Sphere({0.5f, 0.f, 0.f}, 0.5f);
        visitor.GetGameObject().SetName("v");
        h.frames.Step();
        c.end(visitor);
        h.frames.StepFrames(2);
        EXPECT_EQ(log, (std::vector<std::string>{"zone.enter.v"})) << c.what;
        EXPECT_EQ(h.physics.TriggerPairCount(), 0) << c.what;
    }
}

TEST(PhysicsTriggers, LayerMatrixAndBodyObjectsTakePart) {
    PhysicsHarness h;
    LayerSettings settings;
    settings.names[0] = "Default";
    settings.names[8] = "Ghost";
    settings.matrix.fill(0xFFFFFFFFu);
    settings.matrix[8] &= ~Layers::Bit(0);
    settings.matrix[0] &= ~Layers::Bit(8);
    h.engine.Layers().Apply(settings);

    std::vector<std::string> log;
    auto& zone = h.Sphere({0.f, 0.f, 0.f}, 1.f, 0, true);
    zone.GetGameObject().SetName("zone");
    auto& ghost = h.Sphere({0.2f, 0.f, 0.f}, 0.5f, 8);
    ghost.GetGameObject().SetName("ghost");

    // A collider on a child reports to the object of its rigid body as well.
    GameObject& hero = h.world.CreateObject("hero");
    hero.AddComponent<RigidBody>().SetUseGravity(false);
    auto& heroLog = hero.AddComponent<TriggerLog>();
    heroLog.log = &log;
    heroLog.name = "hero";
    GameObject& feet = h.world.CreateObject("feet", &hero.GetTransform());
    feet.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& feetLog = feet.AddComponent<TriggerLog>();
    feetLog.log = &log;
    feetLog.name = "feet";

    h.frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"feet.enter.zone", "hero.enter.zone"}));
}

TEST(PhysicsBodies, GravityForcesAndKinematicBodies) {
    PhysicsHarness h;
    GameObject& falling = h.world.CreateObject("falling");
    auto& body = falling.AddComponent<RigidBody>();
    GameObject& pushed = h.world.CreateObject("pushed");
    auto& push = pushed.AddComponent<RigidBody>();
    push.SetUseGravity(false);
    push.SetMass(2.f);
    push.AddForce({4.f, 0.f, 0.f}, ForceMode::Impulse); // 2 m/s
    GameObject& fixed = h.world.CreateObject("fixed");
    auto& still = fixed.AddComponent<RigidBody>();
    still.SetKinematic(true);

    h.frames.StepFrames(60);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: the sum of v_k * dt for k = 1..60.
    EXPECT_NEAR(falling.GetTransform().Position().y, -9.81f * (61.f / 120.f), 1e-3f);
    EXPECT_NEAR(pushed.GetTransform().Position().x, 2.f, 1e-3f);
    EXPECT_EQ(fixed.GetTransform().Position(), Vector3(0.f, 0.f, 0.f));

    h.frames.SetTimeScale(0.f);
    Vector3 before = falling.GetTransform().Position();
    h.frames.StepFrames(5);
    EXPECT_EQ(falling.GetTransform().Position(), before);
}

TEST(PhysicsContent, CollidersLoadTheirAuthoredFieldsAndRejectBadOnes) {
    PhysicsHarness h;
    GameObject& go = h.world.CreateObject("authored");
    auto box = std::make_unique<BoxCollider>();
    nlohmann::json fields = {{"center", {0, 1, 0}}, {"size", {4, 2, 4}}, {"isTrigger", true}};
    auto& loaded = static_cast<BoxCollider&>(go.Attach(std::move(box), &fields));
    EXPECT_TRUE(loaded.IsTrigger());
    EXPECT_EQ(loaded.Size(), Vector3(4.f, 2.f, 4.f));
    EXPECT_EQ(loaded.WorldBounds().Max(), Vector3(2.f, 2.f, 2.f));

    nlohmann::json bad = {{"radius", -1}};
    EXPECT_THROW(go.Attach(std::make_unique<SphereCollider>(), &bad), std::runtime_error);
    nlohmann::json badAxis = {{"axis", 3}};
    EXPECT_THROW(go.Attach(std::make_unique<CapsuleCollider>(), &badAxis), std::runtime_error);
}
