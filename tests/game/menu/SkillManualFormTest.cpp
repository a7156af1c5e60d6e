// The skill manual over the shipped form, skill rows and chapters, with stages 1011 and 1021 unlocking
// skills: which compounds it lists as stages are passed, the stages' greyed icons, and the details a
// tap shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/campaign/ChapterManager.h"
#include "game/core/GameEntry.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/menu/SkillManualForm.h"
#include "game/ui/ChildViews.h"
#include "game/ui/LocalizedText.h"
#include "support/FormsHarness.h"
#include "uikit/ListView.h"
#include "uikit/Stage.h"

namespace game {
namespace {

// Compound 1027 (of 1001 and 2001) is reached at stage 1011 in the shipped rows.
constexpr int Compound = 1027;

// Builds the data in the order the form needs it: the tables first, then the chapters with one
// unlocked, and only then the form. Tests pass their stages between construction and Open.
struct ManualRig {
    uitest::FormsHarness f;

    ManualRig() {
        GameEntry::InitBuiltinComponents();
        f.LoadShippedTable<DRNewSkillPPF>("NewSkillPPF");
        f.LoadShippedTable<DRNewMaxSkillPPF>("NewMaxSkillPPF");
        f.LoadShippedTable<DRGlobalAttributeControlPPF>("GlobalAttributeControlPPF");
        f.LoadShippedTable<DRChapterBase>("ChapterBase");
        // Stage 1011 unlocks a skill, a buff and an entry of no known kind; 1021 a skill (2011 ships its
        // own).
        std::string stages = uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/ChapterStage.txt");
        // Each unlock is a pair of kind and row id: kind 0 is a skill, 2 a buff, and 5 is known to
        // neither. The thousands of the id give the sign the details show, so 4001001 appears as
        // 4001.
        for (auto [id, unlocks] :
             {std::pair{"\t1011\t", "[0,4001001][2,2001001][5,1]"}, std::pair{"\t1021\t", "[0,4000001]"}}) {
            // The newline and the tabs around the id tie the match to the start of a row, so 1011
            // inside another cell or a longer number is not taken.
            const size_t row = stages.find(std::string("\n") + id);
            // Starts one past the match, because the match itself begins with a newline and would
            // be found again.
            const size_t end = stages.find('\n', row + 1);
            // A constructor can't use the ASSERT macros, so a missing row is reported here and
            // then skipped; going on with npos would edit some other row.
            EXPECT_NE(row, std::string::npos);
            if (row == std::string::npos) continue;
            // The row's last cell, the unlocks, replaced by the fixture's.
            const size_t cell = stages.rfind('\t', end) + 1;
            // The new text may differ in length, so positions after this point shift; the next
            // pass searches afresh for that reason.
            stages.replace(cell, end - cell, unlocks);
        }
        // Parsed from the edited text instead of being loaded as shipped. ParseText returns an
        // error message, empty on success.
        auto* table = GameEntry::DataTable()->CreateTable<DRChapterStage>();
        EXPECT_EQ(DataTableExtension::ParseText(*table, "ChapterStage", stages), "");
        // Comes after all the tables are filled, so whatever the manager reads at its start
        // includes the unlocks set above.
        ChapterManager::Instance().Init();
        ChapterManager::Instance().ChapterUnlock(1001, 1);
        f.h.Step();
    }
    SkillManualForm* Open() {
        auto* form = f.Open<SkillManualForm>(UIFormId::SkillManualForm);
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Gives one sign for each listed row and keeps duplicates, so two rows of one compound show up
    // as two equal signs.
    static std::vector<int> Listed(const SkillManualForm& form) {
        std::vector<int> signs;
        for (const DRNewSkillPPF* row : form.SkillUnlock())
            signs.push_back(row->SkillSignID());
        return signs;
    }
    // The "c1" page of each icon of each stage entry, stage by stage.
    static std::vector<std::vector<int>> Pages(const SkillManualForm& form) {
        std::vector<std::vector<int>> pages;
        for (int i = 0; i < form.UnlockList()->ItemCount(); ++i) {
            auto* icons = childviews::At<uikit::ListView>(form.UnlockList()->ChildAt(i), "UnlockIcon");
            // The reference stays valid while the icons are added, because the outer vector grows
            // only on the next stage.
            std::vector<int>& stage = pages.emplace_back();
            for (int j = 0; j < icons->ItemCount(); ++j)
                stage.push_back(childviews::ControllerOf(icons->ChildAt(j), "c1")->SelectedIndex());
        }
        return pages;
    }
};

TEST(SkillManualFormTest, CompoundsAndStageIconsFollowTheHighestPassedNormalStage) {
    // The pages are grouped by stage, for 1011, 1021 and 2011 in turn, with 0 for a greyed icon
    // and 1 for a reached one. The compound is expected twice because two of its rows are listed.
    struct Case {
        const char* name;
        std::vector<int> passed;
        std::vector<int> listed; // sign ids of the compound rows listed
        std::vector<std::vector<int>> pages;
    };
    for (const Case& c :
         {Case{"before any pass", {}, {}, {{0, 0, 0}, {0}, {0, 0}}},
          Case{"the compound's own stage", {1011}, {Compound, Compound}, {{1, 1, 1}, {0}, {0, 0}}},
          Case{"a later stage", {1011, 1021}, {Compound, Compound}, {{1, 1, 1}, {1}, {0, 0}}}}) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that the passes of one case are not built on by the next.
        ManualRig rig;
        for (int stage : c.passed)
            ChapterManager::Instance().StagePass(stage);
        // Lets a frame run after the passes, so the form opens on their result.
        rig.f.h.Step();
        SkillManualForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(ManualRig::Listed(*form), c.listed);
        EXPECT_EQ(form->ComList()->ItemCount(), static_cast<int>(c.listed.size()));
        // Stages are listed whether passed or not; passing changes only their icons.
        EXPECT_EQ(form->Stages().size(), 3u); // and the shipped 2011
        EXPECT_EQ(ManualRig::Pages(*form), c.pages);
        EXPECT_FALSE(form->Details()->Visible());
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

TEST(SkillManualFormTest, ATapOnASkillShowsItsNameAndDescriptionAndTheDetailsCloseAgain) {
    ManualRig rig;
    // Without this pass the compound list is empty and there would be no first row to tap.
    ChapterManager::Instance().StagePass(1011);
    rig.f.h.Step();
    SkillManualForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* name;
        uikit::GObject* icon;
        int sign;
    };
    uikit::GObject* compound = form->ComList()->ChildAt(0);
    auto* firstStage = childviews::At<uikit::ListView>(form->UnlockList()->ChildAt(0), "UnlockIcon");
    for (const Case& c : {Case{"a part", childviews::At<uikit::GObject>(compound, "com1"), 1001},
                          Case{"a buff part", childviews::At<uikit::GObject>(compound, "com2"), 2001},
                          Case{"the result", childviews::At<uikit::GObject>(compound, "com3"), Compound},
                          Case{"a stage's skill", firstStage->ChildAt(0), 4001},
                          Case{"a stage's buff", firstStage->ChildAt(1), 2001}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.icon, nullptr);
        c.icon->FireClick();
        EXPECT_TRUE(form->Details()->Visible());
        EXPECT_EQ(childviews::TextOf(form->Details(), "skillName"),
                  LocalizedText("title_level_" + std::to_string(c.sign)));
        EXPECT_EQ(childviews::TextOf(form->Details(), "Content"),
                  LocalizedText("content_" + std::to_string(c.sign * 10 + 1)));
        // Closing after each tap matters for the next case, whose check for visible details would
        // otherwise pass on the ones still open.
        form->Details()->FindByPath("Close")->FireClick();
        EXPECT_FALSE(form->Details()->Visible());
    }
    // An entry of no known kind shows nothing when tapped.
    firstStage->ChildAt(2)->FireClick();
    // The loop left the details closed, so a tap that opened them would be seen here.
    EXPECT_FALSE(form->Details()->Visible());

    // This is the form's own Close, not the one inside the details. The form pointer is not used
    // after it.
    form->UI->FindByPath("Close")->FireClick();
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::SkillManualForm));
}

} // namespace
} // namespace game
