// Collider queries, the grid broad phase, rays, trigger pairs and rigid bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

// Builds scenes for the tests below, one new object per collider, so switching off or destroying
// an object touches a single collider. The base is constructed before the members, so engine is
// ready when the physics reference binds to it. The helpers return references to components
// attached to those objects, and a test must not use one after its object is gone.
struct PhysicsHarness : enginetest::EngineHarness {
    Physics& physics = Physics::Of(engine);

    // The object gets the same short name each time. Tests that log trigger events rename it,
    // because the log entries are built from object names.
    SphereCollider& Sphere(const Vector3& pos, float radius, int layer = 0, bool trigger = false) {
        GameObject& go = world.CreateObject("s");
        go.GetTransform().SetPosition(pos);
        go.SetLayer(layer);
        auto& c = go.AddComponent<SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return c;
    }
    // The size is the full edge length, not half of it: {2, 2, 2} at the origin has its corners at
    // +-1.
    BoxCollider& Box(const Vector3& pos, const Vector3& size, const Vector3& euler = {}) {
        GameObject& go = world.CreateObject("b");
        go.GetTransform().SetPosition(pos);
        go.GetTransform().SetEulerAngles(euler);
        auto& c = go.AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    }
    // The height counts the round ends, so radius 0.5 and height 4 leave a straight part of 3.
    // Axis 0 lays the capsule along x, and the default 1 stands it along y.
    CapsuleCollider& Capsule(const Vector3& pos, float radius, float height, int axis = 1) {
        GameObject& go = world.CreateObject("c");
        go.GetTransform().SetPosition(pos);
        auto& c = go.AddComponent<CapsuleCollider>();
        c.SetRadius(radius);
        c.SetHeight(height);
        c.SetAxis(axis);
        return c;
    }
    // The vector's size is the room offered to the query, and the returned count then trims it to
    // the colliders written. A count above the buffer would grow the vector with null pointers,
    // which the comparisons in the tests would show.
    std::vector<Collider*> Near(const Vector3& c, float r, size_t buffer, uint32_t mask = Physics::AllLayers,
                                TriggerMode mode = TriggerMode::Collide) {
        std::vector<Collider*> out(buffer);
        out.resize(static_cast<size_t>(physics.OverlapSphere(c, r, out, mask, mode)));
        return out;
    }
};

// Records trigger callbacks as "own name.event.other object's name". The log is borrowed and
// written without a null check, so a test has to set it before the first frame step that can
// report a pair.
class TriggerLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnTriggerEnter(Collider& o) override { log->push_back(name + ".enter." + o.GetGameObject().Name()); }
    void OnTriggerStay(Collider& o) override { log->push_back(name + ".stay." + o.GetGameObject().Name()); }
    void OnTriggerExit(Collider& o) override { log->push_back(name + ".exit." + o.GetGameObject().Name()); }
};

} // namespace

// Results are ordered by id, which follows creation here, and a short buffer keeps the lowest ids
// rather than the nearest colliders. With room for two, the ball at the very centre is the one
// left out.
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
    // There is no SyncTransforms call before the next query, so it has to see both moves itself.
    // The collider moved in was made last and is listed last, though it is nearer than the one at
    // distance 2.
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
    // No frame runs between this call and the queries, so a collider whose object is marked for
    // destruction must drop out of the results at once.
    Object::Destroy(&destroyed.GetGameObject());

    struct Case {
        uint32_t mask;
        TriggerMode mode;
        std::vector<Collider*> expected;
    };
    // Layer 31 is the top bit of the 32-bit mask, which a signed shift or comparison could spoil.
    // An empty mask selects no layer and must give an empty list, not act as "no filter".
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
    // The largest of the three scales applies in all directions: 1 * max(1, 3, 0.5) = 3. The
    // probes for it lie along z, where the scale is only 0.5, so a radius scaled per axis would
    // miss them.
    scaled.GetTransform().SetLocalScale({1.f, 3.f, 0.5f}); // world radius 3
    // Each pair of probes brackets a surface closely. For the turned box 11.6 - 0.2 = 11.4 is
    // inside its reach of 11.414, while 11.7 - 0.2 = 11.5 is not. For the capsule's cap 2.15 - 0.2
    // = 1.95 is below its end at 2, and 2.3 - 0.2 = 2.1 is above it.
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
        // Only the case's own collider is looked up, so a probe says nothing about the other
        // shapes in the scene.
        auto found = h.Near(c.probe, c.radius, 8);
        bool hit = std::find(found.begin(), found.end(), c.collider) != found.end();
        EXPECT_EQ(hit, c.hit) << c.what;
    }

    // Boxes and capsules as query shapes; the second box touches only the turned box's bounds.
    std::array<Collider*, 8> out{};
    // These are half extents, unlike the size of a box collider. The query's nearest corner is
    // (0.9, 0.3) from the turned box's centre, and 0.9 + 0.3 = 1.2 is under the 1.414 that bounds
    // a square turned by 45 degrees.
    EXPECT_EQ(h.physics.OverlapBox({11.2f, 0.f, 0.6f}, {0.3f, 0.3f, 0.3f}, Quaternion::Identity(), out), 1);
    EXPECT_EQ(out[0], &turned);
    // Here the nearest corner is (1.2, 0.7) away. Both numbers are below 1.414, so the bounds
    // overlap, but their sum of 1.9 is not, so the shapes stay apart.
    EXPECT_EQ(h.physics.OverlapBox({11.5f, 0.f, 1.0f}, {0.3f, 0.3f, 0.3f}, Quaternion::Identity(), out), 0);
    // The two parallel segments are 1 apart. Radii of 0.45 + 0.5 = 0.95 fall short of that, and
    // 0.55 + 0.5 = 1.05 in the next query reach it.
    EXPECT_EQ(h.physics.OverlapCapsule({19.f, -5.f, 0.f}, {19.f, 5.f, 0.f}, 0.45f, out), 0);
    EXPECT_EQ(h.physics.OverlapCapsule({19.f, -5.f, 0.f}, {19.f, 5.f, 0.f}, 0.55f, out), 1);
}

namespace {

// A seeded world of spheres, boxes and capsules on four layers, every fifth one a trigger, within
// +-spread in x and z around one centre, or around two centres +-gap apart on x.
struct WorldSpec {
    const char* what;
    unsigned seed;
    int colliders;
    float spread;
    // Zero means a single centre at the origin. Otherwise the world splits into two groups 2 * gap
    // apart, which leaves a wide empty stretch between them.
    float gap;
    float cell;
    float skin;
};

struct RandomWorld {
    PhysicsHarness& h;
    // Held by reference, so the spec has to outlive the world built from it.
    const WorldSpec& spec;
    // One generator makes the world and then goes on to feed the queries. Repeated calls of
    // ExpectGridMatchesScan therefore ask new questions each time, and adding a draw anywhere
    // shifts all that follow it.
    std::mt19937 rng;
    // Pointers to colliders owned by their objects. Tests append the extra colliders they want
    // moved along, and drop the ones they destroy.
    std::vector<Collider*> all;

    RandomWorld(PhysicsHarness& harness, const WorldSpec& w) : h(harness), spec(w), rng(w.seed) {
        h.physics.SetGridCellSize(w.cell);
        h.physics.SetGridSkin(w.skin);
        std::uniform_real_distribution<float> size(0.2f, 3.f), unit(0.f, 1.f);
        for (int i = 0; i < w.colliders; ++i) {
            Vector3 p = Place(0.05f);
            Collider* c = nullptr;
            switch (i % 3) {
            case 0:
                c = &h.Sphere(p, size(rng), i % 4);
                break;
            case 1:
                // Boxes are tilted as well as turned, so their world bounds are larger than the
                // shapes and a match on bounds alone is not yet a hit.
                c = &h.Box(p, {size(rng), size(rng), size(rng)}, {unit(rng) * 30.f, unit(rng) * 90.f, 0.f});
                break;
            default:
                // i % 3 is 2 in this branch, so these capsules take axis 2. Radius and height are
                // drawn separately, and the height can come out below twice the radius, such as
                // radius 1.5 with height 0.6.
                c = &h.Capsule(p, size(rng) * 0.5f, size(rng) * 3.f, i % 3);
                break;
            }
            // Set here for all shapes, since the box and capsule helpers take no layer. Shape,
            // layer and trigger flag repeat every 3, 4 and 5 colliders, so any 60 in a row cover
            // all their combinations.
            c->GetGameObject().SetLayer(i % 4);
            c->SetIsTrigger(i % 5 == 0);
            all.push_back(c);
        }
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // A point in the world, at a height within +-spread * heightShare.
    Vector3 Place(float heightShare) {
        // With a gap, one extra number is drawn to choose the side, so worlds with and without a
        // gap use up the generator differently.
        float centre = spec.gap == 0.f ? 0.f : (rng() % 2 == 0 ? -spec.gap : spec.gap);
        // The height is kept small, so that the rays, which are mostly flat, meet colliders. A
        // spread of 60 with a share of 0.05 gives heights within +-3. The braces fix the order of
        // the draws as x, y, z.
        return {centre + Uniform(-spec.spread, spec.spread), Uniform(-spec.spread, spec.spread) * heightShare,
                Uniform(-spec.spread, spec.spread)};
    }
    // Mixes level, axis-parallel and sloping rays. Directions with components of exactly zero
    // matter most to a walk through grid cells, because the ray then never crosses a border on
    // that axis.
    Vector3 Direction(int q) {
        switch (q % 4) {
        case 0: { // along the ground
            float a = Uniform(0.f, 6.2831853f);
            return {std::cos(a), 0.f, std::sin(a)};
        }
        case 1: { // along an axis, either way
            // Only one component is assigned below, so this relies on a default Vector3 being all
            // zero.
            Vector3 d;
            d[static_cast<int>(rng() % 3)] = rng() % 2 == 0 ? 1.f : -1.f;
            return d;
        }
        default:
            // This direction is not of unit length, so the queries must take the ray's length in
            // world units whatever the size of the direction.
            return {Uniform(-1.f, 1.f), Uniform(-0.3f, 0.3f), Uniform(-1.f, 1.f)};
        }
    }

    // Runs the same seeded queries through the grid and through a scan of every collider and
    // expects the same answers; returns how many of them found something.
    int ExpectGridMatchesScan(const std::string& when) {
        // Order, collider and distance are compared with exact equality, so both paths have to
        // reach the same float and not merely a close one.
        auto listed = [](const std::vector<RayHit>& hits) {
            std::vector<std::pair<Collider*, float>> out;
            for (const RayHit& hit : hits)
                out.emplace_back(hit.collider, hit.distance);
            return out;
        };
        auto nearest = [](const std::optional<RayHit>& hit) {
            // A miss becomes a null collider with distance -1, so a miss on one path cannot
            // compare equal to a hit on the other.
            return hit ? std::pair<Collider*, float>(hit->collider, hit->distance)
                       : std::pair<Collider*, float>(nullptr, -1.f);
        };
        int found = 0;
        for (int q = 0; q < 80; ++q) {
            // One query in four uses two layers: query 3 takes layers 0 and 3, query 7 takes 1 and
            // 3, query 11 takes 2 and 3. The rest see all layers.
            uint32_t mask = q % 4 == 3 ? Layers::Bit(q % 3) | Layers::Bit(3) : Physics::AllLayers;
            TriggerMode mode = q % 3 == 0 ? TriggerMode::Ignore : TriggerMode::Collide;
            Vector3 centre = Place(0.05f);
            float radius = Uniform(0.2f, 9.f);
            Vector3 origin = Place(0.05f), dir = Direction(q);
            // One ray in five has no end, so the walk through the grid must stop at the grid's
            // limits and not at the ray's length.
            float length = q % 5 == 0 ? Mathf::Infinity : Uniform(0.f, spec.spread * 2.f);
            std::string what = spec.what + std::string(", ") + when + ", query " + std::to_string(q);

            h.physics.SetUseGrid(true);
            // 500 is more than the largest world here holds (401 colliders), so the buffer never
            // cuts a list short and hides a difference behind it.
            auto gridNear = h.Near(centre, radius, 500, mask, mode);
            auto gridAll = listed(h.physics.RaycastHits(origin, dir, length, mask, mode));
            auto gridFirst = nearest(h.physics.Raycast(origin, dir, length, mask, mode));
            h.physics.SetUseGrid(false);
            EXPECT_EQ(gridNear, h.Near(centre, radius, 500, mask, mode)) << what;
            EXPECT_EQ(gridAll, listed(h.physics.RaycastHits(origin, dir, length, mask, mode))) << what;
            EXPECT_EQ(gridFirst, nearest(h.physics.Raycast(origin, dir, length, mask, mode))) << what;
            // The grid is left switched on, so that later moves and syncs in the calling test run
            // with it in use.
            h.physics.SetUseGrid(true);
            // Overlaps and rays count separately, so a query adds 0, 1 or 2 and the 80 queries
            // return at most 160.
            found += !gridNear.empty() + !gridAll.empty();
        }
        return found;
    }
};

} // namespace

TEST(PhysicsQueries, GridOverlapsAndRaysMatchAFullScanOnSeededWorlds) {
    // The specs vary one strain at a time: colliders spanning many 0.5 m cells, cells of 50 m
    // holding many colliders, no skin to absorb moves, and two groups 10 km apart.
    const WorldSpec worlds[] = {
        {"a battle field", 3, 400, 60.f, 0.f, 4.f, 1.f},
        {"fine cells", 5, 300, 40.f, 0.f, 0.5f, 1.f},
        {"coarse cells", 9, 300, 80.f, 0.f, 50.f, 1.f},
        {"no skin", 17, 300, 50.f, 0.f, 4.f, 0.f},
        {"two camps far apart", 13, 300, 30.f, 5000.f, 4.f, 1.f},
    };
    for (const WorldSpec& spec : worlds) {
        PhysicsHarness h;
        RandomWorld world(h, spec);
        // Two empty answers also match, so a minimum number of finds is needed to show that the
        // comparison tested something.
        EXPECT_GT(world.ExpectGridMatchesScan("as scattered"), 40) << spec.what;
        // The cell array stays within a few cells per collider, however sparse the world.
        EXPECT_GT(h.physics.GridCellCount(), 0) << spec.what;
        // With at most 400 colliders, 4 * 400 = 1600, so 4096 is the limit that counts for these
        // worlds. The two camps cover about 10060 by 60 m. Cells of 4 m over all of that would be
        // roughly 2515 * 15 = 37725, so the grid has to settle for fewer.
        EXPECT_LE(h.physics.GridCellCount(), std::max(4096, 4 * spec.colliders)) << spec.what;

        // A few leave the area the cells were laid out over: they sit in its edge cells.
        for (size_t i = 0; i < world.all.size(); i += 7)
            world.all[i]->GetTransform().Translate({spec.spread * 4.f, 0.f, -spec.spread * 3.f},
                                                   Space::World);
        // These moves are much longer than the skin. In a world of this size the grid is only sure
        // to follow them after a sync or a new frame, so the queries must come after this call.
        h.physics.SyncTransforms();
        world.ExpectGridMatchesScan("a few outside the area");

        // Most move far away: the cells are laid out afresh.
        for (size_t i = 0; i < world.all.size(); i += 2)
            world.all[i]->GetTransform().Translate({-spec.spread * 6.f, 0.f, spec.spread * 5.f},
                                                   Space::World);
        // Colliders whose index divides by 14 have now made both moves, and the others one or
        // none, so the two groups end up mixed.
        h.physics.SyncTransforms();
        world.ExpectGridMatchesScan("most moved away");
    }
}

TEST(PhysicsQueries, ABallFindsCollidersBeyondTheGridsEdgeAndBetweenCells) {
    // Balls of 0.5 m on a 4 m lattice from (0, 0, 0) to (36, 0, 36), one of them moved out past the area
    // the cells were laid out over, where it sits in the edge cells.
    PhysicsHarness h;
    std::vector<SphereCollider*> lattice;
    for (int z = 0; z < 10; ++z)
        for (int x = 0; x < 10; ++x)
            lattice.push_back(
                &h.Sphere({4.f * static_cast<float>(x), 0.f, 4.f * static_cast<float>(z)}, 0.5f));
    // The first sync lays the cells out over the bare lattice. Were the ball moved before it, the
    // area would already include the ball's new place and the edge cells would not be tested.
    h.physics.SyncTransforms();
    // Index 45 is row 4, column 5, which is the ball at (20, 0, 16). The lattice keeps its
    // outline, because the ball comes from the middle.
    lattice[45]->GetTransform().SetPosition({80.f, 0.f, 18.f});
    h.physics.SyncTransforms();
    struct Case {
        const char* what;
        Vector3 centre;
        float radius;
        size_t found;
    };
    // The radii sit just around the surfaces. From (60, 0, 18) a radius of 19.6 reaches x = 79.6,
    // past the ball's near side at 79.5. From (2, 0, 2) the four balls are 2.828 - 0.5 = 2.328
    // away, between 2.3 and 2.4. From (120, 0, -40) the ball is 70.456 - 0.5 = 69.956 away, just
    // within 70.
    const Case cases[] = {
        {"around the ball beyond the edge", {80.f, 0.f, 18.f}, 1.f, 1},
        {"from inside the area out to it", {60.f, 0.f, 18.f}, 19.6f, 1},
        {"from farther out", {120.f, 0.f, -40.f}, 70.f, 1},
        {"between four balls, short of them", {2.f, 0.f, 2.f}, 2.3f, 0},
        {"between four balls, reaching them", {2.f, 0.f, 2.f}, 2.4f, 4},
        {"a corner of the lattice from outside", {-3.f, 0.f, -3.f}, 3.8f, 1},
    };
    for (const Case& c : cases) {
        h.physics.SetUseGrid(true);
        const std::vector<Collider*> grid = h.Near(c.centre, c.radius, 200);
        h.physics.SetUseGrid(false);
        EXPECT_EQ(grid, h.Near(c.centre, c.radius, 200)) << c.what;
        // The fixed count guards against both paths being wrong in the same way, which the
        // comparison above would let through.
        EXPECT_EQ(grid.size(), c.found) << c.what;
    }
}

TEST(PhysicsQueries, AKeptShapeFollowsEveryChangeOfPoseTreeAndShape) {
    // root > mid (10, 0, 0) > leaf with a ball of radius 0.5; each change moves or grows the ball so
    // that a probe which missed it before the change finds it after, with queries before and after.
    struct Case {
        const char* what;
        Vector3 probe;
        // Lambdas without captures convert to this plain function pointer. Each receives the whole
        // tree and uses only the part it changes, which is why most parameters are unnamed.
        void (*change)(Transform& root, Transform& mid, Transform& leaf, Transform& other,
                       SphereCollider& ball);
    };
    const Case cases[] = {
        {"the ball's own object moves",
         {10.f, 0.f, 5.f},
         [](Transform&, Transform&, Transform& leaf, Transform&, SphereCollider&) {
             // The position is relative to mid at (10, 0, 0), so the ball ends up at (10, 0, 5).
             leaf.SetLocalPosition({0.f, 0.f, 5.f});
         }},
        {"a parent moves",
         {-10.f, 0.f, 0.f},
         [](Transform&, Transform& mid, Transform&, Transform&, SphereCollider&) {
             mid.SetLocalPosition({-10.f, 0.f, 0.f});
         }},
        {"the root turns",
         {0.f, 0.f, -10.f},
         [](Transform& root, Transform&, Transform&, Transform&, SphereCollider&) {
             // A quarter turn about y carries mid from (10, 0, 0) to (0, 0, -10). Neither mid nor
             // leaf has its own local values changed, so the shape must react to a change two
             // levels up.
             root.SetLocalEulerAngles({0.f, 90.f, 0.f});
         }},
        {"a parent grows",
         {10.f, 0.f, 1.8f},
         [](Transform&, Transform& mid, Transform&, Transform&, SphereCollider&) {
             // The ball stays where it is and its radius grows to 0.5 * 4 = 2. The probe is 1.8
             // away with a radius of 0.2: out of reach at 0.5 + 0.2 = 0.7, well inside afterwards.
             mid.SetLocalScale({4.f, 4.f, 4.f});
         }},
        {"the object goes under another parent",
         {0.f, 0.f, 30.f},
         [](Transform&, Transform&, Transform& leaf, Transform& other, SphereCollider&) {
             // With false the leaf keeps its local position of zero and so jumps to the new parent
             // at z = 30. Keeping the world pose instead would leave the ball at its old place,
             // and the probe would miss it.
             leaf.SetParent(&other, false);
         }},
        {"the ball's centre is set",
         {10.f, 0.f, 5.f},
         [](Transform&, Transform&, Transform&, Transform&, SphereCollider& ball) {
             ball.SetCenter({0.f, 0.f, 5.f});
         }},
        {"the ball's radius is set",
         {10.f, 0.f, 2.8f},
         [](Transform&, Transform&, Transform&, Transform&, SphereCollider& ball) { ball.SetRadius(3.f); }},
        {"the ball's fields are loaded again",
         {10.f, 0.f, 5.f},
         [](Transform&, Transform&, Transform&, Transform&, SphereCollider& ball) {
             // Loading writes the fields without going through SetCenter, so it has to mark the
             // kept shape as out of date in its own right.
             ball.Load(nlohmann::json{{"center", {0.f, 0.f, 5.f}}});
         }},
        {"the object moves while the ball is off",
         {10.f, 0.f, 5.f},
         [](Transform&, Transform&, Transform& leaf, Transform&, SphereCollider& ball) {
             // The move happens while the collider takes no part in queries. Switching it back on
             // must not bring back the shape worked out before.
             ball.SetEnabled(false);
             leaf.SetLocalPosition({0.f, 0.f, 5.f});
             ball.SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsHarness h;
        GameObject& root = h.world.CreateObject("root");
        GameObject& mid = h.world.CreateObject("mid", &root.GetTransform());
        mid.GetTransform().SetLocalPosition({10.f, 0.f, 0.f});
        GameObject& leaf = h.world.CreateObject("leaf", &mid.GetTransform());
        GameObject& other = h.world.CreateObject("other");
        other.GetTransform().SetPosition({0.f, 0.f, 30.f});
        auto& ball = leaf.AddComponent<SphereCollider>();
        ball.SetRadius(0.5f);
        h.Sphere({-30.f, 0.f, 0.f}, 1.f); // a second collider, kept as well

        // This query has to come before the change: it makes the physics work out the ball's
        // shape, which could then be reused wrongly. Without it, a shape that never refreshes
        // would still pass.
        EXPECT_EQ(h.Near({10.f, 0.f, 0.f}, 0.2f, 4), (std::vector<Collider*>{&ball}));
        EXPECT_TRUE(h.Near(c.probe, 0.2f, 4).empty());
        c.change(root.GetTransform(), mid.GetTransform(), leaf.GetTransform(), other.GetTransform(), ball);
        EXPECT_EQ(h.Near(c.probe, 0.2f, 4), (std::vector<Collider*>{&ball}));
        // The ray starts 10 above the probe and goes straight down, which checks that rays see the
        // changed shape as well as overlaps do.
        auto ray = h.physics.Raycast(c.probe + Vector3(0.f, 10.f, 0.f), {0.f, -1.f, 0.f});
        ASSERT_TRUE(ray.has_value());
        EXPECT_EQ(ray->collider, &ball);
    }
}

TEST(PhysicsQueries, GridFindsTheSameAsAFullScanAsCollidersMove) {
    PhysicsHarness h;
    const WorldSpec spec{"moving", 7, 400, 60.f, 0.f, 4.f, 1.f};
    RandomWorld world(h, spec);
    // The floor would cover about 50 * 50 = 2500 cells of 4 m. It is part of the list, so the
    // moves below carry it along with the rest.
    world.all.push_back(
        &h.Box({0.f, 0.f, 0.f}, {200.f, 1.f, 200.f})); // a floor wider than the grid limit per collider
    // The moves have their own generator, so changing them leaves the sequence of queries as it
    // was.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-60.f, 60.f), unit(0.f, 1.f);

    world.ExpectGridMatchesScan("at rest");

    // Small moves within the same phase stay inside the grid's skin.
    for (Collider* c : world.all)
        c->GetTransform().Translate({unit(rng) * 0.9f, 0.f, -unit(rng) * 0.9f}, Space::World);
    // No sync comes before this. Each collider has shifted by less than 0.9 per axis, under the
    // skin of 1, so the cells it was filed in must still lead to it, while the exact test uses its
    // new pose.
    world.ExpectGridMatchesScan("after small moves");

    // Large moves are picked up once the grid is brought up to date (next frame, or on request).
    for (Collider* c : world.all)
        c->GetTransform().Translate({pos(rng) * 0.5f, 0.f, pos(rng) * 0.5f}, Space::World);
    // Shifts of up to 30 per axis are far beyond the skin, so results before this call need not
    // match the scan.
    h.physics.SyncTransforms();
    world.ExpectGridMatchesScan("after teleports and a sync");
    for (Collider* c : world.all)
        c->GetTransform().Translate({pos(rng) * 0.5f, 0.f, pos(rng) * 0.5f}, Space::World);
    // A frame step has to refresh the grid just as the explicit sync did, with no call from the
    // test.
    h.frames.Step();
    world.ExpectGridMatchesScan("after teleports and a frame");

    // Fine cells (many per collider, the floor and big boxes on the overflow list) and coarse ones.
    for (float cell : {0.5f, 50.f}) {
        // Neither a sync nor a frame follows the new size, so the next query must itself bring the
        // cells in line with it.
        h.physics.SetGridCellSize(cell);
        world.ExpectGridMatchesScan(cell < 1.f ? "fine cells" : "coarse cells");
    }
}

TEST(PhysicsQueries, TheGridFollowsCollidersMovedThroughParentsSharedObjectsAndReusedSlots) {
    // Bringing the grid up to date visits the colliders whose transforms told of a move: every way a
    // collider's world pose can change must reach it, on a field large enough to use the grid.
    PhysicsHarness h;
    const WorldSpec spec{"moved colliders", 21, 200, 40.f, 0.f, 4.f, 1.f};
    RandomWorld world(h, spec);
    GameObject& group = h.world.CreateObject("group");
    GameObject& other = h.world.CreateObject("other");
    other.GetTransform().SetPosition({-25.f, 0.f, 25.f});
    std::vector<GameObject*> members;
    for (int i = 0; i < 6; ++i) {
        GameObject& member = h.world.CreateObject("member", &group.GetTransform());
        // The members stand 2 m apart along x, from 0 to 10, relative to the group.
        member.GetTransform().SetLocalPosition({static_cast<float>(i) * 2.f, 0.f, 0.f});
        world.all.push_back(&member.AddComponent<SphereCollider>());
        members.push_back(&member);
    }
    // Two colliders on one object.
    auto& second = members[0]->AddComponent<BoxCollider>();
    second.SetSize({1.f, 1.f, 1.f});
    world.all.push_back(&second);
    // Asks whether the grid leads to one given collider at a point. Matching the scan would not
    // show that a collider is where the test put it. The grid is switched on first, so the answer
    // cannot come from a scan.
    auto foundAt = [&](const Vector3& p, const Collider& c) {
        h.physics.SetUseGrid(true);
        auto near = h.Near(p, 0.1f, 500);
        return std::find(near.begin(), near.end(), &c) != near.end();
    };
    world.ExpectGridMatchesScan("at rest");

    // Only the parent is moved and no member is touched directly, so the news of the move has to
    // pass down to the colliders on the children.
    group.GetTransform().SetPosition({20.f, 0.f, -30.f}); // far beyond the skin
    h.physics.SyncTransforms();
    EXPECT_TRUE(foundAt({20.f, 0.f, -30.f}, second));
    // The second box was appended last, so the entry before it is the ball of the sixth member,
    // now at 20 + 5 * 2 = 30 along x.
    EXPECT_TRUE(foundAt({30.f, 0.f, -30.f}, *world.all[world.all.size() - 2]));
    world.ExpectGridMatchesScan("the group moved");

    // One of the two switched off while the object moves: the other still follows, and the first
    // is in place once back.
    auto& first = *members[0]->GetComponent<SphereCollider>();
    // Both colliders share one transform. Switching one off must not stop the object's moves from
    // reaching the other.
    first.SetEnabled(false);
    members[0]->GetTransform().SetPosition({-30.f, 0.f, -30.f});
    h.physics.SyncTransforms();
    EXPECT_TRUE(foundAt({-30.f, 0.f, -30.f}, second));
    // Switched on before the next move, so the collider has to be listening again by then. If it
    // only returned to the grid without following the transform, the check at the new place would
    // fail.
    first.SetEnabled(true);
    members[0]->GetTransform().SetPosition({-30.f, 0.f, 30.f});
    h.physics.SyncTransforms();
    EXPECT_TRUE(foundAt({-30.f, 0.f, 30.f}, first));
    EXPECT_TRUE(foundAt({-30.f, 0.f, 30.f}, second));

    // Under another parent, then that parent moves.
    members[1]->GetTransform().SetParent(&other.GetTransform(), true);
    // The member was at (22, 0, -30) and kept that place when it changed parents, an offset of
    // (47, 0, -55) from (-25, 0, 25). Moving the parent therefore puts it at (82, 0, -20). The old
    // group must no longer decide where it is.
    other.GetTransform().SetPosition({35.f, 0.f, 35.f});
    h.physics.SyncTransforms();
    world.ExpectGridMatchesScan("moved with a new parent");

    // A collider gone and its slot taken by a new one, which then moves.
    Object::DestroyNow(members[2]->GetComponent<SphereCollider>());
    std::erase_if(world.all, [](Collider* c) { return c->IsDestroyed(); });
    auto& fresh = members[3]->AddComponent<CapsuleCollider>();
    world.all.push_back(&fresh);
    members[3]->GetTransform().SetPosition({0.f, 0.f, -35.f});
    h.frames.Step();
    // The new collider must be tracked under its own identity. Anything left over from the
    // previous holder of its slot could make the grid ignore this move.
    EXPECT_TRUE(foundAt({0.f, 0.f, -35.f}, fresh));
    world.ExpectGridMatchesScan("a slot taken again");

    // A new cell size files every collider afresh.
    h.physics.SetGridCellSize(2.f);
    // This move also comes without a sync. The cells are due to be laid out again because of the
    // new size, and that has to use the poses at the time of the query, not those at the time of
    // the call above.
    group.GetTransform().SetPosition({-10.f, 0.f, 10.f});
    world.ExpectGridMatchesScan("finer cells after a move");
}

TEST(PhysicsQueries, RaysAlongCellBordersAxesAndEndsMatchAFullScan) {
    // Balls on every cell corner of 4 m cells, and at 5 m up, slabs that fill whole cells so their
    // faces lie on the cell borders.
    for (float skin : {1.f, 0.f}) {
        PhysicsHarness h;
        // The pass with a skin of 0 leaves no margin that could make up for rounding when a
        // collider or ray lies exactly on a border.
        h.physics.SetGridSkin(skin);
        for (int i = -5; i <= 5; ++i)
            for (int j = -5; j <= 5; ++j)
                h.Sphere({4.f * i, 0.f, 4.f * j}, 0.5f);
        for (int i = -3; i < 3; ++i)
            h.Box({2.f + 4.f * i, 5.f, 2.f + 8.f * i}, {4.f, 1.f, 4.f});
        // Two rays below start inside this ball and must not report it, whichever path finds it.
        auto& inside = h.Sphere({1.f, 0.f, 2.f}, 0.4f); // no other ray passes it

        struct Case {
            const char* what;
            Vector3 origin, direction;
            float length;
            size_t hits; // through either path
        };
        const float inf = Mathf::Infinity;
        // The counts follow from the layout. Along z = 0 only the slab with i = 0 has a face,
        // hence 1 hit. Straight down at (8, 8) the ray meets a corner of the slab with i = 1 and
        // then a ball, hence 2. From z = 20 the next ball's surface is at 16.5, so a length of 3.4
        // falls short and 3.5 just touches.
        const Case cases[] = {
            {"along a cell border", {8.f, 0.f, -50.f}, {0.f, 0.f, 1.f}, inf, 11},
            {"along a border, the other way", {-50.f, 0.f, -4.f}, {1.f, 0.f, 0.f}, inf, 11},
            {"through the cell corners", {-30.f, 0.f, -30.f}, {1.f, 0.f, 1.f}, inf, 11},
            {"along the slabs' shared faces", {-40.f, 5.f, 0.f}, {1.f, 0.f, 0.f}, inf, 1},
            {"down a cell corner onto a slab and a ball", {8.f, 9.f, 8.f}, {0.f, -1.f, 0.f}, inf, 2},
            {"up from under a ball", {12.f, -9.f, -8.f}, {0.f, 1.f, 0.f}, inf, 1},
            {"short of the next ball", {0.f, 0.f, 20.f}, {0.f, 0.f, -1.f}, 3.4f, 0},
            {"ending on a ball's surface", {0.f, 0.f, 20.f}, {0.f, 0.f, -1.f}, 3.5f, 1},
            {"starting inside a ball", {1.f, 0.f, 2.f}, {1.f, 0.f, 0.f}, inf, 0},
            {"starting inside a ball towards others", {1.f, 0.f, 2.f}, {3.f, 0.f, 2.f}, inf, 2},
            {"of zero length on a surface", {0.f, 0.f, 4.5f}, {0.f, 0.f, -1.f}, 0.f, 1},
            {"of zero length in the open", {2.f, 0.f, 2.f}, {0.f, 0.f, 1.f}, 0.f, 0},
            {"from far outside the area", {-1e4f, 0.f, 8.f}, {1.f, 0.f, 0.f}, inf, 11},
            {"from far outside, going away", {-1e4f, 0.f, 8.f}, {-1.f, 0.f, 0.f}, inf, 0},
            {"passing outside the area", {-1e4f, 0.f, 1e3f}, {1.f, 0.f, 0.f}, inf, 0},
            {"with no direction", {0.f, 0.f, -9.f}, {0.f, 0.f, 0.f}, inf, 0},
            {"of negative length", {0.f, 0.f, -9.f}, {0.f, 0.f, 1.f}, -1.f, 0},
        };
        for (const Case& c : cases) {
            std::string what = std::string(c.what) + (skin > 0.f ? "" : ", no skin");
            std::vector<Collider*> viaGrid, viaScan;
            Collider *firstGrid = nullptr, *firstScan = nullptr;
            for (bool grid : {true, false}) {
                // Both paths get the same input, one after the other, on a scene that does not
                // change in between.
                h.physics.SetUseGrid(grid);
                auto& list = grid ? viaGrid : viaScan;
                for (const RayHit& hit : h.physics.RaycastHits(c.origin, c.direction, c.length))
                    list.push_back(hit.collider);
                auto first = h.physics.Raycast(c.origin, c.direction, c.length);
                (grid ? firstGrid : firstScan) = first ? first->collider : nullptr;
            }
            EXPECT_EQ(viaGrid, viaScan) << what;
            EXPECT_EQ(viaGrid.size(), c.hits) << what;
            EXPECT_EQ(firstGrid, firstScan) << what;
            // The single-hit query may stop early, so it has to agree with the head of the full
            // list, and with an empty list it must find nothing.
            EXPECT_EQ(firstGrid, viaGrid.empty() ? nullptr : viaGrid.front()) << what;
            EXPECT_EQ(std::count(viaGrid.begin(), viaGrid.end(), &inside), 0) << what;
        }
    }
}

TEST(PhysicsQueries, RaysListHitsByDistanceThenIdAndSkipShapesTheyStartIn) {
    PhysicsHarness h;
    auto& farBox = h.Box({0.f, 0.f, 10.f}, {2.f, 2.f, 2.f});
    auto& tieB = h.Sphere({1.f, 0.f, 5.f}, 1.f);
    auto& tieA = h.Sphere({-1.f, 0.f, 5.f}, 1.f); // made later: higher id, same distance as tieB
    (void)tieA;
    auto& around = h.Sphere({0.f, 0.f, 0.f}, 1.f); // the ray starts inside it
    // It lies across the ray along x, so its side is met at 7 - 0.5 = 6.5.
    auto& capsule = h.Capsule({0.f, 0.f, 7.f}, 0.5f, 3.f, 0);

    // The direction has length 2, yet the distances below are in world units (5, not 2.5), so the
    // query has to normalise it. The ray only grazes the two balls at x = +-1, and a touch in a
    // single point counts as a hit.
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

    // The nearest hits are at 5, so a length of 4.9 finds nothing. The ball around the origin must
    // not count either, although the ray leaves through its surface at 1.
    auto first = h.physics.Raycast({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, 4.9f);
    EXPECT_FALSE(first.has_value());
    // From outside, the same ball is an ordinary hit: the ray meets its near side at z = -1.
    first = h.physics.Raycast({0.f, 0.f, -3.f}, {0.f, 0.f, 1.f});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->collider, &around);
    EXPECT_NEAR(first->point.z, -1.f, 1e-5f);
}

TEST(PhysicsQueries, SphereCastsFindWhereTheMovingSphereFirstTouches) {
    PhysicsHarness h;
    // A moving sphere of radius 0.5 touches this one when the centres are 1.5 apart, which is
    // after 8.5. The reported point lies on the ball's surface at z = 9, not at the moving
    // sphere's centre.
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
    // The box further along is also in the way, but there is room for one hit only, so the count
    // is 1 and the nearest collider has to be the one kept.
    EXPECT_EQ(h.physics.SphereCast({0.f, 0.f, 0.f}, 0.1f, {0.f, 0.f, 1.f}, 30.f, one), 1);
    EXPECT_EQ(one[0].collider, &ball); // a thin sphere passes the pole
    // The thin sphere needs 10 - 1 - 0.1 = 8.9 to touch the ball. The 8.5 that was enough for the
    // wide one is too short.
    EXPECT_EQ(h.physics.SphereCast({0.f, 0.f, 0.f}, 0.1f, {0.f, 0.f, 1.f}, 8.5f, one), 0);
}

TEST(PhysicsTriggers, EnterStayExitInPairOrderLowerIdSideFirst) {
    PhysicsHarness h;
    std::vector<std::string> log;
    auto watch = [&](Collider& c, const char* name) {
        // Callbacks write the other object's name while the log's own name comes from the
        // component, so both are set to the same text.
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
    // The ball named a is still at x = 5, out of reach, and adds no entries. The zone was made
    // first, so its side of the pair is told first.
    EXPECT_EQ(log, (std::vector<std::string>{"zone.enter.b", "b.enter.zone"}));
    log.clear();

    a.GetTransform().SetPosition({1.f, 0.f, 0.f});
    h.frames.Step();
    // The pair with a comes first though it is the newer one, as pairs go by id and not by age or
    // kind of event. The balls a and b now overlap each other too, but neither is a trigger, so
    // they form no pair.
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
    // Both sides are triggers, and each must still be told just once. Recording the pair from both
    // ends would double the entries and the count.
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
        // The pair has to exist before the collider goes away, or there would be nothing to end.
        h.frames.Step();
        c.end(visitor);
        // Two frames are run so that an exit sent late would show up in the log as well. Only
        // moving apart sends an exit. The ways tested here drop the pair silently.
        h.frames.StepFrames(2);
        EXPECT_EQ(log, (std::vector<std::string>{"zone.enter.v"})) << c.what;
        EXPECT_EQ(h.physics.TriggerPairCount(), 0) << c.what;
    }
}

TEST(PhysicsTriggers, AColliderThatBecomesATriggerInPlayMakesPairsAndOneThatStopsEndsThem) {
    struct Case {
        const char* how;
        void (*set)(Collider&, bool);
    };
    const Case cases[] = {
        {"set", [](Collider& c, bool on) { c.SetIsTrigger(on); }},
        {"loaded",
         [](Collider& c, bool on) {
             // Loads this one field on a collider already in play, so the change has to take
             // effect without SetIsTrigger being called by the test.
             c.Load({{"isTrigger", on}});
         }},
    };
    for (const auto& c : cases) {
        PhysicsHarness h;
        std::vector<std::string> log;
        auto& zone = h.Sphere({0.f, 0.f, 0.f}, 1.f);
        zone.GetGameObject().SetName("zone");
        auto& t = zone.GetGameObject().AddComponent<TriggerLog>();
        t.log = &log;
        t.name = "zone";
        h.Sphere({0.5f, 0.f, 0.f}, 0.5f).GetGameObject().SetName("v");
        h.frames.Step();
        // The two shapes overlap from the start, but two plain colliders make no trigger pair.
        EXPECT_TRUE(log.empty()) << c.how;

        c.set(zone, true);
        h.frames.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"zone.enter.v"})) << c.how;
        EXPECT_EQ(h.physics.TriggerPairCount(), 1) << c.how;
        log.clear();

        c.set(zone, false);
        h.frames.Step();
        // Both colliders are still there and still overlap, so the end of the pair is reported
        // with an exit, unlike when a collider is disabled or destroyed.
        EXPECT_EQ(log, (std::vector<std::string>{"zone.exit.v"})) << c.how;
        EXPECT_EQ(h.physics.TriggerPairCount(), 0) << c.how;
    }
}

TEST(PhysicsTriggers, LayerMatrixAndBodyObjectsTakePart) {
    PhysicsHarness h;
    LayerSettings settings;
    settings.names[0] = "Default";
    settings.names[8] = "Ghost";
    settings.matrix.fill(0xFFFFFFFFu);
    // The bit is cleared in both rows, so the matrix gives the same answer whichever layer of the
    // pair is looked up first.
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
    // Without gravity the body stays at the origin, so the ball on its child keeps overlapping the
    // zone.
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
    // The collider's own object is told first and the body's object after it, once each. The zone
    // carries no log, so its side of the pair leaves no entry.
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
    // Gravity is not switched off on this body, so only its being kinematic keeps it in place.
    GameObject& fixed = h.world.CreateObject("fixed");
    auto& still = fixed.AddComponent<RigidBody>();
    still.SetKinematic(true);

    h.frames.StepFrames(60);
    // The 60 frames add up to one second, so the speed equals the gravity constant.
    EXPECT_NEAR(body.Velocity().y, -9.81f, 1e-3f);
    // Semi-implicit Euler: the sum of v_k * dt for k = 1..60.
    EXPECT_NEAR(falling.GetTransform().Position().y, -9.81f * (61.f / 120.f), 1e-3f);
    EXPECT_NEAR(pushed.GetTransform().Position().x, 2.f, 1e-3f);
    EXPECT_EQ(fixed.GetTransform().Position(), Vector3(0.f, 0.f, 0.f));

    // The body still has its falling speed, so with time stopped it must stay put because the step
    // is zero, and the comparison can be exact.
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
    // Attach takes over the collider and returns it through a base reference. The cast is valid
    // because the object handed in was made as a BoxCollider.
    auto& loaded = static_cast<BoxCollider&>(go.Attach(std::move(box), &fields));
    EXPECT_TRUE(loaded.IsTrigger());
    EXPECT_EQ(loaded.Size(), Vector3(4.f, 2.f, 4.f));
    // The object stands at the origin, so the top is the centre's 1 plus half the height of 2.
    // Ignoring the centre would give 1 there.
    EXPECT_EQ(loaded.WorldBounds().Max(), Vector3(2.f, 2.f, 2.f));

    nlohmann::json bad = {{"radius", -1}};
    EXPECT_THROW(go.Attach(std::make_unique<SphereCollider>(), &bad), std::runtime_error);
    // Axes run from 0 to 2, so 3 is the first value past the range. Bad content has to fail on
    // loading with an exception rather than be clamped.
    nlohmann::json badAxis = {{"axis", 3}};
    EXPECT_THROW(go.Attach(std::make_unique<CapsuleCollider>(), &badAxis), std::runtime_error);
}
