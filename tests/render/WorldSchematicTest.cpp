/*
 * Sets up small worlds and checks the flat list of items that Collect makes of them: which objects
 * are drawn, in which order, with what kind, colour and outline in window pixels. Expected
 * positions come from Projected(), which sends a world point through the same camera and fit. The
 * last argument of Collect switches the navigation view on, and with it volumes, points and areas.
 * Items are a snapshot, so a test changes the world first and collects again after a later change;
 * several tests also render and sample pixels at positions taken from the items.
 */
#include "render/WorldSchematic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/Layers.h"
#include "engine/LineRenderer.h"
#include "engine/ObjectTemplate.h"
#include "engine/Renderer.h"
#include "engine/TimelinePlayer.h"
#include "engine/WorldBar.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using render::Point;
using render::WorldItem;
using rendertest::RenderHarness;

// Gives the first item of that name, or nullptr when nothing was collected under it. The pointer
// goes into the caller's vector, so an item that is read further needs a vector that is kept.
const WorldItem* Find(const std::vector<WorldItem>& items, const std::string& name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const WorldItem& i) { return i.name == name; });
    return it == items.end() ? nullptr : &*it;
}

// WorldToScreen gives camera screen points, whose y grows upward; FromScreen turns that over and
// adds scale and borders, so the result compares directly with item outlines.
Point Projected(const engine::Camera& camera, const render::ScreenFit& fit, engine::Vector3 world) {
    const engine::Vector3 s = camera.WorldToScreen(world);
    return fit.FromScreen(s.x, s.y);
}

// Puts the collider's centre 1 unit above the object, so a box 2 units high stands on the object's
// position. The box is returned for a test to change, as the ground does with its centre.
engine::BoxCollider& AddBox(engine::World& world, const std::string& name, engine::Vector3 at,
                            engine::Vector3 size, bool trigger) {
    engine::GameObject& go = world.CreateObject(name);
    go.GetTransform().SetPosition(at);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetCenter({0.f, 1.f, 0.f});
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

TEST(WorldSchematic, WhereNothingIsDrawnTheScreenShowsTheBackgroundOfACameraThatClearsToAColour) {
    RenderHarness h;
    h.Render();
    EXPECT_TRUE(rendertest::ColourNear(h.picture, 20.f, 20.f, render::palette::Background, 0)) << "no camera";
    engine::Camera& camera = h.AddCamera();
    camera.SetBackground({0.45f, 0.62f, 0.82f, 1.f});
    h.Render();
    EXPECT_TRUE(rendertest::ColourNear(h.picture, 20.f, 20.f, render::palette::Background, 0))
        << "a camera that clears to the sky";
    // Only the clear mode differs from the render before, and the colour set earlier now shows:
    // 0.45 x 255 = 114.75 gives 115, 0.62 gives 158 and 0.82 gives 209.
    camera.SetClearMode(engine::CameraClearMode::SolidColor);
    h.Render();
    EXPECT_TRUE(rendertest::ColourNear(h.picture, 20.f, 20.f, render::Rgba{115, 158, 209, 255}, 0));
}

TEST(WorldSchematic, ATriggerVolumeIsOutlinedWhereTheCameraProjectsItInTheNavigationView) {
    RenderHarness h;
    engine::Camera& camera = h.AddCamera();
    // The box spans x -15 to 15 and z -3 to -1, and its centre is at y 1 through the collider's
    // offset; the corners below are this rectangle at that height, compared in their order around
    // the outline.
    AddBox(h.world, "T1", {0.f, 0.f, -2.f}, {30.f, 2.f, 2.f}, true);
    const render::ScreenFit fit(540, 960, 1080, 1920);
    EXPECT_EQ(Find(render::WorldSchematic::Collect(h.engine, camera, fit, false), "T1"), nullptr)
        << "volumes belong to the navigation view";
    const std::vector<WorldItem> items = render::WorldSchematic::Collect(h.engine, camera, fit, true);
    const WorldItem* t1 = Find(items, "T1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->kind, WorldItem::Kind::Volume);
    EXPECT_EQ(t1->colour, render::palette::Trigger);
    // The cross-section through the centre: its corners, and its centre, where WorldToScreen puts them.
    const engine::Vector3 corners[] = {
        {15.f, 1.f, -1.f}, {15.f, 1.f, -3.f}, {-15.f, 1.f, -3.f}, {-15.f, 1.f, -1.f}};
    ASSERT_EQ(t1->outline.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Point want = Projected(camera, fit, corners[i]);
        EXPECT_NEAR(t1->outline[i].x, want.x, 0.01f) << i;
        EXPECT_NEAR(t1->outline[i].y, want.y, 0.01f) << i;
    }
    const Point centre = Projected(camera, fit, {0.f, 1.f, -2.f});
    EXPECT_NEAR(t1->centre.x, centre.x, 0.01f);
    EXPECT_NEAR(t1->centre.y, centre.y, 0.01f);
}

TEST(WorldSchematic, FightersAreDrawnByTheirLayerFarToNearOverTheGroundAndItsObstacles) {
    RenderHarness h;
    // The expected colours go by layer name, so the indices named here have to agree with the
    // SetLayer calls below, and the settings are applied before Collect reads them.
    engine::LayerSettings layers;
    layers.names[0] = "Default";
    layers.names[9] = "Enemy";
    layers.names[10] = "Elite";
    layers.names[12] = "Player";
    layers.names[13] = "Bullet";
    layers.names[22] = "Pickup";
    layers.present = true;
    h.engine.Layers().Apply(layers);
    engine::Camera& camera = h.AddCamera();
    // A 40 m ground whose centre lies nearer than the zombie's, as the chapter scene's does: it still
    // goes under everything.
    engine::BoxCollider& ground = AddBox(h.world, "Ground", {0.f, 0.f, 0.f}, {40.f, 1.f, 40.f}, false);
    // Replaces the offset from AddBox: with a height of 1 and its centre at -0.5, the ground's
    // upper face lies at y 0.
    ground.SetCenter({0.f, -0.5f, 0.f});
    AddBox(h.world, "Crate", {-1.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, false);
    engine::GameObject& hero = h.world.CreateObject("Hero");
    hero.SetLayer(12);
    hero.GetTransform().SetPosition({0.f, 0.f, -6.f});
    hero.AddComponent<engine::CapsuleCollider>().SetRadius(0.5f);
    engine::GameObject& enemy = h.world.CreateObject("Zombie");
    enemy.SetLayer(9);
    enemy.GetTransform().SetPosition({1.f, 0.5f, 6.f});
    enemy.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    engine::GameObject& elite = h.world.CreateObject("Bigman");
    elite.SetLayer(10);
    elite.GetTransform().SetPosition({-2.f, 0.5f, 2.f});
    elite.AddComponent<engine::SphereCollider>().SetRadius(0.8f);
    engine::GameObject& bullet = h.world.CreateObject("Bullet1001");
    bullet.SetLayer(13);
    bullet.GetTransform().SetPosition({0.f, 1.f, -3.f});
    auto& shot = bullet.AddComponent<engine::SphereCollider>();
    shot.SetRadius(0.2f);
    shot.SetIsTrigger(true);
    engine::GameObject& area = h.world.CreateObject("Area");
    area.SetLayer(13);
    area.GetTransform().SetPosition({0.f, 0.f, 0.f});
    auto& blast = area.AddComponent<engine::SphereCollider>();
    // Same layer and trigger flag as the bullet, but 3 units in radius against 0.2; it is expected
    // as an Area with its own colour, not as a Bullet.
    blast.SetRadius(3.f);
    blast.SetIsTrigger(true);
    // A pickup has no collider: its topmost object on the pickup layer is drawn, its parts are not.
    engine::GameObject& ball = h.world.CreateObject("Map_EXP_01");
    ball.SetLayer(22);
    ball.GetTransform().SetPosition({2.f, 0.f, -4.f});
    h.world.CreateObject("Glow", &ball.GetTransform()).SetLayer(22);

    const render::ScreenFit fit(540, 960, 1080, 1920);
    const std::vector<WorldItem> items = render::WorldSchematic::Collect(h.engine, camera, fit, false);
    // Grid lines are left out here and counted separately below. Ground and obstacle come first,
    // though the zombie at z 6 is farther away than the crate at z 0. The rest is not a plain sort
    // by z: the pickup at z -4 precedes the bullet at z -3, which is 1 unit higher.
    std::vector<std::string> drawn;
    for (const WorldItem& item : items)
        if (item.kind != WorldItem::Kind::Grid) drawn.push_back(item.name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Ground", "Crate", "Zombie", "Bigman", "Area", "Map_EXP_01",
                                               "Bullet1001", "Hero"}));
    struct Want {
        const char* name;
        WorldItem::Kind kind;
        render::Rgba colour;
    };
    const Want wants[] = {
        {"Ground", WorldItem::Kind::Ground, render::palette::Ground},
        {"Crate", WorldItem::Kind::Obstacle, render::palette::Obstacle},
        {"Hero", WorldItem::Kind::Hero, render::LayerColour("Player")},
        {"Zombie", WorldItem::Kind::Enemy, render::LayerColour("Enemy")},
        {"Bigman", WorldItem::Kind::Enemy, render::LayerColour("Elite")},
        {"Bullet1001", WorldItem::Kind::Bullet, render::LayerColour("Bullet")},
        {"Area", WorldItem::Kind::Area, render::palette::SkillArea},
        {"Map_EXP_01", WorldItem::Kind::Pickup, render::palette::Pickup},
    };
    for (const Want& want : wants) {
        const WorldItem* item = Find(items, want.name);
        ASSERT_NE(item, nullptr) << want.name;
        EXPECT_EQ(item->kind, want.kind) << want.name;
        EXPECT_EQ(item->colour, want.colour) << want.name;
    }
    EXPECT_EQ(Find(items, "Bigman")->layer, "Elite");
    EXPECT_NE(render::LayerColour("Player"), render::LayerColour("Enemy"));
    EXPECT_NE(render::LayerColour("Elite"), render::LayerColour("Enemy"));
    EXPECT_GT(std::count_if(items.begin(), items.end(),
                            [](const WorldItem& i) { return i.kind == WorldItem::Kind::Grid; }),
              4);
    // A sphere is a circle around its projected centre, as wide as its projected radius.
    const WorldItem& zombie = *Find(items, "Zombie");
    const Point centre = Projected(camera, fit, {1.f, 0.5f, 6.f});
    EXPECT_NEAR(zombie.centre.x, centre.x, 0.01f);
    EXPECT_TRUE(render::PolygonContains(zombie.outline, centre));
    // The pointer over it names it; over the bare ground, nothing.
    EXPECT_EQ(render::WorldSchematic::ItemAt(items, centre), &zombie);
    // The point (6, 0, 8) is over the 40 unit ground, yet nothing is picked: the ground is passed
    // over, and the 3 unit area does not reach that far.
    EXPECT_EQ(render::WorldSchematic::ItemAt(items, Projected(camera, fit, {6.f, 0.f, 8.f})), nullptr);
    // A standing capsule, seen from above, is a circle around its centre.
    const WorldItem& heroItem = *Find(items, "Hero");
    const float r =
        std::hypot(heroItem.outline[0].x - heroItem.centre.x, heroItem.outline[0].y - heroItem.centre.y);
    EXPECT_GT(r, 5.f);
    for (const Point& p : heroItem.outline)
        EXPECT_NEAR(std::hypot(p.x - heroItem.centre.x, p.y - heroItem.centre.y), r, 0.01f);

    // In the frame the zombie shows over the ground that lies under it.
    h.Render();
    // The position comes from the 540x960 fit above, so it names the right pixel as long as the
    // harness draws at that size too.
    EXPECT_TRUE(rendertest::ColourNear(h.picture, centre.x, centre.y, render::LayerColour("Enemy"), 0));
}

TEST(WorldSchematic, NamedPointsAreTheLeavesWithoutComponentsInTheNavigationView) {
    RenderHarness h;
    engine::LayerSettings layers;
    layers.names[0] = "Default";
    layers.names[5] = "UI";
    layers.present = true;
    h.engine.Layers().Apply(layers);
    engine::Camera& camera = h.AddCamera();
    h.world.CreateObject("PlayerBornPos1").GetTransform().SetPosition({0.f, 0.f, -10.f});
    // Group1 has a child and so gets no marker itself; its leaf does. The child's local (1, 0, 0)
    // under (-2, 0, 4) is the world point (-1, 0, 4) checked at the end.
    engine::GameObject& group = h.world.CreateObject("Group1");
    group.GetTransform().SetPosition({-2.f, 0.f, 4.f});
    h.world.CreateObject("Point_0", &group.GetTransform()).GetTransform().SetLocalPosition({1.f, 0.f, 0.f});
    h.world.CreateObject("Hidden").SetActive(false);
    h.world.CreateObject("ArrowContainer").SetLayer(5);
    h.world.CreateObject("Behind").GetTransform().SetPosition({0.f, 18.f, -20.f});
    // Three empty groups in one place share a marker.
    for (const char* name : {"Group - Bullet", "Group - Role", "Group - Effect"})
        h.world.CreateObject(name).GetTransform().SetPosition({3.f, 0.f, 0.f});

    const render::ScreenFit fit(540, 960, 1080, 1920);
    EXPECT_EQ(Find(render::WorldSchematic::Collect(h.engine, camera, fit, false), "PlayerBornPos1"), nullptr)
        << "points belong to the navigation view";
    const std::vector<WorldItem> items = render::WorldSchematic::Collect(h.engine, camera, fit, true);
    std::vector<std::string> points;
    for (const WorldItem& item : items)
        if (item.kind == WorldItem::Kind::Point) points.push_back(item.name);
    // The merged marker carries the first object's name and the number of the others, so three
    // groups read (+2). Hidden, ArrowContainer and Behind are missing because they are inactive,
    // on the UI layer and behind the camera.
    EXPECT_EQ(points, (std::vector<std::string>{"PlayerBornPos1", "Point_0", "Group - Bullet (+2)"}));
    const Point at = Projected(camera, fit, {-1.f, 0.f, 4.f});
    EXPECT_NEAR(Find(items, "Point_0")->centre.x, at.x, 0.01f);
    EXPECT_NEAR(Find(items, "Point_0")->centre.y, at.y, 0.01f);
}

TEST(WorldSchematic, WhatIsOffOrBehindTheCameraIsLeftOutOrCut) {
    RenderHarness h;
    engine::Camera& camera = h.AddCamera();
    // Off has its collider disabled and Gone its whole object; both stand at the origin with the
    // same size, so the two switches are tested on otherwise equal boxes.
    AddBox(h.world, "Off", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, false).SetEnabled(false);
    AddBox(h.world, "Gone", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, false).GetGameObject().SetActive(false);
    engine::GameObject& behind = h.world.CreateObject("Behind");
    behind.GetTransform().SetPosition({0.f, 18.f, -20.f});
    behind.AddComponent<engine::SphereCollider>();
    // A floor that reaches behind the camera: only the part before the near plane is drawn.
    AddBox(h.world, "Floor", {0.f, 16.f, 0.f}, {10.f, 0.f, 100.f}, false);

    const render::ScreenFit fit(540, 960, 1080, 1920);
    const std::vector<WorldItem> items = render::WorldSchematic::Collect(h.engine, camera, fit, false);
    EXPECT_EQ(Find(items, "Off"), nullptr);
    EXPECT_EQ(Find(items, "Gone"), nullptr);
    EXPECT_EQ(Find(items, "Behind"), nullptr);
    // AddBox lifts the centre to y 17, and the floor runs from z -50 to 50, so two of its corners
    // lie behind the camera. Such points have no usable projection, since the division by depth
    // breaks down there; the edges have to be cut at the near plane first, which the finite check
    // and the two points below row 960 confirm.
    const WorldItem* floor = Find(items, "Floor");
    ASSERT_NE(floor, nullptr);
    // Two far corners in view, and two points on the near plane, which fall below the window.
    ASSERT_EQ(floor->outline.size(), 4u);
    int below = 0;
    for (const Point& p : floor->outline) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        if (p.y > 960.f) ++below;
    }
    EXPECT_EQ(below, 2);
}

TEST(WorldSchematic, NavigationAreasAreOutlinedOnlyWhenAskedFor) {
    RenderHarness h;
    engine::Camera& camera = h.AddCamera();
    engine::Scene& scene = h.world.ActiveScene();
    // The second area's polygon is a string instead of a list of points; it has to be skipped
    // without an exception, which is why one item is expected from two areas.
    scene.SetNavigation(nlohmann::json::parse(
        R"({"cellSize":0.5,"areas":[{"area":0,"y":0,"polygon":[[-5,-5],[5,-5],[5,5],[-5,5]]},{"area":1,"polygon":"broken"}]})"));
    const render::ScreenFit fit(540, 960, 1080, 1920);
    auto count = [](const std::vector<WorldItem>& items) {
        return std::count_if(items.begin(), items.end(),
                             [](const WorldItem& i) { return i.kind == WorldItem::Kind::Navigation; });
    };
    EXPECT_EQ(count(render::WorldSchematic::Collect(h.engine, camera, fit, false)), 0);
    const std::vector<WorldItem> items = render::WorldSchematic::Collect(h.engine, camera, fit, true);
    ASSERT_EQ(count(items), 1);
    // The area is read with front(), so it has to be the first item of the list.
    EXPECT_EQ(items.front().outline.size(), 4u);
    EXPECT_EQ(render::WorldSchematic::ItemAt(items, items.front().centre), nullptr); // never picked
}

} // namespace

namespace {

// A bar over an object with fixed fills, as the game's health bars answer them.
class FixedBar : public engine::WorldBar {
public:
    // Public and set after creation, because AddBar creates the component without arguments. Both
    // are shares of the bar's whole width.
    float fill = 0.f;
    float extra = 0.f;
    float BarFill() const override { return fill; }
    float BarExtraFill() const override { return extra; }
};

// Builds owner, strip and Fill as a chain of children, with the bar on the strip 2 units above the
// owner. The item is later found under the owner's name, not under HP_Role.
FixedBar& AddBar(engine::World& world, const std::string& owner, engine::Vector3 at, float fill,
                 float extra) {
    engine::GameObject& body = world.CreateObject(owner);
    body.GetTransform().SetPosition(at);
    engine::GameObject& strip = world.CreateObject("HP_Role", &body.GetTransform());
    strip.GetTransform().SetLocalPosition({0.f, 2.f, 0.f});
    world.CreateObject("Fill", &strip.GetTransform());
    auto& bar = strip.AddComponent<FixedBar>();
    bar.fill = fill;
    bar.extra = extra;
    return bar;
}

} // namespace

TEST(WorldSchematic, ABarStandsOverItsOwnerWithItsFillAndThenItsShield) {
    RenderHarness h;
    engine::Camera& camera = h.AddCamera();
    AddBar(h.world, "Hero", {0.f, 0.f, -6.f}, 0.5f, 0.3f);
    FixedBar& hidden = AddBar(h.world, "Gone", {3.f, 0.f, -6.f}, 1.f, 0.f);
    // The bar's object is the strip, so this hides the strip while its owner stays active; the
    // item named after the owner must be missing all the same.
    hidden.GetGameObject().SetActive(false);
    const render::ScreenFit fit(540, 960, 1080, 1920);
    const std::vector<WorldItem> items = render::WorldSchematic::Collect(h.engine, camera, fit, false);
    EXPECT_EQ(Find(items, "Gone"), nullptr) << "a hidden bar is not drawn";
    EXPECT_EQ(Find(items, "Fill"), nullptr) << "the parts of a bar are no scene points";
    const WorldItem* bar = Find(items, "Hero");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->kind, WorldItem::Kind::Bar);
    const Point anchor = Projected(camera, fit, {0.f, 2.f, -6.f});
    EXPECT_NEAR(bar->centre.x, anchor.x, 0.01f);
    EXPECT_NEAR(bar->centre.y, anchor.y, 0.01f);
    EXPECT_FLOAT_EQ(bar->fill, 0.5f);
    EXPECT_FLOAT_EQ(bar->extraFill, 0.3f);

    h.Render();
    // Outline points 0 and 1 are the left and right end of one edge. Health covers 0 to 0.5 of the
    // width and the shield 0.5 to 0.8, so the samples at 0.25, 0.65 and 0.9 fall in the health,
    // the shield and the empty rest.
    const float left = bar->outline[0].x, width = bar->outline[1].x - left;
    EXPECT_TRUE(
        rendertest::ColourNear(h.picture, left + width * 0.25f, anchor.y, render::palette::BarHealth, 0));
    EXPECT_TRUE(
        rendertest::ColourNear(h.picture, left + width * 0.65f, anchor.y, render::palette::BarShield, 0));
    EXPECT_FALSE(
        rendertest::ColourNear(h.picture, left + width * 0.9f, anchor.y, render::palette::BarHealth, 1));
    EXPECT_FALSE(
        rendertest::ColourNear(h.picture, left + width * 0.9f, anchor.y, render::palette::BarShield, 1));
}

namespace {

// The object is not moved, and the tests project the points as world positions. Equal start and
// end widths make the line equally wide along its length.
engine::LineRenderer& AddLine(engine::World& world, const std::string& name,
                              std::vector<engine::Vector3> points) {
    engine::GameObject& go = world.CreateObject(name);
    auto& line = go.AddComponent<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.6f;
    line.SetPoints(std::move(points));
    return line;
}

TEST(WorldSchematic, ALineIsAPolylineThroughItsPointsWhereTheCameraProjectsThemCutAtTheNearPlane) {
    RenderHarness h;
    engine::Camera& camera = h.AddCamera();
    const std::vector<engine::Vector3> path = {{-3.f, 0.f, -2.f}, {0.f, 0.f, 0.f}, {3.f, 0.f, 2.f}};
    AddLine(h.world, "Path_1", path);
    AddLine(h.world, "Hidden", path).SetEnabled(false);
    AddLine(h.world, "Single", {{0.f, 0.f, 0.f}});
    // Out of view behind the camera, then in front of it, then behind it again.
    AddLine(h.world, "Crossing", {{0.f, 18.f, -30.f}, {0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {2.f, 18.f, -30.f}});
    const render::ScreenFit fit(540, 960, 1080, 1920);
    const std::vector<WorldItem> items = render::WorldSchematic::Collect(h.engine, camera, fit, false);
    EXPECT_EQ(Find(items, "Hidden"), nullptr);
    EXPECT_EQ(Find(items, "Single"), nullptr) << "one point draws no line";

    const WorldItem* line = Find(items, "Path_1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->kind, WorldItem::Kind::Line);
    EXPECT_EQ(render::KindName(line->kind), "line");
    ASSERT_EQ(line->outline.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Point want = Projected(camera, fit, path[i]);
        EXPECT_NEAR(line->outline[i].x, want.x, 0.01f) << i;
        EXPECT_NEAR(line->outline[i].y, want.y, 0.01f) << i;
    }
    EXPECT_GE(line->width, 2.f);
    // The first point belongs to Path_1 alone; its second, the origin, also lies on Crossing,
    // where either line could be the answer.
    EXPECT_EQ(render::WorldSchematic::ItemAt(items, line->outline[0]), line);

    const WorldItem* crossing = Find(items, "Crossing");
    ASSERT_NE(crossing, nullptr);
    const long parts =
        std::count_if(items.begin(), items.end(), [](const WorldItem& i) { return i.name == "Crossing"; });
    EXPECT_EQ(parts, 1) << "only the part before the near plane, in one piece";
    // Four points: the cut on the way in, the two points in front of the camera, and the cut on
    // the way out. Index 1 is therefore the origin.
    ASSERT_EQ(crossing->outline.size(), 4u);
    const Point mid = Projected(camera, fit, {0.f, 0.f, 0.f});
    EXPECT_NEAR(crossing->outline[1].x, mid.x, 0.01f);
    EXPECT_NEAR(crossing->outline[1].y, mid.y, 0.01f);

    h.Render();
    const Point middle = line->outline[0];
    EXPECT_TRUE(rendertest::ColourNear(h.picture, middle.x, middle.y, render::palette::Line, 1));
}

TEST(WorldSchematic, AModelAPlayingTimelineShowsIsTheOutlineOfItsBoundsWhereTheCameraProjectsThem) {
    RenderHarness h;
    engine::Camera& camera = h.AddCamera();
    engine::GameObject& show = h.world.CreateObject("BossShow");
    auto& timeline = show.AddComponent<engine::TimelinePlayer>();
    timeline.SetDuration(3.f);
    // A two-unit cube standing on the ground at (4, 0, 6), scaled by its object to 2 x 4 x 2.
    const auto addModel = [&](const std::string& name,
                              engine::GameObject* parent) -> engine::SkinnedMeshRenderer& {
        engine::GameObject& go = h.world.CreateObject(name);
        // The parent is set first and the position after it, as a world position, so the model
        // ends at (4, 0, 6) wherever its parent stands.
        if (parent != nullptr) go.GetTransform().SetParent(&parent->GetTransform(), false);
        go.GetTransform().SetPosition({4.f, 0.f, 6.f});
        go.GetTransform().SetLocalScale({2.f, 4.f, 2.f});
        auto& skin = go.AddComponent<engine::SkinnedMeshRenderer>();
        skin.sharedMesh = std::make_shared<engine::Mesh>();
        // The first two vertices are opposite corners and fix the bounds at -0.5 to 0.5 in x and z
        // and 0 to 1 in y; the third lies inside. Scaled by (2, 4, 2) and moved, the bounds run
        // over x 3 to 5, y 0 to 4 and z 5 to 7, the values projected below.
        skin.sharedMesh->SetVertices({{-0.5f, 0.f, -0.5f}, {0.5f, 1.f, 0.5f}, {0.f, 0.5f, 0.f}});
        return skin;
    };
    addModel("BossModel_0", &show);
    addModel("BossModel_1", &show).GetGameObject().SetActive(false);
    // Same place and mesh as the shown model but no timeline above it, so its missing parent is
    // what keeps it out.
    addModel("Bystander", nullptr);
    const render::ScreenFit fit(540, 960, 1080, 1920);
    // Collects anew at each call, so the same check can follow Play and Stop. What Find returns
    // from such a temporary list may only be compared with nullptr, as the list is gone after the
    // statement.
    const auto collect = [&] { return render::WorldSchematic::Collect(h.engine, camera, fit, false); };
    EXPECT_EQ(Find(collect(), "BossModel_0"), nullptr) << "a stopped timeline shows nothing";

    timeline.Play();
    const std::vector<WorldItem> items = collect();
    EXPECT_EQ(Find(items, "BossModel_1"), nullptr) << "a hidden model";
    EXPECT_EQ(Find(items, "Bystander"), nullptr) << "a model no timeline shows";
    const WorldItem* model = Find(items, "BossModel_0");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->kind, WorldItem::Kind::Model);
    EXPECT_EQ(render::KindName(model->kind), "model");
    // The hull of the bounds' eight corners: its box is the box of their projections.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (float x : {3.f, 5.f})
        for (float y : {0.f, 4.f})
            for (float z : {5.f, 7.f}) {
                const Point p = Projected(camera, fit, {x, y, z});
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
    // The hull may drop corners that project inside it, so its number of points is not fixed; its
    // extremes still equal those of all eight corners, which is what the two boxes compare.
    ASSERT_GE(model->outline.size(), 4u);
    float gotMinX = 1e9f, gotMaxX = -1e9f, gotMinY = 1e9f, gotMaxY = -1e9f;
    for (const Point& p : model->outline) {
        gotMinX = std::min(gotMinX, p.x);
        gotMaxX = std::max(gotMaxX, p.x);
        gotMinY = std::min(gotMinY, p.y);
        gotMaxY = std::max(gotMaxY, p.y);
    }
    EXPECT_NEAR(gotMinX, minX, 0.01f);
    EXPECT_NEAR(gotMaxX, maxX, 0.01f);
    EXPECT_NEAR(gotMinY, minY, 0.01f);
    EXPECT_NEAR(gotMaxY, maxY, 0.01f);
    // The middle of the bounds, half of the 4 unit height up, and not the object's position at its
    // foot.
    const Point centre = Projected(camera, fit, {4.f, 2.f, 6.f});
    EXPECT_NEAR(model->centre.x, centre.x, 0.01f);
    EXPECT_NEAR(model->centre.y, centre.y, 0.01f);
    EXPECT_EQ(render::WorldSchematic::ItemAt(items, centre), model);

    h.Render();
    EXPECT_TRUE(rendertest::ColourNear(h.picture, centre.x, centre.y, render::palette::Model, 1));
    timeline.Stop();
    EXPECT_EQ(Find(collect(), "BossModel_0"), nullptr) << "gone with the timeline's end";
}

} // namespace
