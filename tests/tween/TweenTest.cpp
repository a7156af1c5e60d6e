/*
 * Checks the life of a single tween: its timing, easing, clocks, loops, callbacks, handle control
 * and the ways to kill it. A manager is advanced by hand with chosen steps, so a value can be
 * worked out as progress times range. Most fixture tests tween the one shared float through Float,
 * which means a tween left running would also write to the next one's value. The last two tests
 * use no fixture: one runs with no manager at all, the other makes its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tween/Tweens.h"

using namespace tween;
using engine::Ease;

namespace {

// A manager driven by hand, and a float to tween.
class TweenTest : public ::testing::Test {
protected:
    // Linear easing replaces the default so that the expected values are plain fractions of the
    // way. A test that sets another ease afterwards overrides it.
    Tween Float(float end, float duration) {
        return To([this] { return value; }, [this](float v) { value = v; }, end, duration).Ease(Ease::Linear);
    }
    // Passes the same step as game time and as unscaled time. A test that needs them to differ
    // calls Advance itself.
    void Frame(float dt) { manager.Advance(StepKind::Frame, dt, dt); }

    TweenManager manager;
    float value = 0.f;
    std::vector<std::string> log;
};

} // namespace

TEST_F(TweenTest, FirstAdvanceIsTheNextFrameByItsWholeStep) {
    float other = 0.f;
    Tween second;
    Tween first = Float(1.f, 1.f).OnStep([&] {
        // OnStep runs in each frame, so the test of the handle lets it make the second tween once
        // only.
        if (!second)
            second = To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f).Ease(Ease::Linear);
    });
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(other, 0.f) << "made during a frame, so not advanced in it";
    Frame(0.25f);
    EXPECT_FLOAT_EQ(other, 0.25f);
}

TEST_F(TweenTest, EndsInTheFrameWhoseAddedUpTimeReachesTheDuration) {
    int completions = 0;
    Float(1.f, 0.05f).OnComplete([&] { ++completions; });
    // Two frames add up to about 0.033, short of 0.05; the third reaches it. The value must then
    // be exactly the end value, free of rounding left from the steps.
    Frame(1.f / 60);
    Frame(1.f / 60);
    EXPECT_EQ(completions, 0);
    Frame(1.f / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.f);
}

TEST_F(TweenTest, ZeroDurationCompletesAtFirstAdvance) {
    int completions = 0;
    // Even with no duration the work waits for an advance, so a caller can still chain OnComplete
    // after making the tween.
    Tween t = Float(3.f, 0.f).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0.f) << "never inside the making call";
    Frame(0.01f);
    EXPECT_EQ(value, 3.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EaseShapesProgressAndDefaultIsOutQuad) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    // At half time InQuad gives 0.5 * 0.5 = 0.25 and OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f}}) {
        // The start is read from the current value, so it has to be put back to 0 after the
        // previous case left it at 1.
        value = 0.f;
        Float(1.f, 1.f).Ease(c.ease);
        Frame(0.5f);
        EXPECT_NEAR(value, c.atHalf, 1e-5f) << engine::EnumName(c.ease);
        Frame(0.5f);
        EXPECT_EQ(value, 1.f);
    }
    value = 0.f;
    // Made without Float, which would set a linear ease and hide the default.
    To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f);
    Frame(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);

    // The previous tween is only halfway. Left alive, it would go on writing to value beside the
    // next one.
    KillAll();
    value = 0.f;
    Float(1.f, 1.f).Ease(Ease::InBack);
    Frame(0.3f);
    EXPECT_LT(value, 0.f) << "back overshoots below the start";
}

TEST_F(TweenTest, UnscaledTweenRunsWhileGameTimeIsStopped) {
    float unscaled = 0.f;
    Float(1.f, 1.f);
    To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
        .Ease(Ease::Linear)
        .Clock(Clock::Unscaled);
    // The second argument is game time and the third is unscaled time, so this is a frame of 0.5
    // seconds while the game stands still.
    manager.Advance(StepKind::Frame, 0.f, 0.5f);
    EXPECT_EQ(value, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, LoopModes) {
    struct Case {
        LoopMode mode;
        // The value a quarter into the second loop: Restart gives 0.25 from the start again, Yoyo
        // 1 - 0.25 = 0.75 on the way back, Incremental 1 + 0.25.
        float atOneAndAQuarter;
        float final;
    };
    const Case cases[] = {
        {LoopMode::Restart, 0.25f, 1.f}, {LoopMode::Yoyo, 0.75f, 0.f}, {LoopMode::Incremental, 1.25f, 2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        value = 0.f;
        int loopsSeen = 0, completions = 0;
        Float(1.f, 1.f).Loops(2, c.mode).OnLoop([&] { ++loopsSeen; }).OnComplete([&] { ++completions; });
        Frame(1.25f);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-5f);
        EXPECT_EQ(loopsSeen, 1);
        // This step goes to 2.25, past the end of both loops. The surplus is dropped and the value
        // stops at the end of the second loop.
        Frame(1.f);
        EXPECT_NEAR(value, c.final, 1e-5f);
        EXPECT_EQ(loopsSeen, 2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    int loopsSeen = 0;
    Tween t = Float(1.f, 0.5f).Loops(-1).OnLoop([&] { ++loopsSeen; });
    for (int i = 0; i < 10; ++i)
        Frame(0.25f);
    // Ten frames of 0.25 make 2.5 seconds, which is five loops of 0.5.
    EXPECT_EQ(loopsSeen, 5);
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    Frame(0.25f);
    EXPECT_EQ(loopsSeen, 5);
}

TEST_F(TweenTest, DelayComesFirstAndStartValueIsReadWhenItEnds) {
    Tween t = Float(10.f, 1.f).Delay(0.5f).OnStart([&] { log.push_back("start"); });
    Frame(0.25f);
    value = 4.f; // changed during the delay
    Frame(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    // The delay ends exactly at this frame, so the tween starts with no time of its own. Elapsed
    // leaves the delay out.
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(t.Elapsed(), 0.f);
    Frame(0.5f);
    // The start is the 4 set during the delay, so halfway to 10 is 7. A start read when the tween
    // was made would give 5.
    EXPECT_FLOAT_EQ(value, 7.f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, RelativeEndIsAChangeFromTheStart) {
    value = 5.f;
    // The end value 2 is added to the start 5 instead of replacing it.
    Float(2.f, 1.f).Relative();
    Frame(1.f);
    EXPECT_EQ(value, 7.f);
}

TEST_F(TweenTest, CallbacksRunInLifecycleOrder) {
    Float(1.f, 0.5f)
        .Loops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnStep([&] { log.push_back("step"); })
        .OnLoop([&] { log.push_back("loop"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // Ends the first loop exactly, which already counts as being in the second one: loop comes
    // before step. In the last frame no loop follows, so step comes first and the closing
    // callbacks after it.
    Frame(0.5f);
    Frame(0.5f);
    // A frame that crosses into the next loop reports the loop, then the step at the new position.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "loop", "step", "step", "loop", "complete", "kill"}));
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    Tween plain =
        Float(1.f, 1.f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    Frame(0.5f);
    // A plain kill leaves the value halfway and skips OnComplete, but OnKill still runs.
    plain.Kill();
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"kill"});
    EXPECT_FALSE(plain.IsActive());
    plain.Kill(true); // inert
    Frame(1.f);
    EXPECT_FLOAT_EQ(value, 0.5f);

    log.clear();
    Tween finished =
        Float(9.f, 1.f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    // Completion on kill does not wait for an advance, so the end value and both callbacks are due
    // before this call returns.
    finished.Kill(true);
    EXPECT_EQ(value, 9.f) << "end values are set at once, even before the first advance";
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, ControlPauseSeekRewindRestartComplete) {
    // Without KeepAfterComplete the tween would end with its completion and the handle could not
    // rewind or restart it.
    Tween t = Float(1.f, 1.f).KeepAfterComplete();
    Frame(0.25f);
    t.Pause();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // Seek sets the value at once. The next 0.25 then brings 0.75 to the end, so the paused frame
    // took no time from the tween.
    t.Seek(0.75f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Frame(0.25f);
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "kept after completing";

    t.Rewind();
    EXPECT_EQ(value, 0.f);
    Frame(0.5f);
    EXPECT_EQ(value, 0.f) << "rewound tweens are paused";
    // Restart goes back to the beginning and also plays, unlike Rewind, so half a second gives
    // 0.5.
    t.Restart();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.Complete();
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, HandleOfAFinishedTweenNeverReachesItsSlotsNextTween) {
    Tween old = Float(1.f, 0.f);
    Frame(0.1f);
    ASSERT_FALSE(old.IsActive());
    float other = 0.f;
    Tween fresh = To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f);
    // The old handle must stay dead even if the new tween takes over its place in the manager.
    // Otherwise these two calls would stop a tween their caller never made.
    old.Pause();
    old.Kill();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(old == fresh);
}

TEST_F(TweenTest, KillByTargetOrTagAndQuery) {
    int a = 0, b = 0;
    // The addresses of a and b serve only to tell the targets apart; the tweens write to value,
    // not to them.
    Tween ta = Float(1.f, 1.f).Target(&a).Tag("ui");
    Tween tb = Float(1.f, 1.f).Target(&b);
    EXPECT_TRUE(IsTweening(a));
    EXPECT_EQ(KillTweensOf(a), 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(IsTweening(a));
    EXPECT_TRUE(tb.IsActive());
    // The tagged tween has already gone through its target, so none is left to count. Once a new
    // one is tagged the count is 1, and tb is the last one for KillAll.
    EXPECT_EQ(KillTag("ui"), 0);
    Float(1.f, 1.f).Tag("ui");
    EXPECT_EQ(KillTag("ui"), 1);
    EXPECT_EQ(KillAll(), 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, ThrowingCallbackIsContainedAndTweenGoesOn) {
    engine::MemorySink sink;
    engine::ScopedSink scope(sink);
    int completions = 0;
    // The step callback throws in both frames, yet the tween still reaches its end and reports
    // completion. The error goes to the log with the exception's text.
    Float(1.f, 0.5f).OnStep([] { throw std::runtime_error("bad step"); }).OnComplete([&] { ++completions; });
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "bad step"));
}

TEST_F(TweenTest, CallbackMayKillItsOwnTweenOrAll) {
    // The handle is declared before the tween because its own callback refers to it. The callback
    // first runs in a later advance, when t has been assigned.
    Tween t;
    t = Float(1.f, 1.f).OnStep([&] { t.Kill(); }).OnComplete([&] { log.push_back("complete"); });
    Frame(0.5f);
    EXPECT_FALSE(t.IsActive());
    // The first tween's step kills everything while the manager is still going through its tweens.
    // The second, due in the same frame, must not step any more.
    Float(1.f, 1.f).OnStep([] { KillAll(); });
    Float(1.f, 1.f).OnStep([&] { log.push_back("never"); });
    Frame(0.5f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST(TweenWithoutManager, LogsAndReturnsInactiveHandle) {
    engine::MemorySink sink;
    engine::ScopedSink scope(sink);
    float v = 0.f;
    // A plain TEST builds no fixture, so no manager exists here. To logs an error and returns a
    // handle that still takes calls such as Kill.
    Tween t = To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "tween"));
}

TEST(TweenTypes, IntVectorColorAndQuaternionInterpolate) {
    TweenManager manager;
    int i = 0;
    engine::Vector3 v;
    engine::Color c(0, 0, 0, 0);
    engine::Quaternion q = engine::Quaternion::Identity();
    To([&] { return i; }, [&](int x) { i = x; }, 10, 1.f).Ease(Ease::Linear);
    To([&] { return v; }, [&](engine::Vector3 x) { v = x; }, engine::Vector3(2, 4, 6), 1.f)
        .Ease(Ease::Linear);
    To([&] { return c; }, [&](engine::Color x) { c = x; }, engine::Color(1, 1, 1, 1), 1.f).Ease(Ease::Linear);
    To([&] { return q; }, [&](engine::Quaternion x) { q = x; }, engine::Quaternion::Euler(0, 90, 0), 1.f)
        .Ease(Ease::Linear);
    // A quarter of the way gives 2.5 for the int, a quarter of each vector part, 0.25 alpha and
    // 22.5 of 90 degrees.
    manager.Advance(StepKind::Frame, 0.25f, 0.25f);
    EXPECT_EQ(i, 2) << "2.5 rounds to even";
    EXPECT_EQ(v, engine::Vector3(0.5f, 1.f, 1.5f));
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    EXPECT_NEAR(q.EulerAngles().y, 22.5f, 1e-3f);
}
