// The plot form over the shipped package: the typing of a line word by word in real time, the taps that
// finish a line and go to the next, the sides and speakers of the rows, the end of a plot, and a group
// without rows, which ends as soon as its opening has played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "game/battle/ui/PlotForm.h"
#include "game/data/DRPlot.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {
namespace plotformtest {

// Rows and texts are added with Line before Open. The tests then drive the form by frames and taps
// and read its panels directly.
struct PlotFormTest : ::testing::Test {
    uitest::UIHarness h;
    // Owned by the harness root, which is why the harness is declared first. The constructor only
    // registers the pointer with GameEntry.
    fw::LocalizationComponent* localization = &h.root->AddComponent<fw::LocalizationComponent>();
    fw::DataTable<DRPlot>* plots = GameEntry::DataTable()->CreateTable<DRPlot>();
    int callbacks = 0;
    // Serves as row id and as text key at once, so rows get ids 1, 2, 3 in the order of the Line
    // calls and no two share a text.
    int nextRow = 1;

    PlotFormTest() { GameEntry::SetLocalization(localization); }
    // Runs before the harness member is destroyed, so GameEntry lets go of the component while it
    // still exists.
    ~PlotFormTest() override { GameEntry::SetLocalization(nullptr); }

    // A row of group 1 spoken by roleId on the left (position 0) or the right (1).
    void Line(const std::string& text, int roleId = 0, int position = 0, int group = 1) {
        const std::string key = std::to_string(nextRow);
        localization->AddRawString("plot" + key, text);
        // The row holds only the key, and the text itself sits in the localization under plot plus
        // that key. A failed ASSERT leaves this helper only, not the calling test.
        ASSERT_TRUE(plots->AddRowText("\t" + std::to_string(nextRow++) + "\tline\t" + std::to_string(group) +
                                          "\t" + std::to_string(roleId) + "\tFalse\t" + key + "\t" +
                                          std::to_string(position),
                                      nullptr))
            << plots->LastError();
    }
    // Gives null when the form is not open after one frame, so callers check the result before
    // using it.
    PlotForm* Open(int group = 1, std::vector<int> squad = {}) {
        EXPECT_TRUE(
            UIExtension::OpenUIForm(h.ui, UIFormId::PlotForm,
                                    std::any(PlotFormData{group, std::move(squad), [this] { ++callbacks; }}))
                .has_value());
        h.Step();
        return dynamic_cast<PlotForm*>(UIExtension::GetUIForm(h.ui, UIFormId::PlotForm));
    }
    void Seconds(float s) {
        // The added 0.5 rounds to the nearest frame count. Without it a quotient such as 99.999
        // would be cut to 99 frames.
        for (int i = 0; i < static_cast<int>(s / 0.01f + 0.5f); ++i)
            h.engine.Frames().Step(0.01f);
    }
    // Until the form takes taps (the opening and the line's entry played).
    void UntilTappable(PlotForm& form) {
        // Bounded at 200 frames, 2 s, so a form that never takes taps fails the assertion below
        // instead of hanging the run.
        for (int i = 0; i < 200 && !form.CanTap(); ++i)
            h.engine.Frames().Step(0.01f);
        ASSERT_TRUE(form.CanTap());
    }
    // The texts the speaking side shows, in turn, while its line types out (frames of 0.01 s).
    std::vector<std::string> Typed(PlotForm& form) {
        // First waits until a side is speaking and shows some text, so the entry animation does
        // not count as typing time.
        for (int i = 0; i < 200 && (form.CurrentPanel() == nullptr || Shown(*form.CurrentPanel()).empty());
             ++i)
            h.engine.Frames().Step(0.01f);
        std::vector<std::string> seen;
        m_TypingFrames = 0;
        while (form.CurrentPanel() != nullptr && m_TypingFrames < 100) {
            const std::string now = Shown(*form.CurrentPanel());
            // The text is sampled each frame but stored only when it changed. For "a b c" that
            // leaves three entries, however many frames each one stayed.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            // Checked after the text was stored. In the other order the finished line would be
            // missing from the result whenever typing ended in the last frame.
            if (!form.IsTyping()) break;
            h.engine.Frames().Step(0.01f);
            ++m_TypingFrames;
        }
        return seen;
    }
    // Frames the last Typed call spent while the line was typing. It is reset by each call, so
    // read it before the next one.
    int m_TypingFrames = 0;
    static std::string Shown(PlotRolePanel& panel) {
        return dynamic_cast<uikit::TextField*>(panel.Root()->ChildByPath("content.content"))->Text();
    }
    // Clicks the background whether or not the form takes taps at the moment, which lets tests
    // check that a tap is ignored.
    static void Tap(PlotForm& form) { form.UI->ChildByPath("bg")->FireClick(); }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
};

// Typing goes by words split at spaces: "a b c" appears in three steps, "abc" in one. The game is
// paused throughout, so the steps cannot depend on game time.
TEST_F(PlotFormTest, ALineTypesWordByWordInRealTimeWhileTheGameIsPaused) {
    Line("a b c");
    Line("abc", 0, 1);
    PlotForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Paused());
    const std::vector<std::string> first = Typed(*form);
    EXPECT_EQ(first, (std::vector<std::string>{"a", "a b", "a b c"}));
    EXPECT_FALSE(form->IsTyping());

    UntilTappable(*form);
    Tap(*form);
    // The tap only starts the change of sides. Sampling at once could read the finished first line
    // from the left panel again.
    for (int i = 0; i < 100 && form->CurrentPanel() != form->RightPanel(); ++i)
        h.engine.Frames().Step(0.01f);
    EXPECT_EQ(Typed(*form), std::vector<std::string>{"abc"});
    // One step of 0.05 s is five frames of 0.01 s, and the sixth allows for a frame at the edge.
    EXPECT_LE(m_TypingFrames, 6); // one step of 0.05 s
}

// Three taps with three meanings: ignored during the entry, completing the line while it types,
// and moving on once it is complete.
TEST_F(PlotFormTest, ATapDuringTheEntryDoesNothingWhileTypingShowsAllAndThenAdvances) {
    // Longer than the entry: it still types when taps are taken.
    Line("one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
         "<b>");
    Line("next", 0, 1);
    PlotForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Stops at the first frame with a speaking side and not when taps are taken, since the first
    // tap has to fall into the entry.
    for (int i = 0; i < 100 && form->CurrentPanel() == nullptr; ++i)
        h.engine.Frames().Step(0.01f);
    ASSERT_NE(form->CurrentPanel(), nullptr);
    ASSERT_TRUE(form->CurrentPanel()->IsPlayingTransition());
    Tap(*form);
    EXPECT_EQ(form->NowNumb(), 0);
    EXPECT_EQ(Shown(*form->LeftPanel()), "");

    UntilTappable(*form);
    // The premise of the next tap. Had the line finished already, the tap would go to the next row
    // and not complete this one.
    ASSERT_TRUE(form->IsTyping());
    Tap(*form);
    EXPECT_FALSE(form->IsTyping());
    // The whole line is there after one tap, and its angle brackets are shown as square ones.
    EXPECT_EQ(Shown(*form->LeftPanel()), "one two three four five six seven eight nine ten eleven twelve "
                                         "thirteen fourteen fifteen sixteen [b]");
    EXPECT_EQ(form->NowNumb(), 0);

    Tap(*form);
    EXPECT_EQ(form->NowNumb(), 1);
    UntilTappable(*form);
    EXPECT_EQ(form->CurrentPanel(), form->RightPanel());
    EXPECT_EQ(form->UI->GetController("switch")->SelectedIndex(), 2);
}

// A small role id is a zero-based place in the squad: 2 gives 1003 in a squad of three and 0, no
// speaker, in a squad of two. The large id 1005 is a hero id and stands for itself even when that
// hero is not in the squad.
TEST_F(PlotFormTest, ARowNamesItsSpeakerBySquadSlotOrByHeroId) {
    const struct {
        int rowRoleId;
        std::vector<int> squad;
        int speaker;
    } cases[] = {
        {2, {1001, 1002}, 0}, {2, {1001, 1002, 1003}, 1003}, {1005, {1001}, 1005}, {0, {}, 0}, {1, {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlotRoleInfo::SpeakerId(c.rowRoleId, c.squad), c.speaker) << c.rowRoleId;
}

// Row role 2 points past a squad of two, so the speaker is 0. The line still plays, with no icon
// and with only the colon that otherwise follows a name.
TEST_F(PlotFormTest, ANarrationLineShowsNoPortraitAndABareColon) {
    Line("told", 2, 0);
    PlotForm* form = Open(1, {1001, 1002});
    ASSERT_NE(form, nullptr);
    UntilTappable(*form);
    ASSERT_EQ(form->Lines().size(), 1u);
    EXPECT_EQ(form->Lines()[0].Icon, "");
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(form->LeftPanel()->Root()->ChildByPath("roleName"))->Text(),
              ":");
}

TEST_F(PlotFormTest, TwoLinesOnOneSideReplayItsExitAndEntry) {
    Line("first", 0, 1);
    Line("second", 0, 1);
    PlotForm* form = Open();
    ASSERT_NE(form, nullptr);
    UntilTappable(*form);
    uikit::GComponent* right = form->RightPanel()->Root();
    // Counted after the first entry has played. The checks below look at the difference, so plays
    // during the opening do not matter.
    const int starts = right->GetTransition("Start")->PlayCount();
    const int ends = right->GetTransition("End")->PlayCount();
    // A tap on a line still typing would only complete it, so that one is spent first and the next
    // tap is sure to advance.
    if (form->IsTyping()) Tap(*form);
    Tap(*form);
    UntilTappable(*form);
    // The side stays the same, which is why the play counts are needed: the current panel alone
    // would not show that anything was replayed.
    EXPECT_EQ(form->CurrentPanel(), form->RightPanel());
    EXPECT_EQ(right->GetTransition("End")->PlayCount(), ends + 1);
    EXPECT_EQ(right->GetTransition("Start")->PlayCount(), starts + 1);
}

// The form counts as closing from the tap on the last line. The extra tap falls into that time and
// must not run the callback again.
TEST_F(PlotFormTest, TheLastTapClosesThePlotResumesTheGameAndRunsTheCallbackOnce) {
    Line("only");
    PlotForm* form = Open();
    ASSERT_NE(form, nullptr);
    UntilTappable(*form);
    if (form->IsTyping()) Tap(*form);
    Tap(*form);
    Tap(*form); // closing: ignored
    // One second of frames for the closing to play out, after which the pause, the callback and
    // the form itself are checked.
    Seconds(1.f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::PlotForm));
}

// The only row belongs to group 1 while group 99 is opened, so the table is not empty and the
// lookup by group has to find nothing.
TEST_F(PlotFormTest, AGroupWithoutRowsEndsOnceItsOpeningHasPlayed) {
    Line("elsewhere");
    PlotForm* form = Open(99);
    ASSERT_NE(form, nullptr);
    // The game is paused even with no line to show, so the form has to end itself. No tap is made
    // in this test.
    EXPECT_TRUE(Paused());
    Seconds(1.f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::PlotForm));
}

} // namespace plotformtest
} // namespace game
