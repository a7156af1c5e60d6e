/*
 * Checks the order of work inside a frame and the clocks that go with it. Tests build an engine,
 * add components or phase handlers that write to a list or counter, step the frames by hand and
 * compare the outcome. Together they fix where start, update, physics and late hooks fall, when
 * changes made during a frame take effect, and that a failing hook doesn't stop the others.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/Time.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace enginetest;

TEST(FrameDriver, PhasesRunInOrderWithHooksAndHandlers) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    go.AddComponent<Recorder>(&j, "A");
    // Drops the entries made while the component was added, so that just the calls of the frame
    // are compared.
    j.clear();
    // The handlers take p by value, because the loop variable has moved on by the time they run.
    for (int p = 0; p < kPhaseCount; ++p)
        h.frames.AddPhaseHandler(static_cast<Phase>(p), "P" + std::to_string(p),
                                 [&j, p] { j.push_back("phase" + std::to_string(p)); });
    h.frames.RequestAtCleanup([&] { j.push_back("atCleanup"); });
    h.frames.Step();
    // OnStart waits for the first frame and comes right before the first update. The phases show
    // up once each, physics included, so a frame at the default settings has to make exactly one
    // physics step.
    EXPECT_EQ(j, (Journal{"phase0", "phase1", "phase2", "A.OnStart", "A.OnFrameUpdate", "phase3", "phase4",
                          "phase5", "phase6", "phase7", "A.OnLateUpdate", "phase8", "phase9", "phase10",
                          "atCleanup"}));
    j.clear();
    h.frames.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "atCleanup"), 0) << "cleanup requests run once";
}

struct Spawner : Behaviour {
    Journal* j = nullptr;
    bool spawned = false;
    void OnFrameUpdate() override {
        // Without the flag a further recorder would be added in every frame.
        if (spawned) return;
        spawned = true;
        GetGameObject().AddComponent<Recorder>(j, "Late");
    }
};

TEST(FrameDriver, BehaviourAddedDuringUpdateIsFirstUpdatedNextFrame) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    go.AddComponent<Spawner>().j = &j;
    h.frames.Step();
    // Creation and enabling happen at once inside AddComponent, while start and update wait. Even
    // the late pass of the same frame passes the newcomer over, so it begins with a whole frame.
    EXPECT_EQ(j, (Journal{"Late.OnCreate", "Late.OnEnable"}));
    j.clear();
    h.frames.Step();
    EXPECT_EQ(j, (Journal{"Late.OnStart", "Late.OnFrameUpdate", "Late.OnLateUpdate"}));
}

struct Thrower : Behaviour {
    void OnFrameUpdate() override { throw std::runtime_error("bad row"); }
};
struct GameTimerComponent : Behaviour {
    int ticks = 0;
    void OnFrameUpdate() override { ++ticks; }
};

TEST(FrameDriver, ExceptionEndsOnlyItsHookAndIsLoggedWithUnitName) {
    EngineHarness h;
    MemorySink sink;
    ScopedSink scope(sink);
    GameObject& go = h.world.CreateObject("A");
    // Added before the timer, so the exception comes first and the timer's tick shows that the
    // update pass went on.
    go.AddComponent<Thrower>();
    auto& timer = go.AddComponent<GameTimerComponent>();
    h.frames.AddPhaseHandler(Phase::Framework, "FrameworkEntry.Update",
                             [] { throw std::runtime_error("oops"); });
    h.frames.Step();
    EXPECT_EQ(timer.ticks, 1);
    // A hook is logged as class name, hook name and exception text; a handler is logged under the
    // name given when it was added.
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Thrower.OnFrameUpdate: bad row"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "FrameworkEntry.Update: oops"));
}

TEST(FrameDriver, FrameworkPriorityBehavioursUpdateFirst) {
    EngineHarness h;
    Journal j;
    GameObject& scene = h.world.CreateObject("Scene");
    scene.AddComponent<Recorder>(&j, "SceneComp");
    GameObject& root = h.world.CreateObject("Framework");
    // Lower numbers go first, and components without a priority follow after them. The three are
    // created in the reverse of the expected order, so creation order alone could not pass this
    // test.
    root.AddComponent<Recorder>(&j, "DateTime").SetFrameworkPriority(12);
    root.AddComponent<Recorder>(&j, "GameTimer").SetFrameworkPriority(7);
    j.clear();
    h.frames.Step();
    Journal updates;
    for (auto& s : j)
        if (s.ends_with("OnFrameUpdate")) updates.push_back(s);
    EXPECT_EQ(updates,
              (Journal{"GameTimer.OnFrameUpdate", "DateTime.OnFrameUpdate", "SceneComp.OnFrameUpdate"}));
}

namespace {
// A late hook only, declared out of reach of other classes.
class LateOnly : public Behaviour {
public:
    explicit LateOnly(Journal* j = nullptr) : journal(j) {}
    // Unlike Recorder, these hooks use the pointer without a check, so a journal must be given
    // before a frame runs.
    Journal* journal;

protected:
    void OnLateUpdate() override { journal->push_back("LateOnly.OnLateUpdate"); }
};
// Inherits its base's late hook and adds a physics step.
class LateAndPhysics : public LateOnly {
public:
    using LateOnly::LateOnly;
    void OnPhysicsStep() override { journal->push_back("LateAndPhysics.OnPhysicsStep"); }
};
class NoHooks : public Behaviour {};

// The hooks a class overrides are worked out at compile time as a set of bits. The passes use it
// to skip components that have nothing to do there, so a missed override would mean a hook that
// isn't called.
static_assert(Behaviour::FrameHooksOf<NoHooks>() == 0);
// The override is protected here and must be found all the same.
static_assert(Behaviour::FrameHooksOf<LateOnly>() == Behaviour::LateUpdateHook);
// An override inherited from a base counts just like the class's own.
static_assert(Behaviour::FrameHooksOf<LateAndPhysics>() ==
              (Behaviour::LateUpdateHook | Behaviour::PhysicsStepHook));
static_assert(Behaviour::FrameHooksOf<Recorder>() ==
              (Behaviour::FrameUpdateHook | Behaviour::LateUpdateHook));
} // namespace

TEST(FrameDriver, EveryOverriddenHookRunsInTurnOrderWhateverWayItsBehaviourWasMade) {
    EngineHarness h;
    Journal j;
    GameObject& go = h.world.CreateObject("A");
    go.AddComponent<LateAndPhysics>(&j);
    NoHooks& quiet = go.AddComponent<NoHooks>();
    auto outside = std::make_unique<LateOnly>(&j); // made outside the makers: takes part in every pass
    // Set by hand, since this component doesn't come from AddComponent, so that Instantiate below
    // can copy it.
    outside->SetCloner(&CopyClone<LateOnly>);
    go.Attach(std::move(outside), nullptr);
    go.AddComponent<Recorder>(&j, "R").SetFrameworkPriority(1);
    h.world.Instantiate(go); // the copies keep their classes' hooks; the copied recorder has no priority
    j.clear();
    h.frames.Step();
    // There are two objects, so start, update and physics entries come in pairs. LateOnly's late
    // hook shows four times, because LateAndPhysics inherits it: two classes on two objects. The
    // recorder with priority 1 leads the late pass, while its copy has no priority and comes at
    // the end.
    EXPECT_EQ(j, (Journal{"R.OnStart", "R.OnStart", "R.OnFrameUpdate", "R.OnFrameUpdate",
                          "LateAndPhysics.OnPhysicsStep", "LateAndPhysics.OnPhysicsStep", "R.OnLateUpdate",
                          "LateOnly.OnLateUpdate", "LateOnly.OnLateUpdate", "LateOnly.OnLateUpdate",
                          "LateOnly.OnLateUpdate", "R.OnLateUpdate"}));
    EXPECT_TRUE(quiet.HasStarted()); // started though no pass visits it
}

TEST(FrameDriver, ClocksFollowStepClampAndTimeScale) {
    EngineHarness h;
    double advanced = 0;
    h.engine.MutableServices().advanceClock = [&](double s) { advanced += s; };
    h.frames.Step(1.f); // clamped to the maximum step
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.f / 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.f / 3);
    // At scale 0 the next 0.1 s adds nothing to game time, which stays at 0.3333, while the
    // unscaled clocks go on to 0.3333 + 0.1 = 0.4333.
    Time::SetTimeScale(0.f);
    h.frames.Step(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::GameTime(), 1.f / 3, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 1.f / 3 + 0.1f, 1e-6);
    // This clock too is a sum of unscaled steps and not a reading of the machine's time, so the
    // result doesn't depend on how fast the test runs.
    EXPECT_NEAR(Time::RealTimeSinceStartup(), 1.f / 3 + 0.1f, 1e-6);
    EXPECT_NEAR(advanced, 1.0 / 3 + 0.1, 1e-6) << "the simulated wall clock moves by unscaled steps";
    EXPECT_EQ(Time::FrameCount(), 2);
    // A negative scale is raised to 0, so game time can't run backwards.
    Time::SetTimeScale(-1.f);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    h.world.CreateScene("Battle");
    EXPECT_EQ(Time::TimeSinceSceneLoad(), 0.f);
}

TEST(FrameDriver, PhysicsStepsFollowScaledAccumulator) {
    struct Case {
        float frameStep, physicsStep, timeScale;
        int frames, expectedSteps;
    };
    // The count is the scaled time divided by the physics step: 10 frames of 1/30 s hold 20 steps
    // of 1/60 s, and 10 frames of 1/60 s hold 5 steps of 1/30 s. The single frame of 1/3 s would
    // hold 20 but stops at 8, so one long frame can't pile up physics work.
    const Case cases[] = {
        {1.f / 60, 1.f / 60, 1.f, 60, 60}, // one step per frame
        {1.f / 60, 1.f / 60, 0.f, 10, 0},  // paused: no steps
        {1.f / 30, 1.f / 60, 1.f, 10, 20}, // two per frame
        {1.f / 60, 1.f / 30, 1.f, 10, 5},  // every other frame
        {1.f / 3, 1.f / 60, 1.f, 1, 8},    // capped per frame
    };
    for (const Case& c : cases) {
        // Step sizes are handed over when the engine is built, so each case needs an engine of its
        // own.
        FrameConfig cfg;
        cfg.step = c.frameStep;
        cfg.physicsStep = c.physicsStep;
        Engine engine(cfg, Services{});
        engine.Frames().SetTimeScale(c.timeScale);
        int steps = 0;
        engine.Frames().AddPhaseHandler(Phase::Physics, "Physics", [&] { ++steps; });
        engine.Frames().StepFrames(c.frames);
        EXPECT_EQ(steps, c.expectedSteps) << c.frameStep << " " << c.physicsStep << " " << c.timeScale;
    }
}

TEST(FrameDriver, RunUntilReportsTimeout) {
    EngineHarness h;
    MemorySink sink;
    ScopedSink scope(sink);
    EXPECT_TRUE(h.frames.RunUntil([&] { return h.frames.FrameCount() >= 3; }, 10));
    // The run ends as soon as the condition holds, after 3 of the 10 frames allowed.
    EXPECT_EQ(h.frames.FrameCount(), 3);
    // A reporter says what is being waited for; its text goes into the warning logged when the
    // frame limit runs out.
    h.frames.AddWaitReporter([] { return std::string("scene load of Menu"); });
    EXPECT_FALSE(h.frames.RunUntil([] { return false; }, 5));
    // The count carries on between runs: 3 frames from the first plus the full limit of 5 make 8.
    EXPECT_EQ(h.frames.FrameCount(), 8);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "scene load of Menu"));
}

TEST(FrameDriver, HandlerAddedOrRemovedDuringPhaseTakesEffectNextFrame) {
    EngineHarness h;
    int added = 0, removable = 0;
    // Captured by reference and filled in further down, because the handler that removes this id
    // has to be added first to run first in the phase.
    FrameDriver::HandlerId toRemove = 0;
    h.frames.AddPhaseHandler(Phase::Tweens, "adder", [&] {
        // FrameCount already reads 1 inside the first frame, so the late handler is added in that
        // frame and not again in the second.
        if (added == 0 && h.frames.FrameCount() == 1)
            h.frames.AddPhaseHandler(Phase::Tweens, "late", [&] { ++added; });
        // Runs in the second frame as well, when the id is already gone, so removing an unknown id
        // has to be accepted.
        h.frames.RemovePhaseHandler(toRemove);
    });
    toRemove = h.frames.AddPhaseHandler(Phase::Tweens, "removable", [&] { ++removable; });
    h.frames.Step();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(removable, 0) << "removed before its turn";
    h.frames.Step();
    // The handler added during frame 1 had its first turn in frame 2, and just one, so it was
    // added a single time.
    EXPECT_EQ(added, 1);
}
