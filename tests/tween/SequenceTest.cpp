/*
 * Runs sequences on a TweenManager that the test advances by hand and checks which callbacks run,
 * in what order and at what time. Part makes a tween over its own float and Call makes a bare
 * callback, and both write to one shared log through Note. Run moves the fixture's clock before it
 * advances the manager, so a log entry carries the time at the end of its frame and not its exact
 * place on the timeline. Comparing the whole log therefore checks order inside a frame as well as
 * across frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tween/Tweens.h"

using namespace tween;
using engine::Ease;

namespace {

// Holds what the callbacks capture through this: the clock, the log and the tweened floats. They
// must outlive the tweens that use them.
class SequenceTest : public ::testing::Test {
protected:
    // A linear tween of its own float that logs its start and completion with the sequence time.
    Tween Part(const std::string& name, float duration) {
        // The float lives on the heap because the getter and setter keep its raw address. A plain
        // vector of floats would move its elements when it grows and leave earlier tweens with
        // dangling pointers.
        values.push_back(std::make_unique<float>(0.f));
        float* v = values.back().get();
        return To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, duration)
            .Ease(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " done"); });
    }
    std::function<void()> Call(const std::string& name) {
        return [this, name] { Note(name); };
    }
    // Time is logged in whole hundredths. Adding 0.5 before the cut to int rounds to the nearest,
    // so a sum such as 0.4999 still reads as @50.
    void Note(const std::string& what) { log.push_back(what + " @" + std::to_string(int(now * 100 + 0.5))); }
    // The clock moves first, so callbacks run inside Advance see the new time: the first frame of
    // 0.25 logs @25, not @0.
    void Run(float dt, int frames) {
        for (int i = 0; i < frames; ++i) {
            now += dt;
            manager.Advance(StepKind::Frame, dt, dt);
        }
    }

    // To and NewSequence take no manager argument, so one has to exist before a test makes its
    // first tween.
    TweenManager manager;
    std::vector<std::unique_ptr<float>> values;
    std::vector<std::string> log;
    double now = 0.0;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(SequenceTest, AppendJoinInsertPlaceTweensOnTheTimeline) {
    // Resulting spans: a 0 to 0.5, b 0 to 0.25 beside it, c 0.5 to 1 and d 0.25 to 0.5. Insert
    // lies within the existing length, so the duration stays 1.
    Sequence s = NewSequence();
    s.Append(Part("a", 0.5f)).Join(Part("b", 0.25f)).Append(Part("c", 0.5f)).Insert(0.25f, Part("d", 0.25f));
    s.OnComplete(Call("seq done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Run(0.25f, 4);
    // At 0.5 "c" starts before "d" ends: it was added first.
    EXPECT_EQ(log, (Log{"a start @25", "b start @25", "b done @25", "d start @25", "a done @50",
                        "c start @50", "d done @50", "c done @100", "seq done @100"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SameTimeRunsInInsertionOrderAndLongStepsKeepTimeOrder) {
    Sequence s = NewSequence();
    s.Append(Part("a", 0.5f))
        .AppendCall(Call("first call"))
        .InsertCall(0.5f, Call("second call"))
        .Append(Part("b", 0.5f));
    // One step ends exactly at 0.5, where four things meet: the end of a, both calls and the start
    // of b. A tween that starts right at the reached time does start in that step.
    Run(0.5f, 1);
    EXPECT_EQ(log, (Log{"a start @50", "a done @50", "first call @50", "second call @50", "b start @50"}));

    // One step over the whole timeline: what happens earlier still runs first, whatever the order of adding.
    s.Kill();
    // The log and clock start again so that the next stamps read @100. Killing s keeps its
    // remaining half out of the new log.
    log.clear();
    now = 0;
    Sequence t = NewSequence();
    t.InsertCall(0.8f, Call("late call")).Insert(0.1f, Part("early", 0.2f)).InsertCall(0.f, Call("at zero"));
    Run(1.f, 1);
    EXPECT_EQ(log, (Log{"at zero @100", "early start @100", "early done @100", "late call @100"}));
}

TEST_F(SequenceTest, DelaysAndPrependShiftTheTimeline) {
    Sequence s = NewSequence();
    // The appended part is 1 long. The first prepend moves it by 0.25 and the second moves
    // everything by another 0.25, so p runs from 0.25 to 0.5 and a from 1 to 1.5.
    s.AppendDelay(0.5f).Append(Part("a", 0.5f)).Prepend(Part("p", 0.25f)).PrependDelay(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Run(0.25f, 6);
    EXPECT_EQ(log, (Log{"p start @25", "p done @50", "a start @100", "a done @150"}));
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
    Sequence s = NewSequence();
    int loops = 0;
    s.Append(Part("a", 0.5f)).AppendCall(Call("call")).Loops(2).OnLoop([&] { ++loops; });
    Run(0.5f, 2);
    // The second loop repeats the completion and the call but not "a start". The loop count of 2
    // includes the end of the last loop.
    EXPECT_EQ(log, (Log{"a start @50", "a done @50", "call @50", "a done @100", "call @100"}));
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(*values[0], 1.f);
}

TEST_F(SequenceTest, YoyoSequenceRunsChildrenBackward) {
    Sequence s = NewSequence();
    s.Append(Part("a", 1.f)).Loops(2, LoopMode::Yoyo);
    // Three frames reach 1.5 of 2, which is halfway back through the second loop, so the value is
    // 0.5 again. The last frame brings it to the start value 0.
    Run(0.5f, 3);
    EXPECT_FLOAT_EQ(*values[0], 0.5f);
    Run(0.5f, 1);
    EXPECT_FLOAT_EQ(*values[0], 0.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAtOnceWithoutItRunsNothing) {
    Sequence s = NewSequence();
    s.Append(Part("a", 1.f)).AppendCall(Call("call")).OnKill(Call("killed"));
    Run(0.5f, 1);
    log.clear();
    // Completing on kill runs inside this call, so the stamps stay at @50 though a would have
    // ended at 1.
    s.Kill(true);
    EXPECT_EQ(log, (Log{"a done @50", "call @50", "killed @50"}));
    EXPECT_EQ(*values[0], 1.f);

    log.clear();
    Sequence q = NewSequence();
    q.Append(Part("b", 1.f)).AppendCall(Call("never"));
    Run(0.5f, 1);
    q.Kill();
    Run(1.f, 1);
    // The clock was not reset, so b starts at @100. After the plain kill its value stays where it
    // was, at one half.
    EXPECT_EQ(log, (Log{"b start @100"}));
    EXPECT_FLOAT_EQ(*values[1], 0.5f);
}

TEST_F(SequenceTest, NestedTweenBelongsToTheSequence) {
    engine::MemorySink sink;
    engine::ScopedSink scope(sink);
    Tween a = Part("a", 1.f);
    Sequence s = NewSequence();
    s.Append(a);
    // Pause and Kill on a nested tween's own handle are refused with a warning, since the sequence
    // drives it. The manager counts the sequence alone, hence 1 and not 2.
    a.Pause();
    a.Kill();
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "sequence"));
    EXPECT_EQ(manager.ActiveCount(), 1);

    Run(0.5f, 1);
    s.Append(Part("late", 1.f)); // too late: the sequence has started
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Run(0.5f, 1);
    EXPECT_FALSE(a.IsActive()) << "the sequence took its tween with it";
}

TEST_F(SequenceTest, NestedSequencesAndDurationZero) {
    Sequence inner = NewSequence();
    inner.AppendCall(Call("inner call")).Append(Part("x", 0.5f));
    Sequence outer = NewSequence();
    // The zero-length part takes no room, so inner also begins at 0 and fills 0.5. The first frame
    // therefore runs the instant part, inner's call and the start of x together.
    outer.Append(Part("instant", 0.f)).Append(inner).AppendCall(Call("outer call"));
    Run(0.25f, 2);
    EXPECT_EQ(log, (Log{"instant start @25", "instant done @25", "inner call @25", "x start @25",
                        "x done @50", "outer call @50"}));
}
