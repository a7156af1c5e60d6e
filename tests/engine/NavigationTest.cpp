// Walkable areas from a scene's navigation block and nearest-point sampling.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/ContentError.h"
#include "engine/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/Navigation.h"

using namespace engine;

namespace {

// A 40 by 40 square, a raised area numbered 1, and an L whose foot covers x 40..50, z 0..5 and
// whose upright arm covers x 45..50 up to z 30. The notch is x 40..45, z 5..30.
nlohmann::json Block() {
    return nlohmann::json::parse(R"({"cellSize":0.25, "agentRadius":0.4, "areas":[
        {"area":0, "y":0, "polygon":[[-20,-20],[20,-20],[20,20],[-20,20]]},
        {"area":1, "y":5, "polygon":[[100,0],[110,0],[110,10],[100,10]]},
        {"area":0, "y":0, "polygon":[[40,0],[50,0],[50,30],[45,30],[45,5],[40,5]]}]})");
}

} // namespace

TEST(NavigationSampling, FindsTheNearestWalkablePointOrSaysThereIsNone) {
    NavArea nav = NavArea::FromJson(Block(), "test.scene");
    struct Case {
        const char* what;
        Vector3 from;
        float maxDistance;
        // Bit n of the mask admits area n, so 1 means area 0 and 2 means area 1.
        int mask;
        // No value means that no point may be found; the distance is then not compared.
        std::optional<Vector3> expected;
        float distance;
    };
    // The distance is measured in space, so height counts against the reach, and a point exactly
    // at the reach is still found.
    const Case cases[] = {
        {"on the area", {3.1f, 0.f, 4.2f}, 1.f, 1, Vector3(3.1f, 0.f, 4.2f), 0.f},
        {"above the area", {3.1f, 2.f, 4.2f}, 2.f, 1, Vector3(3.1f, 0.f, 4.2f), 2.f},
        {"too high above", {3.1f, 2.5f, 4.2f}, 2.f, 1, std::nullopt, 0.f},
        // Cells within the agent radius of the border (0.4) are not walkable: the last walkable cell
        // ends at x = 19.5.
        {"beside the area", {25.f, 0.f, 0.f}, 10.f, 1, Vector3(19.5f, 0.f, 0.f), 5.5f},
        {"exactly at the reach", {25.f, 0.f, 0.f}, 5.5f, 1, Vector3(19.5f, 0.f, 0.f), 5.5f},
        {"out of reach", {25.f, 0.f, 0.f}, 5.4f, 1, std::nullopt, 0.f},
        {"the origin is a real point", {0.f, 0.f, 0.f}, 0.f, 1, Vector3(0.f, 0.f, 0.f), 0.f},
        {"area 1 is not in mask 1", {105.f, 5.f, 5.f}, 1.f, 1, std::nullopt, 0.f},
        {"area 1 is in mask 2", {105.f, 5.f, 5.f}, 1.f, 2, Vector3(105.f, 5.f, 5.f), 0.f},
        {"every area", {105.f, 6.f, 5.f}, 3.f, NavArea::AllAreas, Vector3(105.f, 5.f, 5.f), 1.f},
        // In the notch of the L shape, the nearer arm wins (the upright one, 0.5 + 0.4 away).
        {"notch of an L shape", {44.1f, 0.f, 20.f}, 10.f, 1, Vector3(45.5f, 0.f, 20.f), 1.4f},
    };
    for (const auto& c : cases) {
        auto hit = nav.NearestPoint(c.from, c.maxDistance, c.mask);
        // Must be an ASSERT: the lines below read both optionals, which is valid only when they
        // agree on holding a value.
        ASSERT_EQ(hit.has_value(), c.expected.has_value()) << c.what;
        if (!hit) continue;
        EXPECT_NEAR((hit->position - *c.expected).Magnitude(), 0.f, 1e-4f) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
    }
    // 19.4 lies in the last walkable cell and 19.7 in the strip lost to the agent radius, although
    // both are inside the polygon.
    EXPECT_TRUE(nav.IsWalkable({19.4f, 0.f, 0.f}));
    EXPECT_FALSE(nav.IsWalkable({19.7f, 0.f, 0.f}));
}

TEST(NavigationSampling, AStraightLineIsTakenWhenItMissesTheNotchItsBoxHolds) {
    NavArea nav = NavArea::FromJson(Block(), "test.scene");
    struct Case {
        const char* what;
        Vector3 from, to;
        bool straight;
    };
    // The second line crosses z = 5 at x = 46.2, clear of the inner corner at x = 45, though the
    // box around its ends covers part of the notch. The third is at about x = 41.9 there and so
    // runs into the notch.
    const Case cases[] = {
        {"inside one arm", {49.f, 0.f, 2.5f}, {47.5f, 0.f, 20.f}, true},
        {"past the inner corner, beside the notch", {44.f, 0.f, 1.f}, {49.f, 0.f, 10.f}, true},
        {"through the notch", {41.f, 0.f, 2.5f}, {47.5f, 0.f, 20.f}, false},
    };
    for (const auto& c : cases) {
        NavPath path;
        ASSERT_TRUE(nav.FindPath(c.from, c.to, 1, path)) << c.what;
        // Start and goal alone make two corners, so any further corner means the path bends.
        EXPECT_EQ(path.corners.size() == 2, c.straight)
            << c.what << ": " << path.corners.size() << " corners";
        EXPECT_NEAR((path.corners.back() - c.to).Magnitude(), 0.f, 1e-4f) << c.what;
    }
}

TEST(NavigationSampling, BrokenBlocksNameTheFileAndTheMember) {
    struct Case {
        const char* block;
        const char* member;
    };
    // Messages point at the innermost broken member, down to the index of a corner. In the last
    // case the cell size is positive, but 1000 / 0.0001 is ten million cells along each side, and
    // the refusal names the polygon.
    const Case cases[] = {
        {R"({"cellSize":0})", "cellSize"},
        {R"({"agentRadius":"wide"})", "agentRadius"},
        {R"({"areas":[{"polygon":[[0,0],[1,1]]}]})", "areas[0].polygon"},
        {R"({"areas":[{"polygon":[[0,0],[1,0],[1,"x"]]}]})", "areas[0].polygon[2]"},
        {R"({"areas":[{"area":40,"polygon":[[0,0],[1,0],[1,1]]}]})", "areas[0].area"},
        {R"({"cellSize":0.0001,"areas":[{"polygon":[[0,0],[1000,0],[1000,1000]]}]})", "areas[0].polygon"},
    };
    for (const auto& c : cases) {
        try {
            NavArea::FromJson(nlohmann::json::parse(c.block), "Assets/GameMain/Scenes/Broken.scene");
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << c.block;
        } catch (const ContentError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("Assets/GameMain/Scenes/Broken.scene"), std::string::npos) << message;
            EXPECT_NE(message.find(c.member), std::string::npos) << message;
        }
    }
}

TEST(NavigationSampling, SamplesTheLoadedScenesAndForgetsUnloadedOnes) {
    enginetest::EngineHarness h;
    MemorySink log;
    // In place before the scenes load, so an error is counted whether it is logged at loading or
    // at the first sample.
    ScopedSink sink(log);
    Navigation& nav = Navigation::Of(h.engine);
    // With no scene loaded there is no floor, not even at the origin.
    EXPECT_FALSE(nav.SamplePosition({0.f, 0.f, 0.f}, 5.f, 1).has_value());

    SceneTemplate battle;
    battle.name = "Chapter_01";
    battle.navigation = Block();
    h.world.LoadScene(battle);
    SceneTemplate menu; // no navigation block
    menu.name = "Menu";
    h.world.LoadScene(menu);
    SceneTemplate broken;
    broken.name = "Broken";
    broken.navigation = nlohmann::json::parse(R"({"areas":"none"})");
    // A block that cannot be read stops neither the loading of its scene nor the sampling of the
    // others.
    h.world.LoadScene(broken);

    // Loading adds scenes and does not replace them, so the floor of the first one still answers
    // after two more were loaded.
    auto hit = nav.SamplePosition({25.f, 0.f, 0.f}, 10.f, 1);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->position.x, 19.5f, 1e-4f);
    EXPECT_EQ(&nav, Navigation::Current());
    // A second sample, so that an error repeated at each sample would raise the count to 2.
    nav.SamplePosition({25.f, 0.f, 0.f}, 10.f, 1);
    int errors = 0;
    for (const auto& line : log.Lines())
        if (line.level == LogLevel::Error && line.text.find("areas") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1); // logged once, not at every sample

    h.world.UnloadScene("Chapter_01");
    // The two scenes that remain have no usable areas, so the same query now finds nothing.
    EXPECT_FALSE(nav.SamplePosition({25.f, 0.f, 0.f}, 10.f, 1).has_value());
}
