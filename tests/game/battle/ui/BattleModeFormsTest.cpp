// The forms beside the battle form over the shipped package: the count-in before a battle (its mask, its
// pause, its action at "rec" and its close at "Out", in real time), the story form's feeds (the round
// count, the next-wave warning, the collection, the countdown, the round bars and the car's health) and
// the mini-gun guide.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "game/battle/events/BattleStorySearchCollectionGotRequestEventArgs.h"
#include "game/battle/ui/BattleMiniGunForm.h"
#include "game/battle/ui/BattleReadyForm.h"
#include "game/battle/ui/BattleStoryForm.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {
namespace modeformstest {

// One sixty-fourth is exact in binary floating point, so adding up many steps builds no rounding
// error of its own.
constexpr float Frame = 1.f / 64.f;

struct FormsRig {
    uitest::UIHarness h;

    // Opens the form, runs one harness step and only then looks it up. The cast gives null when
    // the form is absent or of another type, so callers test the result before they use it.
    template <class T> T* Open(UIFormId id, const std::any& data) {
        EXPECT_TRUE(UIExtension::OpenUIForm(h.ui, id, data).has_value());
        h.Step();
        return dynamic_cast<T*>(UIExtension::GetUIForm(h.ui, id));
    }
    bool IsOpen(UIFormId id) { return UIExtension::HasUIForm(h.ui, id); }
    // Turns a time into whole frames, rounded to the nearest: 0.2 s is 12.8 frames and runs 13,
    // while 0.3 s is 19.2 frames and runs 19. The time really passed can thus differ from the
    // request by up to half a frame, about 0.008 s, and the margins in the tests have to be wider
    // than that.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / Frame + 0.5f); ++i)
            h.engine.Frames().Step(Frame);
    }
};

TEST(BattleReadyForm, TheCountInPausesRunsItsActionOnceAtItsHookAndThenClosesItself) {
    FormsRig rig;
    fw::BaseComponent* base = GameEntry::Base();
    ASSERT_NE(base, nullptr);
    int runs = 0;
    // Both flags start at the opposite of what is expected at the end, so an action that never
    // runs fails these checks as well as the run count.
    bool openAtRun = false;
    bool maskAtRun = true;
    // Declared before the action because the lambda captures it by reference, and it stays null
    // until Open returns. The null test in the action covers a run during the opening itself,
    // which the later check for zero runs would then report.
    BattleReadyForm* form = nullptr;
    const std::function<void()> action = [&] {
        ++runs;
        openAtRun = rig.IsOpen(UIFormId::BattleReadyForm);
        maskAtRun = form != nullptr && form->Mask()->Visible();
        // The resume comes from the action, so the game stays paused up to the hook and runs again
        // from there.
        base->ResumeGame();
    };
    form = rig.Open<BattleReadyForm>(UIFormId::BattleReadyForm, std::any(action));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Mask(), nullptr);
    ASSERT_NE(form->CountDown(), nullptr);
    EXPECT_TRUE(form->Mask()->Visible());
    EXPECT_TRUE(base->IsGamePaused()) << "the battle waits for the count-in";
    EXPECT_TRUE(form->CountDown()->IgnoreTimeScale()) << "it counts while the game is paused";
    const float rec = form->CountDown()->LabelTime(BattleReadyForm::StartHook);
    const float out = form->CountDown()->LabelTime(BattleReadyForm::CloseHook);
    // A hook at time zero would leave no moment before it to test. The close hook may share the
    // action's time but must not come before it.
    ASSERT_GT(rec, 0.f);
    ASSERT_GE(out, rec);

    // Stops a tenth of a second short of the hook. Rounding to whole frames adds at most 0.008 s,
    // so this wait cannot reach the hook by itself.
    rig.Seconds(rec - 0.1f);
    EXPECT_EQ(runs, 0) << "not before its hook";
    EXPECT_TRUE(base->IsGamePaused());
    int frames = 0;
    // Steps frame by frame until the form is gone. The limit of 640 frames, ten seconds, makes a
    // form that stays open fail the next check instead of hanging the test.
    while (rig.IsOpen(UIFormId::BattleReadyForm) && frames < 640) {
        rig.h.engine.Frames().Step(Frame);
        ++frames;
    }
    EXPECT_FALSE(rig.IsOpen(UIFormId::BattleReadyForm)) << "closed at its hook \"Out\"";
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(openAtRun) << "the action runs before the form closes";
    EXPECT_FALSE(maskAtRun) << "the mask is gone when the battle starts";
    EXPECT_FALSE(base->IsGamePaused());
    // Runs on for a second after the close to show that nothing left over from the count-in calls
    // the action again.
    rig.Seconds(1.f);
    EXPECT_EQ(runs, 1);
}

// Two separate counters tell the openings apart: if the second count-in still held the first
// action, first would end at 2 and second at 0.
TEST(BattleReadyForm, ASecondCountInRunsItsOwnActionOnce) {
    FormsRig rig;
    int first = 0, second = 0;
    rig.Open<BattleReadyForm>(UIFormId::BattleReadyForm, std::any(std::function<void()>([&] { ++first; })));
    rig.Seconds(5.f);
    // The second opening makes sense only once the first form has closed itself, so the test stops
    // here if five seconds were not enough.
    ASSERT_FALSE(rig.IsOpen(UIFormId::BattleReadyForm));
    rig.Open<BattleReadyForm>(UIFormId::BattleReadyForm, std::any(std::function<void()>([&] { ++second; })));
    rig.Seconds(5.f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(rig.h.stage->LookupMisses().empty());
}

struct StoryRig : FormsRig {
    BattleStoryForm* form = nullptr;
    // The result goes into the member and is not returned, because ASSERT_NE can be used only in a
    // function that returns void. Each call replaces the pointer, which matters to the test that
    // closes and reopens the form.
    void OpenStory(int mode) {
        form = Open<BattleStoryForm>(UIFormId::BattleStoryForm, std::any(BattleStoryFormData{mode}));
        ASSERT_NE(form, nullptr);
    }
    // Guard reads the number from the car panel and any other mode reads it from the collection
    // panel. The path must lead to a text field, since the result of the cast is used directly.
    std::string Num(int mode) const {
        const char* panel =
            mode == BattleStoryFormData::Guard ? "GuardCarPanel.NumText" : "CollectPanel.NumText";
        return dynamic_cast<uikit::TextField*>(form->UI->ChildByPath(panel))->Text();
    }
};

TEST(BattleStoryForm, ATwoRoundStageCountsItsPhasesFromTheFirstGuardToTheLastSearch) {
    StoryRig rig;
    // The phase counts from zero across both modes, and each round has two phases. With two
    // rounds, phase 2 therefore reads 2 + 1 = 3 out of 2 * 2 = 4, or "3/4".
    const struct {
        int mode, phase;
        const char* text;
    } phases[] = {{1, 0, "1/4"}, {2, 1, "2/4"}, {1, 2, "3/4"}, {2, 3, "4/4"}};
    for (const auto& p : phases) {
        SCOPED_TRACE(p.text);
        rig.OpenStory(p.mode);
        EXPECT_EQ(rig.form->UI->GetController("CtrlMode")->SelectedIndex(), p.mode == 1 ? 0 : 1);
        // Checked before any feed is called, so it sees the state the opening itself leaves.
        EXPECT_FALSE(rig.form->NextWaveEnemyTips()->Visible()) << "hidden at each opening";
        rig.form->SetPhaseInfo(p.mode, p.phase, 2);
        EXPECT_EQ(rig.Num(p.mode), p.text);
        // Closing and stepping here makes the next pass a real opening, with the other mode in its
        // data.
        UIExtension::CloseUIForm(rig.h.ui, UIFormId::BattleStoryForm);
        rig.h.Step();
    }
    EXPECT_TRUE(rig.h.stage->LookupMisses().empty());
}

TEST(BattleStoryForm, TheNextWaveWarningShowsFromTenDownToOneSecond) {
    StoryRig rig;
    rig.OpenStory(BattleStoryFormData::Guard);
    // 10 and 1 are the inclusive ends of the range, and 11 and 0 lie just outside it. One form
    // takes all the values in turn, so the warning has to switch on at 10 and off again at 0.
    const struct {
        int seconds;
        bool shown;
    } cases[] = {{11, false}, {10, true}, {5, true}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        rig.form->SetGuardNextWaveEnemyCDTime(c.seconds);
        EXPECT_EQ(rig.form->NextWaveEnemyTips()->Visible(), c.shown) << c.seconds;
    }
    fw::LocalizationComponent& localization = rig.h.root->AddComponent<fw::LocalizationComponent>();
    // GameEntry holds a pointer to a component that lives on this rig's root object. It is set
    // back to null at the end so that it does not outlast the rig.
    GameEntry::SetLocalization(&localization);
    localization.AddRawString("text_guard_Refresh", "next wave in {0} s");
    // The number gets its own size and colour tags before it replaces {0}, and the whole sentence
    // is then wrapped in the outer tags. The 7 thus appears at size 32 inside text of size 30.
    rig.form->SetGuardNextWaveEnemyCDTime(7);
    EXPECT_EQ(
        rig.form->NextWaveText()->Text(),
        "[size=30][color=#ffde86]next wave in [size=32][color=#FCB905]7[/color][/size] s[/color][/size]");
    GameEntry::SetLocalization(nullptr);
}

TEST(BattleStoryForm, TheCollectionMarksTheFirstCollectedItemsAndTheCountdownReadsMinutesAndSeconds) {
    StoryRig rig;
    rig.OpenStory(BattleStoryFormData::Search);
    // This call alone does not fill the list. The counts 3 and 5 are kept until the landing
    // handler runs, which the test calls directly here in place of a flight.
    rig.form->SetCollectInfo(3, 5);
    EXPECT_EQ(rig.form->CollectPanel()->List()->ItemCount(), 0) << "kept for the flight's landing";
    rig.form->OnFlyCollectionLanded();
    uikit::ListView* list = rig.form->CollectPanel()->List();
    ASSERT_EQ(list->ItemCount(), 5);
    // Items 0, 1 and 2 stand on controller page 1 as collected, and items 3 and 4 stay on page 0.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list->ChildAt(i)->AsCom()->ControllerAt(0)->SelectedIndex(), i < 3 ? 1 : 0) << i;

    // 75 seconds split into 1 minute and 15 seconds, each padded to two digits.
    rig.form->SetCollectCDTime(75);
    EXPECT_EQ(rig.form->CountDownTime()->Text(), "01:15");
    rig.form->SetCollectCDTime(-1);
    EXPECT_EQ(rig.form->CountDownTime()->Text(), "01:15") << "a negative time changes nothing";
}

TEST(BattleStoryForm, ACollectedItemFliesToTheCollectionWhichShowsTheKeptCountsWhenItLands) {
    StoryRig rig;
    engine::GameObject& eye = rig.h.engine.GetWorld().CreateObject("MainCamera");
    // The event below carries the world origin, and the main camera stands ten units back from it
    // along z.
    eye.AddComponent<engine::Camera>().SetMain(true);
    eye.GetTransform().SetPosition(engine::Vector3(0.f, 0.f, -10.f));
    rig.OpenStory(BattleStoryFormData::Search);
    rig.form->SetCollectInfo(1, 4);
    // The counts are set before the event, so they are already waiting when the item lands.
    // FireNow delivers at once, which lets the next lines see the flying item without a frame in
    // between.
    rig.h.events->FireNow(nullptr, BattleStorySearchCollectionGotRequestEventArgs::Create(engine::Vector3{}));
    uikit::GObject* fly = rig.form->FlyCollection();
    EXPECT_FLOAT_EQ(fly->Alpha(), 1.f);
    // 1.5 s is 96 frames and the next wait adds 19, about 1.8 s in all. The landing must fall
    // between these two readings.
    rig.Seconds(1.5f);
    EXPECT_EQ(rig.form->CollectPanel()->List()->ItemCount(), 0) << "still flying";
    rig.Seconds(0.3f);
    EXPECT_EQ(rig.form->CollectPanel()->List()->ItemCount(), 4);
    EXPECT_EQ(rig.form->CollectPanel()->Collected(), (std::vector<bool>{true, false, false, false}));
    // The landing point is converted into the form's own space because the flying item's
    // coordinates are compared there. The expected end has the same x and a y larger by 47.
    const engine::Vector2 landing =
        rig.form->CollectPanel()->Landing()->ToSpaceOf(engine::Vector2(0.f, 0.f), rig.form->UI);
    EXPECT_NEAR(fly->X(), landing.x, 0.5f);
    EXPECT_NEAR(fly->Y(), landing.y + 47.f, 0.5f);
    EXPECT_NEAR(fly->Alpha(), 0.f, 0.01f) << "faded out";
}

TEST(BattleStoryForm, TheRoundBarsAndTheCarsHealthFollowTheirFeeds) {
    StoryRig rig;
    rig.OpenStory(BattleStoryFormData::Guard);
    rig.form->SetPhaseInfo(1, 0, 1);
    // One round has two phases, so a progress of 0.5 fills 0.5 / 2 = 0.25 of the bar. No frame
    // runs before the check, so this fill is set directly.
    rig.form->SetCurRoundProgress(0.5f);
    EXPECT_FLOAT_EQ(rig.form->Progress1()->Bar()->FillAmount(), 0.25f);

    rig.form->SetPhaseInfo(1, 0, 2);
    const float zero = rig.form->Progress2()->ZeroX();
    // With a zero offset the half-way check below would expect 0 and could pass on a bar that
    // never moved.
    ASSERT_LT(zero, 0.f);
    // Two of the four phases are done, so the bar stands half-way between its empty position and x
    // = 0. Unlike the fill of the single-round bar, it is read after some frames have run.
    rig.form->SetCurRoundProgress(2.f);
    rig.Seconds(0.2f);
    EXPECT_NEAR(rig.form->Progress2()->Bar()->X(), zero * 0.5f, 0.01f);

    rig.form->SetPhaseInfo(1, 0, 3);
    // Four of six phases would put the bar at a third of its empty offset. It has to stay at the
    // half left by the two-round case.
    rig.form->SetCurRoundProgress(4.f);
    rig.Seconds(0.2f);
    EXPECT_NEAR(rig.form->Progress2()->Bar()->X(), zero * 0.5f, 0.01f) << "three rounds move no bar";

    BattleStoryFormGuardCarPanel* car = rig.form->GuardCarPanel();
    // A quarter of the health is left, so the blood bar sits at 1 - 0.25 = 0.75 of its empty
    // offset. The text carries the plain numbers.
    rig.form->SetCarInfo(25, 100);
    rig.Seconds(0.4f);
    EXPECT_NEAR(car->Blood()->X(), 0.75f * car->ZeroX(), 0.01f);
    EXPECT_EQ(
        dynamic_cast<uikit::TextField*>(rig.form->UI->ChildByPath("GuardCarPanel.ProgressText"))->Text(),
        "25/100");
}

TEST(BattleMiniGunForm, TheGuideShowsAndHidesOnItsControllerWithItsText) {
    FormsRig rig;
    auto* form = rig.Open<BattleMiniGunForm>(UIFormId::BattleMiniGunForm, {});
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsGuideShown());
    // No string is added for this key in the test, and the field shows the key itself.
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(form->UI->ChildByPath("guide1.text"))->Text(),
              "text_guide_Minigun");
    form->ShowGuide(true);
    EXPECT_TRUE(form->IsGuideShown());
    // Looks at the guide element itself as well as the form's own answer, so the two cannot drift
    // apart unnoticed.
    EXPECT_TRUE(form->UI->ChildByPath("guide1")->IsShown());
    form->ShowGuide(false);
    EXPECT_FALSE(form->UI->ChildByPath("guide1")->IsShown());
}

} // namespace modeformstest
} // namespace game
