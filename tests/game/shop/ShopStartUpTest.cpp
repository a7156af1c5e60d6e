// The shop managers' start-up: each builds its module on a fresh save folder and reads it back on the
// next start, and running the start-up again listens to each event once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShopTestFixture.h"
#include "framework/SettingComponent.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRItem.h"
#include "game/database/AdsRewardService.h"
#include "game/database/BattlePassService.h"
#include "game/database/LushBenefitPackageService.h"
#include "game/database/MagnetEffectService.h"
#include "game/database/MallService.h"
#include "game/database/PermanentAdFreeGiftService.h"
#include "game/database/SuperCardGiftBagService.h"
#include "game/database/VipService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsRewardManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VipManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using fw::DateTime;
using fw::TimeSpan;

// Each test starts managers on the fixture's own tables and save folder. A second Init stands for
// the next start of the game: what it shows must have come through the save.
class ShopStartUp : public shoptest::ShopTest {
protected:
    // Tells only that the service's file exists. The tests check its content by starting the
    // manager again.
    bool HasFile(const IService& service) const { return fs::exists(FileOf(service.ServiceName())); }

    // The given events fired and delivered.
    void FireAndDeliver(std::vector<fw::GameEventArgs*> events) {
        // The whole batch is queued before the single Deliver, so the handlers see the events
        // together and in the order given.
        for (fw::GameEventArgs* e : events)
            m_Events->Fire(nullptr, e);
        Deliver();
    }

    // The first daily refresh after the fixture's start time. Modules created at the start are
    // expected to carry it as their next refresh.
    static DateTime Tomorrow5() { return DateTime(2026, 3, 3, 5, 0, 0); }
};

TEST_F(ShopStartUp, VipStartsAtTheFirstRowAndKeepsItsProgress) {
    // Collects the row id of each upgrade event, so the test sees how many were sent as well as
    // which row they name.
    std::vector<int> upgrades;
    m_Events->Subscribe(DBVipUpgradeEvent::EventId(),
                        fw::EventHandler::Bind(this, "upgrade", [&](void*, const fw::GameEventArgs& e) {
                            upgrades.push_back(static_cast<const DBVipUpgradeEvent&>(e).VipId);
                        }));
    VipManager& vip = VipManager::Instance();
    vip.Init();
    ASSERT_TRUE(HasFile(VipService::Instance()));
    // Row ids and grades are different numbers: here row 1 is grade 0 and row 3 is grade 2.
    EXPECT_EQ(vip.GetPlayerCurrentVipId(), 1);
    EXPECT_EQ(vip.GetPlayerCurrentVipGrade(), 0);
    EXPECT_EQ(vip.GetDBData()->FreeGiftReceive, DateTime::MinValue());

    // 450 pays for both thresholds (100 then 300) and leaves 50; one event names the final row.
    vip.CollectExp(450);
    Deliver();
    EXPECT_EQ(upgrades, std::vector<int>{3});
    // The upgrade makes the free gift due at once: its moment moves from MinValue to the present.
    EXPECT_EQ(vip.GetDBData()->FreeGiftReceive, Now());

    // The row and the 50 points left over come back from the save, although the test never saved
    // them itself.
    vip.Init();
    EXPECT_EQ(vip.GetPlayerCurrentVipId(), 3);
    EXPECT_EQ(vip.GetPlayerCurrentVipGrade(), 2);
    EXPECT_EQ(vip.GetCurrentVipExp(), 50);
    // At the top row experience only accumulates.
    vip.CollectExp(1000);
    // With no higher row there is no new event, and the points add up: 50 + 1000 = 1050.
    Deliver();
    EXPECT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(vip.GetCurrentVipExp(), 1050);
}

TEST_F(ShopStartUp, MallBuildsEveryGiftModuleAndReadsThemBack) {
    MallManager& mall = MallManager::Instance();
    mall.Init();
    ASSERT_TRUE(HasFile(MallService::Instance()));
    EXPECT_EQ(mall.SaveTicks(), 0);

    // Gifts with a daily rule point to the next 05:00. A default DateTime, as in Box0RefreshTime
    // below, means that no wait is running.
    EXPECT_EQ(mall.VideoGiftInfo()->NextRefreshTime, Tomorrow5());
    EXPECT_EQ(mall.VideoGiftInfo()->CDTime.Keys(), std::vector<int>{3001});
    EXPECT_EQ(mall.OnLineGiftInfo()->CurrentGiftID, 7001);
    // Init's own tick has already counted one second online.
    EXPECT_EQ(mall.OnLineGiftInfo()->RemainingTime, TimeSpan::FromSeconds(599));
    EXPECT_EQ(mall.AdVideoExchangeGiftInfo()->VideoRecord.Keys(), std::vector<int>{100001});
    const DBBoxGiftInfo& box = *mall.BoxGiftInfo();
    EXPECT_EQ(box.Box0RefreshTimeDay, Tomorrow5());
    EXPECT_EQ(box.Box0RefreshTime, DateTime());
    // This chest begins with a wait of two hours, while the free chest can be opened straight
    // away.
    EXPECT_EQ(box.Box2RefreshTime, Now().AddSeconds(7200));
    EXPECT_EQ(box.BoxExtraNum.Keys(), (std::vector<int>{12001, 12002, 12003}));
    EXPECT_EQ(mall.ExchangeGiftInfo()->NextRefreshTime, Tomorrow5());
    EXPECT_TRUE(mall.DiamondMallInfo()->PurchasedDic.Empty());

    // Two changes with different fates: the buy count must survive the save, while the erased
    // entry must be filled in again by Init.
    mall.BoxGiftInfo()->BoxBuyCount[1] = 7;
    mall.BoxGiftInfo()->BoxExtraNum.Erase(12003);
    mall.SaveData(false);
    mall.Init();
    EXPECT_EQ(*mall.BoxGiftInfo()->BoxBuyCount.Find(1), 7);
    // The chest check gives a chest without extra draws its five again.
    EXPECT_EQ(*mall.BoxGiftInfo()->BoxExtraNum.Find(12003), 5);
    // The second Init continues from the stored 599 seconds and its own tick takes one more. A
    // module built anew would show 599 again.
    EXPECT_EQ(mall.OnLineGiftInfo()->RemainingTime, TimeSpan::FromSeconds(598));
}

TEST_F(ShopStartUp, MallWritesItselfOnTheFifthTickAndEndsItsTimers) {
    MallManager& mall = MallManager::Instance();
    mall.Init();
    // Empties the queue of events from Init, so the lists below hold only what the later ticks
    // announce.
    Deliver();
    // Reads the remaining time from the stored module and not from the manager, which shows when a
    // save has really taken place.
    auto storedOnline = [] {
        MallService::Instance().LoadData(std::nullopt);
        return MallService::Instance().Record.OnLineGiftInfo->RemainingTime;
    };
    for (int tick = 1; tick <= 4; ++tick) {
        mall.Update();
        EXPECT_EQ(mall.SaveTicks(), tick);
    }
    // Four ticks have counted down in the manager only, so the file still holds the value from
    // Init.
    EXPECT_EQ(storedOnline(), TimeSpan::FromSeconds(599));
    // The fifth tick saves and sets the counter back to 0. The file now holds 599 - 5 = 594
    // seconds, so the reload in storedOnline has not disturbed the manager's count.
    mall.Update();
    EXPECT_EQ(mall.SaveTicks(), 0);
    EXPECT_EQ(storedOnline(), TimeSpan::FromSeconds(594));

    // The supreme chest's free moment ends on the first tick after it: announced and saved at once.
    std::vector<int> refreshed;
    m_Events->Subscribe(DBMallGiftRefreshEvent::EventId(),
                        fw::EventHandler::Bind(this, "gift", [&](void*, const fw::GameEventArgs& e) {
                            refreshed.push_back(static_cast<const DBMallGiftRefreshEvent&>(e).GiftType);
                        }));
    // The video gift's first cool-down (set at its creation) ends with the first tick after it.
    Advance(1);
    mall.Update();
    Deliver();
    EXPECT_EQ(refreshed, std::vector<int>{MallManager::VideoGiftType});
    refreshed.clear();
    // Together with the second above this is 7201 seconds after the start, one past the chest's
    // wait of 7200.
    Advance(7200);
    mall.Update();
    Deliver();
    EXPECT_EQ(mall.BoxGiftInfo()->Box2RefreshTime, DateTime());
    EXPECT_EQ(refreshed, std::vector<int>{MallManager::BoxGiftType});
    // That save restarted the count; this tick is the first of the new count.
    EXPECT_EQ(mall.SaveTicks(), 1);

    // Past the daily refresh every timed module starts its day again.
    mall.VideoGiftInfo()->PurchasedDic[3001] = 2;
    SetNow(DateTime(2026, 3, 3, 5, 0, 1));
    refreshed.clear();
    mall.Update();
    Deliver();
    EXPECT_TRUE(mall.VideoGiftInfo()->PurchasedDic.Empty());
    EXPECT_EQ(mall.VideoGiftInfo()->NextRefreshTime, DateTime(2026, 3, 4, 5, 0, 0));
    // The refresh gives the full 600 seconds, and this tick takes nothing off, unlike the tick
    // inside Init.
    EXPECT_EQ(mall.OnLineGiftInfo()->RemainingTime, TimeSpan::FromSeconds(600));
    EXPECT_EQ(mall.BoxGiftInfo()->Box0RefreshTimeDay, DateTime(2026, 3, 4, 5, 0, 0));
    // The comparison covers the order too: a change in the order in which Update handles the
    // modules breaks this check even if every refresh still happens.
    EXPECT_EQ(refreshed, (std::vector<int>{MallManager::OnLineGiftType, MallManager::VideoGiftType,
                                           MallManager::BoxGiftType, MallManager::ExchangeGiftType}));
}

TEST_F(ShopStartUp, BattlePassHasEveryTypeAndKeepsLevelsUnlockedByChapterWins) {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.Init();
    ASSERT_TRUE(HasFile(BattlePassService::Instance()));
    EXPECT_EQ(pass.GetDBData().Keys(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int type = 1; type <= 5; ++type) {
        EXPECT_TRUE(pass.HasFreeGift(type)) << type;
        EXPECT_FALSE(pass.HasBuy(type)) << type;
    }
    // A type that does not exist is answered with false, not with an exception.
    EXPECT_FALSE(pass.HasFreeGift(6));

    // One won chapter stage unlocks its levels in every ladder; a lost battle and a daily-mission stage
    // change nothing.
    FireAndDeliver({StagePassEvent::Create(1, 1, 1011, BattleFinishResultEnum::MISSION_SUCESS),
                    StagePassEvent::Create(1, 1, 1021, BattleFinishResultEnum::ROLE_ALL_DEAD),
                    StagePassEvent::Create(2, 301, 1021, BattleFinishResultEnum::MISSION_SUCESS)});
    // Starting again before the checks makes them read saved levels, so the event handler must
    // have stored its changes.
    pass.Init();
    EXPECT_EQ(pass.GetLevelStatus(1, 1), BattlePassManager::Unlocked);
    EXPECT_EQ(pass.GetLevelStatus(1, 2), BattlePassManager::Locked);
    EXPECT_EQ(pass.GetLevelStatus(2, 101), BattlePassManager::Unlocked);
    EXPECT_EQ(pass.GetLevelStatus(5, 401), BattlePassManager::Unlocked);
    EXPECT_TRUE(pass.HasGiftCollect(1));
    // Type 1 still has a gift to collect, and Complete is false for the group it belongs to.
    EXPECT_FALSE(pass.Complete({1, 3, 4}));
}

TEST_F(ShopStartUp, ASaveWithoutTheSecondFundGainsItAtTheFirstFundsProgress) {
    // A second level for type 5 that needs stage 1021, which is never won here. Without it the
    // test could not tell copied progress from a ladder that is simply opened in full.
    m_Tables.Add<DRBattlePass>(402, {{"BattlePassType", "5"}, {"BattlePassCondition", "1021"}});
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.Init();
    FireAndDeliver({StagePassEvent::Create(1, 1, 1011, BattleFinishResultEnum::MISSION_SUCESS)});
    // Removing type 5 from the record and saving imitates a save written before that type existed.
    BattlePassService::Instance().BattlePassInfo.Erase(5);
    pass.SaveData();

    // Init finds type 5 missing and creates it. Stage 1011 was won earlier and no event is fired
    // again, so level 401 can only be open because the progress was carried over.
    pass.Init();
    EXPECT_EQ(pass.GetLevelStatus(5, 401), BattlePassManager::Unlocked);
    EXPECT_EQ(pass.GetLevelStatus(5, 402), BattlePassManager::Locked);
}

TEST_F(ShopStartUp, TheAdvertisementBoxStartsOutAndKeepsItsSchedule) {
    AdsRewardManager& ads = AdsRewardManager::Instance();
    ads.Init();
    ASSERT_TRUE(HasFile(AdsRewardService::Instance()));
    EXPECT_TRUE(ads.IsRefreshBox());
    EXPECT_EQ(ads.AdBoxTime(), 3);
    EXPECT_EQ(ads.AdBoxTimeRefresh(), Tomorrow5());

    // There is no explicit save between this call and the next Init, so SetBoxAlready has to store
    // the new schedule itself.
    ads.SetBoxAlready(false);
    ads.Init();
    EXPECT_FALSE(ads.IsRefreshBox());
    EXPECT_EQ(ads.AdBoxRefresh(), Now().AddSeconds(1800));
    // Taking the box away costs nothing. The quota falls only when a box comes back after its
    // cool-down.
    EXPECT_EQ(ads.AdBoxTime(), 3);
}

TEST_F(ShopStartUp, AdRemovalCountsRewardedAdvertisementsAndFollowsTheVipLevel) {
    // The VIP manager starts first, because the ad removal depends on the VIP level and listens to
    // its upgrades.
    VipManager::Instance().Init();
    PermanentManager& permanent = PermanentManager::Instance();
    permanent.Init();
    ASSERT_TRUE(HasFile(PermanentAdFreeGiftService::Instance()));
    EXPECT_FALSE(permanent.HasBuy());

    using E = DBAdVideoPlaySuccessEvent;
    // Only successful rewarded advertisements count, whatever their id: the first two events do,
    // while the interstitial and the failed one do not, which gives 2.
    FireAndDeliver({E::Create(DBResponseResultEnum::SUCCESS, AdType::RewardedAd, 1004, ""),
                    E::Create(DBResponseResultEnum::SUCCESS, AdType::RewardedAd, 2000, ""),
                    E::Create(DBResponseResultEnum::SUCCESS, AdType::InterstitialAd, 1004, ""),
                    E::Create(DBResponseResultEnum::FAILURE, AdType::RewardedAd, 1004, "")});
    EXPECT_EQ(permanent.GetWatchAdCount(), 2);

    // Grade 2 holds the no-advertisement privilege of normal chapters.
    VipManager::Instance().CollectExp(400);
    Deliver();
    // Right after the upgrade the privilege alone makes HasBuy true. The permanent purchase flag
    // stays false until the next start.
    EXPECT_TRUE(permanent.GetIsVIpNoAdsNomal());
    EXPECT_FALSE(permanent.GetIsBuyPermanent());
    EXPECT_TRUE(permanent.HasBuy());

    // A start with the privilege in force also sets the permanent and gift flags. The
    // advertisement count comes back from the save.
    permanent.Init();
    EXPECT_EQ(permanent.GetWatchAdCount(), 2);
    EXPECT_TRUE(permanent.GetIsBuyPermanent());
    EXPECT_TRUE(permanent.GetIsBuyGift());

    // Clear drops the data, so GetDBData returns null afterwards. HasBuy can still be called and
    // answers false.
    permanent.Clear();
    EXPECT_EQ(permanent.GetDBData(), nullptr);
    EXPECT_FALSE(permanent.HasBuy());
}

TEST_F(ShopStartUp, CardsStartInactiveWithBothFreeGiftsDueAndNewCardRowsGetACard) {
    SuperCardGiftBagManager& cards = SuperCardGiftBagManager::Instance();
    cards.Init();
    ASSERT_TRUE(HasFile(SuperCardGiftBagService::Instance()));
    // Init makes one card for each row of the card table, keyed by the row id.
    EXPECT_EQ(cards.GetDbData()->SuperCardInfos.Keys(), (std::vector<int>{1001, 1002}));
    EXPECT_FALSE(cards.GetDbData()->SuperCardInfos.At(1001)->IsBuy);
    EXPECT_TRUE(cards.HasFreeGift(false));
    EXPECT_TRUE(cards.HasFreeGift(true));

    // Values that differ from those of a new card, so the checks after the second Init can tell a
    // kept card from one created again.
    cards.GetDbData()->SuperCardInfos.At(1001)->IsBuy = true;
    cards.GetDbData()->SuperCardInfos.At(1001)->CollectionTimes = 2;
    cards.SaveData();
    // A row added after the save was written, as a content update would bring. Init must add its
    // card without touching the stored ones.
    m_Tables.Add<DRSuperCardGiftBagLib>(1004, {{"MonthlyType", "1"}, {"RechargeId", "20002"}});
    cards.Init();
    EXPECT_TRUE(cards.GetDbData()->SuperCardInfos.At(1001)->IsBuy);
    EXPECT_EQ(cards.GetDbData()->SuperCardInfos.At(1001)->CollectionTimes, 2);
    EXPECT_EQ(cards.GetDbData()->SuperCardInfos.Keys(), (std::vector<int>{1001, 1002, 1004}));
}

TEST_F(ShopStartUp, TheBenefitPackageOffersTheFirstBundledLevelAndKeepsItsDay) {
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    lush.Init();
    ASSERT_TRUE(HasFile(LushBenefitPackageService::Instance()));
    // Level 2 is the first level in the fixture's tables that has a bundle. The pause length and
    // the number of advertisements below follow from it.
    EXPECT_EQ(lush.Record.CurrentPlayerLevel, 2);
    EXPECT_EQ(lush.CdTime, 120);
    EXPECT_EQ(lush.GetViewAdsNum(), 3);
    EXPECT_TRUE(lush.HasFreeGift());
    EXPECT_EQ(lush.Record.StartRefreshTime, Tomorrow5());
    EXPECT_EQ(lush.Record.NextAdViewTime, DateTime());

    // Used-up values within the same day. Init must keep them, since no refresh moment has passed.
    lush.Record.AdViews = 2;
    lush.Record.IsGetIt = true;
    lush.SaveData();
    lush.Init();
    EXPECT_EQ(lush.Record.AdViews, 2);
    EXPECT_TRUE(lush.Record.IsGetIt);
}

// A captured level whose row names no bundle has no offer that day; the start-up goes on.
TEST_F(ShopStartUp, ALevelWithoutABundleHasNoOfferAndStillStarts) {
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    lush.Init();
    for (int level : {1, 9}) {
        // The level is saved before Init, because Init reads the record back and works out CdTime
        // from the stored level.
        lush.Record.CurrentPlayerLevel = level;
        lush.SaveData();
        EXPECT_NO_THROW(lush.Init()) << level;
        EXPECT_EQ(lush.CdTime, 0) << level;
        // Callers have to expect a null row here. The numbers that depend on it are 0, and nothing
        // throws.
        EXPECT_EQ(lush.GetBundleRow(), nullptr) << level;
        EXPECT_EQ(lush.GetViewAdsNum(), 0) << level;
    }
}

TEST_F(ShopStartUp, TheMagnetPerkStartsBuyableAndMovesOldSettingsOnTheNextStart) {
    fw::SettingComponent& settings = *m_Settings;
    // The old setting is written month first: 03/09/2026 is 9 March, as the check after the second
    // start shows.
    settings.SetString(Constant::Setting::BuyMagnetEffectRefreshTime, "03/09/2026 10:00:00");

    MagnetEffectManager& magnet = MagnetEffectManager::Instance();
    magnet.Init();
    ASSERT_TRUE(HasFile(MagnetEffectService::Instance()));
    // A newly created module takes the present as its free-gift moment, so the gift is due
    // immediately.
    EXPECT_EQ(magnet.FreeGiftReceive(), Now());
    EXPECT_TRUE(magnet.IsCanBuyMagnetEffect());
    EXPECT_TRUE(magnet.HasFreeGift());
    // A start that has to create the module leaves the old keys for the next one.
    EXPECT_TRUE(settings.Has(Constant::Setting::BuyMagnetEffectRefreshTime));

    // The hour tells the two starts apart: a module created again would carry the later time,
    // while one read from the file keeps the start time.
    Advance(3600);
    magnet.Init();
    EXPECT_EQ(magnet.FreeGiftReceive(), shoptest::StartTime());
    // The second start moves the old value into the module and removes the key, so the move
    // happens once. The perk then runs until 9 March.
    EXPECT_EQ(magnet.BuyMagnetEffectRefreshTime(), DateTime(2026, 3, 9, 10, 0, 0));
    EXPECT_FALSE(settings.Has(Constant::Setting::BuyMagnetEffectRefreshTime));
    EXPECT_TRUE(magnet.IsCanUseMagnetEffect());
    // While the perk runs there is no free gift.
    EXPECT_FALSE(magnet.HasFreeGift());
    // The old key is gone by now, so the date can only come from the saved module.
    magnet.Init();
    EXPECT_EQ(magnet.BuyMagnetEffectRefreshTime(), DateTime(2026, 3, 9, 10, 0, 0));
}

TEST_F(ShopStartUp, TheTestOperationAddsOneAdvertisementTicket) {
    // The ticket is an ordinary item, so its row must exist before ItemManager starts and
    // AdsTicketManager counts it.
    m_Tables.Add<DRItem>(1010);
    ItemManager::Instance().Init();
    AdsTicketManager& tickets = AdsTicketManager::Instance();
    tickets.Init();
    // Comparing with the count before keeps the test independent of how many tickets a new player
    // has. Both managers must report the same number.
    const int before = tickets.GetAdsTicketNum();
    tickets.TestAdd();
    EXPECT_EQ(tickets.GetAdsTicketNum(), before + 1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), before + 1);
}

// The event pool refuses a second subscription of one handler, so a second start-up must not make one.
TEST_F(ShopStartUp, StartingTwiceListensOnceAndClearingStopsListening) {
    // Needed for the ad-removal case, which reads the VIP level when it starts.
    VipManager::Instance().Init();
    // Init and clear are plain function pointers, which the lambdas below can fill because they
    // capture nothing.
    struct Case {
        const char* name;
        void (*init)();
        void (*clear)();
        std::vector<int> eventIds;
    };
    const std::vector<Case> cases = {
        {"battle pass",
         [] { BattlePassManager::Instance().Init(); },
         [] { BattlePassManager::Instance().Clear(); },
         {StagePassEvent::EventId()}},
        {"ad removal",
         [] { PermanentManager::Instance().Init(); },
         [] { PermanentManager::Instance().Clear(); },
         {DBAdVideoPlaySuccessEvent::EventId(), DBVipUpgradeEvent::EventId()}},
    };
    for (const Case& c : cases) {
        ASSERT_NO_THROW(c.init()) << c.name;
        // The second start is the real check: a repeated subscription would be refused by the
        // pool.
        ASSERT_NO_THROW(c.init()) << c.name;
        for (int id : c.eventIds)
            EXPECT_EQ(m_Events->HandlerCount(id), 1) << c.name;
        // Clearing must remove every handler of the case, down to a count of 0, and a second clear
        // with nothing left to remove must not throw.
        c.clear();
        for (int id : c.eventIds)
            EXPECT_EQ(m_Events->HandlerCount(id), 0) << c.name;
        EXPECT_NO_THROW(c.clear()) << c.name;
    }
    // The managers that listen to nothing start twice as well.
    for (auto init :
         {+[] { VipManager::Instance().Init(); }, +[] { MallManager::Instance().Init(); },
          +[] { AdsRewardManager::Instance().Init(); }, +[] { SuperCardGiftBagManager::Instance().Init(); },
          +[] { LushBenefitPackageManager::Instance().Init(); },
          +[] { MagnetEffectManager::Instance().Init(); }}) {
        EXPECT_NO_THROW(init());
        EXPECT_NO_THROW(init());
    }
}

} // namespace
} // namespace game
