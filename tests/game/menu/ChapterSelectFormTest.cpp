// The chapter selection over the shipped chapters: which chapter it marks and scrolls to, the locked
// ones, the zigzag of its items, the return button, and a chapter item that a tap does not answer.
#include <gtest/gtest.h>

#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/menu/ChapterSelectForm.h"
#include "game/menu/MenuFormRig.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game::menutest {
namespace {

// Opens the chapter selection through a MenuFormRig, where at first only chapter 1001 is open, and
// reads the outcome back from the live list: the selected index, each item's isSelect page and
// position, and the effect of clicks fired on its objects. The rig is a member, so gtest builds a
// new one for each test, while the chapter progress sits in a singleton that the rig initialises
// again.
struct ChapterSelectFormTest : ::testing::Test {
    MenuFormRig rig;

    ChapterSelectForm* Open() { return rig.f.Open<ChapterSelectForm>(UIFormId::ChapterSelectForm); }
    static uikit::ListView& List(ChapterSelectForm& form) {
        return *dynamic_cast<uikit::ListView*>(form.UI->ChildByPath("chapterList"));
    }
    // The pages as the first test reads them: 0 for an open chapter that is not marked, 1 for the
    // marked one, 2 for a locked one.
    static int Page(uikit::GObject* item) {
        return item->AsCom()->GetController("isSelect")->SelectedIndex();
    }
};

TEST_F(ChapterSelectFormTest, TheNewestOpenChapterIsMarkedAndInViewAndLockedChaptersShowLocked) {
    ChapterSelectForm* form = Open();
    ASSERT_NE(form, nullptr);
    uikit::ListView& list = List(*form);
    ASSERT_EQ(list.ItemCount(), 2); // the shipped chapters 1001 and 1002
    EXPECT_EQ(form->SelectIndex(), 0);
    EXPECT_EQ(Page(list.ChildAt(0)), 1);
    EXPECT_EQ(Page(list.ChildAt(1)), 2);

    // The progress changes while the form is closed, so the second half checks what a new opening
    // reads, not a live update.
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::ChapterSelectForm);
    // Every normal stage of chapter 1 won opens chapter 1002.
    ChapterManager& chapters = ChapterManager::Instance();
    for (const DRChapterStage* stage : DataTableUtility::GetDRChapterStageList(1, 1)) {
        chapters.StageUnlock(stage->Id());
        chapters.StagePass(stage->Id());
    }
    // Skipped when passing the stages has opened 1002 already, so the chapter is open below either
    // way.
    if (!chapters.IsChapterUnlock(1002, 1)) chapters.ChapterUnlock(1002, 1);
    ASSERT_TRUE(chapters.IsChapterUnlock(1002, 1));
    form = Open();
    ASSERT_NE(form, nullptr);
    uikit::ListView& reopened = List(*form);
    // Index 1 is chapter 1002: mark and scroll have followed the progress, and 1001 falls back
    // from page 1 to page 0.
    EXPECT_EQ(form->SelectIndex(), 1);
    EXPECT_EQ(reopened.ScrolledTo(), 1);
    EXPECT_EQ(Page(reopened.ChildAt(0)), 0);
    EXPECT_EQ(Page(reopened.ChildAt(1)), 1);
    uikit::GComponent* item = reopened.ChildAt(1)->AsCom();
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(item->ChildByPath("chapterIndex"))->Text(), "1002");
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(item->ChildByPath("chapter"))->Text(),
              form->Chapters()[1].ChapterName);
}

TEST_F(ChapterSelectFormTest, ItemsZigzagFromTheLeft) {
    ChapterSelectForm* form = Open();
    ASSERT_NE(form, nullptr);
    uikit::ListView& list = List(*form);
    ASSERT_EQ(list.ItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(list.ChildAt(i)->X(), i % 2 == 0 ? -25.f : 25.f) << i;
}

TEST_F(ChapterSelectFormTest, TheReturnButtonClosesTheForm) {
    ChapterSelectForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->UI->ChildByPath("btnReturn")->FireClick();
    rig.f.h.Step();
    EXPECT_FALSE(rig.IsOpen(UIFormId::ChapterSelectForm));
}

TEST_F(ChapterSelectFormTest, ATapOnAChapterItemChangesNothing) {
    ChapterSelectForm* form = Open();
    ASSERT_NE(form, nullptr);
    uikit::GObject* item = List(*form).ChildAt(0);
    // Without a listener the click below has nothing to call on the item itself.
    EXPECT_EQ(item->ClickListenerCount(), 0);
    item->FireClick();
    rig.f.h.Step();
    EXPECT_TRUE(rig.IsOpen(UIFormId::ChapterSelectForm));
    EXPECT_EQ(ChapterManager::Instance().GetHighestUnlockChapterId(1), 1001);
}

} // namespace
} // namespace game::menutest
