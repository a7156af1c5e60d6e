/*
 * Builds a small battle scene and two interface elements by hand, passes them to
 * render::DrawListJson and compares the parsed JSON field by field. World items are expected first
 * and stage items after them, each group in the order given, with the grid left out. Rectangles
 * stay in the coordinates of the input: the offset of the fitted screen is reported once and not
 * added to them.
 */
#include "render/DrawList.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using render::UiItem;
using render::WorldItem;

// Sets just the kind, name and outline. A layer, fill or centre has to be set on the result.
WorldItem Item(WorldItem::Kind kind, std::string name, std::vector<render::Point> outline) {
    WorldItem item;
    item.kind = kind;
    item.name = std::move(name);
    item.outline = std::move(outline);
    return item;
}

} // namespace

TEST(DrawList, EachDrawnObjectIsListedInDrawingOrderWithItsKindRectangleAndText) {
    std::vector<WorldItem> world;
    world.push_back(Item(WorldItem::Kind::Ground, "Ground", {{0, 500}, {540, 500}, {540, 960}, {0, 960}}));
    // Placed between drawn items, so leaving it out moves the later ones up: seven items go in,
    // six come out, and the enemy is items[1].
    world.push_back(Item(WorldItem::Kind::Grid, "grid", {{0, 600}, {540, 600}}));
    // The rectangle is the box around the outline: x runs from 100 to 140.04 and y from 200 to
    // 260, which is written as 40 by 60 after rounding.
    WorldItem elite = Item(WorldItem::Kind::Enemy, "Elite_01", {{100, 200}, {140.04f, 210}, {120, 260}});
    elite.layer = "Elite";
    world.push_back(elite);
    WorldItem bar = Item(WorldItem::Kind::Bar, "Elite_01", {{96, 180}, {144, 180}, {144, 186}, {96, 186}});
    bar.fill = 0.756f;
    world.push_back(bar);
    // Has a centre but no outline, so it is listed as an 8 by 8 square around the centre: 270 - 4
    // = 266 and 700 - 4 = 696.
    WorldItem point;
    point.kind = WorldItem::Kind::Point;
    point.name = "PlayerBornPos1";
    point.centre = {270, 700};
    world.push_back(point);

    std::vector<UiItem> stage(2);
    stage[0].kind = uikit::ObjectKind::Button;
    stage[0].path = "Ui_Menu/MenuForm.main.beginBattle";
    stage[0].x = 170;
    stage[0].y = 700;
    stage[0].w = 200;
    stage[0].h = 60;
    stage[0].label = "开始战斗";
    stage[1].kind = uikit::ObjectKind::Image;
    stage[1].path = "Ui_Menu/MenuForm.bg";
    stage[1].w = 540;
    stage[1].h = 960;
    stage[1].label = "bg"; // a sprite's name is no text

    // The scale is the smaller of 600/1080 and 960/1920, which is 0.5. The screen becomes 540 by
    // 960, and the 60 spare pixels leave 30 on the left.
    const render::ScreenFit fit(600, 960, 1080, 1920);
    const nlohmann::json doc =
        nlohmann::json::parse(render::DrawListJson(world, stage, fit, {480, 8.0000001}));
    EXPECT_EQ(doc["format"], "drawlist/1");
    EXPECT_EQ(doc["frame"], 480);
    EXPECT_EQ(doc["time"], 8.0);
    EXPECT_EQ(doc["window"], nlohmann::json::parse("[600, 960]"));
    EXPECT_EQ(doc["screen"], nlohmann::json::parse("[30, 0, 540, 960]"));
    const nlohmann::json& items = doc["items"];
    ASSERT_EQ(items.size(), 6u) << "the grid lines are left out";
    std::vector<std::string> kinds;
    for (const auto& item : items)
        kinds.push_back(item["kind"]);
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"ground", "enemy", "bar", "point", "form child", "form child"}));
    EXPECT_EQ(items[1]["name"], "Elite_01");
    EXPECT_EQ(items[1]["layer"], "Elite");
    EXPECT_EQ(items[1]["rect"], nlohmann::json::parse("[100, 200, 40, 60]"));
    EXPECT_EQ(items[2]["fill"], 0.76);
    EXPECT_EQ(items[3]["rect"], nlohmann::json::parse("[266, 696, 8, 8]"));
    EXPECT_EQ(items[4]["type"], "button");
    EXPECT_EQ(items[4]["path"], "Ui_Menu/MenuForm.main.beginBattle");
    EXPECT_EQ(items[4]["rect"], nlohmann::json::parse("[170, 700, 200, 60]"));
    EXPECT_EQ(items[4]["text"], "开始战斗");
    EXPECT_EQ(items[5]["type"], "image");
    EXPECT_FALSE(items[5].contains("text"));
}
