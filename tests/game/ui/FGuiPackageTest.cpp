/*
 * Drives the FGUI component inside a UI harness and checks how package descriptions are loaded and
 * packages registered. A call only requests a load; its success or failure is read from events
 * after later harness steps, and DescEvents turns those into strings in arrival order. AddPackage
 * works from the loaded bytes, so outside editor resource mode a load and a step must come before
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/FrameworkError.h"
#include "framework/ResourceComponent.h"
#include "game/ui/FguiDescDataLoadFailureEventArgs.h"
#include "support/UITestHarness.h"

using game::FGuiComponent;
using game::uitest::UIHarness;

namespace {

struct DescEvents {
    std::vector<std::string> seen;
    void Watch(fw::EventComponent& events) {
        events.Subscribe(game::FguiDescDataLoadSuccessEventArgs::EventId(),
                         fw::EventHandler::Bind(this, "ok", [this](void*, const fw::GameEventArgs& e) {
                             // Prefixing the text with its kind puts both event types into one
                             // list, so a single comparison checks outcome, package and order.
                             seen.push_back(
                                 "ok:" +
                                 static_cast<const game::FguiDescDataLoadSuccessEventArgs&>(e).PackageName);
                         }));
        events.Subscribe(game::FguiDescDataLoadFailureEventArgs::EventId(),
                         fw::EventHandler::Bind(this, "fail", [this](void*, const fw::GameEventArgs& e) {
                             const auto& f = static_cast<const game::FguiDescDataLoadFailureEventArgs&>(e);
                             seen.push_back("fail:" + f.PackageName + ":" + f.ErrorMessage);
                         }));
    }
};

} // namespace

TEST(FGuiPackages, DescriptionsLoadOnceKeepingTheFirstBytesAndReportEveryLoad) {
    UIHarness h(false, false);
    DescEvents ev;
    ev.Watch(*h.events);
    FGuiComponent* fgui = game::GameEntry::FGUI();
    fgui->LoadFguiDescData("Ui_Menu");
    fgui->LoadFguiDescData("Ui_Menu");
    fgui->LoadFguiDescData("Ui_Nowhere");
    // The steps let the three requests finish before the list is read; the repeated Ui_Menu still
    // yields an event of its own.
    h.Step(3);
    ASSERT_EQ(ev.seen.size(), 3u);
    EXPECT_EQ(ev.seen[0], "ok:Ui_Menu");
    EXPECT_EQ(ev.seen[1], "ok:Ui_Menu");
    EXPECT_NE(ev.seen[2].find("fail:Ui_Nowhere:"), std::string::npos);
    EXPECT_NE(ev.seen[2].find("Assets/GameMain/UI/FGUI/Ui_Nowhere/Ui_Nowhere_fui.bytes"), std::string::npos);
    EXPECT_TRUE(fgui->HasDescData("Ui_Menu"));
    EXPECT_FALSE(fgui->HasDescData("Ui_Nowhere"));
}

TEST(FGuiPackages, AMalformedDescriptionFailsItsLoadWithItsPathAndIsNotKept) {
    UIHarness h(false, false);
    DescEvents ev;
    ev.Watch(*h.events);
    // The only item has a name but no type, so the message is expected to name both the index,
    // items[0], and the absent member.
    h.WriteResource("Assets/GameMain/UI/FGUI/Ui_Broken/Ui_Broken_fui.bytes",
                    R"({"format":"uipkg/1","name":"Ui_Broken","items":[{"name":"A"}]})");
    game::GameEntry::FGUI()->LoadFguiDescData("Ui_Broken");
    h.Step(2);
    ASSERT_EQ(ev.seen.size(), 1u);
    EXPECT_NE(
        ev.seen[0].find(
            "fail:Ui_Broken:Assets/GameMain/UI/FGUI/Ui_Broken/Ui_Broken_fui.bytes: items[0]: member 'type'"),
        std::string::npos)
        << ev.seen[0];
    EXPECT_FALSE(game::GameEntry::FGUI()->HasDescData("Ui_Broken"));
}

TEST(FGuiPackages, APackageRegistersOnlyFromLoadedBytesAndOnlyOnce) {
    UIHarness h(false, false);
    FGuiComponent* fgui = game::GameEntry::FGUI();
    EXPECT_THROW(fgui->AddPackage(std::string()), fw::FrameworkError);
    // Unlike the empty name, which throws, a package without loaded bytes is refused with an error
    // in the log and the count stays 0.
    fgui->AddPackage("Ui_Menu"); // not loaded yet
    EXPECT_TRUE(
        h.log.Contains(engine::LogLevel::Error, "FGUIPakcageListConfig.json中没有加载对应的包:Ui_Menu"));
    EXPECT_EQ(fgui->FGuiPackageCount(), 0);
    fgui->LoadFguiDescData("Ui_Menu");
    h.Step();
    fgui->AddPackage("Ui_Menu");
    fgui->AddPackage("Ui_Menu");
    EXPECT_EQ(fgui->FGuiPackageCount(), 1);
    // A null form reaches the form overload and ends in a log entry, not an exception.
    fgui->AddPackage(static_cast<const game::FGuiForm*>(nullptr));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "界面预制件上没有添加脚本！"));
}

TEST(FGuiPackages, EditorResourceModeReadsThePackageFromItsFolder) {
    UIHarness h(false, false);
    game::GameEntry::Base()->SetEditorResourceMode(true);
    FGuiComponent* fgui = game::GameEntry::FGUI();
    fgui->AddPackage("Ui_Common");
    fgui->AddPackage("Ui_Common");
    EXPECT_EQ(fgui->FGuiPackageCount(), 1);
    // The package came straight from its folder, so no load was needed beforehand and no
    // description was stored on the way.
    EXPECT_FALSE(fgui->HasDescData("Ui_Common"));
}
