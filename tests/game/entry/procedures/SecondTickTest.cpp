#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DateTimeComponent.h"
#include "game/database/DBRedTagRefresh.h"
#include "game/entry/ManagerTable.h"
#include "game/entry/RedTagComponent.h"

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

std::vector<std::string> NamesOf(const std::vector<ManagerCall>& managers) {
    std::vector<std::string> names;
    for (const auto& m : managers) {
        names.emplace_back(m.name);
        EXPECT_NE(m.call, nullptr) << m.name;
    }
    return names;
}

TEST(SecondTickTest, TheManagerTableTicksTheGameManagersInTheirFixedOrder) {
    EXPECT_EQ(NamesOf(ManagerTable::AlwaysTicked()),
              (std::vector<std::string>{"TaskManager", "MallManager", "VaultManager"}));
    EXPECT_EQ(NamesOf(ManagerTable::MenuTimeTicked()),
              (std::vector<std::string>{"SigninManager", "DailyMissionManager", "OffLineRewardManager",
                                        "AdsRewardManager", "TrialLandManager", "SettingManager",
                                        "BattleEnergyManager", "LushBenefitPackageManager",
                                        "QuickBuyOrGetItemManager", "SevenDayAdRewardManager"}));
}

// After a restart the managers still hold what the last start loaded, until the new start's
// preparation sets them up again: the new clock leaves them alone until then.
TEST(SecondTickTest, TheGameManagersAreTickedOnlyOnceThePreparationHasHandedThemOver) {
    DateTimeComponent clock;
    EXPECT_FALSE(clock.TargetsReady());
    EXPECT_TRUE(clock.AdvanceTick(1.0f)); // the second passes, no manager is called
    int always = 0;
    clock.SetTickTargets({[&] { ++always; }}, {});
    EXPECT_TRUE(clock.TargetsReady());
    clock.AdvanceTick(1.0f);
    EXPECT_EQ(always, 1);
}

TEST(SecondTickTest, TheBattleSwitchesTheMenuTimeManagersOffAndTheMenuBackOn) {
    DateTimeComponent clock;
    int always = 0, menuTime = 0;
    clock.SetTickTargets({[&] { ++always; }}, {[&] { ++menuTime; }});
    clock.CloseCheckManagerUpdate();
    clock.AdvanceTick(1.0f);
    EXPECT_EQ(always, 1);
    EXPECT_EQ(menuTime, 0);
    clock.StartCheckManagerUpdate();
    EXPECT_TRUE(clock.IsUpdate());
    clock.AdvanceTick(1.0f);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(menuTime, 1);
}

// The red dots refresh at most every half second of game time, only while checking is on and only
// after something asked for it; a request made during a battle waits for the menu.
TEST(RedTagSwitchTest, RefreshesRunOnRequestAtMostEveryHalfSecondWhileCheckingIsOn) {
    RedTagComponent redTag;
    EXPECT_FALSE(redTag.IsRedCheckOpen());
    redTag.Init();
    EXPECT_TRUE(redTag.IsRefreshRequested());
    for (int i = 0; i < 10; ++i)
        redTag.UpdateRefresh(0.2f);
    EXPECT_EQ(redTag.RefreshCount(), 0); // checking is off until the menu turns it on

    redTag.OpenRedCheck();
    EXPECT_TRUE(redTag.IsRedCheckOpen());
    for (int i = 0; i < 3; ++i)
        redTag.UpdateRefresh(0.2f); // 0, 0.2, 0.4 counted
    EXPECT_EQ(redTag.RefreshCount(), 0);
    redTag.UpdateRefresh(0.2f);
    EXPECT_EQ(redTag.RefreshCount(), 1);
    EXPECT_FALSE(redTag.IsRefreshRequested());
    for (int i = 0; i < 10; ++i)
        redTag.UpdateRefresh(0.2f);
    EXPECT_EQ(redTag.RefreshCount(), 1); // nothing asked

    // Two saves in a row make one refresh.
    DBRedTagRefresh::Request();
    DBRedTagRefresh::Request();
    redTag.UpdateRefresh(0.2f);
    redTag.UpdateRefresh(0.2f);
    EXPECT_EQ(redTag.RefreshCount(), 2);

    redTag.CloseRedCheck();
    redTag.RefreshRedTag();
    for (int i = 0; i < 10; ++i)
        redTag.UpdateRefresh(0.2f);
    EXPECT_EQ(redTag.RefreshCount(), 2);
    redTag.OpenRedCheck(); // the counter stood still at 0.4 s while checking was off
    redTag.UpdateRefresh(0.2f);
    EXPECT_EQ(redTag.RefreshCount(), 2);
    redTag.UpdateRefresh(0.2f);
    EXPECT_EQ(redTag.RefreshCount(), 3);
}

TEST(RedTagSwitchTest, SavesStopAskingAComponentThatIsGone) {
    const int before = DBRedTagRefresh::RequestCount();
    {
        RedTagComponent redTag;
        redTag.Init();
        const int requests = redTag.RefreshRequestCount();
        DBRedTagRefresh::Request();
        EXPECT_EQ(redTag.RefreshRequestCount(), requests + 1);
    }
    DBRedTagRefresh::Request(); // counted only; must not reach the destroyed component
    EXPECT_EQ(DBRedTagRefresh::RequestCount(), before + 2);
}

} // namespace
} // namespace game
