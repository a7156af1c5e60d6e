// Nearest-object and ring queries, ray checks, navigation sampling and animator clip lengths.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/PhysicsUtility.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// The three numbers must stay consecutive, because Crowd picks a layer by adding 0, 1 or 2 to
// kEnemy.
constexpr int kEnemy = 9, kHero = 10, kProp = 11;

// A fresh world for each test. engine has to be declared before world, which refers into it.
struct Field {
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::World& world = engine.GetWorld();

    // Makes an object with a sphere collider. The radius matters to the expected results, because
    // the queries reach the surface of a sphere before its centre.
    GameObject& Body(const char* name, const Vector3& pos, int layer, float radius = 0.5f) {
        GameObject& go = world.CreateObject(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition(pos);
        go.AddComponent<engine::SphereCollider>().SetRadius(radius);
        return go;
    }
    // Hundreds of colliders on three layers, none within 12 m of the origin.
    void Crowd() {
        // The seed is fixed, but the standard library decides how a distribution turns it into
        // floats, so the tests rely only on the ranges and not on exact places.
        std::mt19937 rng(21);
        std::uniform_real_distribution<float> angle(0.f, 6.2831853f), dist(12.f, 80.f);
        // Gives 200 objects to each of the three layers. With a radius of 0.5 a sphere can come as
        // near as 11.5 m, which is still outside the 10 m searches around the origin.
        for (int i = 0; i < 600; ++i) {
            float a = angle(rng), d = dist(rng);
            Body("crowd", {d * std::cos(a), 0.f, d * std::sin(a)}, kEnemy + i % 3);
        }
    }
};

TEST(SceneQueries, NearestObjectIsFoundAmongManyCollidersOnSeveralLayers) {
    Field f;
    f.Crowd();
    GameObject& heroNear = f.Body("heroNear", {1.f, 0.f, 0.f}, kHero);
    GameObject& enemyFar = f.Body("enemyFar", {0.f, 0.f, 6.f}, kEnemy);
    GameObject& enemyNear = f.Body("enemyNear", {-3.f, 0.f, 0.f}, kEnemy);
    GameObject& prop = f.Body("prop", {0.f, 1.5f, 0.f}, kProp, 2.f); // the origin lies inside it

    struct Case {
        const char* what;
        uint32_t mask;
        float maxRadius;
        GameObject* expected;
    };
    // Distance counts to the collider's surface: enemyNear is centred 3 m away with a radius of
    // 0.5 and so is reached at 2.5 m. That is why a limit of 2.4 finds nothing.
    const Case cases[] = {
        {"enemies: the nearer one", engine::Layers::Bit(kEnemy), 10.f, &enemyNear},
        {"heroes", engine::Layers::Bit(kHero), 10.f, &heroNear},
        {"inside a collider: found at radius 0", engine::Layers::Bit(kProp), 10.f, &prop},
        {"all of the above: the one around the centre",
         engine::Layers::Bit(kEnemy) | engine::Layers::Bit(kHero) | engine::Layers::Bit(kProp), 10.f, &prop},
        {"out of reach", engine::Layers::Bit(kEnemy), 2.4f, nullptr},
        {"nothing on the layer", engine::Layers::Bit(20), 10.f, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhysicsUtility::FindNearestGameObject({0.f, 0.f, 0.f}, c.maxRadius, c.mask), c.expected)
            << c.what;
    (void)enemyFar;

    // Within one 0.1 step the collider made first wins, even when it is a little further away.
    GameObject& early = f.Body("early", {200.f, 0.f, 0.06f}, kHero, 0.f);
    // From the query point at z -0.03 this one is 0.03 away and early is 0.09. Both fall within
    // the first 0.1 step, so the order of creation decides. At x 200 the crowd, which ends at 80,
    // cannot interfere.
    GameObject& late = f.Body("late", {200.f, 0.f, 0.f}, kHero, 0.f);
    (void)late;
    EXPECT_EQ(PhysicsUtility::FindNearestGameObject({200.f, 0.f, -0.03f}, 1.f, engine::Layers::Bit(kHero)),
              &early);
}

TEST(SceneQueries, RingQueryKeepsObjectsBeyondTheInnerRadius) {
    Field f;
    f.Crowd();
    // Its centre is 1 m away, inside the inner radius of 2, so it must be left out although it is
    // on the right layer.
    GameObject& inner = f.Body("inner", {1.f, 0.f, 0.f}, kEnemy);
    GameObject& ring1 = f.Body("ring1", {0.f, 0.f, 4.f}, kEnemy);
    GameObject& edge = f.Body("edge", {0.f, 0.f, -2.f}, kEnemy); // exactly at the inner radius: kept
    GameObject& otherLayer = f.Body("otherLayer", {3.f, 0.f, 0.f}, kHero);
    // The two limits are measured differently: the outer one needs only the collider to reach
    // inside 8, while the inner one goes by the object's position, as edge shows with its sphere
    // reaching in to 1.5.
    GameObject& reaching = f.Body("reaching", {0.f, 0.f, 8.3f}, kEnemy); // its collider reaches 7.8
    (void)inner;
    (void)otherLayer;

    auto found = PhysicsUtility::FindNearestGameObjectList({0.f, 0.f, 0.f}, 2.f, 8.f, 1.f,
                                                           engine::Layers::Bit(kEnemy));
    // The list follows the order of creation and not distance: ring1 at 4 m comes before edge at 2
    // m.
    EXPECT_EQ(found, (std::vector<GameObject*>{&ring1, &edge, &reaching}));
    EXPECT_GE(found.capacity(), 50u);

    // At most 100 results, in collider order.
    auto many = PhysicsUtility::FindNearestGameObjectList(
        {0.f, 0.f, 0.f}, 0.f, 200.f, 1.f, engine::Layers::Bit(kEnemy) | engine::Layers::Bit(kHero));
    // 400 of the crowd are on these two layers and lie within 200 m, so the limit of 100 really
    // cuts the list.
    EXPECT_EQ(many.size(), 100u);
    // The crowd was created before the named objects, so it fills the front of the list.
    EXPECT_EQ(many.front()->Name(), "crowd");
}

TEST(SceneQueries, RayChecksFromAPointAndFromTheMainCamera) {
    Field f;
    GameObject& wall = f.world.CreateObject("wall");
    wall.SetLayer(kProp);
    wall.GetTransform().SetPosition({0.f, 0.f, 10.f});
    // The box is 1 thick and centred at z 10, so a ray from the origin meets its front face at
    // 9.5.
    wall.AddComponent<engine::BoxCollider>().SetSize({10.f, 10.f, 1.f});
    f.Body("target", {0.f, 0.f, 20.f}, kEnemy);

    engine::RayHit hit;
    EXPECT_TRUE(PhysicsUtility::RayCheckFromPos({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, engine::Layers::Bit(kProp),
                                                50.f, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &wall);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    // The same ray with a limit of 9 ends half a metre before the wall.
    EXPECT_FALSE(PhysicsUtility::RayCheckFromPos({0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, engine::Layers::Bit(kProp),
                                                 9.f, hit));
    // The direction has length 30, yet the distance comes out as 19.5, the 20 to the centre less
    // the radius of 0.5: it is measured in world units, not in multiples of the direction. The
    // wall in between is on another layer and does not block the ray.
    EXPECT_TRUE(PhysicsUtility::RayCheckFromPos({0.f, 0.f, 0.f}, {0.f, 0.f, 30.f},
                                                engine::Layers::Bit(kEnemy), 50.f, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);

    // No main camera exists yet, and the check answers with an empty list.
    EXPECT_TRUE(
        PhysicsUtility::RayCheckFromUICamera({540.f, 960.f}, engine::Physics::AllLayers, 100.f).empty());
    GameObject& camObj = f.world.CreateObject("Main Camera");
    auto& camera = camObj.AddComponent<engine::Camera>();
    camera.SetMain(true);
    // For this size the point (540, 960) is the middle of the screen, so the ray runs straight
    // ahead from the camera at the origin.
    camera.SetPixelSize(1080, 1920);
    auto hits = PhysicsUtility::RayCheckFromUICamera({540.f, 960.f}, engine::Physics::AllLayers, 100.f);
    // Stops the test if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(hits.size(), 2u); // through the wall to the target behind it
    EXPECT_EQ(&hits[0].collider->GetGameObject(), &wall);
    // The target's surface is at 19.5, beyond the limit of 15, and the nearer wall is ruled out by
    // the mask.
    EXPECT_TRUE(
        PhysicsUtility::RayCheckFromUICamera({540.f, 960.f}, engine::Layers::Bit(kEnemy), 15.f).empty());
}

TEST(SceneQueries, NavigationSamplingReportsAMissAsNoValue) {
    Field f;
    EXPECT_FALSE(CommonUtility::NavMeshSamplePosition({0.f, 0.f, 0.f}, 5.f, 1).has_value()); // no scene yet
    engine::SceneTemplate scene;
    scene.name = "Chapter_01";
    // Two flat squares with a gap between x 5 and x 20, one of area 0 and one of area 1. The agent
    // radius is 0, so the walkable edge stays at x 5 and can be compared exactly below.
    scene.navigation = nlohmann::json::parse(R"({"cellSize":0.25,"agentRadius":0,"areas":[
        {"area":0,"y":0,"polygon":[[-5,-5],[5,-5],[5,5],[-5,5]]},
        {"area":1,"y":0,"polygon":[[20,-5],[30,-5],[30,5],[20,5]]}]})");
    f.world.LoadScene(scene);

    // expected is empty for a miss. A zero vector could not stand for that, because the first case
    // is a real hit at the origin.
    struct Case {
        const char* what;
        Vector3 pos;
        float dis;
        int checkNum;
        std::optional<Vector3> expected;
    };
    // From (8, 1, 0) the nearest point (5, 0, 0) is about 3.16 away, within 5; from (9, 0, 0) it
    // is 4 away, beyond 3. The point at x 25 lies right on area 1 but 20 from area 0, so it is a
    // miss.
    const Case cases[] = {
        {"a real hit at the origin", {0.f, 0.f, 0.f}, 1.f, 1, Vector3(0.f, 0.f, 0.f)},
        {"the nearest point of the area", {8.f, 1.f, 0.f}, 5.f, 3, Vector3(5.f, 0.f, 0.f)},
        {"too far", {9.f, 0.f, 0.f}, 3.f, 1, std::nullopt},
        {"only area 0 is sampled", {25.f, 0.f, 0.f}, 2.f, 1, std::nullopt},
        {"no attempts", {0.f, 0.f, 0.f}, 1.f, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        auto p = CommonUtility::NavMeshSamplePosition(c.pos, c.dis, c.checkNum);
        // Must hold before the values are compared, because *c.expected may only be read when it
        // is set.
        ASSERT_EQ(p.has_value(), c.expected.has_value()) << c.what;
        // hit is shared state that each call updates, on a miss too. The misses follow two hits,
        // so a result left over from an earlier call would show up here.
        EXPECT_EQ(CommonUtility::hit.has_value(), c.expected.has_value()) << c.what;
        if (p) {
            EXPECT_EQ(*p, *c.expected) << c.what;
        }
    }
}

TEST(SceneQueries, AnimatorLengthIsTheFirstClipOfThatName) {
    Field f;
    // Two clips are called Die, with lengths 1.25 and 4, so the test can tell the first match from
    // the last.
    auto controller = engine::AnimatorController::Parse(
        R"({"format":"animctl/1","clips":[{"name":"Die","length":1.25},{"name":"Attack","length":0.833},
            {"name":"Die","length":4}]})",
        "Enemy.controller");
    auto& animator = f.world.CreateObject("enemy").AddComponent<engine::Animator>();
    // A missing controller, an unknown clip name and a null animator all give 0, so a caller
    // cannot tell these cases apart by the result.
    EXPECT_FLOAT_EQ(CommonUtility::GetAnimatorLength(&animator, "Attack"), 0.f); // no controller yet
    animator.SetController(controller);
    EXPECT_FLOAT_EQ(CommonUtility::GetAnimatorLength(&animator, "Attack"), 0.833f);
    EXPECT_FLOAT_EQ(CommonUtility::GetAnimatorLength(&animator, "Die"), 1.25f);
    EXPECT_FLOAT_EQ(CommonUtility::GetAnimatorLength(&animator, "Run"), 0.f);
    EXPECT_FLOAT_EQ(CommonUtility::GetAnimatorLength(nullptr, "Die"), 0.f);
}

} // namespace
} // namespace game
