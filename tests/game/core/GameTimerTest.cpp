/*
 * Drives a GameTimer by hand, one Update(scaled, real) call per tick, and checks in which tick its
 * handlers run and what state it is left in. The first test is a table: a row's setup fills the
 * timer's fields, Start is called, and the tick-stamped events of a TimerLog are compared with the
 * row's lists. The other tests build their own timers for what a tick list does not show, such as
 * derived defaults, pausing, destroying and restarting. Fields are set before Start, because Start
 * derives the missing ones from them.
 */
#include "game/core/GameTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

// Records in which tick each handler ran: "start", "delay@3", "interval@4", "complete@17".
struct TimerLog {
    std::vector<std::string> events;
    // Counts the Update calls made through Run, so the first tick is 1 and the count goes on over
    // several Run calls.
    int tick = 0;

    // The handlers capture this log by pointer, so it must neither move nor go away while the
    // timer can still call them.
    void Attach(GameTimer& timer) {
        timer.OnStartAction += [this](GameTimer&, const std::any&) { events.push_back("start"); };
        timer.OnDelayAction += [this](GameTimer&, const std::any&) { Add("delay"); };
        timer.OnIntervalAction += [this](GameTimer&, const std::any&) { Add("interval"); };
        timer.OnCompleteAction += [this](GameTimer&, const std::any&) { Add("complete"); };
    }
    void Add(const char* what) { events.push_back(std::string(what) + "@" + std::to_string(tick)); }
    void Run(GameTimer& timer, int ticks, float dt, float realDt) {
        for (int i = 0; i < ticks; ++i) {
            // Raised before Update, so that a handler firing in the very first call is recorded
            // with @1.
            ++tick;
            timer.Update(dt, realDt);
        }
    }
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            // With position 0, rfind can match only at the start of the entry, which makes this a
            // prefix test.
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        }
        return out;
    }
};

// One row of the table. An empty list is a claim too: that handler must not run at all.
struct TimerCase {
    const char* name;
    std::function<void(GameTimer&)> setup;
    float dt;
    int ticks;
    std::vector<std::string> intervals;
    std::vector<std::string> completions;
    std::vector<std::string> delays;
};

TEST(GameTimerTest, HandlersRunInTheTicksTheTimerRulesGive) {
    const std::vector<TimerCase> cases = {
        {"total time only completes once the counted time reaches it",
         [](GameTimer& t) { t.TotalTime = 1; },
         0.3f,
         6,
         {},
         {"complete@4"},
         {}},
        {"nothing set completes in the first tick", [](GameTimer&) {}, 0.3f, 3, {}, {"complete@1"}, {}},
        {"interval without total or times completes in the first tick",
         [](GameTimer& t) { t.IntervalTime = 1; },
         0.3f,
         5,
         {},
         {"complete@1"},
         {}},
        // Counted timers carry the surplus of a tick into the next interval: five intervals for five
        // seconds, the fifth in the completing tick.
        {"counted intervals keep the tick surplus",
         [](GameTimer& t) {
             // The counted time is 1.2 s at tick 4, 2.1 at 7, 3.0 at 10, 4.2 at 14 and 5.1 at 17,
             // the first ticks to reach each whole second.
             t.IntervalTime = 1;
             t.TotalTime = 5;
         },
         0.3f,
         20,
         {"interval@4", "interval@7", "interval@10", "interval@14", "interval@17"},
         {"complete@17"},
         {}},
        {"times derive the total",
         [](GameTimer& t) {
             // Start makes the total 1 * 3 = 3 s, which is six ticks of 0.5 s.
             t.IntervalTime = 1;
             t.Times = 3;
         },
         0.5f,
         10,
         {"interval@2", "interval@4", "interval@6"},
         {"complete@6"},
         {}},
        {"only the first Times intervals call their handlers",
         [](GameTimer& t) {
             // A total that is set wins over the product 1 * 2 = 2 s, so the timer runs on
             // silently from tick 2 to tick 10.
             t.IntervalTime = 1;
             t.Times = 2;
             t.TotalTime = 10;
         },
         1.0f,
         12,
         {"interval@1", "interval@2"},
         {"complete@10"},
         {}},
        // Endless timers restart each interval from zero: at 0.3 s ticks an interval takes four ticks.
        {"endless intervals drop the surplus and never complete",
         [](GameTimer& t) {
             // -1 makes the timer endless. With the surplus of 0.2 s carried over, the second
             // interval would come at tick 7 instead of 8.
             t.IntervalTime = 1;
             t.Times = -1;
         },
         0.3f,
         12,
         {"interval@4", "interval@8", "interval@12"},
         {},
         {}},
        {"the tick that ends the delay also counts toward interval and total",
         [](GameTimer& t) {
             // The delay ends at 0.6 s, in tick 3, and that tick counts with its full 0.2 s, so
             // tick 4 reaches 0.4 s. Counting only the 0.1 s left after the delay would move the
             // interval to tick 5.
             t.DelayTime = 0.5f;
             t.IntervalTime = 0.4f;
             t.Times = 1;
         },
         0.2f,
         8,
         {"interval@4"},
         {"complete@4"},
         {"delay@3"}},
        {"time speed 2 halves every wait",
         [](GameTimer& t) {
             // Each tick counts as 0.25 * 2 = 0.5 s.
             t.TotalTime = 1;
             t.TimeSpeed = 2;
         },
         0.25f,
         4,
         {},
         {"complete@2"},
         {}},
        {"time speed 0 is run as 1", [](GameTimer& t) { t.TotalTime = 1; }, 0.25f, 6, {}, {"complete@4"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameTimer timer(0);
        TimerLog log;
        log.Attach(timer);
        c.setup(timer);
        timer.Start();
        // Both clocks get the same step, so the rows do not depend on which one the timer reads.
        // Rows that complete run for more ticks than they need, which would expose a second
        // completion.
        log.Run(timer, c.ticks, c.dt, c.dt);
        EXPECT_EQ(log.Named("interval"), c.intervals);
        EXPECT_EQ(log.Named("complete"), c.completions);
        EXPECT_EQ(log.Named("delay"), c.delays);
    }
}

// Of interval, total and repeat count, Start works out the one left unset from the other two: 5 /
// 1 = 5 times, 1 * 3 = 3 s, 6 / 4 = 1.5 s.
TEST(GameTimerTest, StartFillsInDefaults) {
    GameTimer derivedTimes(1);
    derivedTimes.IntervalTime = 1;
    derivedTimes.TotalTime = 5;
    derivedTimes.Start();
    EXPECT_EQ(derivedTimes.Times, 5);
    EXPECT_FLOAT_EQ(derivedTimes.TimeSpeed, 1);

    GameTimer derivedTotal(2);
    derivedTotal.IntervalTime = 1;
    derivedTotal.Times = 3;
    derivedTotal.Start();
    EXPECT_FLOAT_EQ(derivedTotal.TotalTime, 3);

    GameTimer derivedInterval(3);
    derivedInterval.TotalTime = 6;
    derivedInterval.Times = 4;
    derivedInterval.Start();
    EXPECT_FLOAT_EQ(derivedInterval.IntervalTime, 1.5f);
}

TEST(GameTimerTest, FifthIntervalComesBeforeCompletionInTheSameTick) {
    GameTimer timer(0);
    std::vector<std::string> order;
    timer.IntervalTime = 1;
    timer.Times = 5;
    timer.TotalTime = 5;
    timer.OnIntervalAction += [&](GameTimer& t, const std::any&) {
        order.push_back("interval " + std::to_string(t.PassedIntervalCount()));
    };
    timer.OnCompleteAction += [&](GameTimer&, const std::any&) { order.push_back("complete"); };
    timer.Start();
    // The timer destroys itself on completion, which ends the loop at tick 17; 30 is only a bound
    // in case it never completes.
    for (int i = 0; i < 30 && !timer.IsDestroyed(); ++i)
        timer.Update(0.3f, 0.3f);
    const std::vector<std::string> expected = {"interval 1", "interval 2", "interval 3",
                                               "interval 4", "interval 5", "complete"};
    EXPECT_EQ(order, expected);
}

// Times limits the handler calls, not the count: with Times 2 the counter still reaches 10 at the
// end of ten seconds.
TEST(GameTimerTest, IntervalCountGoesOnPastTimesUntilCompletion) {
    GameTimer timer(0);
    int countAtCompletion = -1;
    timer.IntervalTime = 1;
    timer.Times = 2;
    timer.TotalTime = 10;
    timer.OnCompleteAction +=
        [&](GameTimer& t, const std::any&) { countAtCompletion = t.PassedIntervalCount(); };
    timer.Start();
    for (int i = 0; i < 10; ++i)
        timer.Update(1, 1);
    EXPECT_EQ(countAtCompletion, 10);
    EXPECT_TRUE(timer.IsDestroyed());
}

TEST(GameTimerTest, ScaledTimersStopAtTimeScaleZeroAndRealTimeTimersGoOn) {
    GameTimer scaled(0);
    scaled.TotalTime = 1;
    GameTimer real(1);
    real.TotalTime = 1;
    real.IsUseRealDeltaTime = true;
    scaled.Start();
    real.Start();
    // Five steps of 0.25 s give 1.25 s of real time, enough for the 1 s total.
    for (int i = 0; i < 5; ++i) {
        scaled.Update(0, 0.25f); // the game is paused: scaled time stands still
        real.Update(0, 0.25f);
    }
    EXPECT_FLOAT_EQ(scaled.PassedTime(), 0);
    EXPECT_FALSE(scaled.IsDestroyed());
    EXPECT_TRUE(real.IsDestroyed());
}

TEST(GameTimerTest, PausedTimerKeepsItsCountersAndResumes) {
    GameTimer timer(0);
    timer.TotalTime = 10;
    timer.Start();
    timer.Update(1, 1);
    timer.Pause();
    timer.Update(1, 1);
    EXPECT_FLOAT_EQ(timer.PassedTime(), 1);
    timer.Resume();
    timer.Update(1, 1);
    EXPECT_FLOAT_EQ(timer.PassedTime(), 2);
}

TEST(GameTimerTest, StartTwiceThrowsAndRestartStartsOver) {
    GameTimer timer(0);
    int starts = 0;
    timer.TotalTime = 10;
    timer.OnStartAction += [&](GameTimer&, const std::any&) { ++starts; };
    timer.Start();
    timer.Update(2, 2);
    try {
        timer.Start();
        // Reached only if Start returns normally; FAIL then leaves the test.
        FAIL() << "a second Start must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GameTimer is already running! Can't start again.");
    }
    timer.Restart();
    // One from Start and one from Restart: the call that threw did not run the start handlers.
    EXPECT_EQ(starts, 2);
    EXPECT_FLOAT_EQ(timer.PassedTime(), 0);
    EXPECT_TRUE(timer.IsRunning());
}

TEST(GameTimerTest, DestroyEmptiesAllSlotsButTheDelaySlotAndStartKeepsTheMark) {
    GameTimer timer(0);
    TimerLog log;
    log.Attach(timer);
    // Attach adds no update handler, so without this one the check that the slot was emptied would
    // prove nothing.
    timer.OnUpdateAction += [](GameTimer&, const std::any&) {};
    timer.Start();
    timer.Destroy();
    EXPECT_TRUE(timer.OnStartAction.Empty());
    EXPECT_TRUE(timer.OnUpdateAction.Empty());
    EXPECT_TRUE(timer.OnIntervalAction.Empty());
    EXPECT_TRUE(timer.OnCompleteAction.Empty());
    EXPECT_EQ(timer.OnDelayAction.Count(), 1u);
    // Unlike a second Start on a running timer, Start after Destroy does not throw, but only
    // Restart clears the destroyed mark.
    timer.Start();
    EXPECT_TRUE(timer.IsDestroyed());
    timer.Restart();
    EXPECT_FALSE(timer.IsDestroyed());
}

TEST(GameTimerTest, RestartFromTheCompletionHandlerKeepsTheTimerRunning) {
    GameTimer timer(0);
    int completions = 0;
    timer.TotalTime = 1;
    timer.OnCompleteAction += [&](GameTimer& t, const std::any&) {
        // Restarts only the first time, so the second completion can destroy the timer. The
        // handler has to survive the restart to count that second one.
        if (++completions == 1) t.Restart();
    };
    timer.Start();
    timer.Update(1, 1);
    EXPECT_FALSE(timer.IsDestroyed());
    EXPECT_TRUE(timer.IsRunning());
    timer.Update(1, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(timer.IsDestroyed());
}

TEST(GameTimerTest, HandlerThatDestroysTheTimerEndsTheTick) {
    GameTimer timer(0);
    int intervals = 0;
    timer.IntervalTime = 1;
    timer.Times = -1;
    // The 2 s step would be enough for an interval, so a count of 0 shows that the update handler
    // runs first and that the tick stops after it.
    timer.OnUpdateAction += [](GameTimer& t, const std::any&) { t.Destroy(); };
    timer.OnIntervalAction += [&](GameTimer&, const std::any&) { ++intervals; };
    timer.Start();
    timer.Update(2, 2);
    EXPECT_EQ(intervals, 0);
    EXPECT_FLOAT_EQ(timer.PassedTime(), 0);
}

TEST(GameTimerTest, HandlersGetTheTimersUserDataInTheOrderAdded) {
    GameTimer timer(7);
    std::vector<std::string> seen;
    // Has to be a std::string: a bare literal would be stored as a const char*, and the any_cast
    // in the handler would throw.
    timer.UserData = std::string("payload");
    timer.TotalTime = 1;
    for (const char* tag : {"a", "b"}) {
        // The tag is captured by value because the loop variable is gone by the time the handler
        // runs.
        timer.OnCompleteAction += [&seen, tag](GameTimer& t, const std::any& data) {
            seen.push_back(std::string(tag) + std::to_string(t.Id()) + std::any_cast<std::string>(data));
        };
    }
    timer.Start();
    timer.Update(1, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a7payload", "b7payload"}));
}

TEST(GameTimerTest, LengthenedCountedTimerGetsTheRepeatCountOfItsNewTotal) {
    GameTimer timer(0);
    timer.IntervalTime = 1;
    timer.TotalTime = 3;
    timer.Start();
    // The argument is added to the total, not put in its place: 3 + 2 = 5 s, and at 1 s per
    // interval the repeat count goes from 3 to 5.
    timer.ChangeTotalTime(2);
    EXPECT_FLOAT_EQ(timer.TotalTime, 5);
    EXPECT_EQ(timer.Times, 5);
}

} // namespace
} // namespace game
