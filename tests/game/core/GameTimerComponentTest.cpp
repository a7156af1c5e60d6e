/*
 * Pins down when timers join, tick and leave the passes of GameTimerComponent. CreateTimer hands
 * out a shared timer that waits outside the list until the next UpdateTimers, and finished or
 * destroyed timers stay counted until the pass after. Most tests call UpdateTimers directly for
 * exact control; the last one steps engine frames to tell scaled time from real time.
 */
#include "game/core/GameTimerComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

struct TimerComponentFixture : ::testing::Test {
    // Declared before the sink that writes to it, and both before the engine, so logging still has
    // a target while the engine is torn down.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    GameTimerComponent* timers = nullptr;

    void SetUp() override {
        timers = &engine.GetWorld().CreateObject("Timers").AddComponent<GameTimerComponent>();
        // A component that isn't running skips its passes, and calling UpdateTimers by hand
        // involves no frame that would start it.
        timers->SetIsRunning(true);
    }
};

TEST_F(TimerComponentFixture, NewTimersJoinAtTheNextPassAndGetConsecutiveIds) {
    auto a = timers->CreateTimer();
    auto b = timers->CreateTimer();
    EXPECT_EQ(b->Id(), a->Id() + 1);
    EXPECT_EQ(timers->TimerCount(), 0);
    a->TotalTime = 10;
    a->Start();
    timers->UpdateTimers(1, 1);
    EXPECT_EQ(timers->TimerCount(), 2);
    EXPECT_FLOAT_EQ(a->PassedTime(), 1);
    EXPECT_FLOAT_EQ(b->PassedTime(), 0); // not started: ignored by the ticks
}

TEST_F(TimerComponentFixture, TimerMadeInsideAHandlerFirstTicksInTheNextPass) {
    // Held outside the handler so that the timer can be examined after the pass; the handler
    // captures it by reference.
    std::shared_ptr<GameTimer> child;
    auto parent = timers->CreateTimer();
    parent->TotalTime = 1;
    parent->OnCompleteAction += [&](GameTimer&, const std::any&) {
        child = timers->CreateTimer();
        child->TotalTime = 5;
        child->Start();
    };
    parent->Start();
    timers->UpdateTimers(1, 1); // the parent completes and makes the child
    ASSERT_TRUE(child);
    EXPECT_FLOAT_EQ(child->PassedTime(), 0);
    // The one counted is the finished parent; the child is still waiting to join.
    EXPECT_EQ(timers->TimerCount(), 1);
    timers->UpdateTimers(1, 1); // the parent is dropped, the child joins and ticks
    EXPECT_FLOAT_EQ(child->PassedTime(), 1);
    EXPECT_EQ(timers->TimerCount(), 1);
}

TEST_F(TimerComponentFixture, DestroyedTimersAreSkippedAtOnceAndDroppedAtTheNextPass) {
    auto victim = timers->CreateTimer();
    victim->TotalTime = 10;
    victim->Start();
    auto killer = timers->CreateTimer();
    killer->TotalTime = 10;
    killer->OnUpdateAction += [&](GameTimer&, const std::any&) { victim->Destroy(); };
    killer->Start();
    // The victim has the lower id, so it ticks before the killer in the first pass.
    timers->UpdateTimers(1, 1);
    // Destroy only marks the timer during a pass, so both are still counted; the next pass drops
    // the victim and leaves 1.
    EXPECT_EQ(timers->TimerCount(), 2);
    EXPECT_TRUE(victim->IsDestroyed());
    timers->UpdateTimers(1, 1);
    EXPECT_EQ(timers->TimerCount(), 1);
    victim->Restart(); // too late: a dropped timer is never advanced again
    timers->UpdateTimers(1, 1);
    // Restart puts the passed time back to 0, and it stays there after a further pass because the
    // list no longer holds the timer.
    EXPECT_FLOAT_EQ(victim->PassedTime(), 0);
}

TEST_F(TimerComponentFixture, ThrowingHandlerEndsOnlyItsOwnTimersTick) {
    // Under this policy a handler's exception is logged instead of leaving UpdateTimers, which
    // lets the pass go on.
    engine::SetExceptionPolicy(engine::ExceptionPolicy::Log);
    auto bad = timers->CreateTimer();
    bad->TotalTime = 10;
    bad->OnUpdateAction += [](GameTimer&, const std::any&) { throw std::runtime_error("boom"); };
    bad->Start();
    // Made after the throwing timer, so it ticks later in the pass and would miss its tick if the
    // pass were cut short.
    auto good = timers->CreateTimer();
    good->TotalTime = 10;
    good->Start();
    timers->UpdateTimers(1, 1);
    EXPECT_FLOAT_EQ(good->PassedTime(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameTimer " + std::to_string(bad->Id())));
}

TEST_F(TimerComponentFixture, StoppedComponentAdvancesNothing) {
    auto t = timers->CreateTimer();
    t->TotalTime = 10;
    t->Start();
    timers->SetIsRunning(false);
    timers->UpdateTimers(1, 1);
    // Even joining is part of a pass, so the new timer isn't counted while the component is
    // stopped.
    EXPECT_EQ(timers->TimerCount(), 0);
    EXPECT_FLOAT_EQ(t->PassedTime(), 0);
}

TEST_F(TimerComponentFixture, FramesAdvanceScaledAndRealTimeTimersByTheirOwnClock) {
    auto scaled = timers->CreateTimer();
    scaled->TotalTime = 100;
    scaled->Start();
    auto real = timers->CreateTimer();
    real->TotalTime = 100;
    real->IsUseRealDeltaTime = true;
    real->Start();
    engine.Frames().Step(0.25f); // the component starts and ticks both
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 4; ++i)
        engine.Frames().Step(0.25f);
    EXPECT_FLOAT_EQ(scaled->PassedTime(), 0.25f);
    // Real time ignores the zero scale: 0.25 from the first frame plus four more steps of 0.25 is
    // 1.25, while the scaled timer stays at its first 0.25.
    EXPECT_FLOAT_EQ(real->PassedTime(), 1.25f);
}

} // namespace
} // namespace game
