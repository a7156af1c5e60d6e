// Timelines as clocks with signals: they advance in the animation phase by scaled or unscaled time,
// send each crossed signal once to its receiver, and hold, stop or loop at their end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"

namespace {

using engine::TimelinePlayer;
using enginetest::EngineHarness;
using enginetest::Journal;
using enginetest::Recorder;

// The messages among the recorded hooks.
Journal Messages(const Journal& journal) {
    // The recorders also write lifecycle hooks such as OnEnable into the journal. Dropping these
    // keeps the expected lists independent of how the objects were set up.
    Journal messages;
    for (const std::string& entry : journal)
        if (entry.find(".msg:") != std::string::npos) messages.push_back(entry);
    return messages;
}

// Members are initialised in the order written, and each needs those before it: the objects need
// the world, Boss needs its parent, the player needs its object.
struct TimelineRig {
    EngineHarness h;
    Journal journal;
    engine::GameObject& root = h.world.CreateObject("TimeLine");
    engine::GameObject& boss = h.world.CreateObject("Boss", &root.GetTransform());
    TimelinePlayer& player = root.AddComponent<TimelinePlayer>();

    TimelineRig(const nlohmann::json& fields) {
        // Two recorders share one journal. The prefix, boss or self, tells which object a signal
        // reached.
        boss.AddComponent<Recorder>(&journal, "boss");
        root.AddComponent<Recorder>(&journal, "self");
        player.Load(fields);
    }
    // The time scale is global, so a test that sets it to 0 would otherwise stop the clock for the
    // tests after it.
    ~TimelineRig() { engine::Time::SetTimeScale(1.f); }
};

TEST(TimelinePlayerTest, SignalsReachTheirReceiversOnceAndTheEndStopsIt) {
    // A signal without a receiver goes to the timeline's own object, here Begin. DealOther names
    // Boss, a child.
    TimelineRig rig(nlohmann::json{{"duration", 1.0},
                                   {"signals",
                                    {{{"time", 0.0}, {"method", "Begin"}},
                                     {{"time", 0.5}, {"method", "DealOther"}, {"receiver", "Boss"}}}}});
    int stops = 0;
    rig.player.OnStopped([&](TimelinePlayer&) { ++stops; });
    rig.h.frames.StepFrames(3);
    EXPECT_TRUE(Messages(rig.journal).empty()) << "nothing before Play";
    rig.player.Play();
    rig.h.frames.StepFrames(1);
    EXPECT_EQ(Messages(rig.journal), (Journal{"self.msg:Begin"}));
    // At 60 frames a second, 31 frames come to about 0.52 seconds: past the signal at 0.5 and
    // short of the end at 1.0. The 40 after that cross the end.
    rig.h.frames.StepFrames(30);
    EXPECT_EQ(Messages(rig.journal), (Journal{"self.msg:Begin", "boss.msg:DealOther"}));
    EXPECT_EQ(stops, 0);
    rig.h.frames.StepFrames(40);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(rig.player.State(), TimelinePlayer::PlayState::Stopped);
    EXPECT_EQ(Messages(rig.journal).size(), 2u);
}

TEST(TimelinePlayerTest, AnUnscaledTimelineRunsWhileTheGameIsPausedAndAScaledOneWaits) {
    TimelineRig rig(nlohmann::json{{"duration", 0.5}, {"updateMode", "Unscaled"}});
    engine::GameObject& other = rig.h.world.CreateObject("Other");
    auto& scaled = other.AddComponent<TimelinePlayer>();
    // This player is given no update mode, so it follows scaled time. With the scale at 0 it stays
    // playing at time 0 while the unscaled one passes its 0.5 seconds within 40 frames.
    scaled.SetDuration(0.5f);
    engine::Time::SetTimeScale(0.f);
    rig.player.Play();
    scaled.Play();
    rig.h.frames.StepFrames(40);
    EXPECT_EQ(rig.player.State(), TimelinePlayer::PlayState::Stopped);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_DOUBLE_EQ(scaled.Time(), 0.0);
}

TEST(TimelinePlayerTest, HoldKeepsTheEndAndLoopStartsAgainWithItsSignals) {
    TimelineRig hold(nlohmann::json{{"duration", 0.25}, {"wrap", "Hold"}});
    hold.player.Play();
    // About half a second, twice the duration. The time stays exactly at the end and the player
    // still counts as playing, whereas a timeline given no wrap is Stopped there.
    hold.h.frames.StepFrames(30);
    EXPECT_TRUE(hold.player.IsPlaying());
    EXPECT_DOUBLE_EQ(hold.player.Time(), 0.25);

    TimelineRig loop(nlohmann::json{
        {"duration", 0.25}, {"wrap", "Loop"}, {"signals", {{{"time", 0.1}, {"method", "Tick"}}}}});
    loop.player.Play();
    loop.h.frames.StepFrames(60);
    // Ticks fall at about 0.1, 0.35, 0.6 and 0.85 seconds, once in each round.
    EXPECT_EQ(Messages(loop.journal).size(), 4u) << "one second of a quarter-second loop";
}

TEST(TimelinePlayerTest, ABadFieldNamesItself) {
    EngineHarness h;
    auto& player = h.world.CreateObject("T").AddComponent<TimelinePlayer>();
    // The text of the error matters here, not just that one is thrown, so it is caught and
    // searched for the component and field name.
    try {
        player.Load(nlohmann::json{{"wrap", "Bounce"}});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("TimelinePlayer.wrap"), std::string::npos) << e.what();
    }
}

} // namespace
