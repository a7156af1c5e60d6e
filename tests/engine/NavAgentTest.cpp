// Paths over the walkable cells and the off-mesh links, carving obstacles, and agents walking them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/ObjectTemplate.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"

using namespace engine;

namespace {

// A floor of 20 x 20 around the origin at height 0, and a ledge 3 units lower to the east (x 12..20),
// joined by a one-way drop from (9, 0, 0) to (13, -3, 0).
nlohmann::json Block() {
    // Polygon corners are x and z pairs whose height is the area's y, while link ends are full
    // points. An agent radius of 0 takes no margin off the borders.
    return nlohmann::json::parse(R"({"cellSize":0.25, "agentRadius":0, "areas":[
        {"area":0, "y":0, "polygon":[[-10,-10],[10,-10],[10,10],[-10,10]]},
        {"area":0, "y":-3, "polygon":[[12,-5],[20,-5],[20,5],[12,5]]}],
        "links":[{"start":[9,0,0], "end":[13,-3,0]}]})");
}

// Adds up the straight pieces between neighbouring corners. A path with no corner or a single one
// has length 0, because the loop starts at the second.
float PathLength(const NavPath& path) {
    float sum = 0.f;
    for (size_t i = 1; i < path.corners.size(); ++i)
        sum += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    return sum;
}

// A running engine with the field loaded. Members are built in the order they are declared, so h
// must stay above nav, which is bound to h.engine; the scene is loaded after both exist.
struct NavWorld {
    NavWorld() {
        SceneTemplate scene;
        scene.name = "Field";
        scene.navigation = Block();
        h.world.LoadScene(scene);
    }
    NavAgent& Agent(const Vector3& at) {
        GameObject& go = h.world.CreateObject("Agent");
        // The object is placed before the component is added, so the agent starts out from this
        // point.
        go.GetTransform().SetPosition(at);
        return go.AddComponent<NavAgent>();
    }
    enginetest::EngineHarness h;
    Navigation& nav = Navigation::Of(h.engine);
};

} // namespace

TEST(NavigationPaths, AStraightWalkIsOneStepAndALinkIsACorner) {
    NavArea area = NavArea::FromJson(Block(), "test.scene");
    ASSERT_EQ(area.Links().size(), 1u);
    NavPath path;
    // The corners include the start and the goal, so two of them mean one straight walk.
    ASSERT_TRUE(area.FindPath({-5.f, 0.f, 0.f}, {5.f, 0.f, 3.f}, NavArea::AllAreas, path));
    EXPECT_FALSE(path.partial);
    ASSERT_EQ(path.corners.size(), 2u) << "in the open the path is straight";
    EXPECT_EQ(path.corners.back(), Vector3(5.f, 0.f, 3.f));

    ASSERT_TRUE(area.FindPath({0.f, 0.f, 0.f}, {16.f, -3.f, 0.f}, NavArea::AllAreas, path));
    EXPECT_FALSE(path.partial);
    // Starting at the corner count stands for "not found". linkAt runs alongside the corners and
    // gives the index of the link that begins at a corner, so the loop looks for link 0.
    size_t link = path.corners.size();
    for (size_t i = 0; i < path.linkAt.size(); ++i)
        if (path.linkAt[i] == 0) link = i;
    ASSERT_LT(link + 1, path.corners.size()) << "the drop is on the way";
    EXPECT_EQ(path.corners[link], Vector3(9.f, 0.f, 0.f));
    EXPECT_EQ(path.corners[link + 1], Vector3(13.f, -3.f, 0.f));
    EXPECT_EQ(path.corners.back(), Vector3(16.f, -3.f, 0.f));

    // The drop is one-way: from below, the ledge's own nearest point is all there is.
    ASSERT_TRUE(area.FindPath({16.f, -3.f, 0.f}, {0.f, 0.f, 0.f}, NavArea::AllAreas, path));
    // A partial path still returns true, so a caller has to look at this flag to learn whether the
    // goal is reached.
    EXPECT_TRUE(path.partial);
    EXPECT_FALSE(area.FindPath({50.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, NavArea::AllAreas, path))
        << "off the areas";
    // The failed search also clears the path that the search before it had filled.
    EXPECT_TRUE(path.Empty());
}

TEST(NavigationPaths, ACarvingObstacleIsWalkedRoundAndANonCarvingOneIsNot) {
    NavWorld w;
    GameObject& wall = w.h.world.CreateObject("Wall");
    NavObstacle& obstacle = wall.AddComponent<NavObstacle>();
    obstacle.SetSize({1.f, 2.f, 12.f}); // x -0.5..0.5, z -6..6
    NavPath path;
    ASSERT_TRUE(w.nav.CalculatePath({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, NavArea::AllAreas, path));
    EXPECT_GT(path.corners.size(), 2u);
    // The direct way is 8 units. Round the end at z = 6 it is about 6.9 + 1 + 6.9, so 12 separates
    // the two.
    EXPECT_GT(PathLength(path), 12.f) << "round the end of the wall";
    // The reach of 0.1 is less than the wall's half width of 0.5, so floor beside the wall cannot
    // answer.
    EXPECT_FALSE(w.nav.SamplePosition({0.f, 0.f, 0.f}, 0.1f).has_value()) << "no cell under the wall";

    obstacle.SetCarve(false);
    ASSERT_TRUE(w.nav.CalculatePath({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, NavArea::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);
    obstacle.SetCarve(true);
    // Carving is switched back on first, so only the disabled state can be what opens the way.
    obstacle.SetEnabled(false);
    ASSERT_TRUE(w.nav.CalculatePath({-4.f, 0.f, 0.f}, {4.f, 0.f, 0.f}, NavArea::AllAreas, path));
    EXPECT_NEAR(PathLength(path), 8.f, 1e-4f);

    // It carves while it is enabled on an active object, and from the moment it is destroyed no more.
    const auto carves = [&] { return !w.nav.SamplePosition({0.f, 0.f, 0.f}, 0.1f).has_value(); };
    obstacle.SetEnabled(true);
    EXPECT_TRUE(carves());
    wall.SetActive(false);
    EXPECT_FALSE(carves());
    wall.SetActive(true);
    EXPECT_TRUE(carves());
    Object::Destroy(&wall);
    // Checked before the next frame runs: the hole closes with the call to Destroy, and the step
    // afterwards must not bring it back.
    EXPECT_FALSE(carves());
    w.h.frames.Step();
    EXPECT_FALSE(carves());
}

TEST(NavigationAgents, AnAgentWalksAtItsSpeedAndStopsShortByItsStoppingDistance) {
    NavWorld w;
    NavAgent& agent = w.Agent({-5.f, 0.f, 0.f});
    ASSERT_TRUE(agent.IsOnArea());
    agent.SetSpeed(6.f);
    agent.SetStoppingDistance(1.f);
    ASSERT_TRUE(agent.SetDestination({5.f, 0.f, 0.f}));
    w.h.frames.StepFrames(30); // 0.5 s: 3 units
    EXPECT_NEAR(agent.GetTransform().Position().x, -2.f, 1e-3f);
    EXPECT_NEAR(agent.Velocity().x, 6.f, 1e-3f);
    // From facing +z it turns toward +x at 120 degrees a second: 60 degrees in 0.5 s.
    EXPECT_NEAR(agent.GetTransform().Forward().x, 0.8660254f, 1e-3f) << "it turns toward where it walks";
    // Two more seconds would cover 12 units at this speed, but only 6 remain until the agent is 1
    // unit short of the goal.
    w.h.frames.StepFrames(120);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4.f, 1e-3f);
    EXPECT_NEAR(agent.RemainingDistance(), 1.f, 1e-3f);

    agent.SetStopped(true);
    // A stopped agent still accepts a destination; it just does not move along the path.
    ASSERT_TRUE(agent.SetDestination({-5.f, 0.f, 0.f}));
    w.h.frames.StepFrames(10);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4.f, 1e-3f) << "a stopped agent keeps its path and stands";
    EXPECT_FALSE(agent.Warp({50.f, 0.f, 0.f})) << "nowhere to stand";
    EXPECT_TRUE(agent.Warp({1.f, 0.5f, 1.f}));
    // Warp puts the agent on the floor below the given point, so the height of 0.5 is gone, and it
    // drops the path.
    EXPECT_EQ(agent.GetTransform().Position(), Vector3(1.f, 0.f, 1.f));
    EXPECT_FALSE(agent.HasPath());
}

TEST(NavigationAgents, AnAgentSentAnotherWayTurnsToFaceItsNewWay) {
    NavWorld w;
    NavAgent& agent = w.Agent({-5.f, 0.f, -5.f});
    agent.SetSpeed(2.f);
    ASSERT_TRUE(agent.SetDestination({5.f, 0.f, -5.f}));
    // A second allows 120 degrees of turning, enough for the 90 from north to east.
    w.h.frames.StepFrames(60);
    EXPECT_NEAR(agent.GetTransform().Forward().x, 1.f, 1e-4f) << "facing east after a second";
    // The same heading frame after frame, then a new one: the turn follows the new heading.
    const Vector3 at = agent.GetTransform().Position();
    // The goal lies 8 units due north of where the agent stands, so at 2 units a second it is
    // still walking when its facing is checked.
    ASSERT_TRUE(agent.SetDestination(at + Vector3(0.f, 0.f, 8.f)));
    w.h.frames.StepFrames(60);
    EXPECT_NEAR(agent.GetTransform().Forward().z, 1.f, 1e-4f) << "facing north after a second";
    EXPECT_EQ(agent.GetTransform().Rotation(), Quaternion::LookRotation(Vector3::forward));
}

TEST(NavigationAgents, AtALinkAnAgentWaitsForTheGameUnlessItCrossesByItself) {
    NavWorld w;
    NavAgent& carried = w.Agent({5.f, 0.f, 0.f});
    carried.SetAutoCrossLinks(false);
    // The offset lifts the object above the floor: 0.5 on the upper floor, and -3 + 0.5 = -2.5 on
    // the ledge.
    carried.SetBaseOffset(0.5f);
    carried.Warp({5.f, 0.f, 0.f});
    ASSERT_TRUE(carried.SetDestination({16.f, -3.f, 0.f}));
    w.h.frames.StepFrames(120);
    ASSERT_TRUE(carried.IsOnLink());
    EXPECT_EQ(carried.CurrentLink().start, Vector3(9.f, 0.f, 0.f));
    EXPECT_EQ(carried.CurrentLink().end, Vector3(13.f, -3.f, 0.f));
    EXPECT_EQ(carried.GetTransform().Position(), Vector3(9.f, 0.5f, 0.f)) << "standing at the start";
    // This point is off the path and off both floors, so an agent that still steered its object
    // would show it.
    carried.GetTransform().SetPosition({11.f, 4.f, 0.f}); // the game carries it
    w.h.frames.StepFrames(5);
    EXPECT_EQ(carried.GetTransform().Position(), Vector3(11.f, 4.f, 0.f))
        << "on a link the agent never moves";
    // Finishing puts the agent at the link's end wherever the game left it, here from (11, 4, 0),
    // and keeps the rest of the path.
    carried.FinishLink();
    EXPECT_FALSE(carried.IsOnLink());
    EXPECT_EQ(carried.GetTransform().Position(), Vector3(13.f, -2.5f, 0.f));
    w.h.frames.StepFrames(120);
    EXPECT_EQ(carried.GetTransform().Position(), Vector3(16.f, -2.5f, 0.f)) << "it walks on to its end";

    // This agent keeps the default of crossing links by itself. It starts at z = 2, so it first
    // has to walk over to the link's start at z = 0.
    NavAgent& walker = w.Agent({5.f, 0.f, 2.f});
    ASSERT_TRUE(walker.SetDestination({16.f, -3.f, 0.f}));
    w.h.frames.StepFrames(300);
    EXPECT_FALSE(walker.IsOnLink());
    // The first agent already stands at this goal, and the second still arrives at the exact
    // point.
    EXPECT_EQ(walker.GetTransform().Position(), Vector3(16.f, -3.f, 0.f)) << "crossed by itself";
}
