// The battle clock and its pauses, the refresh and activation timers' listeners, and the common
// cooldown.
#include <gtest/gtest.h>

#include <vector>

#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/entity/BattleTimerManager.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;

// The clock inited and counting, without a running game: requests go straight to its handler.
struct Clock {
    // The manager is a single shared instance, so each Clock has to set it up anew. The reference
    // member below is bound by its default initializer before this body runs, although it is
    // declared last.
    Clock() {
        clock.Init();
        clock.StartPassTime();
    }
    // Without this, a stop or an always-pause left by one case would still sit in the shared
    // manager when the next case starts.
    ~Clock() { clock.Clear(); }
    void Request(float duration, bool always) {
        // The handler is called directly, so no event pool takes the event over, and the caller
        // has to hand it back itself once the handler has returned.
        auto* e = BattleStopTimeCountRequestEventArgs::Create(duration, always);
        clock.OnBattleStopTimeRequest(nullptr, *e);
        fw::ReferencePool::Release(e);
    }
    // `frames` frames of dt each; the passed time after each.
    std::vector<float> Run(int frames, float dt) {
        std::vector<float> passed;
        for (int i = 0; i < frames; ++i) {
            clock.Update(dt, dt);
            passed.push_back(clock.BattlePassedTime());
        }
        return passed;
    }
    BattleTimerManager& clock = BattleTimerManager::Instance();
};

// A frame is either held or counted whole. Starting at 1 s, a 3-s stop holds five frames of 0.5 s.
// The sixth brings the count to 0 and already adds its 0.5 s, giving 1.5.
TEST(BattleClockTest, ATimedStopHoldsTheClockAndTheFrameInWhichItRunsOutCounts) {
    Clock c;
    c.Run(2, 0.5f);
    EXPECT_FLOAT_EQ(c.clock.BattlePassedTime(), 1.f);
    c.Request(3.f, false);
    // Frames of 0.5 s: the count falls to 2.5, 2, 1.5, 1, 0.5 and 0 (the sixth frame counts).
    const std::vector<float> passed = c.Run(7, 0.5f);
    // The vectors compare floats exactly, which works because multiples of 0.5 have no rounding
    // error. A dt such as 0.1 would need a tolerance.
    EXPECT_EQ(passed, (std::vector<float>{1.f, 1.f, 1.f, 1.f, 1.f, 1.5f, 2.f}));
}

// The always-pause and the timed stop are held separately, and time passes once neither holds. In
// the fourth case the stop has 2 s left when the -1 request lifts the always-pause. The next frame
// leaves 1 s, and of the last two frames the first runs the stop out and counts, so the total is
// 2.
TEST(BattleClockTest, EachKindOfPauseKeepsItsOwnHold) {
    struct Step {
        bool request; // a request before the frames
        float duration;
        bool always;
        int frames; // of 1 s each
        // The total since the case began, not the gain of this step.
        float passedAfter;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"an always-pause holds for any length of time, and a later -1 without it resumes at once",
         {{true, -1.f, true, 100, 0.f}, {true, -1.f, false, 2, 2.f}}},
        {"a request of 0 or below does not start a timed stop",
         {{true, 0.f, false, 2, 2.f}, {true, -5.f, false, 1, 3.f}}},
        // The clock stays still after a 3-s stop inside the enclosure fight until the fight's end.
        {"a time stop inside the enclosure fight leaves the fight's hold",
         {{true, -1.f, true, 1, 0.f}, {true, 3.f, false, 10, 0.f}, {true, -1.f, false, 1, 1.f}}},
        {"the fight's end during a time stop leaves the stop's hold",
         {{true, -1.f, true, 1, 0.f},
          {true, 3.f, false, 1, 0.f},
          {true, -1.f, false, 1, 0.f},
          {false, 0.f, false, 2, 2.f}}},
        {"a second time stop replaces the time left of the first",
         {{true, 3.f, false, 1, 0.f}, {true, 1.f, false, 2, 2.f}}},
    };
    for (const Case& c : cases) {
        // A new Clock for each case starts the passed time at 0 again, while the steps within a
        // case build on one another.
        Clock clock;
        for (const Step& step : c.steps) {
            if (step.request) clock.Request(step.duration, step.always);
            clock.Run(step.frames, 1.f);
            EXPECT_FLOAT_EQ(clock.clock.BattlePassedTime(), step.passedAfter) << c.what;
        }
    }
}

TEST(BattleClockTest, TheClockCountsOnlyOnceStartedAndItsRequestsArriveByTheEventPool) {
    BattleHarness h;
    BattleTimerManager& clock = BattleTimerManager::Instance();
    clock.Update(1.f, 1.f); // before Init: nothing
    clock.Init();
    clock.Update(1.f, 1.f);
    EXPECT_FLOAT_EQ(clock.BattlePassedTime(), 0.f) << "not started";
    clock.StartPassTime();
    clock.SetStageTime(10.f);
    h.events->Fire(nullptr, BattleStopTimeCountRequestEventArgs::Create(2.f, false));
    h.Step();
    // The step has delivered the queued request, and the whole 2 s are still to run.
    EXPECT_FLOAT_EQ(clock.PauseTimeCount(), 2.f);
    // This one frame outlasts the 2-s stop and counts in full, not just the 0.5 s beyond it. With
    // the next frame that makes 3.5 s passed, and 10 - 3.5 leaves 6.5 on the countdown.
    clock.Update(2.5f, 2.5f);
    clock.Update(1.f, 1.f);
    EXPECT_FLOAT_EQ(clock.GetCountDownTime(), 6.5f);
    clock.Clear();
    h.events->Fire(nullptr, BattleStopTimeCountRequestEventArgs::Create(2.f, false));
    h.Step();
    EXPECT_FLOAT_EQ(clock.PauseTimeCount(), 0.f) << "a cleared clock listens no more";
    EXPECT_FLOAT_EQ(clock.BattlePassedTime(), 3.5f) << "the passed time stays for the finish";
}

TEST(BattleClockTest, AListenerAddedTwiceRunsTwicePerTickAndOneRemovalLeavesOne) {
    BattleHarness h;
    BattleTimerManager& clock = BattleTimerManager::Instance();
    clock.Init();
    int refreshes = 0;
    int activations = 0;
    const auto refresh =
        BattleDelegates::OnRefreshTimeUpdate::Bind(&refreshes, "count", [&] { ++refreshes; });
    const auto activate =
        BattleDelegates::OnActiveTimeUpdate::Bind(&activations, "count", [&] { ++activations; });
    clock.AddRefreshTimeUpdateAction(refresh);
    clock.AddRefreshTimeUpdateAction(refresh);
    clock.AddActiveTimeUpdateAction(activate);
    h.Step(2); // the timers join, then tick once a frame (0.016 s < 1/60 s)
    const int firstTicks = refreshes;
    // Both entries of the same listener run on each tick, so the total is even however many ticks
    // the two frames gave.
    EXPECT_EQ(firstTicks % 2, 0);
    EXPECT_GT(firstTicks, 0);
    clock.RemoveRefreshTimeUpdateAction(refresh);
    const int before = refreshes;
    h.Step(3);
    // One entry is left, so three frames give three calls. It would be 0 had the removal taken
    // both entries, and 6 had it taken none.
    EXPECT_EQ(refreshes - before, 3);
    clock.RemoveRefreshTimeUpdateAction(refresh);
    clock.RemoveRefreshTimeUpdateAction(refresh); // not there: nothing
    h.Step(3);
    // The earlier starting count is kept on purpose: a difference still at 3 shows that the last
    // three frames added nothing.
    EXPECT_EQ(refreshes - before, 3);
    EXPECT_EQ(activations, 0) << "the activation timer waits for StartActiveTimer";
    clock.StartActiveTimer();
    clock.StartActiveTimer(); // once
    h.Step(120);
    EXPECT_GT(activations, 0);
    // The activation listener is still attached here and captures a local by reference, so the
    // shared manager must not call it once the test has returned.
    clock.Clear();
}

TEST(BattleCommonCDTest, TheSharedCooldownRunsTwoSeconds) {
    BattleCommonCDManager& cd = BattleCommonCDManager::Instance();
    cd.Init();
    EXPECT_TRUE(cd.IsCommonCDOver());
    cd.ResetCD();
    // Three frames reach 1.5 s. The fourth lands on exactly 2 s, which already counts as over.
    for (int i = 0; i < 3; ++i)
        cd.Update(0.5f, 0.5f);
    EXPECT_FALSE(cd.IsCommonCDOver()) << "1.5 s after the reset";
    cd.Update(0.5f, 0.5f);
    EXPECT_TRUE(cd.IsCommonCDOver()) << "2 s after the reset";
    cd.Clear();
}

} // namespace
} // namespace game
