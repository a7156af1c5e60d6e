/*
 * Builds small UI packages from JSON, shows their forms on a harness stage and checks the flat
 * list of items that Collect makes of them for drawing: which objects appear, where, in which
 * order, with what fill and label. The package is added before a panel names its form, and Root()
 * builds that form. Collect reads the state of the moment, so a test changes the objects first and
 * collects again after a later change. One test renders instead and samples pixels of the picture.
 */
#include "render/StageSchematic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTestSupport.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace {

using render::UiItem;
using rendertest::RenderHarness;

// A menu page: a background, a title, a start button, a grayed shop button, a hidden banner, a page-switched
// extra panel, an icon loader and a list.
const char* MenuPackage = R"({"format":"uipkg/1","name":"Ui_Home","id":"h001","items":[
  {"name":"HomeForm","id":"f1","type":"component","size":[1080,1920],
   "controllers":[{"name":"page","pages":["main","extra"],"selected":0}],
   "children":[
     {"name":"bg","type":"image","size":[1080,1920]},
     {"name":"title","type":"text","xy":[40,100],"size":[1000,60],"text":"[color=#ffcc00]第一章[/color] Chapter","markup":true},
     {"name":"btnStart","type":"button","xy":[340,1500],"size":[400,120],"title":"Start"},
     {"name":"btnShop","type":"button","xy":[40,1700],"size":[200,100],"title":"Shop"},
     {"name":"banner","type":"image","xy":[0,300],"size":[1080,200],"visible":false},
     {"name":"extra","type":"component","size":[500,500],"onPages":{"controller":"page","visible":[1]},
      "children":[{"name":"inside","type":"image","size":[100,100]}]},
     {"name":"icon","type":"loader","xy":[800,100],"size":[200,200],"url":"ui://Ui_Home/icon_gold"},
     {"name":"rewards","type":"list","xy":[40,400],"size":[1000,300]}]},
  {"name":"icon_gold","id":"i1","type":"image"}]})";

// Returns the first item with that path, or nullptr when the object was not collected. The pointer
// goes into the caller's vector, so the vector has to be kept while the item is read.
const UiItem* Find(const std::vector<UiItem>& items, const std::string& path) {
    auto it = std::find_if(items.begin(), items.end(), [&](const UiItem& i) { return i.path == path; });
    return it == items.end() ? nullptr : &*it;
}

TEST(StageSchematic, EveryShownObjectIsDrawnThroughTheContentScaler) {
    RenderHarness h;
    h.stage.Packages().AddPackage(std::string_view(MenuPackage), "Assets/Test/", nullptr,
                                  "Ui_Home_fui.bytes");
    uikit::UIPanel& panel = h.AddPanel("Ui_Home", "HomeForm");
    panel.Root()->ChildByPath("btnShop")->SetGrayed(true);
    // The window is half the design size in both directions, so stage lengths and positions halve:
    // the 1080x1920 background becomes 540x960 and the title at (40, 100) lands on (20, 50).
    const render::ScreenFit fit(540, 960, 1080, 1920);
    const std::vector<UiItem> items = render::StageSchematic::Collect(h.stage, fit);

    const UiItem* bg = Find(items, "Ui_Home/HomeForm.bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->kind, uikit::ObjectKind::Image);
    EXPECT_EQ(bg->label, "bg");
    EXPECT_FLOAT_EQ(bg->w, 540.f);
    EXPECT_FLOAT_EQ(bg->h, 960.f);
    EXPECT_EQ(bg->fill, render::palette::UiImage);

    const UiItem* title = Find(items, "Ui_Home/HomeForm.title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->label, "第一章 Chapter"); // mark-up stripped
    EXPECT_FLOAT_EQ(title->x, 20.f);
    EXPECT_FLOAT_EQ(title->y, 50.f);

    const UiItem* start = Find(items, "Ui_Home/HomeForm.btnStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->label, "Start");
    EXPECT_EQ(start->fill, render::palette::UiButton);
    const UiItem* shop = Find(items, "Ui_Home/HomeForm.btnShop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->fill, render::Grayed(render::palette::UiButton));

    EXPECT_EQ(Find(items, "Ui_Home/HomeForm.banner"), nullptr);          // invisible
    EXPECT_EQ(Find(items, "Ui_Home/HomeForm.extra"), nullptr);           // hidden by its page rule
    EXPECT_EQ(Find(items, "Ui_Home/HomeForm.extra.inside"), nullptr);    // and what is in it
    EXPECT_EQ(Find(items, "Ui_Home/HomeForm.icon")->label, "icon_gold"); // the item it shows
    EXPECT_EQ(Find(items, "Ui_Home/HomeForm.rewards")->kind, uikit::ObjectKind::List);

    // Page 1 is the one that the extra panel's rule lists, so the panel and its child now count as
    // shown. The first list is a snapshot and does not follow, hence the second Collect.
    panel.Root()->GetController("page")->SetSelectedIndex(1);
    const std::vector<UiItem> again = render::StageSchematic::Collect(h.stage, fit);
    ASSERT_NE(Find(again, "Ui_Home/HomeForm.extra.inside"), nullptr);
}

TEST(StageSchematic, PanelsAreDrawnFromTheLowestSortingOrderUpAndNeverBuiltByTheWindow) {
    RenderHarness h;
    h.stage.Packages().AddPackage(std::string_view(MenuPackage), "Assets/Test/", nullptr,
                                  "Ui_Home_fui.bytes");
    // The upper panel is added before the lower one, so drawing in the order of adding would fail
    // the check.
    uikit::UIPanel& top = h.AddPanel("Ui_Home", "HomeForm", 10);
    uikit::UIPanel& bottom = h.AddPanel("Ui_Home", "HomeForm", 1);
    uikit::UIPanel& unbuilt = h.AddPanel("Ui_Home", "HomeForm", 5);
    // Root() builds a panel's form on demand. The third panel does not get this call, so Collect
    // has to leave it alone and it must still have no root afterwards.
    top.Root();
    bottom.Root();
    // Both built panels show the same form and so have the same paths; the alpha tells their
    // buttons apart. Half of 255 is 127.5, which comes out as 128.
    bottom.Root()->ChildByPath("btnStart")->SetAlpha(0.5f);
    const std::vector<UiItem> items =
        render::StageSchematic::Collect(h.stage, render::ScreenFit(540, 960, 1080, 1920));
    EXPECT_FALSE(unbuilt.HasBuiltRoot());
    // The half-transparent button (lower panel) comes before the opaque one (upper panel).
    std::vector<uint8_t> startAlphas;
    for (const UiItem& item : items)
        if (item.path == "Ui_Home/HomeForm.btnStart") startAlphas.push_back(item.fill.a);
    EXPECT_EQ(startAlphas, (std::vector<uint8_t>{128, 255}));
}

TEST(StageSchematic, TheMenuBackgroundIsPaintedIntoTheFrame) {
    RenderHarness h;
    h.stage.Packages().AddPackage(std::string_view(MenuPackage), "Assets/Test/", nullptr,
                                  "Ui_Home_fui.bytes");
    // The first sample below, window (270, 400), is stage (540, 800), under the list, which ends
    // at 700. The second, (300, 760), is stage (600, 1520), inside the button's 340 to 740 by 1500
    // to 1620 but off its centre.
    h.AddPanel("Ui_Home", "HomeForm").Root();
    h.Render();
    // Inside the background, away from its name and the other objects.
    EXPECT_TRUE(rendertest::ColourNear(h.picture, 270.f, 400.f, render::palette::UiImage, 0));
    // The start button's fill at its centre (stage 540,1560 is window 270,780).
    EXPECT_TRUE(rendertest::ColourNear(h.picture, 300.f, 760.f, render::palette::UiButton, 0));
}

// A tab bar: a tab whose face holds its picture and a caption, a tab whose caption is empty, and a button
// with a title over its picture.
const char* TabPackage = R"({"format":"uipkg/1","name":"Ui_Tabs","id":"t001","items":[
  {"name":"TabForm","id":"f1","type":"component","size":[1080,1920],
   "children":[
     {"name":"shop","type":"button","xy":[0,1740],"size":[216,180],
      "children":[{"name":"com","type":"component","size":[216,180],"children":[
        {"name":"normal","type":"loader","xy":[38,10],"size":[140,120],"url":"ui://Ui_Tabs/tab_shop"},
        {"name":"lock","type":"image","xy":[148,90],"size":[48,48]},
        {"name":"name","type":"text","xy":[8,134],"size":[200,44],"text":"Shop"}]}]},
     {"name":"role","type":"button","xy":[216,1740],"size":[216,180],
      "children":[{"name":"com","type":"component","size":[216,180],"children":[
        {"name":"normal","type":"loader","xy":[38,10],"size":[140,120],"url":"ui://Ui_Tabs/tab_role"},
        {"name":"name","type":"text","xy":[8,134],"size":[200,44],"text":""}]}]},
     {"name":"go","type":"button","xy":[432,1740],"size":[216,180],"title":"Go",
      "children":[{"name":"icon","type":"loader","size":[216,180],"url":"ui://Ui_Tabs/tab_shop"}]}]},
  {"name":"tab_shop","id":"i1","type":"image"},
  {"name":"tab_role","id":"i2","type":"image"}]})";

TEST(StageSchematic, ThePicturesOfAButtonWithACaptionAreNamedByTheCaption) {
    RenderHarness h;
    h.stage.Packages().AddPackage(std::string_view(TabPackage), "Assets/Test/", nullptr, "Ui_Tabs_fui.bytes");
    h.AddPanel("Ui_Tabs", "TabForm").Root();
    const std::vector<UiItem> items =
        render::StageSchematic::Collect(h.stage, render::ScreenFit(540, 960, 1080, 1920));
    // Gives a text of its own for a missing item, so an empty label in the checks means an object
    // that was collected without a name, not one that is absent.
    const auto label = [&items](const std::string& path) {
        const UiItem* item = Find(items, "Ui_Tabs/TabForm." + path);
        return item != nullptr ? item->label : std::string("(not drawn)");
    };
    // The caption is a text beside the pictures inside com, and it alone carries the word; the
    // pictures and the button around them stay blank.
    EXPECT_EQ(label("shop.com.normal"), "");
    EXPECT_EQ(label("shop.com.lock"), "");
    EXPECT_EQ(label("shop.com.name"), "Shop");
    EXPECT_EQ(label("shop"), "");
    // Without a caption to read, the picture still says what it shows.
    EXPECT_EQ(label("role.com.normal"), "tab_role");
    // Here the caption is the button's own title instead of a text child, and it silences the
    // picture in the same way.
    EXPECT_EQ(label("go.icon"), "");
    EXPECT_EQ(label("go"), "Go");
}

} // namespace
