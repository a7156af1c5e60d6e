// The mall's gift modules over a hand-set clock (refresh at 05:00), a scripted store and scripted
// advertisements: the diamonds' double first purchase, the first-charge pack's three claim days, the
// recommended packs' triggers and offers, the video gifts' allowance and cool-down, the online chain
// and the advertisement exchange gift.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/SettingComponent.h"
#include "framework/time/TimeSource.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/Constant.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/database/DBRecordClock.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/VipManager.h"
#include "support/ItemsHarness.h"
#include "support/ShopTestParts.h"

namespace game::mallgiftstest {
namespace {

// One goodsPurchase report, reduced to the fields the tests check. The defaulted equality lets a
// whole list of reports be compared in one expectation.
struct GoodsReport {
    bool isBuy;
    std::string goodsId;
    std::string buyPos;
    bool result;
    bool operator==(const GoodsReport&) const = default;
};

// The store, with the first-charge pack's reports; every price "$4.99".
struct PayStore : shoptest::WaitingStore {
    std::vector<GoodsReport> goods;

    // Hides the base overload that takes a set of calls, so the base one has to be named with its
    // class below. The goodsPurchase lambda holds this pointer, so the store must outlive the time
    // its calls are installed in MallPurchaseRoad.
    MallPurchaseRoad::Calls Calls() {
        MallPurchaseRoad::Calls calls;
        calls.purchase = [](bool, const VORechargeInfo&, const std::string&, const std::string&, bool) {};
        calls.goodsPrice = [](int) { return std::string("$4.99"); };
        calls.goodsPurchase = [this](bool isBuy, const std::string&, const std::string& goodsId,
                                     const std::string&, const std::string& buyPos, const std::string&,
                                     bool result) {
            goods.push_back({isBuy, goodsId, buyPos, result});
        };
        return WaitingStore::Calls(std::move(calls));
    }
};

// The SDK component with advertisements that answer when the test says; a finished one is announced
// as the component announces it.
class ScriptedAdsSdk : public SDKComponent {
public:
    // Shows nothing and keeps only the latest request: a second call before Answer replaces the
    // callback of the first, while asked keeps the positions of both.
    void ShowAds(std::function<void(bool, const std::string&)> callBack, const std::string& pos,
                 int adPos) override {
        asked.push_back(pos);
        m_Pending = std::move(callBack);
        m_AdPos = adPos;
    }
    // Needs a request waiting, since calling an empty std::function throws. The completion is
    // announced first and the asker's callback runs after it, both before Answer returns.
    void Answer(bool success, const std::string& message = "") {
        // The callback is moved out and the member emptied before it runs, so Waiting is false
        // during the callback and a new ShowAds made from inside it is not wiped out afterwards.
        // The explicit nullptr matters because a moved-from std::function has no guaranteed state.
        auto callBack = std::move(m_Pending);
        m_Pending = nullptr;
        VideoPlayComplete(success ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE,
                          AdType::RewardedAd, m_AdPos);
        callBack(success, message);
    }
    bool Waiting() const { return m_Pending != nullptr; }
    std::vector<std::string> asked;

private:
    std::function<void(bool, const std::string&)> m_Pending;
    int m_AdPos = 0;
};

// Fixture for every test here except the label table. The managers are singletons that live on
// between tests, so SetUp initialises them again and TearDown detaches what belongs to the
// fixture.
class MallGiftsTest : public heroestest::ItemsTest {
public:
    void SetUp() override {
        // The clock and the starting time are in place before the base SetUp, so whatever asks for
        // the time while being built already gets 1 March 2027, 10:00, five hours past that day's
        // refresh.
        fw::TimeSource::Set(&m_Clock, &m_Zone);
        SetNow(fw::DateTime(2027, 3, 1, 10, 0, 0));
        ItemsTest::SetUp();
        heroestest::LoadShipped<DRChapterBase>(m_Tables, "ChapterBase");
        heroestest::LoadShipped<DRChapterStage>(m_Tables, "ChapterStage");
        heroestest::LoadShipped<DRVip>(m_Tables, "Vip");
        heroestest::LoadShipped<DRVipPrivilegeLib>(m_Tables, "VipPrivilegeLib");
        heroestest::LoadShipped<DRVipDaliy>(m_Tables, "VipDaliy");
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Mall");
        m_Settings = &root.AddComponent<fw::SettingComponent>();
        m_Settings->SetFilePath(m_Folder / "settings.json");
        m_DateTime = &root.AddComponent<DateTimeComponent>();
        // With the refresh at five hours, a game day runs from 05:00 to 05:00: 2 March 04:59:59
        // still belongs to the day that began on 1 March.
        m_DateTime->SetRefreshTime(fw::TimeSpan::FromHours(5));
        m_Ads = &root.AddComponent<ScriptedAdsSdk>();
        GameEntry::SetSetting(m_Settings);
        GameEntry::SetDateTime(m_DateTime);
        GameEntry::SetSDK(m_Ads);
        // Both sources read m_DateTime when they are called, so records follow each later SetNow
        // or Run instead of keeping the time of SetUp.
        DBRecordClock::SetSources([this] { return m_DateTime->GetTimeNow(); },
                                  [this] { return m_DateTime->GetNextDayRefreshTime(); });
        m_Localization->AddRawString("text_common_payfail", "支付失败");
        // The road has to point at the scripted store before a test buys anything; payments then
        // wait there until the test calls Answer.
        MallPurchaseRoad::Set(m_Store.Calls());
        ChapterManager::Instance().Init();
        ChapterManager::Instance().RestoreFirstChapter();
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        m_Events->Subscribe(DBCommodityBuyEvent::EventId(),
                            fw::EventHandler::Of(this, &MallGiftsTest::OnBuy));
        m_Events->Subscribe(DBMallGiftRefreshEvent::EventId(),
                            fw::EventHandler::Of(this, &MallGiftsTest::OnGiftRefresh));
        // Events raised during the initialisation are delivered and then dropped from both lists,
        // so a test sees only what it caused itself.
        Deliver();
        m_Buys.clear();
        m_Refreshes.clear();
    }
    // The mall is cleared while the settings, date and SDK components are still registered, and
    // only then are those pointers taken back.
    void TearDown() override {
        MallManager::Instance().Clear();
        // One test switches this flag on; without the reset the singleton would carry it into the
        // tests that run later.
        FunctionUnlockManager::Instance().SetIsDaricGiftUnlock(false);
        // Drops the lambdas that point into m_Store, which is destroyed with the fixture.
        MallPurchaseRoad::Set({});
        GameEntry::SetSDK(nullptr);
        GameEntry::SetDateTime(nullptr);
        GameEntry::SetSetting(nullptr);
        ItemsTest::TearDown();
        // Comes last because the base TearDown may still ask for the time, and m_Clock is about to
        // be destroyed.
        fw::TimeSource::Set(nullptr, nullptr);
    }

    void SetNow(fw::DateTime now) { m_Clock.Set(now.Ticks()); }
    void OnBuy(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBCommodityBuyEvent&>(args);
        // An event without commodity information is recorded with id 0, so it still shows up as an
        // entry.
        m_Buys.push_back({e.CommodityInfo ? e.CommodityInfo->Id : 0, e.ResponseResult});
    }
    void OnGiftRefresh(void*, const fw::GameEventArgs& args) {
        m_Refreshes.push_back(static_cast<const DBMallGiftRefreshEvent&>(args).GiftType);
    }
    // Ticks the mall once a second for that long.
    void Run(int seconds) {
        // The mall is updated at each second rather than once after a jump, so a countdown is seen
        // passing through every value. Events are delivered once, after the last second, which is
        // why a list checked after Run holds everything from the whole stretch.
        for (int i = 0; i < seconds; ++i) {
            m_Clock.Advance(1);
            MallManager::Instance().Update();
        }
        Deliver();
    }

    struct Buy {
        int id;
        DBResponseResultEnum result;
        bool operator==(const Buy&) const = default;
    };

    engine::ManualClock m_Clock;
    engine::FixedZone m_Zone{0};
    fw::SettingComponent* m_Settings = nullptr;
    DateTimeComponent* m_DateTime = nullptr;
    ScriptedAdsSdk* m_Ads = nullptr;
    // Each test has its own fixture object, so the lists of payments and reports start empty.
    PayStore m_Store;
    std::vector<Buy> m_Buys;
    std::vector<int> m_Refreshes;
};

// ---- Diamonds ----

TEST_F(MallGiftsTest, TheFirstDiamondPurchaseGrantsDoubleTheSecondTheListedCountAndEachAddsVipExperience) {
    const long long diamonds = Held(1002);
    const int exp = VipManager::Instance().GetCurrentVipExp();
    // The view is fetched anew for each purchase, because the first one changes the purchase count
    // that the doubling depends on.
    for (int purchase = 0; purchase < 2; ++purchase) {
        auto view = MallManager::GetVOCommodityInfo<VoDiamondInfo>(1001);
        MallManager::DiamondMall().BuyCommodity(view, "商店-60宝石", "宝石", "宝石充值1001");
        m_Store.Answer(true);
    }
    // The row lists 60 diamonds: 2 x 60 = 120 for the first purchase and 60 for the second, 180
    // together. Experience rises by 20 over the two.
    EXPECT_EQ(Held(1002), diamonds + 120 + 60);
    EXPECT_EQ(VipManager::Instance().GetCurrentVipExp(), exp + 20);
}

TEST_F(MallGiftsTest, ARestoredDiamondOrderAtCountZeroDoublesOnceAndCounts) {
    const long long diamonds = Held(1002);
    // A restored order goes through no payment, yet it follows the same doubling: 120 at count
    // zero, then 60 more for the total of 180 below.
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(1001));
    EXPECT_EQ(Held(1002), diamonds + 120);
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1001), 1);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(1001));
    EXPECT_EQ(Held(1002), diamonds + 180);
}

// ---- First charge ----

TEST_F(MallGiftsTest, TheFirstChargePackIsClaimedOverThreeRefreshDaysEachFromTheRefreshAfterTheLastClaim) {
    FirstImpulseModule& first = MallManager::FirstGift();
    const long long diamonds = Held(1002);
    const long long gold = Held(1001);
    // Starts as the opposite of the expected answer, so the later check also proves that the
    // callback ran.
    bool answered = false;
    first.BuyGift([&](bool success) { answered = success; });
    // The outgoing report is made before the store answers, so its result is still false; the
    // return report after the payment has isBuy false and result true.
    EXPECT_EQ(m_Store.goods, (std::vector<GoodsReport>{{true, "2001", "首充礼包", false}}));
    m_Store.Answer(true);
    EXPECT_TRUE(answered);
    EXPECT_EQ(m_Store.goods.back(), (GoodsReport{false, "2001", "首充礼包", true}));
    EXPECT_TRUE(FirstImpulseModule::IsBought());
    EXPECT_EQ(FirstImpulseModule::ClaimedDays(), 1);
    EXPECT_EQ(Held(1002), diamonds + 300);
    // The same day the next claim waits, and a press changes nothing.
    EXPECT_FALSE(FirstImpulseModule::CanGetAward(1));
    EXPECT_EQ(first.GetAward(), nullptr);
    // The pack is already bought, so this press must not start another payment; the list of
    // payments stays at one.
    first.BuyGift();
    EXPECT_EQ(m_Store.paid.size(), 1u) << "bought once";
    SetNow(fw::DateTime(2027, 3, 2, 4, 59, 59));
    EXPECT_FALSE(FirstImpulseModule::CanGetAward(1));
    SetNow(fw::DateTime(2027, 3, 2, 5, 0, 0));
    EXPECT_TRUE(FirstImpulseModule::CanGetAward(1));
    // Day 2 claimed two days late: day 3 opens at the refresh after that claim.
    SetNow(fw::DateTime(2027, 3, 4, 10, 0, 0));
    // The claim on 4 March at 10:00 sets the next opening to 5 March 05:00. Were the days counted
    // from the purchase, day 3 would already be open at 04:00 on the 5th.
    ASSERT_NE(first.GetAward(), nullptr);
    EXPECT_EQ(Held(1001), gold + 2000);
    SetNow(fw::DateTime(2027, 3, 5, 4, 0, 0));
    EXPECT_FALSE(FirstImpulseModule::CanGetAward(2));
    SetNow(fw::DateTime(2027, 3, 5, 5, 0, 0));
    ASSERT_NE(first.GetAward(), nullptr);
    EXPECT_EQ(FirstImpulseModule::ClaimedDays(), 3);
    SetNow(fw::DateTime(2027, 3, 9, 5, 0, 0));
    EXPECT_EQ(first.GetAward(), nullptr) << "three days only";
    EXPECT_EQ(first.GetCommodityBuyTimes(2001), 0) << "the pack's road counts nothing";
    Deliver();
    // A pack bought through its own road raises no commodity event, unlike the restored order in a
    // later test, which raises one.
    EXPECT_TRUE(m_Buys.empty());
}

TEST_F(MallGiftsTest, AFailedFirstChargePaymentRecordsNothingAndTheButtonBuysAgain) {
    const long long diamonds = Held(1002);
    // Starts true, so a false afterwards can only come from the callback.
    bool answered = true;
    MallManager::FirstGift().BuyGift([&](bool success) { answered = success; });
    m_Store.Answer(false);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(FirstImpulseModule::IsBought());
    EXPECT_EQ(FirstImpulseModule::ClaimedDays(), 0);
    EXPECT_EQ(Held(1002), diamonds);
    // The single entry is the outgoing report; a failed payment adds no second one.
    EXPECT_EQ(m_Store.goods.size(), 1u) << "no return report";
    MallManager::FirstGift().BuyGift();
    // Since nothing was recorded as bought, the second press asks for a new payment instead of a
    // claim.
    EXPECT_EQ(m_Store.paid.size(), 2u);
}

TEST_F(MallGiftsTest, ARestoredFirstChargeOrderIsThePurchaseAndItsFirstClaimOnceWithoutACount) {
    const long long diamonds = Held(1002);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(2001));
    EXPECT_TRUE(FirstImpulseModule::IsBought());
    EXPECT_EQ(FirstImpulseModule::ClaimedDays(), 1);
    EXPECT_EQ(Held(1002), diamonds + 300);
    EXPECT_EQ(MallManager::FirstGift().GetCommodityBuyTimes(2001), 0);
    Deliver();
    // The restore announces the purchase by event, so listeners learn of it although no payment
    // was made in this session.
    EXPECT_EQ(m_Buys, (std::vector<Buy>{{2001, DBResponseResultEnum::SUCCESS}}));
    // Another restore of it the next day grants nothing.
    SetNow(fw::DateTime(2027, 3, 2, 10, 0, 0));
    // The day matters: by 2 March 10:00 the second claim is open, so a restore that simply claimed
    // would grant day 2. It still returns true, but the claimed days stay at 1.
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(2001));
    EXPECT_EQ(FirstImpulseModule::ClaimedDays(), 1);
    EXPECT_EQ(Held(1002), diamonds + 300);
}

TEST_F(MallGiftsTest, OnlyFirstChargeRowsUnderTheirLimitAreOnOffer) {
    FirstImpulseModule& first = MallManager::FirstGift();
    EXPECT_FALSE(first.HasFirstGift(4001)) << "a hero-shop row";
    EXPECT_FALSE(first.HasFirstGift(4999)) << "no row";
    EXPECT_TRUE(first.HasFirstGift(2001));
}

// ---- Recommended ----

class RecommendGiftTest : public MallGiftsTest {
public:
    void SetUp() override {
        MallGiftsTest::SetUp();
        // Three rules, each with its own trigger. Type 2 opens 9101 after three failures at stage
        // 1011, type 3 opens 9102 after one pass of it, and type 1 opens 30001 when hero 1004
        // reaches level 5. Each offer lasts 600 seconds.
        m_Tables
            .Add<DRGiftReward>(
                1,
                {{"RechargeType", "2"}, {"GiftId", "9101"}, {"Condition", "[1011,3]"}, {"Duration", "600"}})
            .Add<DRGiftReward>(
                2,
                {{"RechargeType", "3"}, {"GiftId", "9102"}, {"Condition", "[1011,1]"}, {"Duration", "600"}})
            .Add<DRGiftReward>(3, {{"RechargeType", "1"},
                                   {"GiftId", "30001"},
                                   {"Condition", "[1004,5]"},
                                   {"Duration", "600"},
                                   {"ShowRoleSpineId", "1004"}});
        // The packs the rules point to. Only 9102 may be bought twice and holds five rewards,
        // which the tests for the purchase limit and the split reward list rely on.
        m_Tables
            .Add<DRRechargeLib>(9101, {{"RechargeType", "9"},
                                       {"RechargeItem", "[1,1002,50]"},
                                       {"RechargeTimes", "1"},
                                       {"RechargePrice", "1,0,1.99"}})
            .Add<DRRechargeLib>(9102,
                                {{"RechargeType", "9"},
                                 {"RechargeItem", "[1,1001,10][1,1002,20][1,2001,30][1,2002,40][1,1010,50]"},
                                 {"RechargeTimes", "2"},
                                 {"RechargePrice", "1,0,1.99"}})
            .Add<DRRechargeLib>(30001, {{"RechargeType", "9"},
                                        {"RechargeItem", "[1,1002,5]"},
                                        {"RechargeTimes", "1"},
                                        {"RechargePrice", "1,0,1.99"}});
    }
    // Fires the result of a battle in chapter 1001; the tests call Deliver before they look at its
    // effect on the offers.
    static void Stage(int stageId, BattleFinishResultEnum result) {
        FireGameEvent(nullptr, StagePassEvent::Create(StagePassEvent::ChapterStage, 1001, stageId, result));
    }
    // Ids in the order the module lists them, so comparisons with this result check the order of
    // the offers too.
    static std::vector<int> Open() {
        std::vector<int> ids;
        for (const auto& view : MallManager::RecommendGift().GetRecommondGiftVOData())
            ids.push_back(view->Id);
        return ids;
    }
    // Buys with the labels the module makes for that view, lets the payment succeed and delivers
    // the events.
    void Purchase(const std::shared_ptr<VORecommendGiftData>& view) {
        MallManager::RecommendGift().BuyCommodity(view, RecommendGiftModule::BuyPosLabel(*view), "活动",
                                                  RecommendGiftModule::PurNameLabel(*view));
        m_Store.Answer(true);
        Deliver();
    }
};

TEST_F(RecommendGiftTest, ThreeFailuresAtANormalStageOpenItsRuleAndAPassStartsTheCountAgain) {
    RecommendGiftModule& gifts = MallManager::RecommendGift();
    for (int i = 0; i < 2; ++i)
        Stage(1011, BattleFinishResultEnum::ROLE_ALL_DEAD);
    Deliver();
    EXPECT_FALSE(gifts.HasGift());
    // A timeout counts like a lost team: two defeats and one timeout make the three that the
    // condition asks for.
    Stage(1011, BattleFinishResultEnum::TIME_OVER);
    Deliver();
    EXPECT_EQ(Open(), std::vector<int>{9101});
    EXPECT_TRUE(gifts.AutoPopup);
    // The clock has not moved since the offer opened, so the whole 600 seconds are left.
    EXPECT_EQ(gifts.GetFirstTime(), fw::TimeSpan::FromSeconds(600));
    // A pass opens its own rule and empties the normal failures.
    Stage(1021, BattleFinishResultEnum::MISSION_SUCESS);
    Deliver();
    EXPECT_TRUE(gifts.DBData()->NormalStageFail.Keys().empty());
    Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    Deliver();
    // The pass at 1011 adds its offer without closing the one opened by the failures.
    EXPECT_EQ(Open(), (std::vector<int>{9102, 9101}));
}

TEST_F(RecommendGiftTest, FiveRewardsListAsThreeAndTwoAPurchaseGrantsFiveAndTheLastAllowedOneClosesTheOffer) {
    Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    Deliver();
    auto view = MallManager::RecommendGift().GetRecommondGiftVOData().at(0);
    EXPECT_EQ(view->RewardInfoList.size(), 3u);
    ASSERT_TRUE(view->RewardInfoList2.has_value());
    EXPECT_EQ(view->RewardInfoList2->size(), 2u);
    const long long tickets = Held(1010);
    const long long gold = Held(1001);
    Purchase(view);
    EXPECT_EQ(Held(1010), tickets + 50);
    EXPECT_EQ(Held(1001), gold + 10);
    EXPECT_EQ(Open(), std::vector<int>{9102}) << "one purchase of two: still open";
    // Takes a fresh view for the second purchase, which reaches the limit of two and closes the
    // offer before its time is up.
    Purchase(MallManager::RecommendGift().GetRecommondGiftVOData().at(0));
    EXPECT_TRUE(Open().empty());
    // Bought out: a pass opens nothing any more.
    Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    Deliver();
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(MallManager::RecommendGift().GetCommodityBuyTimes(9102), 2);
}

TEST_F(RecommendGiftTest, AnOfferGoesWithinATickOfItsEndAndItsBonusIsGrantedOnce) {
    Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    Deliver();
    auto view = MallManager::RecommendGift().GetRecommondGiftVOData().at(0);
    const long long gold = Held(1001);
    EXPECT_NE(MallManager::RecommendGift().ReceiveFreeGift(*view), nullptr);
    // The same view is offered again, so the refusal comes from the module's own record of the
    // claim and not from the caller's copy.
    EXPECT_EQ(MallManager::RecommendGift().ReceiveFreeGift(*view), nullptr);
    EXPECT_EQ(Held(1001), gold + 1000);
    EXPECT_FALSE(MallManager::RecommendGift().GetRecommondGiftVOData().at(0)->CollectClickGift);
    // One second short of the 600 the offer is still listed; the next tick closes it.
    Run(599);
    EXPECT_EQ(Open(), std::vector<int>{9102});
    Run(1);
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(MallManager::RecommendGift().ReceiveFreeGift(*view), nullptr) << "no longer open";
    EXPECT_EQ(Held(1001), gold + 1000);
}

TEST_F(RecommendGiftTest, AHeroLevelOpensItsPackUntilTheMallIsCleared) {
    auto role = std::make_shared<DBNewRoleInfo>();
    role->roleId = 1004;
    role->roleLevel = 5;
    FireGameEvent(nullptr, DBRoleLevelUpEvent::Create(role, DBResponseResultEnum::SUCCESS, ""));
    Deliver();
    ASSERT_EQ(Open(), std::vector<int>{30001});
    auto view = MallManager::RecommendGift().GetRecommondGiftVOData().at(0);
    EXPECT_EQ(view->RoleImage, "spine_role_10041");
    EXPECT_EQ(RecommendGiftModule::BuyPosLabel(*view), "角色专属礼包-卡尔");
    EXPECT_EQ(RecommendGiftModule::PurNameLabel(*view), "卡尔专属礼包");
    // Lets the offer run out unbought first. The empty list at the end is then due to the
    // clearing, as neither a running offer nor a used-up purchase limit stands in the way of the
    // same event opening it again.
    Run(600);
    MallManager::Instance().Clear();
    FireGameEvent(nullptr, DBRoleLevelUpEvent::Create(role, DBResponseResultEnum::SUCCESS, ""));
    Deliver();
    EXPECT_TRUE(Open().empty());
}

// Runs without the fixture, as the labels are worked out from the view's type, kind and id alone.
TEST(RecommendGiftLabels, EachOfferHasItsPositionPurchaseNameAndBonusReason) {
    struct Case {
        int type;
        int kind;
        int id;
        const char* buyPos;
        const char* purName;
        const char* bonus;
    };
    const Case cases[] = {
        {9, 1, 30001, "角色专属礼包-卡尔", "卡尔专属礼包", "卡尔专属礼包"},
        {9, 1, 30008, "角色专属礼包-MRV", "MRV专属礼包", "角色专属(成长/升级)礼包"},
        {9, 1, 30099, "", "角色专属(成长)礼包", "角色专属(成长/升级)礼包"},
        {9, 2, 10001, "英雄助力礼包1", "英雄助力礼包1", "英雄升星礼包"},
        {9, 3, 20002, "英雄强化礼包2", "英雄强化礼包2", "英雄强化礼包2"},
        {9, 3, 31004, "超值礼包4", "超值礼包4", "推荐礼包"},
        {9, 2, 9001, "", "关卡成功/失败推荐礼包", "推荐礼包"},
        {2, 2, 9001, "", "推荐礼包", "推荐礼包"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        VORecommendGiftData view;
        view.Type = c.type;
        view.GiftType = c.kind;
        view.Id = c.id;
        EXPECT_EQ(RecommendGiftModule::BuyPosLabel(view), c.buyPos);
        EXPECT_EQ(RecommendGiftModule::PurNameLabel(view), c.purName);
        // Takes no recharge type, which is why the last two rows, differing only in type, expect
        // the same bonus label.
        EXPECT_EQ(RecommendGiftModule::FreeGiftLabel(c.kind, c.id), c.bonus);
    }
}

// ---- Video gifts ----

TEST_F(MallGiftsTest, VideoGiftsCoolForASecondAfterTheResetAndEachAttemptStartsTheCoolDown) {
    VideoGiftModule& video = MallManager::VideoGift();
    video.InitData();
    EXPECT_FALSE(video.HasRed(8001)) << "cooling down from the reset";
    Run(1);
    // A default DateTime is how the module says that no cool-down is running.
    EXPECT_EQ(video.GetCDTime(8001), fw::DateTime());
    EXPECT_TRUE(video.HasRed(8001));
    // Fetches the view again at each use, so every attempt starts from the current state and not
    // from one taken before the last answer.
    auto gift = [&] { return video.GetAllVOVideoInfo().at(0); };
    ASSERT_EQ(gift()->Id, 8001);
    // No network: no answer that counts, no cool-down.
    video.PlayVideo(gift(), "广告宝石", 1003, false);
    // This message is what sets the case apart: the failure below differs only in its text and
    // does start the cool-down.
    m_Ads->Answer(false, "没有网络连接");
    EXPECT_EQ(video.GetCDTime(8001), fw::DateTime());
    // A failed advertisement grants nothing and still cools down.
    const long long diamonds = Held(1002);
    video.PlayVideo(gift(), "广告宝石", 1003, false);
    m_Ads->Answer(false, "closed");
    // The cool-down is held as an end time, 300 seconds after the attempt, and not as a remaining
    // length.
    EXPECT_EQ(video.GetCDTime(8001), m_DateTime->GetTimeNow() + fw::TimeSpan::FromSeconds(300));
    EXPECT_FALSE(video.HasRed(8001));
    video.PlayVideo(gift(), "广告宝石", 1003, false);
    EXPECT_FALSE(m_Ads->Waiting()) << "cooling down";
    // 301 seconds take the clock one second past the end of the cool-down, so the next attempt is
    // accepted.
    Run(301);
    video.PlayVideo(gift(), "广告宝石", 1003, false);
    m_Ads->Answer(true);
    EXPECT_EQ(Held(1002), diamonds + 10);
    EXPECT_EQ(video.GetCommodityBuyTimes(8001), 1);
}

TEST_F(MallGiftsTest,
       TheDiamondGiftAllowsThePassedStagesAdvertisementCountAndOthersTheirLimitPlusTheVipPrivilege) {
    VideoGiftModule& video = MallManager::VideoGift();
    // The diamond gift's allowance follows the furthest stage passed, from 3 to 5 here, while the
    // second gift keeps its own limit of 3 until the experience below brings the privilege: 3 + 1
    // = 4.
    EXPECT_EQ(video.GetAllVOVideoInfo().at(0)->Surplus, 3) << "stage 1011's count, none passed";
    ChapterManager::Instance().StagePass(1011);
    ChapterManager::Instance().StagePass(1021);
    EXPECT_EQ(video.GetAllVOVideoInfo().at(0)->Surplus, 5) << "stage 1021's count";
    EXPECT_EQ(video.GetAllVOVideoInfo().at(1)->Surplus, 3);
    VipManager::Instance().CollectExp(100000);
    EXPECT_EQ(video.GetAllVOVideoInfo().at(1)->Surplus, 4) << "privilege 12 adds one";
    // The red dot still counts the row's own limit.
    for (int use = 0; use < 3; ++use)
        ++video.DBData()->PurchasedDic[8001];
    EXPECT_FALSE(video.HasRed(8001));
}

TEST_F(MallGiftsTest, ATicketSpentWithoutAskingGrantsTheVideoGift) {
    // Gets past the one-second cool-down that follows the reset; otherwise the attempt could be
    // refused before the ticket is looked at.
    Run(1);
    ItemManager::Instance().AddItem(static_cast<int>(ItemIdEnum::AdTicket), 1, "测试");
    // With this setting on, the held ticket is spent at once; no advertisement is requested and
    // the gift arrives without an Answer.
    m_Settings->SetBool(Constant::Setting::DefaultUseAdsTicketTip, true);
    const long long diamonds = Held(1002);
    MallManager::VideoGift().PlayVideo(MallManager::VideoGift().GetAllVOVideoInfo().at(0), "广告宝石", 1003,
                                       true);
    EXPECT_FALSE(m_Ads->Waiting());
    EXPECT_EQ(Held(1002), diamonds + 10);
    EXPECT_EQ(Held(static_cast<int>(ItemIdEnum::AdTicket)), 0);
}

// ---- Online gifts ----

TEST_F(MallGiftsTest, TheOnlineChainCollectsEachGiftAfterItsFullTimeAsOftenAsItsLimit) {
    OnLineGiftModule& online = MallManager::OnLineGift();
    online.InitData();
    m_Refreshes.clear();
    // Always collects with a view taken at that moment, as the current gift and its status change
    // after each successful collection.
    const auto collect = [&] { return online.CollectGift(online.GetVOOnLineInfo()); };
    // The first gift takes 600 seconds: at 599 it is refused, and the next tick makes it ready.
    Run(599);
    EXPECT_FALSE(online.HasReward());
    EXPECT_FALSE(collect());
    Run(1);
    EXPECT_EQ(std::ranges::count(m_Refreshes, 7), 1) << "once, at zero";
    EXPECT_EQ(online.GetVOOnLineInfo()->GiftStatu, VOOnLineGiftInfo::StatuReady);
    EXPECT_TRUE(collect());
    // Gift 7002 may be collected twice, and its 1200 seconds start over after the first time: 1199
    // seconds are too few, one more is enough.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        EXPECT_EQ(online.GetVOOnLineInfo()->Id, 7002);
        EXPECT_EQ(online.GetVOOnLineInfo()->GiftStatu, VOOnLineGiftInfo::StatuCounting);
        Run(1199);
        EXPECT_FALSE(collect());
        Run(1);
        EXPECT_TRUE(collect());
    }
    EXPECT_FALSE(online.HasReward());
    // The record leaves the real ids for the Finished mark, while the view goes on showing the
    // last gift, 7002, with a finished status.
    EXPECT_EQ(online.DBData()->CurrentGiftID, OnLineGiftModule::Finished);
    EXPECT_EQ(online.GetVOOnLineInfo()->Id, 7002);
    EXPECT_EQ(online.GetVOOnLineInfo()->GiftStatu, VOOnLineGiftInfo::StatuFinished);
    EXPECT_FALSE(collect());
    EXPECT_FALSE(MallManager::Instance().OnLineGiftHasRed());
}

// ---- Advertisement exchange ----

TEST_F(MallGiftsTest, AdvertisementsCountOnceTheGiftIsUnlockedAndTheOneCompletingTheCountGrantsIt) {
    AdVideoExchangeGiftModule& exchange = MallManager::AdVideoExchangeGift();
    // An advertisement watched for another feature.
    const auto watchElsewhere = [&] {
        m_Ads->ShowAds([](bool, const std::string&) {}, "广告道具", 1001);
        m_Ads->Answer(true);
        Deliver();
    };
    watchElsewhere();
    EXPECT_EQ(exchange.GetCurrentPlayNum(100001), 0) << "before the unlock";
    FunctionUnlockManager::Instance().SetIsDaricGiftUnlock(true);
    // Four more are watched after the unlock. The count reads 4 and not 5, so the one from before
    // is not added later.
    for (int ad = 0; ad < 4; ++ad)
        watchElsewhere();
    EXPECT_EQ(exchange.GetCurrentPlayNum(100001), 4);
    EXPECT_FALSE(exchange.IsCanGetDaricGift());
    const long long diamonds = Held(1002);
    // The fifth advertisement is asked for by the gift itself and counts like the others: 4 + 1 =
    // 5 completes the count and grants 20 diamonds.
    exchange.PlayVideo(exchange.GetVOData(100001));
    EXPECT_EQ(m_Ads->asked.back(), "领取达里克");
    m_Ads->Answer(true);
    Deliver();
    EXPECT_EQ(Held(1002), diamonds + 20);
    EXPECT_EQ(exchange.GetCurrentPlayNum(100001), 5);
    EXPECT_EQ(exchange.GetCommodityBuyTimes(100001), 1);
    // At the count, the side button's road grants again without the form.
    exchange.OpenDaricGift(true);
    EXPECT_EQ(Held(1002), diamonds + 40);
    exchange.OpenDaricGift(false);
    EXPECT_EQ(Held(1002), diamonds + 40);
}

} // namespace
} // namespace game::mallgiftstest
