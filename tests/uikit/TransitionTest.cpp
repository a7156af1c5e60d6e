/*
 * Plays the half-second OpenAni transition of a window built from an inline package, checking the
 * playing flag, the bg alpha, the label and the completion count. Each test builds its own
 * fixture, starts the transition and steps the engine by frames. A frame is a sixtieth of a
 * second, so the full run takes 30 frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIKitTestSupport.h"
#include "engine/Time.h"
#include "uikit/GComponent.h"

using uikittest::StageHarness;
using uikittest::WindowPackage;

namespace {

// The raw pointers borrow from built, which must live as long as they are used; h is declared
// first and so is destroyed last.
struct Fixture {
    StageHarness h;
    std::shared_ptr<uikit::GObject> built;
    uikit::GComponent* root = nullptr;
    uikit::Transition* open = nullptr;
    Fixture() {
        h.Add(WindowPackage);
        built = h.stage.Packages().CreateObject("Ui_Test", "Window");
        root = built->AsCom();
        open = root->GetTransition("OpenAni");
    }
};

} // namespace

TEST(UITransition, PlaysOverItsDurationAndCompletesOnce) {
    Fixture f;
    ASSERT_NE(f.open, nullptr);
    int done = 0;
    std::vector<float> labelAt;
    f.open->OnLabel("half", [&] { labelAt.push_back(f.root->Child("bg")->Alpha()); });
    f.open->Play([&] { ++done; });
    EXPECT_TRUE(f.open->IsPlaying());
    EXPECT_EQ(f.root->Child("bg")->Alpha(), 0.f);
    f.h.engine.Frames().StepFrames(15); // a quarter second
    EXPECT_TRUE(f.open->IsPlaying());
    EXPECT_NEAR(f.root->Child("bg")->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(labelAt.size(), 1u);
    // 35 frames in total outlast the 30-frame run, so the fade rests at 1.
    f.h.engine.Frames().StepFrames(20);
    EXPECT_FALSE(f.open->IsPlaying());
    EXPECT_EQ(f.root->Child("bg")->Alpha(), 1.f);
    EXPECT_EQ(done, 1);
}

TEST(UITransition, StopEndsAtOnceAndRunsTheCompletionOnlyWhenAsked) {
    Fixture f;
    int done = 0;
    f.open->Play([&] { ++done; });
    // The first flag moves bg to its end value; the second runs the completion.
    f.open->Stop(true, false);
    EXPECT_FALSE(f.open->IsPlaying());
    EXPECT_EQ(f.root->Child("bg")->Alpha(), 1.f);
    EXPECT_EQ(done, 0);
    f.open->Play([&] { ++done; });
    f.open->Stop(false, true);
    EXPECT_EQ(done, 1);
    // Stepping past the full length shows that the stopped run does not complete a second time.
    f.h.engine.Frames().StepFrames(40);
    EXPECT_EQ(done, 1);
}

TEST(UITransition, RunsInScaledTimeUnlessItIgnoresTheTimeScale) {
    Fixture f;
    engine::Time::SetTimeScale(0.f);
    f.open->Play();
    f.h.engine.Frames().StepFrames(40);
    EXPECT_TRUE(f.open->IsPlaying());
    f.open->Stop(false, false);
    f.open->SetIgnoreTimeScale(true);
    f.open->Play();
    f.h.engine.Frames().StepFrames(40);
    EXPECT_FALSE(f.open->IsPlaying());
    // The scale is static state, so it goes back to 1 for later tests in the process.
    engine::Time::SetTimeScale(1.f);
}
