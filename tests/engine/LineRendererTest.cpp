// The line renderer as a recorder: its point count, points set one by one and read back, authored
// points and drawing settings, and its content name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/LineRenderer.h"

namespace {

using enginetest::EngineHarness;

// SetPoint never grows the list: valid indices run from 0 to the count minus one, and others are
// dropped without an error.
TEST(LineRendererTest, PointsAreSetByIndexWithinTheCountAndReadBack) {
    EngineHarness h;
    engine::GameObject& go = h.world.CreateObject("Chain");
    auto& line = go.AddComponent<engine::LineRenderer>();
    EXPECT_EQ(line.PointCount(), 0);
    // New points start at zero, which is why point 1, never set, reads back as the zero vector.
    line.SetPointCount(3);
    line.SetPoint(0, {1.f, 2.f, 3.f});
    line.SetPoint(2, {4.f, 5.f, 6.f});
    line.SetPoint(3, {9.f, 9.f, 9.f}); // beyond the count: ignored
    line.SetPoint(-1, {9.f, 9.f, 9.f});
    ASSERT_EQ(line.PointCount(), 3);
    EXPECT_EQ(line.GetPoint(0), (engine::Vector3{1.f, 2.f, 3.f}));
    EXPECT_EQ(line.GetPoint(1), engine::Vector3{});
    EXPECT_EQ(line.Points()[2], (engine::Vector3{4.f, 5.f, 6.f}));
    // Reading beyond the count also gives zero, so the result alone does not tell a missing point
    // from one at the origin.
    EXPECT_EQ(line.GetPoint(3), engine::Vector3{});

    line.SetPointCount(1); // shrinking keeps the first points
    ASSERT_EQ(line.PointCount(), 1);
    EXPECT_EQ(line.GetPoint(0), (engine::Vector3{1.f, 2.f, 3.f}));
    // A negative count is taken as 0 and empties the line.
    line.SetPointCount(-2);
    EXPECT_EQ(line.PointCount(), 0);
}

TEST(LineRendererTest, AuthoredPointsLoadAndABadShapeIsRefused) {
    EngineHarness h;
    EXPECT_TRUE(h.engine.Components().Contains("LineRenderer"));
    engine::GameObject& go = h.world.CreateObject("Line");
    auto& line = go.AddComponent<engine::LineRenderer>();
    line.Load(nlohmann::json{{"enabled", false}, {"points", {{0, 0, 0}, {0, 0, 2}}}});
    EXPECT_FALSE(line.Enabled());
    ASSERT_EQ(line.PointCount(), 2);
    EXPECT_EQ(line.GetPoint(1), (engine::Vector3{0.f, 0.f, 2.f}));
    // The new list has to be read in full before it replaces the old one, otherwise a throw
    // halfway would lose the two points loaded above.
    EXPECT_THROW(line.Load(nlohmann::json{{"points", 3}}), std::runtime_error);
    EXPECT_THROW(line.Load(nlohmann::json{{"points", {{0, 1}}}}), std::runtime_error);
    EXPECT_EQ(line.PointCount(), 2) << "a refused load keeps the points it had";
}

TEST(LineRendererTest, AuthoredDrawingSettingsLoadAndAnUnknownChoiceIsRefused) {
    EngineHarness h;
    engine::GameObject& go = h.world.CreateObject("Line");
    auto& line = go.AddComponent<engine::LineRenderer>();
    // These are the values of a component that has loaded nothing; the block below changes both,
    // so the later checks cannot pass on defaults.
    EXPECT_EQ(line.alignment, engine::LineAlignment::View);
    EXPECT_TRUE(line.castShadows);
    line.Load(nlohmann::json{{"startWidth", 0.5},
                             {"endWidth", 0.25},
                             {"alignment", "TransformZ"},
                             {"textureMode", "Tile"},
                             {"numCornerVertices", 1},
                             {"castShadows", false},
                             {"receiveShadows", false}});
    // 0.5 and 0.25 are exact in binary, so nothing is lost from the JSON double to the float.
    EXPECT_FLOAT_EQ(line.startWidth, 0.5f);
    EXPECT_FLOAT_EQ(line.endWidth, 0.25f);
    EXPECT_EQ(line.alignment, engine::LineAlignment::TransformZ);
    EXPECT_EQ(line.textureMode, engine::LineTextureMode::Tile);
    EXPECT_EQ(line.numCornerVertices, 1);
    EXPECT_FALSE(line.castShadows);
    EXPECT_FALSE(line.receiveShadows);
    // An unknown name, a number where a name belongs and a negative count. Each block holds one
    // member, so the throw can only come from that member.
    for (const nlohmann::json& bad :
         {nlohmann::json{{"alignment", "Local"}}, nlohmann::json{{"textureMode", 1}},
          nlohmann::json{{"numCornerVertices", -1}}})
        EXPECT_THROW(line.Load(bad), std::runtime_error) << bad.dump();
}

} // namespace
