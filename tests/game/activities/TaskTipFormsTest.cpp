// The completion tip and the task-level details over the shipped task package: tips queue and play one
// after the other, only achievements are announced, a close drops the queue; the details show the
// current and the next task level, or the top level's text.
#include <gtest/gtest.h>

#include <string>

#include "game/activities/VOTaskInfo.h"
#include "game/activities/ui/TaskCompleteTipForm.h"
#include "game/activities/ui/TaskLevelDetailsFrom.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/database/PlayerService.h"
#include "game/heroes/PlayerManager.h"
#include "support/FormsHarness.h"
#include "uikit/Controller.h"
#include "uikit/ProgressBar.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Only these three fields are set; the rest keep their defaults. In these tests category 3 is an
// achievement and category 1 a daily task, and the category decides whether the form takes the
// tip.
VOTaskProgressInfo Tip(int id, int category, std::string name) {
    VOTaskProgressInfo info;
    info.TaskId = id;
    info.TaskCategory = category;
    info.TaskName = std::move(name);
    return info;
}

// A path that finds no text field gives a marker holding that path, so a failed lookup shows up in
// the comparison's message instead of crashing. The root itself must not be null.
std::string Text(uikit::GComponent* root, const char* path) {
    auto* text = dynamic_cast<uikit::TextField*>(root->FindByPath(path));
    return text != nullptr ? text->Text() : std::string("<missing ") + path + ">";
}

TEST(TaskTipFormsTest, AchievementsQueuedByOneReportShowInTurnThenTheTipCloses) {
    uitest::FormsHarness f{false};
    auto* tip = f.Open<TaskCompleteTipForm>(UIFormId::TaskCompleteTipForm, Tip(1, 3, "甲"));
    ASSERT_NE(tip, nullptr);
    // Opening the same id again while the tip is up reaches the form already open: the returns are
    // ignored and the results are read through the first pointer.
    f.Open<TaskCompleteTipForm>(UIFormId::TaskCompleteTipForm, Tip(2, 3, "乙"));
    f.Open<TaskCompleteTipForm>(UIFormId::TaskCompleteTipForm, Tip(3, 1, "日常"));
    f.Open<TaskCompleteTipForm>(UIFormId::TaskCompleteTipForm, Tip(4, 3, "丙"));
    // Four opens less the one of category 1 give 3. The first tip is already on screen and still
    // counts, so an entry leaves the queue only after it has played.
    EXPECT_EQ(tip->Queue().size(), 3u) << "a daily task is not announced";
    EXPECT_EQ(Text(tip->UI, "complete"), "text_TaskFinish_Reach");
    std::vector<std::string> shown{Text(tip->UI, "content")};
    for (int i = 0; i < 2; ++i) {
        // Called by hand in place of the end of the animation, so the order is checked without
        // waiting. Two calls move from the first name to the second and the third.
        tip->OnTipPlayed();
        shown.push_back(Text(tip->UI, "content"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_TRUE(f.IsOpen(UIFormId::TaskCompleteTipForm));
    // The third call ends the last tip and leaves nothing to show. The step lets the close go
    // through before the form is looked up.
    tip->OnTipPlayed();
    f.h.Step();
    EXPECT_FALSE(f.IsOpen(UIFormId::TaskCompleteTipForm));
    EXPECT_FALSE(tip->IsPlaying());
}

TEST(TaskTipFormsTest, AfterACloseMidQueueTheNextAchievementShows) {
    uitest::FormsHarness f{false};
    f.Open<TaskCompleteTipForm>(UIFormId::TaskCompleteTipForm, Tip(1, 3, "甲"));
    f.Open<TaskCompleteTipForm>(UIFormId::TaskCompleteTipForm, Tip(2, 3, "乙"));
    // Closed while the first tip plays and the second still waits, the state in which leftovers
    // could hold up the next report.
    UIExtension::CloseUIForm(f.h.ui, UIFormId::TaskCompleteTipForm);
    f.h.Step();
    auto* tip = f.Open<TaskCompleteTipForm>(UIFormId::TaskCompleteTipForm, Tip(5, 3, "戊"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsPlaying());
    // One entry, not two or three: neither the interrupted tip nor the waiting one survived the
    // close.
    EXPECT_EQ(tip->Queue().size(), 1u);
    EXPECT_EQ(Text(tip->UI, "content"), "戊");
}

TEST(TaskTipFormsTest, TheDetailsShowTheLevelInItsColourAndAtTheTopLevelTheLastLevelsText) {
    uitest::FormsHarness f{false};
    f.LoadShippedTable<DRTaskDaily>("TaskDaily");
    f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
    f.LoadShippedTable<DRRecruitCard>("RecruitCard");
    PlayerManager::Instance().Init();
    auto* details = f.Open<TaskLevelDetailsFrom>(UIFormId::TaskLevelDetailsFrom);
    ASSERT_NE(details, nullptr);
    auto* window = dynamic_cast<uikit::GComponent*>(details->UI->FindByPath("window"));
    ASSERT_NE(window, nullptr);
    // Info1 holds the current level and Info2 the next one, each in its own colour. Page 0 of
    // "max" is the layout with a next level.
    EXPECT_EQ(Text(window, "Info1.level"), "[color=#cecdcd]Lv.1[/color]");
    EXPECT_EQ(Text(window, "Info2.level"), "[color=#ffb400]Lv.2[/color]");
    EXPECT_EQ(window->GetController("max")->SelectedIndex(), 0);
    auto* bar = dynamic_cast<uikit::ProgressBar*>(window->FindByPath("playerLevelProgressBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Max(), 10);
    UIExtension::CloseUIForm(f.h.ui, UIFormId::TaskLevelDetailsFrom);
    f.h.Step();

    // Level 3 is the top of the shipped table. It is written straight into the record while the
    // form is closed, so the second open has to read it afresh.
    PlayerService::Instance().Record.PlayerInfo->taskLevel = 3;
    // 7 and 8 differ from the 10 seen at level 1, so any write to the bar at the top level would
    // show. The window and bar found earlier are used again, which relies on the second open
    // showing the same objects.
    bar->SetValue(7);
    bar->SetMax(8);
    details = f.Open<TaskLevelDetailsFrom>(UIFormId::TaskLevelDetailsFrom);
    EXPECT_EQ(window->GetController("max")->SelectedIndex(), 1);
    EXPECT_EQ(Text(window, "Info2.details"), "text_Levelpopup_6");
    EXPECT_EQ(Text(window, "Info2.level"), "");
    EXPECT_EQ(Text(window, "Info1.level"), "[color=#cecdcd]Lv.3[/color]");
    EXPECT_EQ(bar->Value(), 7) << "the bar is left as it was";
    EXPECT_EQ(bar->Max(), 8);
    EXPECT_TRUE(f.h.stage->LookupMisses().empty());
}

} // namespace
} // namespace game
