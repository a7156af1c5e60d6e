// The once-a-second ticks of the sign-in, offline-reward, seven-day, vault and task managers, and the
// survive-way pages; the sign-in's claims through its cycles.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ActivityTestSupport.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SigninManager.h"
#include "game/activities/SurviveWayManager.h"
#include "game/activities/TaskManager.h"
#include "game/battle/events/BattleRoleComposeActivatedResponseEventArgs.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameClock.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/OffLineRewardService.h"
#include "game/database/SevenDayAdRewardService.h"
#include "game/database/SigninService.h"
#include "game/database/SurviveWayService.h"
#include "game/database/VaultService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBSigninDailyRefreshEvent.h"
#include "game/database/events/DBSingninReceiveRewardEvent.h"
#include "game/database/events/DBTaskDailyRefreshEvent.h"
#include "game/shop/VaultManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/UIFlyTextEventArgs.h"

namespace game {
namespace {

using fw::DateTime;
using fw::TimeSpan;

// Counts the deliveries of one event.
class EventCounter {
public:
    // The subscription lasts as long as the counter. Declare it after the manager's Init and
    // before the tick whose events it has to see, and let it go out of scope while the event
    // component still exists, because the destructor calls that component.
    EventCounter(fw::EventComponent* events, int id) : m_Events(events), m_Id(id) {
        m_Events->Subscribe(m_Id, Handler());
    }
    // The handler stored in the event component points at this object, so it has to be removed
    // before the object is gone. Otherwise the next delivery would call into a dead stack frame.
    ~EventCounter() { m_Events->Unsubscribe(m_Id, Handler()); }
    int count = 0;

private:
    void On(void*, const fw::GameEventArgs&) { ++count; }
    // Subscribe and Unsubscribe each get a freshly built handler. They match because both are made
    // from the same object and the same method, so any change to one side must be made here, for
    // both.
    fw::EventHandler Handler() { return fw::EventHandler::Of(this, &EventCounter::On); }
    fw::EventComponent* m_Events;
    int m_Id;
};

using ActivityTickTest = activitytest::ActivityTest;

// Slot states in the sign-in tests: 0 is not yet open, 1 is claimable and 2 is claimed. The test
// shows that missed days are not made up: after two unseen refresh moments only slot 2 opens, and
// slot 3 stays at 0.
TEST_F(ActivityTickTest, SignInMakesTheSlotAfterTheLastClaimClaimableOncePerRefreshMoment) {
    SigninManager& signin = SigninManager::Instance();
    signin.Init();
    EventCounter refreshes(m_Events, DBSigninDailyRefreshEvent::EventId());

    // The first tick sets the refresh moment and announces it, leaving day 1 the claimable slot.
    signin.Update();
    // Update only queues its refresh event, so the counter would still read 0 without this
    // delivery.
    m_Events->DeliverQueued();
    EXPECT_EQ(refreshes.count, 1);
    EXPECT_EQ(signin.SigninRefreshTime(), DateTime(2026, 3, 2, 5, 0, 0));
    EXPECT_EQ(signin.GetDBSignInfo(1)->signState, 1);
    EXPECT_EQ(signin.GetDBSignInfo(2)->signState, 0);

    // Day 1 is claimed (as the claim does it), then two refresh moments pass unseen.
    signin.UpdateSigninInfoState(1, 2);
    // UpdateSigninInfoState changes the slot list but not the day counts or the signed flag that a
    // real claim also leaves behind. The record is therefore filled in by hand and saved, so that
    // the Init two days later starts from a complete claim of day 1.
    SigninService::Instance().Record.CurrentSigninDays = 1;
    SigninService::Instance().Record.TotalSigninDays = 1;
    SigninService::Instance().Record.IsTodaySigned = true;
    SigninService::Instance().Record.SigninInfoList = signin.SigninInfoList();
    SigninService::Instance().Record.SigninRefreshTime = signin.SigninRefreshTime();
    SigninService::Instance().SaveData();
    Advance(TimeSpan::FromDays(2));
    signin.Init();
    EXPECT_EQ(signin.GetDBSignInfo(2)->signState, 1);
    EXPECT_EQ(signin.GetDBSignInfo(3)->signState, 0) << "no day is skipped";
    EXPECT_FALSE(signin.GetIsTodaySigned());
    // Init has already opened slot 2 and moved the refresh moment on, so this tick finds nothing
    // due and the count stays at the 1 from the first tick.
    signin.Update();
    m_Events->DeliverQueued();
    EXPECT_EQ(refreshes.count, 1) << "Init already caught up with the refresh moment";
}

// The eighth claim ends a cycle: the total stands at 8 while the current day falls back to 0. The
// board keeps showing eight claimed slots until the next refresh moment, and only then is it
// rebuilt with slot 1 open and the rest closed.
TEST_F(ActivityTickTest, SignInStartsTheNextCycleFromTheFollowUpRewardsAfterTheEighthClaim) {
    SigninManager& signin = SigninManager::Instance();
    signin.Init();
    signin.Update();
    for (int day = 1; day <= 8; ++day)
        signin.UpdateSigninInfoState(day, 2);
    SigninService::Instance().Record.TotalSigninDays = 8;
    SigninService::Instance().Record.CurrentSigninDays = 0;
    SigninService::Instance().Record.SigninInfoList = signin.SigninInfoList();
    SigninService::Instance().Record.SigninRefreshTime = signin.SigninRefreshTime();
    SigninService::Instance().SaveData();
    // A restart between the eighth claim and the refresh moment must not start the new cycle
    // early, or day 1 of the second cycle could be claimed on the same day as day 8.
    signin.Init();
    EXPECT_EQ(signin.GetDBSignInfo(8)->signState, 2) << "nothing new before the refresh moment";
    Advance(TimeSpan::FromDays(1));
    signin.Update();
    EXPECT_EQ(signin.GetDBSignInfo(1)->signState, 1);
    EXPECT_EQ(signin.GetDBSignInfo(8)->signState, 0);
    // The second cycle takes follow-up entry 0.
    EXPECT_EQ(signin.GetDBSignInfo(1)->RewardInfo->num, 1);
}

// The sign-in's claims: each claim's event (result, message, day, the rewards granted by id, count and
// marks), the VIP bonus of a flat privilege 17 of 20 held from VIP 1.
class SigninClaimTest : public activitytest::ActivityTest {
protected:
    struct Claim {
        int result = 0;
        std::string message;
        int day = 0;
        std::vector<std::tuple<int, int, bool, bool>> granted; // id, count, VIP, doubled
    };

    // The VIP and privilege rows are added before VipManager::Init and the listener before the
    // first claim. The opening tick is delivered here as well, so each test starts with slot 1
    // claimable, the refresh moment set, and no refresh event left in the queue to disturb a
    // counter it creates later.
    void SetUp() override {
        ActivityTest::SetUp();
        m_Tables.Add<DRVipPrivilegeLib>(
            1701,
            {{"PrivilegeType", "17"}, {"RewardType", "1"}, {"Numerictype", "2"}, {"Numericalvalue", "20"}});
        m_Tables.Add<DRVip>(10001, {{"VIPgrade", "0"}})
            .Add<DRVip>(10002, {{"VIPgrade", "1"}, {"Levelupexperience", "100"}, {"VIPprivilege", "1701"}});
        m_Events->Subscribe(DBSingninReceiveRewardEvent::EventId(),
                            fw::EventHandler::Of(this, &SigninClaimTest::OnClaim));
        VipManager::Instance().Init();
        signin.Init();
        signin.Update();
        m_Events->DeliverQueued();
    }
    // The listener is bound to this fixture object, which is destroyed after each test, so it is
    // removed before the base class takes its own set-up down.
    void TearDown() override {
        m_Events->Unsubscribe(DBSingninReceiveRewardEvent::EventId(),
                              fw::EventHandler::Of(this, &SigninClaimTest::OnClaim));
        ActivityTest::TearDown();
    }
    // Flattens the event into plain values that can be compared with ==. An event without reward
    // data, as a refusal may be, leaves the granted list empty.
    void OnClaim(void*, const fw::GameEventArgs& e) {
        const auto& claim = static_cast<const DBSingninReceiveRewardEvent&>(e);
        Claim c{static_cast<int>(claim.ResponseResult), claim.Message, claim.DayIndex, {}};
        if (claim.GetRewardFormData)
            for (const VOUIItemInfo& item : claim.GetRewardFormData->NewUIItemInfos)
                c.granted.emplace_back(item.ID, item.Number(), item.IsVip, item.IsDouble());
        claims.push_back(std::move(c));
    }
    // Every claim, granted or refused, must answer with exactly one event. The list is emptied
    // first so that an earlier claim's event cannot be taken for this one's, and the queue is
    // delivered before the result is read. If no event came, the failed size check is on record
    // and an empty Claim avoids calling back() on an empty vector.
    Claim ClaimDay(int day, bool isDouble = false) {
        claims.clear();
        signin.ReceiveSigninReward(day, isDouble);
        m_Events->DeliverQueued();
        EXPECT_EQ(claims.size(), 1u);
        return claims.empty() ? Claim{} : claims.back();
    }
    // The states of the eight slots, day 1 first.
    std::vector<int> States() const {
        std::vector<int> states;
        for (const VOSigninInfo& slot : signin.GetAllSigninInfo())
            states.push_back(slot.SignState);
        return states;
    }

    SigninManager& signin = SigninManager::Instance();
    std::vector<Claim> claims;
};

TEST_F(SigninClaimTest, OnlyTheClaimableSlotIsClaimedAndARefusedClaimChangesNothing) {
    const Claim first = ClaimDay(1);
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(first.message, "签到成功！");
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(first.granted, (std::vector<std::tuple<int, int, bool, bool>>{{1002, 10, false, false}}));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 10);
    EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0}));
    // Loading with no argument reads the module back from its file, so the two checks below show
    // that the claim saved itself and did not just change memory.
    SigninService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(SigninService::Instance().Record.TotalSigninDays, 1);
    EXPECT_TRUE(SigninService::Instance().Record.IsTodaySigned);

    // Three different refusals with one answer: day 1 is already claimed, day 2 has not opened
    // yet, and day 9 lies outside the eight slots. Counts, slots and the item total must all stay
    // as the first claim left them.
    for (int day : {1, 2, 9}) {
        SCOPED_TRACE(day);
        const Claim refused = ClaimDay(day);
        EXPECT_EQ(refused.result, 1);
        EXPECT_EQ(refused.message, "当前签到奖励不可领取");
        EXPECT_TRUE(refused.granted.empty());
        EXPECT_EQ(signin.GetTotalSigninDays(), 1);
        EXPECT_EQ(signin.GetCurrentSigninDays(), 1);
        EXPECT_EQ(States(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 10);
}

TEST_F(SigninClaimTest, ADoubledClaimGrantsTheRewardTheVipBonusAndAnUnmarkedCopyOfEach) {
    // 100 experience is just what the VIP 1 row asks for, so the bonus privilege becomes active.
    // In the other claim tests the player stays at VIP 0 and gets the bare reward.
    VipManager::Instance().CollectExp(100);
    m_Events->DeliverQueued();
    // Every day is given the same reward of 50, replacing the 10 that day 1 had in SetUp. InitData
    // is then needed because the slots hold rewards built from the old rows.
    m_Tables.Empty<DRSignin>()->RemoveAllRows();
    for (int day = 1; day <= 8; ++day)
        m_Tables.Add<DRSignin>(1000 + day, {{"SigninWeek", "1,1002,50"}, {"SigninFollowup", "[1,1002,1]"}});
    signin.InitData();
    signin.Update();
    const Claim doubled = ClaimDay(1, true);
    EXPECT_EQ(doubled.result, 0);
    // Order matters here: reward, VIP bonus, then a copy of each. The bonus is a flat 20 and not
    // 20 percent, which would be 10 of 50. The copy of the bonus carries the doubled mark but not
    // the VIP mark. The total is 50 + 20 + 50 + 20 = 140.
    EXPECT_EQ(doubled.granted, (std::vector<std::tuple<int, int, bool, bool>>{{1002, 50, false, false},
                                                                              {1002, 20, true, false},
                                                                              {1002, 50, false, true},
                                                                              {1002, 20, false, true}}));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 140);
}

// Walks 32 days in steps that land exactly on each refresh moment and then one second past it.
// Sign-in turns the day only when the clock is later than the moment, unlike the seven-day
// rewards, which turn on the moment itself.
TEST_F(SigninClaimTest, TheDayTurnsOnlyAfterTheRefreshMomentAndEachCycleTakesItsFollowUpEntry) {
    EXPECT_EQ(signin.SigninRefreshTime(), DateTime(2026, 3, 2, 5, 0, 0));
    EventCounter refreshes(m_Events, DBSigninDailyRefreshEvent::EventId());
    // Four cycles of eight claims, one claim a day: the first cycle gives SigninWeek (day x 10), the
    // second follow-up entry 0 (1), the third and the fourth the last entry (2).
    const int expected[] = {0, 1, 2, 2};
    for (int cycle = 0; cycle < 4; ++cycle) {
        for (int day = 1; day <= 8; ++day) {
            SCOPED_TRACE(testing::Message() << "cycle " << cycle + 1 << " day " << day);
            // The first entry of the array is not used, because the first cycle pays by day: day 3
            // gives 30 there, but 1 in the second cycle and 2 in the third and fourth. Past the
            // last follow-up entry, the last one is repeated.
            const int reward = cycle == 0 ? day * 10 : expected[cycle];
            EXPECT_EQ(signin.GetDBSignInfo(day)->RewardInfo->num, reward);
            const Claim c = ClaimDay(day);
            EXPECT_EQ(c.result, 0);
            // Tries the slot after the one just claimed. After day 8 there is no ninth slot, so
            // day 1 is tried instead, which also shows that the next cycle does not open on the
            // same day.
            EXPECT_EQ(ClaimDay(day + 1 <= 8 ? day + 1 : 1).result, 1) << "one claim a day";
            // At the refresh moment exactly nothing turns; a second later the next slot opens.
            const fw::DateTime moment = signin.SigninRefreshTime();
            Advance(moment - GameClock::Now());
            // The count is taken afresh for each day, so the checks below speak only of this
            // refresh moment and not of the ones before it.
            const int before = refreshes.count;
            signin.Update();
            m_Events->DeliverQueued();
            EXPECT_EQ(refreshes.count, before);
            EXPECT_TRUE(signin.GetIsTodaySigned());
            Advance(TimeSpan::FromSeconds(1));
            signin.Update();
            m_Events->DeliverQueued();
            EXPECT_EQ(refreshes.count, before + 1);
            EXPECT_FALSE(signin.GetIsTodaySigned());
        }
    }
    EXPECT_EQ(signin.GetTotalSigninDays(), 32);
    // The total keeps growing over the cycles, 4 x 8 = 32, while the current day returns to 0 with
    // each eighth claim.
    EXPECT_EQ(signin.GetCurrentSigninDays(), 0);
}

// The saved refresh moment still lies ahead at the first tick, so the three counts survive it.
// Eighteen hours later it has passed: the ordinary, advertisement and energy counts all drop to 0
// and the moment moves on by one day.
TEST_F(ActivityTickTest, OfflineQuickHangUpCountsResetAtTheRefreshMomentAndStagesRaiseTheLevel) {
    OffLineRewardService::Instance().Record.FastHangupNum = 2;
    OffLineRewardService::Instance().Record.FastHangupNum_Ad = 1;
    OffLineRewardService::Instance().Record.FastHangupNum_Energy = 1;
    OffLineRewardService::Instance().Record.Level = 1;
    OffLineRewardService::Instance().Record.HangupRefreshTime = DateTime(2026, 3, 2, 5, 0, 0);
    OffLineRewardService::Instance().SaveData();
    OffLineRewardManager& offline = OffLineRewardManager::Instance();
    offline.Init();
    offline.Update();
    EXPECT_EQ(offline.FastHangupNum(), 2);
    Advance(TimeSpan::FromHours(18));
    offline.Update();
    EXPECT_EQ(offline.FastHangupNum(), 0);
    EXPECT_EQ(offline.FastHangupNumAd(), 0);
    EXPECT_EQ(offline.FastHangupNumEnergy(), 0);
    EXPECT_EQ(offline.HangupRefreshTime(), DateTime(2026, 3, 3, 5, 0, 0));

    // FireNow calls the handlers at once, so no delivery of the queue is needed before the check.
    // The same stage is sent first as a failure and then as a success, so only the result can
    // account for the level going from 1 to 2.
    m_Events->FireNow(nullptr, DBChapterStagePassEvent::Create(1011, DBResponseResultEnum::FAILURE, ""));
    EXPECT_EQ(offline.Level(), 1) << "a failed pass changes nothing";
    m_Events->FireNow(nullptr, DBChapterStagePassEvent::Create(1011, DBResponseResultEnum::SUCCESS, ""));
    EXPECT_EQ(offline.Level(), 2);
    OffLineRewardService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(OffLineRewardService::Instance().Record.Level, 2);
    // The manager is a singleton that outlives this test, so its handlers are taken off the event
    // component here and do not stay behind for later tests.
    offline.Clear();
}

// The day's total and the count per position are kept apart. Of the three events the failed one
// counts for neither, and position 9 has no row, so it raises the day's total to 2 but gets no
// entry of its own.
TEST_F(ActivityTickTest, SevenDayRewardsCountRewardedAdsAndStartANewWeekAfterSevenTakenDays) {
    SevenDayAdRewardManager& seven = SevenDayAdRewardManager::Instance();
    seven.Init();
    m_Events->FireNow(
        nullptr, DBAdVideoPlaySuccessEvent::Create(DBResponseResultEnum::SUCCESS, AdType::RewardedAd, 1, ""));
    m_Events->FireNow(
        nullptr, DBAdVideoPlaySuccessEvent::Create(DBResponseResultEnum::FAILURE, AdType::RewardedAd, 1, ""));
    m_Events->FireNow(
        nullptr, DBAdVideoPlaySuccessEvent::Create(DBResponseResultEnum::SUCCESS, AdType::RewardedAd, 9, ""));
    EXPECT_EQ(seven.GetDBData()->ToDayWatchAdCount, 2);
    EXPECT_EQ(*seven.GetDBData()->AdPointWatchCountInfos.Find(1), 1);
    EXPECT_EQ(seven.GetDBData()->AdPointWatchCountInfos.Find(9), nullptr);

    // Puts the data in the state after the seventh claimed day. The week ends only at the next
    // refresh moment: the tick before it changes nothing, and the one after it raises the week
    // number, counted from 0, and sets the taken days back to 0.
    seven.GetDBData()->TotalSigninDays = 7;
    seven.GetDBData()->ToDayCanGetReward = false;
    seven.Update();
    EXPECT_EQ(seven.GetDBData()->ToDayWatchAdCount, 2) << "before the refresh moment";
    Advance(TimeSpan::FromHours(18));
    seven.Update();
    EXPECT_EQ(seven.GetDBData()->ToDayWatchAdCount, 0);
    EXPECT_TRUE(seven.GetDBData()->ToDayCanGetReward);
    EXPECT_EQ(seven.GetDBData()->SigninWeekNum, 1);
    EXPECT_EQ(seven.GetDBData()->TotalSigninDays, 0);
    EXPECT_EQ(*seven.GetDBData()->AdPointWatchCountInfos.Find(1), 0);
    seven.Clear();
}

// The seven-day rewards over a week of seven days and two weeks: day d gives d of item 1002 in week 1
// and 10 x d in week 2, day 3 of week 1 is a box of 5 of 1002 and 2 of 7003; both extra rewards give
// 100 of 7003 in week 1 and open at 2 and 4 advertisements.
class SevenDayTest : public activitytest::ActivityTest {
protected:
    // The fixture's own rows are removed first so that only these days and positions count. Each
    // bracket group in SigninFollowup belongs to one week: day 2 reads [1,1002,2][1,1002,20], so
    // week 1 pays 2 and week 2 pays 20. Init comes last, once the tables are complete.
    void SetUp() override {
        ActivityTest::SetUp();
        m_Tables.Empty<DRSevenDayConfigLib>()->RemoveAllRows();
        m_Tables.Empty<DRAdsPointConfigLib>()->RemoveAllRows();
        for (int day = 1; day <= 7; ++day) {
            const std::string first = day == 3 ? "[1,1010,1]" : "[1,1002," + std::to_string(day) + "]";
            m_Tables.Add<DRSevenDayConfigLib>(
                1000 + day, {{"Days", std::to_string(day)},
                             {"SigninFollowup", first + "[1,1002," + std::to_string(10 * day) + "]"},
                             {"RewardNode", "2,4"},
                             {"OtherRewards", "[1,7003,100][1,7003,200]"}});
        }
        m_Tables.Add<DRItem>(1010, {{"ItemType", "29"}, {"Optionalrewards", "[1,1002,5][1,7003,2]"}});
        for (int id : {1001, 1002, 1003})
            m_Tables.Add<DRAdsPointConfigLib>(id, {{"AdTotalCount", "3"}});
        m_Events->Subscribe(UIFlyTextEventArgs::EventId(),
                            fw::EventHandler::Of(this, &SevenDayTest::OnToast));
        seven.Init();
    }
    // The manager is cleared before the base class takes its set-up down, and the toast listener
    // goes as well because it is bound to this fixture object.
    void TearDown() override {
        seven.Clear();
        m_Events->Unsubscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Of(this, &SevenDayTest::OnToast));
        ActivityTest::TearDown();
    }
    void OnToast(void*, const fw::GameEventArgs& e) {
        toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
    }
    // Each advertisement is fired at once, so the manager has counted all n when this returns. The
    // queue holds only what the manager raised in answer, such as toasts.
    void Ads(int n, int position = 1001) {
        for (int i = 0; i < n; ++i)
            m_Events->FireNow(nullptr, DBAdVideoPlaySuccessEvent::Create(DBResponseResultEnum::SUCCESS,
                                                                         AdType::RewardedAd, position, ""));
    }
    // Hands over the collected messages and leaves the list empty, so each check sees only the
    // toasts raised since the one before.
    std::vector<std::string> Toasts() {
        m_Events->DeliverQueued();
        return std::exchange(toasts, {});
    }
    // Asks the manager on every call instead of keeping a reference, so a test reads its present
    // data even after a refresh or another Init.
    DBSevenDayAdInfo& Info() { return *seven.GetSevenDayAdInfo(); }

    SevenDayAdRewardManager& seven = SevenDayAdRewardManager::Instance();
    std::vector<std::string> toasts;
};

// The dot lights for something that can be taken now. The count runs 1, 2 (first extra reward), 4
// (second), 9 (nothing left to take) and 10 (the day's reward). Taking an extra reward puts the
// dot out until the next threshold is reached.
TEST_F(SevenDayTest, TheRedDotLightsAtAnExtraRewardsCountAndAtTenAdvertisementsForTheDay) {
    Ads(1);
    // An interstitial is no rewarded advertisement and must not count. If it did, the day's count
    // checked below would be 3 and not 2.
    m_Events->FireNow(nullptr, DBAdVideoPlaySuccessEvent::Create(DBResponseResultEnum::SUCCESS,
                                                                 AdType::InterstitialAd, 1001, ""));
    EXPECT_FALSE(seven.HasCanGetReward());
    Ads(1, 2000);
    EXPECT_EQ(Info().ToDayWatchAdCount, 2);
    EXPECT_EQ(seven.GetOneAdsPointWatchCount(1001), 1);
    EXPECT_EQ(seven.GetOneAdsPointWatchCount(2000), 0) << "a position without a row counts for the day only";
    EXPECT_TRUE(seven.HasCanGetReward()) << "the first extra reward opens at 2";
    seven.GetOtherReward(0);
    EXPECT_FALSE(seven.HasCanGetReward());
    Ads(2);
    EXPECT_TRUE(seven.HasCanGetReward());
    seven.GetOtherReward(1);
    Ads(5);
    EXPECT_FALSE(seven.HasCanGetReward()) << "nine advertisements";
    Ads(1);
    EXPECT_TRUE(seven.HasCanGetReward()) << "the tenth opens the day";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7003), 200) << "both extra rewards give the same item";
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(SevenDayTest, ADayIsTakenInTurnOncePerDayAndTheWeekMovesOnAfterTheSeventh) {
    Ads(10);
    // Day 2 before day 1 is refused. The toast names the day counted from 0 and then the number of
    // days taken, so asking for day 2 with none taken reads 1/0.
    seven.GetReward(2);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Can't Get Reward 1/0"}));
    EXPECT_EQ(Info().TotalSigninDays, 0);
    seven.GetReward(1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 1);
    EXPECT_EQ(Info().TotalSigninDays, 1);
    EXPECT_FALSE(Info().ToDayCanGetReward);
    SevenDayAdRewardService::Instance().LoadData(std::nullopt);
    EXPECT_EQ(SevenDayAdRewardService::Instance().SevenDayAdInfo->TotalSigninDays, 1);
    EXPECT_TRUE(seven.HasCanGetReward()) << "the extra rewards are still there";

    seven.GetOtherReward(0);
    // The second request for the same extra reward is refused, and the toast ends in its state: 1
    // for already taken, where a reward that is still open shows 0.
    seven.GetOtherReward(0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Can't Get OtherReward 0/1"}));
    seven.GetOtherReward(1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7003), 200);
    Ads(10);
    EXPECT_FALSE(seven.HasCanGetReward()) << "day 2 waits for the next day, however many ads";

    // Exactly at the refresh moment the day turns; a missed day keeps the week where it was.
    for (int day = 2; day <= 7; ++day) {
        // The first step lands exactly on the refresh moment and resets the day's count and the
        // extra rewards. The second lets a whole day go by unclaimed, yet the week number stays 0
        // and the next day in turn is still on offer. GetReward pays out here with no
        // advertisement watched that day.
        Advance(Info().SigninRefreshTime - GameClock::Now());
        seven.Update();
        EXPECT_EQ(Info().ToDayWatchAdCount, 0);
        EXPECT_EQ(Info().GetOtherRewardState, (DBList<int>{0, 0}));
        Advance(TimeSpan::FromDays(1));
        seven.Update();
        EXPECT_EQ(Info().SigninWeekNum, 0);
        seven.GetReward(day);
    }
    // Day 1 gave 1, the box on day 3 gave 5, and days 2, 4, 5, 6 and 7 gave their own number, 30
    // in all. The box itself never enters the bag, and its 2 of item 7003 join the 200 from the
    // extra rewards.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 1 + 5 + 2 + 4 + 5 + 6 + 7)
        << "day 3's box gives its contents";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 0);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7003), 202);
    EXPECT_EQ(Info().TotalSigninDays, 7);
    Advance(TimeSpan::FromDays(1));
    seven.Update();
    EXPECT_EQ(Info().SigninWeekNum, 1);
    EXPECT_EQ(Info().TotalSigninDays, 0);
    seven.GetReward(1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 30 + 10);
}

// Week numbers count from 0 and the rows hold two weeks, so 2 is the first week without a reward.
// A request must then be refused before anything is marked as taken, or the player would lose the
// day for nothing.
TEST_F(SevenDayTest, AWeekPastTheConfiguredOnesGrantsNothingAndLeavesTheDayAndTheExtraRewardsOpen) {
    Info().SigninWeekNum = 2;
    Ads(10);
    seven.GetReward(1);
    EXPECT_EQ(Info().TotalSigninDays, 0);
    EXPECT_TRUE(Info().ToDayCanGetReward);
    seven.GetOtherReward(0);
    EXPECT_EQ(Info().GetOtherRewardState, (DBList<int>{0, 0}));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Can't Get Reward 0/0", "Can't Get OtherReward 0/0"}));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 0);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7003), 0);

    // Reads the module back and starts the manager again, so the answer below rests on the saved
    // week number and not on the one set in memory.
    SevenDayAdRewardService::Instance().LoadData(std::nullopt);
    seven.Clear();
    seven.Init();
    EXPECT_FALSE(seven.HasCanOpenReward()) << "no configured week is left";
}

TEST_F(ActivityTickTest, AFullVaultEndsWhenItsTimeComesAndTheNextVaultBecomesCurrentAtStart) {
    // The first two vaults opened, as the menu's unlocks give them.
    FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    unlock.SetIsVaultUnlock1(true);
    unlock.SetIsVaultUnlock2(true);
    // Puts both unlocks back when the test ends, also when the ASSERT below leaves it early. The
    // unlock manager is a singleton, so the flags would otherwise carry over into later tests.
    struct Locked {
        ~Locked() {
            FunctionUnlockManager::Instance().SetIsVaultUnlock1(false);
            FunctionUnlockManager::Instance().SetIsVaultUnlock2(false);
        }
    } locked;
    VaultManager& vault = VaultManager::Instance();
    vault.Init();
    ASSERT_TRUE(vault.HasCurrentData());
    EXPECT_EQ(vault.CurrentData()->VaultId, 5201);
    vault.Update();
    EXPECT_FALSE(vault.GetCurrentVaultIsEnd()) << "not full";

    // A vault ends only when it is full and its end time has come. The tick above fails on the
    // first condition and the next one on the second; an hour later both hold, and the end is also
    // written to the file.
    vault.CurrentData()->IsFull = true;
    vault.CurrentData()->EndTime = activitytest::StartTime().AddHours(1);
    vault.Update();
    EXPECT_FALSE(vault.GetCurrentVaultIsEnd());
    Advance(TimeSpan::FromHours(1));
    vault.Update();
    EXPECT_TRUE(vault.GetCurrentVaultIsEnd());
    VaultService::Instance().LoadData(std::nullopt);
    EXPECT_TRUE((*VaultService::Instance().VaultInfos.Find(5201))->IsEnd);

    // The tick marks the vault as ended but the choice of the current vault is made in Init, which
    // now passes over 5201 and takes 5202.
    vault.Init();
    EXPECT_EQ(vault.CurrentData()->VaultId, 5202);
}

TEST_F(ActivityTickTest, TasksCountABattlesKillsByEnemyTypeAndEachJoiningDroppedHeroAsAnAirBox) {
    m_Tables.Add<DRTaskLib>(3, {{"TaskCategory", "1"}, {"TaskType", "7"}, {"TaskValues", "100"}})
        .Add<DRTaskLib>(4, {{"TaskCategory", "1"}, {"TaskType", "8"}, {"TaskValues", "100"}})
        .Add<DRTaskLib>(5, {{"TaskCategory", "1"}, {"TaskType", "9"}, {"TaskValues", "100"}})
        .Add<DRTaskLib>(6, {{"TaskCategory", "1"}, {"TaskType", "41"}, {"TaskValues", "100"}});
    // The daily list is replaced so that it holds just the four counting tasks, in the order 3, 4,
    // 5, 6 that the list indexes below rely on.
    m_Tables.Empty<DRTaskDaily>()->RemoveAllRows();
    m_Tables.Add<DRTaskDaily>(1, {{"Tasktype", "1"}, {"DailyTaskLevel", "1"}, {"TaskLibIds", "3,4,5,6"}})
        .Add<DRTaskDaily>(2, {{"Tasktype", "2"}, {"DailyTaskLevel", "1"}, {"TaskLibIds", "101"}});
    TaskManager& task = TaskManager::Instance();
    task.Init();
    task.Init(); // a second start does not count twice
    // The numbers are chosen so that a wrong mapping shows. Normal and special add up to 3 + 2 =
    // 5; if ELITE_PLUSE were counted with the elites, that task would read 9 and not 4. OTHER and
    // ELITE_PLUSE go to none of these tasks.
    KillEnemyCounts kills;
    kills[EnemyType::NORMAL] = 3;
    kills[EnemyType::SPECIAL] = 2;
    kills[EnemyType::BOSS] = 1;
    kills[EnemyType::ELITE] = 4;
    kills[EnemyType::OTHER] = 7;
    kills[EnemyType::ELITE_PLUSE] = 5;
    m_Events->Fire(nullptr, StatisticsEnemyEvent::Create(kills, {}));
    m_Events->Fire(nullptr, BattleRoleComposeActivatedResponseEventArgs::Create(1, 1, engine::Vector3{}, 0));
    m_Events->DeliverQueued();
    const auto& list = task.DailyTaskProgressList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->taskCurrentProgress, 5.0f) << "normal and special enemies";
    EXPECT_EQ(list[1]->taskCurrentProgress, 1.0f) << "bosses";
    EXPECT_EQ(list[2]->taskCurrentProgress, 4.0f) << "elites";
    EXPECT_EQ(list[3]->taskCurrentProgress, 1.0f) << "air boxes";
    // Clear removes the handlers but leaves the progress list as it is, so the list can still be
    // read. A second battle that was still counted would make it 10.
    task.Clear();
    m_Events->Fire(nullptr, StatisticsEnemyEvent::Create(kills, {}));
    m_Events->DeliverQueued();
    EXPECT_EQ(list[0]->taskCurrentProgress, 5.0f) << "not counted after Clear";
}

TEST_F(ActivityTickTest, TasksRefreshOncePerMomentAndCreditAnOnlineMinuteAfterSixtyQuietTicks) {
    TaskManager& task = TaskManager::Instance();
    task.Init();
    EventCounter refreshes(m_Events, DBTaskDailyRefreshEvent::EventId());
    // The clock does not move in this loop: the online minute is counted in calls of Update, so 59
    // calls give nothing and the sixtieth completes the task.
    for (int i = 0; i < 59; ++i)
        task.Update();
    EXPECT_EQ(task.DailyTaskProgressList()[0]->taskCurrentProgress, 0.0f);
    task.Update();
    EXPECT_EQ(task.DailyTaskProgressList()[0]->taskCurrentProgress, 1.0f);
    EXPECT_EQ(task.DailyTaskProgressList()[0]->taskState, 1);

    // Ten days skip many daily moments and one weekly moment, yet each kind is announced once. The
    // next moments are worked out from the present time: the coming 5 o'clock on 12 March, and six
    // days after it for the week, 18 March.
    Advance(TimeSpan::FromDays(10));
    task.Update();
    task.Update();
    m_Events->DeliverQueued();
    EXPECT_EQ(refreshes.count, 2) << "one daily and one weekly refresh";
    EXPECT_EQ(task.DailyTaskProgressList()[0]->taskCurrentProgress, 0.0f);
    EXPECT_EQ(task.DailyRefreshTime(), DateTime(2026, 3, 12, 5, 0, 0));
    EXPECT_EQ(task.WeekRefreshTime(), DateTime(2026, 3, 18, 5, 0, 0));
}

TEST_F(ActivityTickTest, AFinishedSurviveWayPageOpensTheNextPageAndTheLastPageStaysFinished) {
    SurviveWayManager& way = SurviveWayManager::Instance();
    way.Init();
    // Despite its name this call adds to the progress of the challenge task. Seven challenges are
    // cut down to the task's total of 3.
    way.GetTrialRoadChallengeCount(7);
    EXPECT_EQ(way.GetDBData()->Task[0]->CurrentProgress, 3) << "never above the total";

    // A page counts as finished once its reward is taken, and the move to the next page happens in
    // Init. The new page starts with its reward untaken and its own single task. Page 100002 has
    // no successor, so the second round leaves it in place, still finished.
    way.GetDBData()->ReceivePageReward = true;
    way.SaveData();
    way.Init();
    EXPECT_EQ(way.GetDBData()->PageId, 100002);
    EXPECT_FALSE(way.ReceivePageReward());
    ASSERT_EQ(way.GetDBData()->Task.size(), 1u);
    EXPECT_EQ(way.GetDBData()->Task[0]->TaskId, 3);

    way.GetDBData()->ReceivePageReward = true;
    way.SaveData();
    way.Init();
    EXPECT_EQ(way.GetDBData()->PageId, 100002);
    EXPECT_TRUE(way.ReceivePageReward());
}

// Saved tasks are matched to the page's rows by id. Task 1 is still listed and keeps its progress
// of 2, task 9 is dropped, and task 2 is added behind the kept one, so a change to the table does
// not cost the player progress already made.
TEST_F(ActivityTickTest, ALoadedSurviveWayPageDropsTasksThePageNoLongerListsAndAddsNewOnes) {
    auto info = MakeDB<DBSurviveWayInfo>();
    info->PageId = 100001;
    auto kept = MakeDB<DBSurviveWayTaskInfo>();
    kept->TaskId = 1;
    kept->CurrentProgress = 2;
    auto gone = MakeDB<DBSurviveWayTaskInfo>();
    gone->TaskId = 9;
    info->Task = {kept, gone};
    SurviveWayService::Instance().SurviveWayInfo = info;
    SurviveWayService::Instance().SaveData();

    SurviveWayManager& way = SurviveWayManager::Instance();
    way.Init();
    ASSERT_EQ(way.GetDBData()->Task.size(), 2u);
    EXPECT_EQ(way.GetDBData()->Task[0]->TaskId, 1);
    EXPECT_EQ(way.GetDBData()->Task[0]->CurrentProgress, 2);
    EXPECT_EQ(way.GetDBData()->Task[1]->TaskId, 2);
}

} // namespace
} // namespace game
