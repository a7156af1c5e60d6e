/*
 * Checks how objects of a built UI are found by path and how clicks, touches and taps reach them
 * on the stage. Panels are components on world objects; each names a package and an item, and a
 * sorting order decides which lies on top. Click, Press and Release find their object by path,
 * while Tap finds it by a point and what is drawn there. The listeners count or record their
 * calls, and the bool that the stage returns tells whether the input was taken.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UIKitTestSupport.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "uikit/GComponent.h"
#include "uikit/UIPanel.h"

using uikittest::StageHarness;
using uikittest::WindowPackage;

namespace {

// Panels made here share one source, so their objects have the same paths and only the sorting
// order tells them apart. The returned reference belongs to a component of the new object, not to
// the caller.
uikit::UIPanel& MakePanel(StageHarness& h, const char* name, int order) {
    engine::GameObject& obj = h.engine.GetWorld().CreateObject(name);
    auto& panel = obj.AddComponent<uikit::UIPanel>();
    panel.SetSource("Ui_Test", "Window");
    panel.SetSortingOrder(order, true);
    return panel;
}

} // namespace

TEST(UILookup, AMissReportsTheFullPathAndFailsUnderStrictLookup) {
    StageHarness h;
    h.Add(WindowPackage);
    auto built = h.stage.Packages().CreateObject("Ui_Test", "Window");
    // A raw pointer into the tree that built owns, valid only while built lives.
    uikit::GComponent* root = built->AsCom();

    EXPECT_EQ(root->ChildByPath("frame.nothing"), nullptr);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "Window.frame.nothing"));
    EXPECT_EQ(root->FindByPath("frame.other"), nullptr); // quiet
    // Two lookups missed, but only the one by ChildByPath is recorded. The Find calls are for
    // objects that may be absent and neither warn nor count.
    ASSERT_EQ(h.stage.LookupMisses().size(), 1u);

    // With strict lookup a miss of Child or GetTransition throws instead of warning; FindChild
    // keeps returning quietly.
    h.stage.SetStrictLookup(true);
    EXPECT_THROW(root->Child("gone"), uikit::LookupError);
    EXPECT_THROW(root->GetTransition("Missing"), uikit::LookupError);
    EXPECT_NO_THROW(root->FindChild("gone"));
}

TEST(UIStage, ClickRunsTheListenersOfTheTopmostShownPanel) {
    StageHarness h;
    h.Add(WindowPackage);
    uikit::UIPanel& low = MakePanel(h, "Low", 100);
    uikit::UIPanel& high = MakePanel(h, "High", 2100);
    int lowClicks = 0, highClicks = 0;
    low.Root()->ChildByPath("frame.btnClose")->AddClick([&] { ++lowClicks; });
    high.Root()->ChildByPath("frame.btnClose")->AddClick([&] { ++highClicks; });

    // The path fits both panels, and the one with order 2100 wins over 100. The path may carry the
    // package, as here, or start at the item's name, as below.
    EXPECT_TRUE(h.stage.Click("ui:Ui_Test/Window.frame.btnClose"));
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    high.GetGameObject().SetActive(false); // a closed form is not clickable
    EXPECT_TRUE(h.stage.Click("Window.frame.btnClose"));
    EXPECT_EQ(lowClicks, 1);

    // The button itself stays visible, but a hidden parent is enough to make it unclickable. The
    // next two calls fail on an unknown object and on an unknown root.
    low.Root()->ChildByPath("frame")->SetVisible(false);
    EXPECT_FALSE(h.stage.Click("Window.frame.btnClose"));
    EXPECT_FALSE(h.stage.Click("Window.frame.missing"));
    EXPECT_FALSE(h.stage.Click("Other.btn"));
    EXPECT_EQ(lowClicks, 1);
}

TEST(UIStage, AClickIsAWholeTouchAndPressAndReleaseSplitIt) {
    StageHarness h;
    h.Add(WindowPackage);
    uikit::UIPanel& panel = MakePanel(h, "Win", 100);
    uikit::GObject* btn = panel.Root()->ChildByPath("frame.btnClose");
    std::vector<std::string> seen;
    btn->AddTouchBegin([&] { seen.push_back("began"); });
    btn->AddTouchEnd([&] { seen.push_back("ended"); });
    btn->AddClick([&] { seen.push_back("click"); });

    // A click by path is a full touch, so listeners for begin and end run too, in that order and
    // before the click.
    EXPECT_TRUE(h.stage.Click("Window.frame.btnClose"));
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "click"}));

    seen.clear();
    EXPECT_TRUE(h.stage.Press("Window.frame.btnClose"));
    EXPECT_EQ(seen, (std::vector<std::string>{"began"}));
    // A frame passes between press and release to show that the press is held across frames.
    h.engine.Frames().Step();
    EXPECT_TRUE(h.stage.Release("Window.frame.btnClose"));
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "click"}));

    // The touch has ended: a second release finds no press.
    EXPECT_FALSE(h.stage.Release("Window.frame.btnClose"));
    EXPECT_EQ(seen.size(), 3u);

    // A hidden object takes no press; one hidden while held still gets its release.
    seen.clear();
    ASSERT_TRUE(h.stage.Press("Window.frame.btnClose"));
    // Hidden while pressed: the release must still arrive, or code that reacted to the begin would
    // never see its end.
    btn->SetVisible(false);
    EXPECT_TRUE(h.stage.Release("Window.frame.btnClose"));
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "click"}));
    EXPECT_FALSE(h.stage.Press("Window.frame.btnClose"));
}

TEST(UIPanelTest, APanelWhosePackageIsMissingLogsAndGivesAnEmptyRoot) {
    StageHarness h;
    engine::GameObject& obj = h.engine.GetWorld().CreateObject("Form");
    auto& panel = obj.AddComponent<uikit::UIPanel>();
    // No package was added, so this name cannot be found. The root must still be a usable, empty
    // component, so that code which walks it needs no null check.
    panel.SetSource("Ui_Absent", "Thing");
    ASSERT_NE(panel.Root(), nullptr);
    EXPECT_EQ(panel.Root()->ChildCount(), 0);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "Ui_Absent"));
}

TEST(UIStage, ATapClicksTheTopmostObjectDrawnUnderThePoint) {
    StageHarness h;
    h.Add(
        R"({"format":"uipkg/1","name":"Ui_Tap","items":[{"name":"Screen","type":"component","size":[1080,1920],
      "children":[{"name":"back","type":"button","size":[1080,1920]},
                  {"name":"panel","type":"component","xy":[100,100],"size":[400,400],"children":[
                      {"name":"ok","type":"button","xy":[50,50],"size":[100,60]},
                      {"name":"label","type":"text","xy":[50,50],"size":[100,20],"touchable":false}]}]}]})");
    engine::GameObject& obj = h.engine.GetWorld().CreateObject("Form");
    auto& panel = obj.AddComponent<uikit::UIPanel>();
    panel.SetSource("Ui_Tap", "Screen");
    std::vector<std::string> clicks;
    // On the screen ok covers x 150 to 250 and y 150 to 210, and the label lies over its top 20
    // units. The panel covers 100 to 500 both ways and comes after the back button, so it lies
    // above it.
    panel.Root()->ChildByPath("panel.ok")->AddClick([&] { clicks.push_back("ok"); });
    panel.Root()->Child("back")->AddClick([&] { clicks.push_back("back"); });
    // The point is inside both the label and ok. The label is not touchable, so the tap goes
    // through to the button.
    EXPECT_TRUE(h.stage.Tap(160, 160)); // over ok, under the untouchable label
    EXPECT_TRUE(h.stage.Tap(10, 10));   // only the back button
    EXPECT_TRUE(h.stage.Tap(300, 300)); // the panel draws nothing there: the back button under it
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "back", "back"}));
    // A component that listens itself takes the taps on its blank area.
    panel.Root()->Child("panel")->AddClick([&] { clicks.push_back("panel"); });
    EXPECT_TRUE(h.stage.Tap(300, 300));
    EXPECT_EQ(clicks.back(), "panel");
    // An image catches a tap without a listener: nothing under it gets it.
    h.Add(
        R"({"format":"uipkg/1","name":"Ui_Veil","items":[{"name":"Veil","type":"component","size":[1080,1920],
      "children":[{"name":"mask","type":"image","size":[1080,1920]}]}]})");
    engine::GameObject& veilObj = h.engine.GetWorld().CreateObject("Veil");
    auto& veil = veilObj.AddComponent<uikit::UIPanel>();
    veil.SetSource("Ui_Veil", "Veil");
    veil.SetSortingOrder(10, true);
    veil.Root();
    // The veil's image takes the tap, but no listener runs, so Tap returns false. The back button
    // under it stays silent and the count remains at the four earlier clicks.
    EXPECT_FALSE(h.stage.Tap(10, 10));
    EXPECT_EQ(clicks.size(), 4u);
}
