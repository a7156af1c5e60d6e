// The daily rules of the benefit package and of the advertisement box, at and around the refresh
// moment (05:00), and their cool-downs.
#include <gtest/gtest.h>

#include "ShopTestFixture.h"
#include "game/database/LushBenefitPackageService.h"
#include "game/database/events/DBAdsBoxRefreshEvent.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/AdsRewardManager.h"
#include "game/shop/LushBenefitPackageManager.h"

namespace game {
namespace {

using fw::DateTime;

class ShopDailyRefresh : public shoptest::ShopTest {
protected:
    // The advertisement box refreshes announced since the last call.
    int BoxRefreshes() {
        // Fired events wait in the queue until Deliver, so a handler subscribed after the firing
        // still sees them. The call also empties the queue, which is why some tests call it only
        // to discard earlier announcements.
        int count = 0;
        const fw::EventHandler counter =
            fw::EventHandler::Bind(this, "box", [&](void*, const fw::GameEventArgs&) { ++count; });
        m_Events->Subscribe(DBAdsBoxRefreshEvent::EventId(), counter);
        Deliver();
        // The handler holds a reference to the local count, so it must be gone before this method
        // returns.
        m_Events->Unsubscribe(DBAdsBoxRefreshEvent::EventId(), counter);
        return count;
    }
};

TEST_F(ShopDailyRefresh, TheBenefitPackageResetsAtTheRefreshMomentAndCapturesTheLevel) {
    PlayerManager::Instance().Init();
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    lush.Init();
    // State of a day already used up: gift taken and three advertisements viewed. The reset has to
    // undo both.
    lush.Record.IsGetIt = true;
    lush.Record.AdViews = 3;
    lush.Record.FreeGiftReceive = DateTime(2026, 3, 3, 5, 0, 0);

    // One second early, nothing is reset and the level captured by Init, 2, still stands.
    SetNow(DateTime(2026, 3, 3, 4, 59, 59));
    lush.Update();
    EXPECT_TRUE(lush.Record.IsGetIt);
    EXPECT_EQ(lush.Record.AdViews, 3);
    EXPECT_EQ(lush.Record.CurrentPlayerLevel, 2);

    // The refresh moment itself already counts as due. The reset takes the player's level from
    // PlayerManager and moves the next refresh on by a day, to 05:00 on 4 March.
    SetNow(DateTime(2026, 3, 3, 5, 0, 0));
    lush.Update();
    EXPECT_FALSE(lush.Record.IsGetIt);
    EXPECT_EQ(lush.Record.AdViews, 0);
    EXPECT_EQ(lush.Record.FreeGiftReceive, Now());
    EXPECT_EQ(lush.Record.StartRefreshTime, DateTime(2026, 3, 4, 5, 0, 0));
    EXPECT_EQ(lush.Record.CurrentPlayerLevel, PlayerManager::Instance().GetPlayerLevel());
    // The pause length stays what the start took.
    EXPECT_EQ(lush.CdTime, 120);

    // The next tick of the same day resets nothing again.
    lush.Record.AdViews = 1;
    // A repeated reset would turn this 1 back to 0. It does not happen, because the next refresh
    // now lies a day ahead.
    Advance(1);
    lush.Update();
    EXPECT_EQ(lush.Record.AdViews, 1);
}

TEST_F(ShopDailyRefresh, TheBenefitPackagePauseEndsOnlyAfterItsMomentAndIsSaved) {
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    lush.Init();
    const DateTime pauseEnd = Now().AddSeconds(lush.CdTime);
    lush.Record.NextAdViewTime = pauseEnd;
    lush.SaveData();

    // Unlike the daily reset, the pause is still in force at its exact end. It is cleared to the
    // default DateTime one second later.
    SetNow(pauseEnd);
    lush.Update();
    EXPECT_EQ(lush.Record.NextAdViewTime, pauseEnd);
    Advance(1);
    lush.Update();
    EXPECT_EQ(lush.Record.NextAdViewTime, DateTime());
    // Loading the service again checks the stored data, so the cleared pause must have been saved
    // by Update itself.
    LushBenefitPackageService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(LushBenefitPackageService::Instance().Record.NextAdViewTime, DateTime());
}

TEST_F(ShopDailyRefresh, TheAdvertisementBoxComesBackAfterItsCoolDownOncePerQuotaUnit) {
    AdsRewardManager& ads = AdsRewardManager::Instance();
    ads.Init();
    BoxRefreshes();
    // Taking the box away starts the cool-down of 1800 seconds.
    ads.SetBoxAlready(false);
    const DateTime coolDownEnd = Now().AddSeconds(1800);

    SetNow(coolDownEnd.AddSeconds(-1));
    ads.Update();
    EXPECT_EQ(BoxRefreshes(), 0);
    EXPECT_FALSE(ads.m_IsCanRefresh);

    // The end of the cool-down is inclusive. The returning box costs one unit of the daily quota,
    // 3 to 2.
    SetNow(coolDownEnd);
    ads.Update();
    EXPECT_EQ(BoxRefreshes(), 1);
    EXPECT_TRUE(ads.m_IsCanRefresh);
    EXPECT_EQ(ads.AdBoxTime(), 2);
    // A box that is due and waits for the scene is not taken from the quota again.
    Advance(1);
    ads.Update();
    EXPECT_EQ(BoxRefreshes(), 0);
    EXPECT_EQ(ads.AdBoxTime(), 2);

    ads.SetBoxAlready(true);
    EXPECT_FALSE(ads.m_IsCanRefresh);
    // An hour is twice the cool-down, but none is running: only the earlier SetBoxAlready(false)
    // started one, and that one is used up.
    Advance(3600);
    ads.Update();
    EXPECT_EQ(BoxRefreshes(), 0);
}

TEST_F(ShopDailyRefresh, TheAdvertisementBoxDayStartsAtTheRefreshMomentUnlessTheBoxIsLocked) {
    AdsRewardManager& ads = AdsRewardManager::Instance();
    ads.Init();
    ads.SetBoxAlready(false);
    Advance(1800);
    ads.Update();
    // Placing the box and taking it away again starts a second cool-down, with the quota at 2.
    ads.SetBoxAlready(true);
    ads.SetBoxAlready(false);
    BoxRefreshes();
    ASSERT_EQ(ads.AdBoxTime(), 2);

    // Just before the moment only the cool-down rule applies.
    SetNow(DateTime(2026, 3, 3, 4, 59, 59));
    // The second cool-down ended long before this moment, so the box returns and the quota falls
    // from 2 to 1. The daily reset is still to come.
    ads.Update();
    EXPECT_EQ(ads.AdBoxTime(), 1);
    EXPECT_EQ(ads.AdBoxTimeRefresh(), DateTime(2026, 3, 3, 5, 0, 0));
    // This cool-down runs from 04:59:59 to 05:29:59, so a box that appears at 05:00:00 can only
    // come from the daily rule.
    ads.SetBoxAlready(true);
    ads.SetBoxAlready(false);
    BoxRefreshes();

    SetNow(DateTime(2026, 3, 3, 5, 0, 0));
    // While the box is locked, the due reset is held back and not lost. The first Update after the
    // unlock carries it out, although the clock has not moved.
    FunctionUnlockManager::Instance().SetIsAdBoxUnlock(false);
    ads.Update();
    EXPECT_EQ(BoxRefreshes(), 0);
    EXPECT_EQ(ads.AdBoxTime(), 1);

    FunctionUnlockManager::Instance().SetIsAdBoxUnlock(true);
    ads.Update();
    EXPECT_EQ(BoxRefreshes(), 1);
    EXPECT_EQ(ads.AdBoxTime(), 3);
    EXPECT_TRUE(ads.IsRefreshBox());
    EXPECT_EQ(ads.AdBoxTimeRefresh(), DateTime(2026, 3, 4, 5, 0, 0));
    // The reset is on file.
    ads.Init();
    EXPECT_EQ(ads.AdBoxTime(), 3);
    EXPECT_EQ(ads.AdBoxTimeRefresh(), DateTime(2026, 3, 4, 5, 0, 0));
}

} // namespace
} // namespace game
