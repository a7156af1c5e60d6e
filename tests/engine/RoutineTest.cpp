/*
 * Runs coroutine routines, tasks and delayed calls by name against a stepped frame loop and checks
 * the exact frame and phase in which they go on. Bodies write marks into a journal, while the host
 * component records the names of the calls it receives. A routine runs at once up to its first
 * wait; later progress needs the test to step frames, which last 1/60 s here. The later tests
 * cover how work ends: by handle, by deactivating or destroying the host, or by an exception.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/RoutineScheduler.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace enginetest;

namespace {

// The name is recorded before the answer is given, so "Missing" appears in calls even though the
// false it returns makes the caller log a warning.
struct Host : Behaviour {
    std::vector<std::string> calls;
    bool ReceiveMessage(std::string_view name, const MessageArgs&) override {
        calls.emplace_back(name);
        return name != "Missing";
    }
};

// The host sits on an object of the harness world, so the tests can deactivate or destroy that
// object and watch the routines it started.
struct RoutineFixture : ::testing::Test {
    EngineHarness h;
    GameObject& go = h.world.CreateObject("Host");
    Host& host = go.AddComponent<Host>();
    Journal j;
    // Journal lines carry the frame and phase they were written in.
    void Mark(const std::string& what) {
        // "next@1:4" means written in frame 1, phase 4. Phase -1 marks code that ran outside a
        // frame step, such as the part of a routine before its first wait.
        j.push_back(what + "@" + std::to_string(h.frames.FrameCount()) + ":" +
                    std::to_string(h.frames.CurrentPhase()));
    }
};

} // namespace

TEST_F(RoutineFixture, BodyRunsAtOnceThenResumesAfterEachWait) {
    // The fixture is passed as a parameter because parameters are stored in the coroutine frame,
    // while a lambda's captures stay in the lambda object and are lost if that goes first.
    auto body = [](RoutineFixture& f) -> Routine {
        f.Mark("start");
        co_await NextFrame{};
        f.Mark("next");
        // A wait of zero seconds still suspends: the routine goes on in the next frame, at 2:4,
        // not at once. The end-of-frame wait begun there is met in the same frame, at 2:9.
        co_await WaitSeconds{0};
        f.Mark("zero");
        co_await WaitEndOfFrame{};
        f.Mark("eof");
        co_await WaitEndOfFrame{}; // begun inside the render phase: the next frame's
        f.Mark("eof2");
        co_await WaitPhysicsStep{};
        f.Mark("physics");
    };
    RoutineHandle r = host.StartRoutine(body(*this));
    EXPECT_EQ(j, (Journal{"start@0:-1"}));
    h.frames.StepFrames(4);
    EXPECT_EQ(j, (Journal{"start@0:-1", "next@1:4", "zero@2:4", "eof@2:9", "eof2@3:9", "physics@4:6"}));
    EXPECT_FALSE(h.world.Routines().IsRunning(r));
}

// The end-of-frame and physics-step passes skip their walk while nothing waits for them: a wait begun
// after such frames is still resumed in its phase.
TEST_F(RoutineFixture, EndOfFrameAndPhysicsWaitsBegunAfterFramesWithoutThemStillResume) {
    // The paired NextFrame waits let a frame pass with nothing waiting for its end or physics
    // step. Frame 1 has no end-of-frame waiter, yet the wait begun at 2:4 must resume at 2:9;
    // likewise the physics wait begun at 4:4 resumes at 4:6.
    auto body = [](RoutineFixture& f) -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        co_await WaitEndOfFrame{};
        f.Mark("eof");
        co_await NextFrame{};
        co_await NextFrame{};
        co_await WaitPhysicsStep{};
        f.Mark("physics");
        co_await NextFrame{};
        co_await WaitEndOfFrame{};
        f.Mark("eof again");
    };
    host.StartRoutine(body(*this));
    h.frames.StepFrames(6);
    EXPECT_EQ(j, (Journal{"eof@2:9", "physics@4:6", "eof again@5:9"}));
}

TEST_F(RoutineFixture, PausedTimeStopsScaledWaitsButNotRealOnes) {
    auto scaled = [](RoutineFixture& f) -> Routine {
        co_await WaitSeconds{0.05f};
        f.Mark("scaled");
    };
    auto real = [](RoutineFixture& f) -> Routine {
        co_await WaitRealSeconds{0.05f};
        f.Mark("real");
    };
    auto delayed = [](RoutineFixture& f) -> Task {
        co_await DelayMs(50);
        f.Mark("delay");
    };
    Time::SetTimeScale(0.f);
    host.StartRoutine(scaled(*this));
    host.StartRoutine(real(*this));
    // A task starts when called and needs no host; its result is dropped here and it still
    // finishes. Like the real-time wait it ignores the time scale, so 50 ms takes three frames of
    // 1/60 s.
    delayed(*this);
    host.CallLater("Tick", 0.05f);
    h.frames.StepFrames(10);
    EXPECT_EQ(j, (Journal{"real@3:4", "delay@3:4"}));
    EXPECT_TRUE(host.calls.empty());
    Time::SetTimeScale(1.f);
    // The scaled wait made no progress in the ten paused frames and needs its full three after
    // them: 10 + 3 = 13.
    h.frames.StepFrames(3);
    EXPECT_EQ(j.back(), "scaled@13:4");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Tick"}));
}

TEST_F(RoutineFixture, WaitSecondsAddsUpStepsOfLaterFrames) {
    auto body = [](RoutineFixture& f) -> Routine {
        co_await WaitSeconds{1.f};
        f.Mark("done");
    };
    host.StartRoutine(body(*this));
    // The step of the first frame after the start counts, so one second is 60 steps: nothing after
    // 59, done at 60. Rounding in the running sum must not push it to 61.
    h.frames.StepFrames(59);
    EXPECT_TRUE(j.empty());
    h.frames.Step();
    EXPECT_EQ(j, (Journal{"done@60:4"}));
}

TEST_F(RoutineFixture, ParentResumesInTheSamePassAsItsChildEnds) {
    auto child = [](RoutineFixture& f, bool waits) -> Routine {
        f.Mark("child");
        if (waits) co_await WaitSeconds{2.f / 60};
        f.Mark("childEnd");
    };
    // The captured child lives in this lambda object, and the routine uses it again after waiting,
    // so the lambda must outlive the routine. As a local of the test it does.
    auto parent = [child](RoutineFixture& f) -> Routine {
        co_await child(f, false);
        f.Mark("afterQuickChild");
        co_await child(f, true);
        f.Mark("afterSlowChild");
        // This child is started as a routine of its own and has already ended when its handle is
        // awaited. The parent must go on in the same pass, not a frame later.
        co_await f.host.StartRoutine(child(f, false));
        f.Mark("afterHandle");
    };
    host.StartRoutine(parent(*this));
    EXPECT_EQ(j, (Journal{"child@0:-1", "childEnd@0:-1", "afterQuickChild@0:-1", "child@0:-1"}));
    h.frames.StepFrames(2);
    EXPECT_EQ(j, (Journal{"child@0:-1", "childEnd@0:-1", "afterQuickChild@0:-1", "child@0:-1", "childEnd@2:4",
                          "afterSlowChild@2:4", "child@2:4", "childEnd@2:4", "afterHandle@2:4"}));
}

TEST_F(RoutineFixture, DeactivatingHostStopsRoutinesAndCancelsCalls) {
    bool destroyedLocal = false;
    // Its destructor runs when the coroutine frame holding it is destroyed, which makes the end of
    // an endless routine visible from outside.
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    auto body = [](RoutineFixture& f, bool* flag) -> Routine {
        Guard g{flag};
        for (;;) {
            co_await NextFrame{};
            f.Mark("tick");
        }
    };
    host.StartRoutine(body(*this, &destroyedLocal));
    host.CallLater("Later", 0.1f);
    h.frames.Step();
    go.SetActive(false);
    EXPECT_TRUE(destroyedLocal) << "stopping destroys the routine frame";
    EXPECT_FALSE(host.IsCallPending("Later"));
    // Activating the host again must not revive what was stopped: the journal keeps its single
    // tick from frame 1 and "Later" is not delivered.
    go.SetActive(true);
    h.frames.StepFrames(10);
    EXPECT_EQ(j, (Journal{"tick@1:4"}));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(h.world.Routines().Count(), 0);
}

TEST_F(RoutineFixture, InactiveHostStartsNothing) {
    MemorySink sink;
    ScopedSink scope(sink);
    go.SetActive(false);
    bool ran = false;
    auto body = [](bool* ran) -> Routine {
        *ran = true;
        co_return;
    };
    // Calling the lambda only creates the routine; its body would first run inside StartRoutine,
    // which refuses an inactive host and returns an empty handle.
    RoutineHandle r = host.StartRoutine(body(&ran));
    EXPECT_FALSE(r);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Host on 'Host' is inactive"));
}

TEST_F(RoutineFixture, RoutineThatStopsItsHostEndsAtItsNextSuspension) {
    auto body = [](RoutineFixture& f) -> Routine {
        // The routine stops itself while it is executing, so its frame cannot be destroyed yet. It
        // runs on to its next co_await and is never resumed from there.
        f.host.StopAllRoutines();
        f.Mark("stillRunsUntilWait");
        co_await NextFrame{};
        f.Mark("never");
    };
    host.StartRoutine(body(*this));
    h.frames.StepFrames(2);
    EXPECT_EQ(j, (Journal{"stillRunsUntilWait@0:-1"}));
    EXPECT_EQ(h.world.Routines().Count(), 0);
}

TEST_F(RoutineFixture, ConditionWaitsAndStopByHandle) {
    int value = 0;
    auto until = [](RoutineFixture& f, int* v) -> Routine {
        co_await WaitUntil{[v] { return *v >= 2; }};
        f.Mark("until");
        co_await WaitWhile{[v] { return *v < 4; }};
        f.Mark("while");
    };
    auto forever = []() -> Routine {
        for (;;)
            co_await NextFrame{};
    };
    host.StartRoutine(until(*this, &value));
    RoutineHandle loop = host.StartRoutine(forever());
    // The counter rises once a frame, before routines are resumed: it reads 2 in frame 2, which
    // ends WaitUntil, and 4 in frame 4, which ends WaitWhile.
    h.frames.OnPhase(Phase::FrameHooks, [&] { ++value; });
    h.frames.StepFrames(5);
    EXPECT_EQ(j, (Journal{"until@2:4", "while@4:4"}));
    EXPECT_TRUE(h.world.Routines().IsRunning(loop));
    host.StopRoutine(loop);
    EXPECT_FALSE(h.world.Routines().IsRunning(loop));
}

TEST_F(RoutineFixture, DelayedCallsByName) {
    MemorySink sink;
    ScopedSink scope(sink);
    host.CallLater("Once", 2.f / 60);
    // First due after one frame and then every two, so it fires in frames 1, 3 and 5, with "Once"
    // falling in frame 2. In frame 1 "Pulse" precedes "Missing", the order they were requested in.
    host.CallRepeating("Pulse", 1.f / 60, 2.f / 60);
    host.CallLater("Cancelled", 1.f / 60);
    host.CallLater("Missing", 1.f / 60);
    EXPECT_TRUE(host.IsCallPending("Cancelled"));
    host.CancelCalls("Cancelled");
    EXPECT_FALSE(host.IsCallPending("Cancelled"));
    h.frames.StepFrames(5);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Pulse", "Missing", "Once", "Pulse", "Pulse"}));
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "has no method 'Missing'"));
    EXPECT_TRUE(host.IsCallPending("Pulse"));
    host.CancelCalls();
    EXPECT_FALSE(host.IsCallPending());
}

TEST_F(RoutineFixture, ExceptionInRoutineOrTaskIsLoggedAndOthersGoOn) {
    MemorySink sink;
    ScopedSink scope(sink);
    auto bad = [](RoutineFixture&) -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("no row 7");
    };
    auto badTask = []() -> Task {
        co_await DelayMs(10);
        throw std::runtime_error("task failed");
    };
    auto good = [](RoutineFixture& f) -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        f.Mark("good");
    };
    // The bad routine throws in frame 1, and so does the task, since 10 ms is less than one frame.
    // The good routine must still reach its mark in frame 2.
    host.StartRoutine(bad(*this));
    badTask();
    host.StartRoutine(good(*this));
    h.frames.StepFrames(2);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Host.Routine: no row 7"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Task: task failed"));
    EXPECT_EQ(j, (Journal{"good@2:4"}));
}

TEST_F(RoutineFixture, DestroyedHostDropsItsRoutinesAtOnce) {
    auto body = [](RoutineFixture& f) -> Routine {
        co_await NextFrame{};
        f.Mark("never");
    };
    host.StartRoutine(body(*this));
    Object::Destroy(&go);
    // Checked before any frame is stepped: the routines must be gone as soon as Destroy returns.
    EXPECT_EQ(h.world.Routines().Count(), 0);
    h.frames.StepFrames(2);
    EXPECT_TRUE(j.empty());
}
