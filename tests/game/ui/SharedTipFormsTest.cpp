// The shared small forms: the toast keeps one message on screen, the confirmation dialog answers with
// one callback in its order, the cloud cover covers and uncovers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "game/ui/BattleTipEventArgs.h"
#include "game/ui/BattleTipPanel.h"
#include "game/ui/CloudAnimForm.h"
#include "game/ui/CommonConfirmTipsForm.h"
#include "game/ui/InfoTipForm.h"
#include "game/ui/TipManger.h"
#include "game/ui/TipsForm.h"
#include "game/ui/UICloudAnimEventArgs.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include "uikit/Transition.h"

namespace game {
namespace {

struct SharedFormsFixture : ::testing::Test {
    uitest::UIHarness h;

    // Opens a form and gives it one frame. The result is null if the form is missing or of another
    // class than T, so callers assert on it before use.
    template <class T> T* Open(UIFormId id, const std::any& data = {}) {
        EXPECT_TRUE(UIExtension::OpenUIForm(h.ui, id, data).has_value());
        h.Step();
        return dynamic_cast<T*>(UIExtension::GetUIForm(h.ui, id));
    }
    // Runs whole frames of 0.1 s and drops the remainder: 0.5 gives five frames, while anything
    // under 0.1 gives none.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10); ++i)
            h.engine.Frames().Step(0.1f);
    }
    void Toast(const std::string& text, bool active = true) {
        h.events->Fire(nullptr, UIFlyTextEventArgs::Create(text, active));
        h.Step();
    }
};

TEST_F(SharedFormsFixture, ASecondToastWhileOneShowsIsDroppedAndTheFirstHidesWhenItsEffectEnds) {
    auto* tips = Open<TipsForm>(UIFormId::TipsForm);
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->IsToastShown());
    Toast("first");
    EXPECT_TRUE(tips->IsToastShown());
    Toast("second");
    EXPECT_EQ(tips->ToastText(), "first");
    // Long enough for the first toast's effect to end. That nothing shows afterwards also proves
    // that the second was dropped and not queued behind it.
    Seconds(2.f);
    EXPECT_FALSE(tips->IsToastShown());
    Toast("");
    EXPECT_FALSE(tips->IsToastShown()) << "an empty toast shows nothing";
    Toast("third");
    EXPECT_EQ(tips->ToastText(), "third");
    // Sent while the third toast is still up, so it is the event that hides it and not the end of
    // its effect.
    Toast("", false);
    EXPECT_FALSE(tips->IsToastShown()) << "an inactive event hides the toast";
}

TEST_F(SharedFormsFixture, TheDialogShowsItsDataWithDefaultLabelsForEmptyTexts) {
    ConfirmTipsFormData data;
    data.Title = "Title";
    data.Content = "Body";
    // The status picks the dialog's layout page, read back below as LayoutPage. The OK text stays
    // empty so that its default label is used.
    data.PanelStatus = 1;
    data.CancelText = "No";
    auto* dialog = Open<CommonConfirmTipsForm>(UIFormId::CommonConfirmTipsForm, std::any(data));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleText(), "Title");
    EXPECT_EQ(dialog->ContentText(), "Body");
    EXPECT_EQ(dialog->LayoutPage(), 1);
    EXPECT_EQ(dialog->CancelLabel(), "No");
    // Without a localization table the default label is its key.
    EXPECT_EQ(dialog->OkLabel(), CommonConfirmTipsForm::DefaultOkKey);
    EXPECT_TRUE(h.stage->LookupMisses().empty());
}

TEST_F(SharedFormsFixture, CancelRunsBeforeTheCloseAndConfirmAfterIt) {
    std::vector<std::string> journal;
    // Asked from inside the callbacks, so the journal records whether the dialog still existed at
    // the moment each one ran.
    auto isOpen = [&] { return UIExtension::HasUIForm(h.ui, UIFormId::CommonConfirmTipsForm); };
    ConfirmTipsFormData data;
    data.CancelCallback = [&] { journal.push_back(isOpen() ? "cancel while open" : "cancel after close"); };
    data.ConfirmCallBack = [&] {
        journal.push_back(isOpen() ? "confirm while open" : "confirm after close");
    };
    int opened = 0;
    data.OpenCompleteCallback = [&] { ++opened; };

    auto* dialog = Open<CommonConfirmTipsForm>(UIFormId::CommonConfirmTipsForm, std::any(data));
    ASSERT_NE(dialog, nullptr);
    // The completion callback is awaited for half a second, and counted before the second opening
    // below can add to it.
    Seconds(0.5f);
    EXPECT_EQ(opened, 1);
    dialog->OnCancelClick();
    h.Step();
    // Cancel has closed the first dialog, so the pointer is taken anew. The same data serves
    // again, because its callbacks refer to locals that outlive both dialogs.
    dialog = Open<CommonConfirmTipsForm>(UIFormId::CommonConfirmTipsForm, std::any(data));
    ASSERT_NE(dialog, nullptr);
    dialog->OnConfirmClick();
    h.Step();
    // Exactly two entries: confirming does not run the cancel callback as well, nor the other way
    // round.
    EXPECT_EQ(journal, (std::vector<std::string>{"cancel while open", "confirm after close"}));
}

TEST_F(SharedFormsFixture, TheCloudCoversOnOneAndUncoversAndHidesOnAnyOtherValue) {
    auto* cloud = Open<CloudAnimForm>(UIFormId::CloudAnimForm);
    ASSERT_NE(cloud, nullptr);
    EXPECT_FALSE(cloud->IsCloudShown()) << "the clouds start away";
    int covered = 0;
    h.events->Fire(nullptr, UICloudAnimEventArgs::Create(1, [&] { ++covered; }));
    h.Step();
    EXPECT_TRUE(cloud->IsCloudShown());
    // The cover callback belongs to the end of the animation, so it is checked after a second and
    // must have run once.
    Seconds(1.f);
    EXPECT_EQ(covered, 1);
    // Uncovering takes no callback. The clouds count as shown until their leaving animation is
    // over, hence the second of frames before the check.
    h.events->Fire(nullptr, UICloudAnimEventArgs::Create(0, nullptr));
    h.Step();
    Seconds(1.f);
    EXPECT_FALSE(cloud->IsCloudShown());
    EXPECT_TRUE(h.stage->LookupMisses().empty());
}

} // namespace
} // namespace game

namespace game {
namespace {

// The info-tip form's bubble, watched frame by frame: which tip it shows, and how often its show and close
// animations start.
struct TipWatch {
    BattleTipPanel* tip;
    uikit::Transition* show;
    uikit::Transition* close;
    int shows = 0;
    int closes = 0;
    // The animation states at the previous sample. A start is counted where playing turns from
    // false to true, so one animation spanning many frames counts once.
    bool wasShowing = false;
    bool wasClosing = false;
    // Seconds each text stayed on screen, in the order first shown.
    std::vector<std::pair<std::string, float>> shown;

    // Both transitions are looked up once and used unchecked in Sample, so the bubble must have
    // animations by these two names.
    explicit TipWatch(BattleTipPanel* panel)
        : tip(panel), show(panel->Root()->GetTransition("ShowAni")),
          close(panel->Root()->GetTransition("CloseAni")) {}
    // Call it once after every frame with that frame's length. An animation that starts and ends
    // between two samples goes uncounted, and a skipped frame is missing from the text's time.
    void Sample(float dt) {
        if (show->IsPlaying() && !wasShowing) ++shows;
        if (close->IsPlaying() && !wasClosing) ++closes;
        wasShowing = show->IsPlaying();
        wasClosing = close->IsPlaying();
        // Time in the close animation is not part of a tip's stay, so the sums compare directly
        // with the seconds a tip was created with.
        if (!tip->IsShown() || tip->IsClosing()) return;
        // A new entry begins when the text changes. Two tips in a row with the same text would
        // merge into one entry, so the tests use different texts.
        if (shown.empty() || shown.back().first != tip->Text()) shown.emplace_back(tip->Text(), 0.f);
        shown.back().second += dt;
    }
};

struct TipFixture : SharedFormsFixture {
    static constexpr float Dt = 0.05f;
    void Run(TipWatch& watch, float seconds) {
        // The half rounds to the nearest frame. 0.05 has no exact float form, and a quotient just
        // under 100 would otherwise be cut to 99 frames for 5 seconds.
        for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5f); ++i) {
            h.engine.Frames().Step(Dt);
            watch.Sample(Dt);
        }
    }
    BattleTipPanel* OpenTip() {
        auto* info = Open<InfoTipForm>(UIFormId::InfoTipForm);
        return info != nullptr ? info->Tip() : nullptr;
    }
};

TEST_F(TipFixture, TipsOfOneFrameShowOneAfterAnotherEachForItsTimeBetweenOneShowAndOneClose) {
    BattleTipPanel* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->IsShown());
    // The watch is made before the tips are fired, so that their first frames are sampled too.
    TipWatch watch(tip);
    h.events->Fire(nullptr, BattleTipEventArgs::Create("first", 1.f, 0.f));
    h.events->Fire(nullptr, BattleTipEventArgs::Create("second", 2.f, 0.f));
    h.events->Fire(nullptr, BattleTipEventArgs::Create("third", 0.5f, 0.f));
    // The three tips need 3.5 s together, which leaves 1.5 s for the show and close animations.
    Run(watch, 5.f);
    ASSERT_EQ(watch.shown.size(), 3u);
    const std::vector<std::pair<std::string, float>> expected{
        {"first", 1.f}, {"second", 2.f}, {"third", 0.5f}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(watch.shown[i].first, expected[i].first);
        // Two frames of slack, 0.1 s, because a change of text is seen at frame ends only.
        EXPECT_NEAR(watch.shown[i].second, expected[i].second, 2 * Dt) << expected[i].first;
    }
    // One show and one close for three tips: waiting tips change the text in the open bubble
    // instead of closing and reopening it.
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.closes, 1);
    EXPECT_FALSE(tip->IsShown());
}

TEST_F(TipFixture, TipsRunOnRealTimeWhileTheGameIsPaused) {
    BattleTipPanel* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    TipWatch watch(tip);
    engine::Time::SetTimeScale(0.f);
    h.events->Fire(nullptr, BattleTipEventArgs::Create("paused", 1.f, 0.f));
    Run(watch, 2.f);
    // The scale is global and a failed ASSERT leaves the test at once, so it is restored before
    // the first check.
    engine::Time::SetTimeScale(1.f);
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_NEAR(watch.shown[0].second, 1.f, 2 * Dt);
    EXPECT_FALSE(tip->IsShown());
}

TEST_F(TipFixture, ATipArrivingDuringTheCloseAnimationShowsAfterItWithItsOwnShowAnimation) {
    BattleTipPanel* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    TipWatch watch(tip);
    // Read before any tip moves the bubble, as the reference for both the offset and the return.
    const float baseY = tip->Root()->Y();
    h.events->Fire(nullptr, BattleTipEventArgs::Create("early", 0.5f, 40.f));
    h.Step();
    EXPECT_FLOAT_EQ(tip->Root()->Y(), baseY + 40.f) << "the offset is added to the bubble's height";
    // Advances frame by frame through the watch, so the start of the close animation is sampled
    // and the late tip is fired right after it.
    while (!tip->IsClosing())
        Run(watch, Dt);
    h.events->Fire(nullptr, BattleTipEventArgs::Create("late", 1.f, 0.f));
    Run(watch, Dt);
    EXPECT_TRUE(tip->IsClosing()) << "the close animation plays on";
    EXPECT_EQ(tip->Text(), "early");
    Run(watch, 3.f);
    ASSERT_EQ(watch.shown.size(), 2u);
    EXPECT_EQ(watch.shown[1].first, "late");
    EXPECT_NEAR(watch.shown[1].second, 1.f, 2 * Dt);
    // Unlike tips queued in an open bubble, the late one gets a show and a close of its own, which
    // makes two of each.
    EXPECT_EQ(watch.shows, 2);
    EXPECT_EQ(watch.closes, 2);
    EXPECT_FLOAT_EQ(tip->Root()->Y(), baseY) << "back in its place once closed";
}

TEST_F(TipFixture, TheTipManagersTipsStayTheirSecondsAndAreLostWhileTheFormIsClosed) {
    struct Case {
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*fire)();
        const char* text;
        float seconds;
    };
    const Case cases[] = {
        {[] { TipManger::Instance().RoadOfTrialShowLayerTip(3); }, "text_trial_currentbattle", 2.5f},
        {[] { TipManger::Instance().StartGuard(); }, "text_Tips_2002", 5.f},
        {[] { TipManger::Instance().Boss_Bride_Mirror(); }, "text_Tips_3002", 5.f},
    };
    TipManger::Instance().StartCollection(); // before the form opens: nobody shows it
    h.Step();
    BattleTipPanel* tip = OpenTip();
    ASSERT_NE(tip, nullptr);
    TipWatch watch(tip);
    // Half a second with no text shows that the tip fired before the opening was lost and not kept
    // for the form.
    Run(watch, 0.5f);
    EXPECT_TRUE(watch.shown.empty());
    for (const Case& c : cases) {
        c.fire();
        // The extra second lets the bubble close, so the next tip starts from a hidden one.
        Run(watch, c.seconds + 1.f);
        ASSERT_FALSE(watch.shown.empty());
        EXPECT_EQ(watch.shown.back().first, c.text);
        EXPECT_NEAR(watch.shown.back().second, c.seconds, 2 * Dt) << c.text;
    }
    EXPECT_EQ(tip->ShownTips(),
              (std::vector<std::string>{"text_trial_currentbattle", "text_Tips_2002", "text_Tips_3002"}));
    // A text that matches no known tip comes back unchanged, as the second check shows.
    EXPECT_EQ(TipManger::KeyOfText("text_Tips_3002"), "text_Tips_3002");
    EXPECT_EQ(TipManger::KeyOfText("a message of its own"), "a message of its own");
}

} // namespace
} // namespace game
