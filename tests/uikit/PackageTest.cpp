/*
 * Checks the UI package reader from descriptor text to working objects. A harness supplies a
 * stage, and a package added to it is parsed and then builds object trees by item name or by URL.
 * The tests then exercise what those trees contain: text, buttons, controllers, lists, scroll
 * areas and model loaders. Malformed descriptors must be refused whole, with a message that names
 * the file and the faulty member. Model loads end only when the engine steps a frame, so those
 * tests step before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKitTestSupport.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/ModelLoader.h"
#include "uikit/ScrollArea.h"
#include "uikit/TextField.h"

using uikittest::StageHarness;
using uikittest::WindowPackage;

TEST(UIPackage, BuildsTheTreeWithChildrenFromOtherItemsReachableByDottedPath) {
    StageHarness h;
    h.Add(WindowPackage);
    auto built = h.stage.Packages().CreateObject("Ui_Test", "Window");
    ASSERT_NE(built, nullptr);
    // AsCom gives a raw view of the object as a component. The tree stays alive through built.
    uikit::GComponent* root = built->AsCom();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Width(), 800.f);
    EXPECT_EQ(root->ChildCount(), 4);
    // The cast checks more than presence: the descriptor's type must have produced a text field
    // and not just some object of that name.
    auto* title = dynamic_cast<uikit::TextField*>(root->ChildByPath("frame.title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->PlainText(), "Hi");
    auto* close = dynamic_cast<uikit::Button*>(root->ChildByPath("frame.btnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Title(), "X");
    EXPECT_EQ(root->Child("frame")->X(), 10.f);
    EXPECT_EQ(close->Path(), "Window.frame.btnClose");
    // The lookups above all hit, so nothing may have been recorded as a miss.
    EXPECT_TRUE(h.stage.LookupMisses().empty());
}

TEST(UIPackage, ItemUrlsResolveInBothForms) {
    StageHarness h;
    h.Add(WindowPackage);
    auto& packages = h.stage.Packages();
    // The short form joins the package's id and the item's id with nothing between them: pk01 and
    // f1 give pk01f1. The long form uses the two names with a slash.
    EXPECT_EQ(packages.ItemUrl("Ui_Test", "Frame"), "ui://pk01f1");
    // An unknown item gives an empty URL here and a null item from ItemByUrl, without an
    // exception.
    EXPECT_EQ(packages.ItemUrl("Ui_Test", "Nope"), "");
    EXPECT_EQ(packages.ItemByUrl("ui://pk01f1"), packages.ItemByUrl("ui://Ui_Test/Frame"));
    EXPECT_NE(packages.ItemByUrl("ui://pk01c1"), nullptr);
    EXPECT_EQ(packages.ItemByUrl("ui://Ui_Test/Missing"), nullptr);
}

TEST(UIPackage, ALoadedModelRecordsItsSkeletalAnimationAndANewUrlStartsAfresh) {
    StageHarness h;
    h.Add(R"({"format":"uipkg/1","name":"Ui_Model","id":"md01","items":[
      {"name":"Reveal","id":"r1","type":"component","children":[{"name":"role","type":"modelloader"}]},
      {"name":"spine_role_10011","id":"s1","type":"image","animations":["Show","Idle","Blink"]},
      {"name":"spine_role_10021","id":"s2","type":"image","animations":["Idle"]}]})");
    auto built = h.stage.Packages().CreateObject("Ui_Model", "Reveal");
    // The loader is fetched once and reused for both models. The skeleton belongs to the loaded
    // model and has to be asked for again after a new URL.
    auto* role = dynamic_cast<uikit::ModelLoader*>(built->AsCom()->Child("role"));
    ASSERT_NE(role, nullptr);
    role->SetUrl("ui://Ui_Model/spine_role_10011");
    EXPECT_EQ(role->Skeleton(), nullptr) << "nothing to animate before the load ends";
    h.engine.Frames().Step();
    engine::SkeletonAnimation* skeleton = role->Skeleton();
    ASSERT_NE(skeleton, nullptr);

    // A mix is the blend time from the first animation to the second. Setting Show to Idle leaves
    // Idle to Show at 0.
    skeleton->SetMix("Show", "Idle", 0.2f);
    skeleton->SetAnimation(0, "Idle", true);
    EXPECT_FLOAT_EQ(skeleton->MixTime("Show", "Idle"), 0.2f);
    EXPECT_FLOAT_EQ(skeleton->MixTime("Idle", "Show"), 0.0f) << "a mix holds one way only";
    EXPECT_EQ(skeleton->Current(0), "Idle");
    EXPECT_TRUE(skeleton->CurrentLoops(0));

    skeleton->ClearTrack(0);
    EXPECT_EQ(skeleton->Current(0), "");
    skeleton->SetAnimation(0, "Show", false);
    // Show does not loop and is playing, so Idle waits in the queue of track 0 and Current stays
    // on Show. Track 1 is empty, so there the same call starts Blink directly.
    skeleton->AddAnimation(0, "Idle", true);
    EXPECT_EQ(skeleton->Current(0), "Show");
    EXPECT_EQ(skeleton->Queued(0), (std::vector<std::string>{"Idle"}));
    skeleton->AddAnimation(1, "Blink", false);
    EXPECT_EQ(skeleton->Current(1), "Blink") << "a queue on an empty track plays at once";
    // The skeleton records its calls as text in the order they were made, so the mix set first is
    // at the front.
    EXPECT_EQ(skeleton->Calls().front(), "SetMix Show Idle 0.2");

    // The second model must not inherit the track, queue or recorded calls of the first. Its
    // animation list is the one its own item declares.
    role->SetUrl("ui://Ui_Model/spine_role_10021");
    h.engine.Frames().Step();
    ASSERT_NE(role->Skeleton(), nullptr);
    EXPECT_EQ(role->Skeleton()->Current(0), "");
    EXPECT_TRUE(role->Skeleton()->Calls().empty());
    EXPECT_EQ(role->Skeleton()->Animations(), (std::vector<std::string>{"Idle"}));

    // The second model has no "Show": it neither plays nor queues, and the track keeps what it had.
    skeleton = role->Skeleton();
    // Idle goes on the track first, so that the refused calls have something they could wrongly
    // replace.
    ASSERT_TRUE(skeleton->SetAnimation(0, "Idle", true));
    EXPECT_FALSE(skeleton->SetAnimation(0, "Show", false));
    EXPECT_FALSE(skeleton->AddAnimation(0, "Show", false));
    EXPECT_EQ(skeleton->Current(0), "Idle");
    EXPECT_TRUE(skeleton->Queued(0).empty());
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "\"Show\""));
}

TEST(UIPackage, AModelLoaderShowsItsModelAtTheEndOfTheFrameAndNamesAMissingOne) {
    StageHarness h;
    h.Add(R"({"format":"uipkg/1","name":"Ui_Model","id":"md01","items":[
      {"name":"Reveal","id":"r1","type":"component","children":[{"name":"role","type":"modelloader"}]},
      {"name":"spine_role_10011","id":"s1","type":"image"}]})");
    auto built = h.stage.Packages().CreateObject("Ui_Model", "Reveal");
    ASSERT_NE(built, nullptr);
    auto* role = dynamic_cast<uikit::ModelLoader*>(built->AsCom()->Child("role"));
    ASSERT_NE(role, nullptr);
    std::vector<bool> loaded;
    // The callback gets true or false for each finished load. It writes to a local vector, which
    // is declared after built and therefore must not be reached by a load that ends later.
    role->SetLoadedCallback([&loaded](bool ok) { loaded.push_back(ok); });

    // The short URL form again: md01 is the package and s1 the item. Setting it only starts the
    // load, so the loader is still hidden and silent.
    role->SetUrl("ui://md01s1");
    EXPECT_FALSE(role->Visible()) << "not before the load ends";
    EXPECT_TRUE(loaded.empty());
    h.engine.Frames().Step();
    EXPECT_TRUE(role->Visible());
    EXPECT_TRUE(role->IsLoaded());
    EXPECT_EQ(loaded, (std::vector<bool>{true}));

    role->SetUrl("ui://Ui_Model/spine_role_10031");
    // An unknown URL is logged straight away, but its failure is reported to the callback at the
    // end of the frame, like a success.
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "ui://Ui_Model/spine_role_10031"));
    h.engine.Frames().Step();
    // The failed load also hides the model shown before, so no stale figure stays on screen under
    // a new URL.
    EXPECT_FALSE(role->Visible());
    EXPECT_FALSE(role->IsLoaded());
    EXPECT_EQ(loaded, (std::vector<bool>{true, false}));

    // A URL set again before its load ends: only the last one calls back.
    role->SetUrl("ui://Ui_Model/spine_role_10031");
    // Replaces the missing URL before its load ends. Had both reported, another false would stand
    // before the final true.
    role->SetUrl("ui://Ui_Model/spine_role_10011");
    h.engine.Frames().Step();
    EXPECT_TRUE(role->Visible());
    EXPECT_EQ(loaded, (std::vector<bool>{true, false, true}));

    // A loader gone before its load ends is never touched.
    role->SetUrl("ui://md01s1");
    // Destroys the tree and the loader with it, so role is dangling from here on and must not be
    // used. The pending load has to notice this and drop its result, which leaves the count at 3.
    built.reset();
    h.engine.Frames().Step();
    EXPECT_EQ(loaded.size(), 3u);
}

TEST(UIPackage, AddingAPackageTwiceKeepsTheFirst) {
    StageHarness h;
    // Both calls add the same package content under different source names. The second returns the
    // package already held, and its source name is not taken over.
    uikit::Package& first = h.Add(WindowPackage, "a_fui.bytes");
    uikit::Package& second = h.Add(WindowPackage, "b_fui.bytes");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(h.stage.Packages().Count(), 1);
    EXPECT_EQ(first.SourceName(), "a_fui.bytes");
}

TEST(UIPackage, MalformedDescriptorsAreRefusedNamingTheFileAndTheFault) {
    // One refused descriptor: the text and a part of the message that must point to the fault.
    struct Case {
        const char* text;
        const char* where;
    };
    // Positions in the messages count from 0, so children[1] is the second child. Text that is no
    // valid JSON is reported by byte: the first case stops in the middle, and 1e400 is too large
    // for a double. By contrast, 1e30 is a valid double that does not fit an integer, so the check
    // of 'columns' has to catch it. In the same way the page key 99999999999 is made of digits
    // only but exceeds the 32-bit range.
    const std::vector<Case> cases = {
        {R"({"format":"uipkg/1","name":"P","items":[)", "at byte"},
        {R"({"format":"uipkg/2","name":"P","items":[]})", "'format'"},
        {R"({"format":"uipkg/1","items":[]})", "'name'"},
        {R"({"format":"uipkg/1","name":"P","items":{}})", "'items'"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "children":[{"name":"a","type":"image"},{"name":"b","type":"widget"}]}]})",
         "items[0].children[1]: unknown type \"widget\""},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "controllers":[{"name":"c","pages":"one"}]}]})",
         "items[0].controllers[0]"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"image"},{"name":"A","type":"image"}]})",
         "items[1]: item name \"A\" is used twice"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "transitions":[{"name":"t","tracks":[{"prop":"alpha","ease":"Wobbly"}]}]}]})",
         "items[0].transitions[0].tracks[0]"},
        // Every member the builder reads is checked first: an item's place, an inline child's
        // controllers and transitions, numbers cast to integers, flags.
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"image","xy":[1]}]})",
         "items[0]: member 'xy' must be an array of two numbers"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"image","xy":[]}]})",
         "items[0]: member 'xy'"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "children":[{"name":"c","type":"component","controllers":[{"name":"k"}]}]}]})",
         "items[0].children[0].controllers[0]: member 'pages'"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "children":[{"name":"c","type":"component","controllers":[],"transitions":[{"duration":1}]}]}]})",
         "items[0].children[0].transitions[0]: member 'name'"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "children":[{"name":"l","type":"list","columns":1e30}]}]})",
         "items[0].children[0]: member 'columns'"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "children":[{"name":"l","type":"list","layout":"grid"}]}]})",
         "items[0].children[0]: member 'layout' must be row, column, flow_h or flow_v, not \"grid\""},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "children":[{"name":"t","type":"text","markup":1}]}]})",
         "items[0].children[0]: member 'markup' must be a bool"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",
            "children":[{"name":"t","type":"image","onPages":{"controller":"k","xy":{"99999999999":[0,0]}}}]}]})",
         "items[0].children[0].onPages.xy"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"image","size":[1e400,1]}]})",
         "at byte"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"image","animations":"Idle"}]})",
         "items[0]: member 'animations' must be an array of names"},
        {R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"image","animations":["Idle",""]}]})",
         "items[0]: member 'animations' must be an array of names"},
    };
    for (const Case& c : cases) {
        // A new harness per case keeps the count below free of packages from other cases.
        StageHarness h;
        try {
            h.Add(c.text, "Assets/GameMain/UI/FGUI/P/P_fui.bytes");
            // Reached only when Add did not throw. It marks the test as failed and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const uikit::DescriptorError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("Assets/GameMain/UI/FGUI/P/P_fui.bytes"), std::string::npos) << message;
            // The message is printed on failure, since the case's position in the list would say
            // little.
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
        // A refused descriptor must leave nothing behind, not even a partly read package.
        EXPECT_EQ(h.stage.Packages().Count(), 0);
    }
}

TEST(UIPackage, ControllerPagesSwitchVisibilityAndPositionThenNotify) {
    StageHarness h;
    h.Add(WindowPackage);
    auto built = h.stage.Packages().CreateObject("Ui_Test", "Window");
    uikit::GComponent* root = built->AsCom();
    uikit::Controller* mode = root->GetController("mode");
    ASSERT_NE(mode, nullptr);
    uikit::GObject* extra = root->Child("extra");
    // The controller starts on page one, on which this child is not shown.
    EXPECT_FALSE(extra->IsShown());
    std::vector<std::string> seen;
    mode->OnChanged([&](uikit::Controller& c) { seen.push_back(c.SelectedPage()); });
    // Page two shows the child and moves it to (5, 6), the place set for that page. The selected
    // index becomes 1.
    mode->SetSelectedPage("two");
    EXPECT_TRUE(extra->IsShown());
    EXPECT_EQ(extra->X(), 5.f);
    EXPECT_EQ(extra->Y(), 6.f);
    mode->SetSelectedIndex(7); // no such page: unchanged
    EXPECT_EQ(mode->SelectedIndex(), 1);
    mode->SetSelectedIndex(0);
    EXPECT_FALSE(extra->IsShown());
    // The listener heard the two real changes. The index out of range neither changed the page nor
    // called it.
    EXPECT_EQ(seen, (std::vector<std::string>{"two", "one"}));
}

TEST(UIPackage, ListItemsAreReusedAndRenderedInIndexOrder) {
    StageHarness h;
    h.Add(WindowPackage);
    auto built = h.stage.Packages().CreateObject("Ui_Test", "Window");
    auto* list = dynamic_cast<uikit::ListView*>(built->AsCom()->Child("list"));
    ASSERT_NE(list, nullptr);
    std::vector<int> rendered;
    // The renderer fills an item for its index. Items are reused, so it has to set whatever
    // depends on the index each time it runs.
    list->SetItemRenderer([&](int index, uikit::GObject* item) {
        rendered.push_back(index);
        auto* count = dynamic_cast<uikit::TextField*>(item->AsCom()->Child("count"));
        count->SetText(std::to_string(index));
    });
    list->SetItemCount(3);
    uikit::GObject* first = list->ChildAt(0);
    list->SetItemCount(1);
    // The list shrinks to one and grows again, and the first item is still the same object. Each
    // count set renders the items from 0: first 0, 1, 2, then 0, then 0, 1.
    list->SetItemCount(2);
    EXPECT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->ChildAt(0), first);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 0, 0, 1}));
}

TEST(UIPackage, AHorizontalListTellsWhichItemsTheScrolledViewShows) {
    uikit::ListView list;
    // Five items of 100 make 500 of content in a view of 300, so the scroll position can go up to
    // 200.
    list.SetSize(300, 100);
    list.SetLayout("row");
    std::vector<std::shared_ptr<uikit::GComponent>> items;
    for (int i = 0; i < 5; ++i) {
        auto item = std::make_shared<uikit::GComponent>();
        item->SetXY(static_cast<float>(i) * 100.f, 0);
        item->SetSize(100, 100);
        list.Add(item);
        items.push_back(item);
    }
    uikit::GComponent stranger;
    struct Case {
        float scroll;
        std::vector<bool> inView;
    };
    // At 150 the view spans 150 to 450, so items 1 and 4 are only partly inside and still count.
    // At 0 item 3 begins at 300, right on the edge, and does not count; at 200 the same holds for
    // item 1, which ends there.
    const Case cases[] = {
        {0, {true, true, true, false, false}},
        {150, {false, true, true, true, true}},
        {200, {false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        list.SetScrollPosX(c.scroll);
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(list.IsChildInView(items[i].get()), c.inView[i]) << "item " << i;
    }
    // Item 3 lies inside the view at the last scroll position, so being hidden is the only reason
    // for the false.
    items[3]->SetVisible(false);
    EXPECT_FALSE(list.IsChildInView(items[3].get())) << "a hidden item";
    EXPECT_FALSE(list.IsChildInView(&stranger)) << "not an item of the list";
    EXPECT_FALSE(list.IsChildInView(nullptr));
}

TEST(UIPackage, AVerticalListScrollsWithinItsContentFitsItsItemsAndPassesItemClicksOn) {
    StageHarness h;
    h.Add(WindowPackage);
    auto built = h.stage.Packages().CreateObject("Ui_Test", "Window");
    auto* list = dynamic_cast<uikit::ListView*>(built->AsCom()->Child("list"));
    ASSERT_NE(list, nullptr);
    list->SetSize(200, 100);
    list->SetItemCount(4);
    for (int i = 0; i < list->ItemCount(); ++i)
        list->ChildAt(i)->SetSize(200, 60);
    list->SetItemCount(4); // lays the resized items out again: 4 x 60 high
    ASSERT_FLOAT_EQ(list->ContentHeight(), 240.f);
    int scrolls = 0;
    list->AddScrollHandler([&] { ++scrolls; });
    // The scroll range is content minus view, 240 - 100 = 140, so half of it is 70.
    list->SetScrollPercentY(0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosY(), 70.f);
    EXPECT_FLOAT_EQ(list->ScrollPercentY(), 0.5f);
    list->SetScrollPosY(1000.f);
    EXPECT_FLOAT_EQ(list->ScrollPosY(), 140.f) << "clamped to the content beyond the view";
    // Sets the position the list already has after clamping. The handler count stays at 2: one
    // call for 70 and one for 140.
    list->SetScrollPosY(140.f);
    EXPECT_EQ(scrolls, 2) << "only a change tells the handlers";

    std::vector<uikit::GObject*> clicked;
    list->SetItemClick([&](uikit::GObject* item) { clicked.push_back(item); });
    // The list has one click handler for its items, and it receives the item that was clicked, not
    // the list.
    list->ChildAt(2)->FireClick();
    EXPECT_EQ(clicked, (std::vector<uikit::GObject*>{list->ChildAt(2)}));

    // The view becomes as high as the content, so the scroll range is 0. The percentage must then
    // be 0 and not the result of a division by zero.
    list->ResizeToFit();
    EXPECT_FLOAT_EQ(list->Height(), 240.f);
    EXPECT_FLOAT_EQ(list->ScrollPercentY(), 0.f) << "nothing lies beyond a fitted view";
}

TEST(UIPackage, AComponentScrollsWithinWhatItsChildrenCoverAndAListSharesItsScrollArea) {
    uikit::GComponent panel;
    panel.SetSize(100, 100);
    // The lowest child starts at 200 and is 50 high, so the content is 250. The gaps between the
    // children do not matter, only the furthest edge.
    for (float y : {0.f, 120.f, 200.f}) {
        auto child = std::make_shared<uikit::GComponent>();
        child->SetXY(0, y);
        child->SetSize(100, 50);
        panel.Add(child);
    }
    uikit::ScrollArea& scroll = panel.Scroll();
    EXPECT_EQ(&scroll, &panel.Scroll()) << "one area per component";
    int scrolls = 0;
    scroll.AddScrollHandler([&] { ++scrolls; });
    EXPECT_FLOAT_EQ(scroll.ContentHeight(), 250.f);
    scroll.ToBottom();
    // 250 of content less 100 of view leaves 150 to scroll, and half of that is 75.
    EXPECT_FLOAT_EQ(scroll.PosY(), 150.f);
    EXPECT_TRUE(scroll.AtBottom());
    // The second argument asks for an animated scroll. The position is nevertheless final when the
    // call returns, so no frame has to be stepped.
    scroll.SetPercentY(0.5f, true);
    EXPECT_FLOAT_EQ(scroll.PosY(), 75.f) << "an animated scroll lands at once";
    EXPECT_FALSE(scroll.AtBottom());
    scroll.ToTop();
    scroll.ToTop();
    EXPECT_FLOAT_EQ(scroll.PosY(), 0.f);
    // The moves to 150, 75 and 0 count; the second ToTop changes nothing.
    EXPECT_EQ(scrolls, 3) << "only a change tells the handlers";

    uikit::GComponent empty;
    empty.SetSize(100, 100);
    // With no children the range is 0, so the 40 is clamped to 0. Such an area counts as being at
    // its bottom, which also is its top.
    empty.Scroll().SetPosY(40.f);
    EXPECT_FLOAT_EQ(empty.Scroll().PosY(), 0.f) << "nothing to scroll";
    EXPECT_TRUE(empty.Scroll().AtBottom());

    uikit::ListView list;
    list.SetSize(100, 100);
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<uikit::GComponent>();
        item->SetXY(0, 60.f * static_cast<float>(i));
        item->SetSize(100, 60);
        list.Add(item);
    }
    // Three items of 60 make 180, so the bottom is at 80. The position set through the area is
    // read through the list and then the other way round, which shows that both work on one state.
    list.Scroll().ToBottom();
    EXPECT_FLOAT_EQ(list.ScrollPosY(), 80.f);
    list.SetScrollPosY(10.f);
    EXPECT_FLOAT_EQ(list.Scroll().PosY(), 10.f);
}

TEST(UIPackage, AResourceItemIsFetchedThroughThePackagesLoaderTheFirstTimeItIsBuilt) {
    StageHarness h;
    std::vector<std::string> asked;
    // The loader is handed over with the package and a prefix for asset names. It is not called
    // while the package is added, but when an item that names a file is built.
    h.stage.Packages().AddPackage(
        std::string_view(R"({"format":"uipkg/1","name":"Icon_Prop","items":[
            {"name":"icon_item_1002","type":"image","file":"icon_item_1002.png"},{"name":"plain","type":"image"}]})"),
        "Assets/GameMain/UI/FGUI/Icon_Prop/Icon_Prop_",
        [&](const std::string& name, const std::string& ext, const std::string& type,
            uikit::PackageItem& item) {
            // The name is the prefix followed by the item's name, and the extension with its dot
            // comes separately from the item's file.
            asked.push_back(name + "|" + ext + "|" + type);
            // The true marks the asset for unloading on release and is read back below as
            // unloadOnRelease.
            item.SetAsset(std::string("texture"), true);
        },
        "Icon_Prop_fui.bytes");
    h.stage.Packages().CreateObject("Icon_Prop", "icon_item_1002");
    // Built a second time, now by URL, but the asset is already there and the loader is not asked
    // again. The item "plain" has no file, so it never asks.
    h.stage.Packages().CreateObjectFromUrl("ui://Icon_Prop/icon_item_1002", false);
    h.stage.Packages().CreateObject("Icon_Prop", "plain");
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "Assets/GameMain/UI/FGUI/Icon_Prop/Icon_Prop_icon_item_1002|.png|image"}));
    uikit::PackageItem* item = h.stage.Packages().ItemByUrl("ui://Icon_Prop/icon_item_1002");
    EXPECT_TRUE(item->unloadOnRelease);
    // The asset is kept as std::any, and the cast must name exactly the stored type. That is why
    // the loader stores a std::string and not a bare literal, which would make any_cast throw.
    EXPECT_EQ(std::any_cast<std::string>(item->asset), "texture");
}

TEST(UIPackage, ListsLayTheirItemsOutByTheirLayoutWithTheirGaps) {
    struct Case {
        const char* layout;
        int columns;
        std::vector<std::pair<float, float>> at; // five items of 100 x 50 in a list 330 wide, 160 high
    };
    // With gaps of 10, neighbours stand 110 apart across and 60 apart down. Column and row never
    // wrap, even past the list's edge. A flow with 0 columns fits what it can: three items take
    // 320 of the 330 width, and two take 110 of the 160 height, where a third would need 170. A
    // given column count of 2 wins over the room for three.
    const Case cases[] = {
        {"column", 0, {{0, 0}, {0, 60}, {0, 120}, {0, 180}, {0, 240}}},
        {"row", 0, {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {440, 0}}},
        {"flow_h", 2, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        {"flow_h", 0, {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
        {"flow_v", 0, {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
    };
    for (const Case& c : cases) {
        StageHarness h;
        // The layout and the column count are spliced into the JSON text. The string must live
        // until AddPackage returns, since it is passed as a view.
        const std::string desc = std::string(R"({"format":"uipkg/1","name":"Ui_Lists","items":[
            {"name":"Cell","type":"component","size":[100,50]},
            {"name":"Page","type":"component","size":[400,400],"children":[
              {"name":"list","type":"list","size":[330,160],"item":"ui://Ui_Lists/Cell","columnGap":10,
               "lineGap":10,"layout":")") +
                                 c.layout + R"(","columns":)" + std::to_string(c.columns) + "}]}]}";
        // No loader is given, and none is needed because these items name no file.
        h.stage.Packages().AddPackage(std::string_view(desc), "", nullptr, "Ui_Lists_fui.bytes");
        auto page = h.stage.Packages().CreateObject("Ui_Lists", "Page");
        auto* list = dynamic_cast<uikit::ListView*>(page->AsCom()->Child("list"));
        ASSERT_NE(list, nullptr) << c.layout;
        // Setting the count creates the cells from the list's item URL and places them, so
        // positions can be read without a frame.
        list->SetItemCount(5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(list->ChildAt(i)->X(), c.at[size_t(i)].first) << c.layout << c.columns << " item " << i;
            EXPECT_EQ(list->ChildAt(i)->Y(), c.at[size_t(i)].second)
                << c.layout << c.columns << " item " << i;
        }
    }
}

TEST(UIPackage, TextsAndTitlesNamedByKeyReadTheStringSourceWhenBuilt) {
    StageHarness h;
    auto& packages = h.stage.Packages();
    packages.AddPackage(std::string_view(R"({"format":"uipkg/1","name":"Ui_Keys","items":[
        {"name":"Bar","type":"component","size":[400,100],"children":[
          {"name":"label","type":"text","size":[200,40],"textKey":"text_shop"},
          {"name":"tab","type":"button","size":[200,40],"titleKey":"text_tab"},
          {"name":"lost","type":"text","size":[200,40],"textKey":"text_lost"}]}]})"),
                        "", nullptr, "Ui_Keys_fui.bytes");
    // Without a source, the key shows as it is.
    auto plain = packages.CreateObject("Ui_Keys", "Bar");
    // This tree is built before a string source exists, so the raw key is its text.
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(plain->AsCom()->Child("label"))->Text(), "text_shop");
    // Returning nullopt says that the key is unknown. An empty string would instead be a valid,
    // empty text.
    packages.SetStrings([](const std::string& key) -> std::optional<std::string> {
        if (key == "text_shop") return "Shop";
        if (key == "text_tab") return "Heroes";
        return std::nullopt;
    });
    // A new tree is built because the keys are read while building.
    auto bar = packages.CreateObject("Ui_Keys", "Bar");
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(bar->AsCom()->Child("label"))->Text(), "Shop");
    EXPECT_EQ(dynamic_cast<uikit::Button*>(bar->AsCom()->Child("tab"))->Title(), "Heroes");
    // An unknown key shows with a marker in front, so it stands out on screen, unlike the bare key
    // shown when there is no source at all.
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(bar->AsCom()->Child("lost"))->Text(), "<NoKey>text_lost");
}
