// Battle energy: recovery by whole intervals below the cap, charges, purchases and the daily reset of
// the purchase counters.
#include <gtest/gtest.h>

#include <vector>

#include "ActivityTestSupport.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/database/BattleEnergyService.h"

namespace game {
namespace {

using fw::DateTime;
using fw::TimeSpan;

class BattleEnergyTest : public activitytest::ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        energy.Init();
    }

    // Spends energy on chapter battles (5 each) until `left` remains (left must be 30 - 5k).
    void SpendTo(int left) {
        while (energy.GetCurrentEnergyNum() > left)
            ASSERT_TRUE(energy.ConsumeEnergy(DailyMissionType::NONE));
    }

    BattleEnergyManager& energy = BattleEnergyManager::Instance();
};

TEST_F(BattleEnergyTest, AFirstStartGivesAFullCapWithNoRecoveryRunning) {
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 30);
    EXPECT_EQ(energy.GetEnergyText(), "30/30");
    EXPECT_EQ(energy.GetRecoveryTime(), 0);
    Advance(TimeSpan::FromHours(1));
    energy.Update();
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 30);
    EXPECT_EQ(energy.RecoveryStartTime(), DateTime());
}

TEST_F(BattleEnergyTest, RecoveryAddsOnePointPerWholeIntervalUpToTheCap) {
    struct Case {
        int startEnergy;
        double minutesLater;
        int expected;
        bool clockRunning; // recovery times still set afterwards
    };
    const std::vector<Case> cases = {
        {20, 9.9, 20, true},  // not a whole interval yet
        {20, 25, 22, true},   // two intervals; the 5 minutes past them are dropped
        {25, 600, 30, false}, // a long absence fills to the cap and stops the clock
        {10, 199, 29, true},  // nineteen intervals, one short of the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesLater);
        ItemManager::Instance().AddItem(7003, 30 - energy.GetCurrentEnergyNum(), "test");
        energy.Update();
        SpendTo(c.startEnergy);
        const DateTime spentAt = m_DateTime.GetTimeNow();
        EXPECT_EQ(energy.RecoveryStartTime(), spentAt);
        EXPECT_EQ(energy.OneRecoveryEndTime(), spentAt.AddMinutes(10));

        EXPECT_EQ(energy.GetRecoveryTime(), 600);
        Advance(TimeSpan::FromMinutes(c.minutesLater));
        // Overdue until the tick adds the points: no negative countdown.
        EXPECT_GE(energy.GetRecoveryTime(), 0);
        energy.Update();
        EXPECT_EQ(energy.GetCurrentEnergyNum(), c.expected);
        if (c.clockRunning && c.expected != c.startEnergy) {
            // The next point is due a whole interval after this update.
            EXPECT_EQ(energy.OneRecoveryEndTime(), m_DateTime.GetTimeNow().AddMinutes(10));
        }
        EXPECT_EQ(energy.OneRecoveryEndTime() != DateTime(), c.clockRunning);
        EXPECT_EQ(BattleEnergyService::Instance().Record.EnergyNum, c.expected);
    }
}

TEST_F(BattleEnergyTest, AClockSetBackGivesNoPointsUntilItPassesTheStartAgain) {
    SpendTo(20);
    m_Clock.Set(DateTime(2026, 3, 1, 10, 0, 0).Ticks());
    energy.Update();
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 20);
    m_Clock.Set(DateTime(2026, 3, 1, 12, 10, 0).Ticks());
    energy.Update();
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 21);
}

TEST_F(BattleEnergyTest, ChargesRefuseWhatCannotBePaidAndPurchasesGoAboveTheCap) {
    SpendTo(5);
    EXPECT_TRUE(energy.IsEnoughEnergy(DailyMissionType::NONE));
    EXPECT_FALSE(energy.IsEnoughEnergy(DailyMissionType::SPIDER)) << "a daily mission costs 6";
    EXPECT_FALSE(energy.ConsumeEnergy(DailyMissionType::SPIDER));
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 5);
    EXPECT_FALSE(energy.IsEnoughEnergy(static_cast<DailyMissionType>(9)));

    ItemManager::Instance().AddItem(7003, 25, "test");
    energy.GetCurrentEnergyNum();
    ASSERT_TRUE(energy.AdBuyEnergy());
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 40);
    EXPECT_EQ(energy.OneRecoveryEndTime(), DateTime()) << "no recovery above the cap";
    EXPECT_TRUE(energy.AdBuyEnergy());
    EXPECT_FALSE(energy.AdBuyEnergy()) << "two a day";
    EXPECT_FALSE(energy.DiamondBuyEnergy()) << "no diamonds held";
    EXPECT_EQ(energy.MDiamondBuyCount(), 3);
}

TEST_F(BattleEnergyTest, EnergyBelowTheCapWithNoIntervalRunningStartsOneNowAndGainsNothingYet) {
    // Energy taken outside a charge leaves both recovery times at the zero date.
    ASSERT_TRUE(ItemManager::Instance().RemoveItem(7003, 27, "test"));
    ASSERT_EQ(energy.RecoveryStartTime(), DateTime());
    energy.Update();
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 3);
    EXPECT_EQ(energy.RecoveryStartTime(), m_DateTime.GetTimeNow());
    EXPECT_EQ(energy.OneRecoveryEndTime(), m_DateTime.GetTimeNow().AddMinutes(10));
    EXPECT_EQ(BattleEnergyService::Instance().Record.RecoveryStartTime, m_DateTime.GetTimeNow());
    Advance(TimeSpan::FromMinutes(9));
    energy.Update();
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 3);
    Advance(TimeSpan::FromMinutes(1));
    energy.Update();
    EXPECT_EQ(energy.GetCurrentEnergyNum(), 4);
}

TEST_F(BattleEnergyTest, ChargesJudgeTheEnergyHeldNowNotAnEarlierCount) {
    SpendTo(10); // the manager's count is 10
    // 5 taken behind the manager's back: the count it read is stale.
    ASSERT_TRUE(ItemManager::Instance().RemoveItem(7003, 5, "test"));
    EXPECT_FALSE(energy.ConsumeEnergy(DailyMissionType::SPIDER)) << "6 needed, 5 held";
    EXPECT_FALSE(energy.ConsumeEnergySweep());
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7003), 5);
    EXPECT_TRUE(energy.ConsumeEnergyHangUp()) << "5 needed, 5 held";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7003), 0);
}

TEST_F(BattleEnergyTest, TheFirstUpdateAfterTheDailyRefreshRestoresThePurchaseCounters) {
    ASSERT_TRUE(energy.AdBuyEnergy());
    EXPECT_EQ(energy.MAdBuyCount(), 1);
    Advance(TimeSpan::FromHours(17) + TimeSpan::FromMinutes(1));
    energy.Update();
    EXPECT_EQ(energy.MAdBuyCount(), 2);
    EXPECT_EQ(energy.HangupRefreshTime(), DateTime(2026, 3, 3, 5, 0, 0));
    EXPECT_EQ(BattleEnergyService::Instance().Record.AdBuyCount, 2);
}

} // namespace
} // namespace game
