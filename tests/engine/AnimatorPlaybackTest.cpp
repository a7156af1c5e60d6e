// The animator's clip time: events sent to the object's behaviours as the time passes them, loops, the
// next state at a clip's end, the speed, and damped float parameters.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

using namespace engine;

namespace {

// Steps a harness world frame by frame and checks the animator's current state, its parameters and
// the messages its clips send. Animated puts a recorder and an animator on one object; the
// recorder writes clip events into the journal, and Messages picks their names out again. The last
// test builds its own controller to try states entered by conditions. A frame is 1/60 second, so
// the frame counts stand for clip time.
const char* kController = R"({"format":"animctl/1",
  "clips":[{"name":"Step","length":1.0,"loop":true,
            "events":[{"time":0.25,"function":"MoveStep1","int":7},{"time":0.75,"function":"MoveStep2"}]},
           {"name":"Attack","length":0.5,"loop":false,"events":[{"time":0.4,"function":"OnStartFire"}]},
           {"name":"Idle","length":2.0,"loop":true}],
  "layers":[{"name":"Base","default":"Step","states":[
     {"name":"Step","clip":"Step"},{"name":"Attack","clip":"Attack","next":"Idle"},{"name":"Idle","clip":"Idle"}]}]})";

struct Animated {
    Animated() {
        GameObject& go = h.world.CreateObject("hero");
        recorder = &go.AddComponent<enginetest::Recorder>(&journal, "hero");
        animator = &go.AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(kController, "test.controller"));
        // Drops whatever the setup has written, so a test sees just what its own steps cause.
        journal.clear();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        // The prefix is nine characters long, so what is left of a line is the event's function
        // name; lines of other kinds are passed over.
        for (const std::string& line : journal)
            if (line.rfind("hero.msg:", 0) == 0) out.push_back(line.substr(9));
        return out;
    }
    enginetest::EngineHarness h;
    enginetest::Journal journal;
    enginetest::Recorder* recorder = nullptr;
    Animator* animator = nullptr;
};

} // namespace

TEST(AnimatorPlayback, ClipEventsReachTheBehavioursOnEveryLoopInTheAnimationPhase) {
    Animated a;
    a.h.frames.StepFrames(60); // one second at 60 frames a second
    EXPECT_EQ(a.Messages(), (std::vector<std::string>{"MoveStep1", "MoveStep2"}));
    a.h.frames.StepFrames(60);
    EXPECT_EQ(a.Messages().size(), 4u);
}

TEST(AnimatorPlayback, AClipThatDoesNotLoopGoesOnToItsNextStateAtItsEnd) {
    Animated a;
    a.animator->Play("Attack");
    // 20 frames are about 0.33 s, short of the event at 0.4 and the end at 0.5; 20 more reach
    // about 0.67 s, past both.
    a.h.frames.StepFrames(20);
    EXPECT_EQ(a.animator->CurrentState(), "Attack");
    a.h.frames.StepFrames(20);
    EXPECT_EQ(a.Messages(), (std::vector<std::string>{"OnStartFire"}));
    EXPECT_EQ(a.animator->CurrentState(), "Idle");
}

TEST(AnimatorPlayback, SpeedScalesTheClipTimeAndZeroHoldsIt) {
    Animated a;
    a.animator->SetSpeed(0.f);
    a.h.frames.StepFrames(120);
    EXPECT_TRUE(a.Messages().empty());
    a.animator->SetSpeed(2.f);
    // Half a second at double speed covers one whole second of the clip, so both events fire once,
    // counted from time 0, where the zero speed had held it.
    a.h.frames.StepFrames(30);
    EXPECT_EQ(a.Messages().size(), 2u);
}

TEST(AnimatorParameters, ADampedFloatClosesOnItsTargetAndAnUndampedOneJumps) {
    Animated a;
    a.animator->SetFloat("FowardBack", 1.f, 0.1f, 1.f / 60.f);
    const float first = a.animator->GetFloat("FowardBack");
    // One frame is short against the damping time of 0.1 s, so the value covers less than half the
    // way; another second brings it within 0.01 of the target.
    EXPECT_GT(first, 0.f);
    EXPECT_LT(first, 0.5f);
    for (int i = 0; i < 60; ++i)
        a.animator->SetFloat("FowardBack", 1.f, 0.1f, 1.f / 60.f);
    EXPECT_NEAR(a.animator->GetFloat("FowardBack"), 1.f, 0.01f);
    a.animator->SetFloat("LeftRight", -1.f);
    EXPECT_FLOAT_EQ(a.animator->GetFloat("LeftRight"), -1.f);
}

TEST(AnimatorPlayback, AStateIsEnteredOnceItsConditionsHoldAndATriggerIsUsedUpByIt) {
    enginetest::EngineHarness h;
    Animator& animator = h.world.CreateObject("box").AddComponent<Animator>();
    animator.SetController(AnimatorController::Parse(R"({"format":"animctl/1",
      "parameters":[{"name":"Play","type":"trigger"},{"name":"Open","type":"bool"},
                    {"name":"Level","type":"int"}],
      "clips":[{"name":"Idle","length":1,"loop":true},{"name":"Shake","length":0.5}],
      "layers":[{"default":"Idle","states":[
        {"name":"Idle","clip":"Idle"},
        {"name":"Shake","clip":"Shake","next":"Idle","when":[["Play","==",true]]},
        {"name":"Opened","when":[["Open","==",true],["Level",">",1]]},
        {"name":"Never","when":[["Undeclared","==",0]]}]}]})",
                                                     "box.controller"));
    h.frames.StepFrames(3);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "a condition on an undeclared parameter never holds";

    animator.SetTrigger("Play");
    h.frames.StepFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Shake");
    EXPECT_FALSE(animator.GetTrigger("Play")) << "used up on entering";
    // Shake lasts 0.5 s, or 30 frames, so 40 lead back to Idle. Had the trigger stayed set,
    // Shake's condition would still hold there.
    h.frames.StepFrames(40);
    EXPECT_EQ(animator.CurrentState(), "Idle")
        << "the shake went on to its next state and was not re-entered";

    animator.SetBool("Open", true);
    h.frames.StepFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "only one of the two conditions holds";
    // The condition asks for more than 1, so 2 is the smallest whole number that meets it.
    animator.SetInt("Level", 2);
    h.frames.StepFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Opened");
    h.frames.StepFrames(5);
    EXPECT_EQ(animator.CurrentState(), "Opened") << "a bool is not used up, and the state is not left";
}
