#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entry/DateTimeComponent.h"

namespace game {
namespace {

// Slow frames must not lose time: the surplus past each full second carries over to the next tick.
TEST(SecondTickTest, CarriesTheSurplusSoSlowFramesTickOnceASecondAtMostOnceAFrame) {
    struct Case {
        float frame;
        int frames;
        long long ticks;
    };
    const std::vector<Case> cases = {
        {0.4f, 150, 60}, // 60 s of 0.4 s frames
        {1.0f / 60.0f, 3600, 60}, {0.3f, 200, 60},
        {2.5f, 10, 10}, // frames longer than a second still tick once each, without a burst later
        {0.999f, 1, 0},
    };
    for (const Case& c : cases) {
        DateTimeComponent clock;
        for (int i = 0; i < c.frames; ++i)
            clock.AdvanceTick(c.frame);
        EXPECT_EQ(clock.TickCount(), c.ticks) << "frame " << c.frame;
    }
}

TEST(SecondTickTest, TicksAlwaysTickedManagersFirstAndMenuTimeManagersOnlyWhileSwitchedOn) {
    DateTimeComponent clock;
    std::vector<std::string> calls;
    clock.SetTickTargets({[&] { calls.push_back("task"); }, [&] { calls.push_back("mall"); }},
                         {[&] { calls.push_back("signin"); }, [&] { calls.push_back("setting"); }});
    EXPECT_TRUE(clock.IsUpdate());
    ASSERT_TRUE(clock.AdvanceTick(1.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"task", "mall", "signin", "setting"}));

    calls.clear();
    clock.SetIsUpdate(false);
    EXPECT_FALSE(clock.AdvanceTick(0.5f));
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(clock.AdvanceTick(0.5f));
    EXPECT_EQ(calls, (std::vector<std::string>{"task", "mall"}));
}

} // namespace
} // namespace game
