// The mall's purchase road over a scripted store: paid purchases, failures, limits, restored orders,
// kept orders, and the offer views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FaultLines.h"
#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/database/PlayerService.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/VORechargeInfo.h"
#include "support/ItemsHarness.h"

namespace game {
namespace {

struct PurchaseReport {
    bool isBuy;
    int id;
    std::string buyPos;
    std::string price;
    bool result;
    bool operator==(const PurchaseReport&) const = default;
};

struct BuyEvent {
    int id;
    DBResponseResultEnum result;
    std::string message;
    bool rewarded;
};

// A store that records what it is asked and answers when the test says.
struct ScriptedStore {
    std::vector<std::string> paid;
    std::vector<PurchaseReport> reports;
    MallPurchaseRoad::PayCallBack pending;

    MallPurchaseRoad::Calls Calls() {
        return {.pay =
                    [this](const std::string& productId, MallPurchaseRoad::PayCallBack callBack) {
                        paid.push_back(productId);
                        pending = std::move(callBack);
                    },
                .purchase =
                    [this](bool isBuy, const VORechargeInfo& info, const std::string& buyPos,
                           const std::string& price, bool result) {
                        reports.push_back({isBuy, info.Id, buyPos, price, result});
                    },
                .goodsPrice = [](int id) { return "$" + std::to_string(id % 100) + ".99"; },
                .adFreePurchase = {},
                .battlePassPurchase = {},
                .goodsPurchase = {}};
    }
    void Answer(bool success) {
        auto callBack = std::move(pending);
        pending = nullptr;
        callBack(success, success ? "" : "cancelled");
    }
};

class MallPurchaseTest : public heroestest::ItemsTest {
public:
    void SetUp() override {
        ItemsTest::SetUp();
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("MallSettings");
        m_Settings = &root.AddComponent<fw::SettingComponent>();
        m_Settings->SetFilePath(m_Folder / "settings.json");
        GameEntry::SetSetting(m_Settings);
        m_Localization->AddRawString("text_common_payfail", "支付失败");
        MallPurchaseRoad::Set(m_Store.Calls());
        MallManager::Instance().Init();
        m_Events->Subscribe(DBCommodityBuyEvent::EventId(),
                            fw::EventHandler::Of(this, &MallPurchaseTest::OnBuy));
        Deliver();
        m_Buys.clear();
    }
    void TearDown() override {
        MallManager::Instance().Clear();
        MallPurchaseRoad::Set({});
        GameEntry::SetSetting(nullptr);
        ItemsTest::TearDown();
    }

    void OnBuy(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBCommodityBuyEvent&>(args);
        m_Buys.push_back({e.CommodityInfo ? e.CommodityInfo->Id : 0, e.ResponseResult, e.Message,
                          e.GetRewardFormData != nullptr});
    }
    std::vector<BuyEvent> Buys() {
        Deliver();
        return m_Buys;
    }
    // The count after the mall is read back from its file.
    template <class Module> static int SavedCount(Module& module, int id) {
        MallManager::Instance().LoadData();
        return module.GetCommodityBuyTimes(id);
    }
    static const std::string Recovery() { return MallModule::RecoveryLabel; }

    ScriptedStore m_Store;
    fw::SettingComponent* m_Settings = nullptr;
    std::vector<BuyEvent> m_Buys;
};

TEST_F(MallPurchaseTest, APaidDiamondPackIsReportedPaidCountedGrantedSavedAndAnnounced) {
    auto view = MallManager::GetVOCommodityInfo<VoDiamondInfo>(1002);
    EXPECT_EQ(view->Price, "$2.99");
    const long long diamonds = Held(1002);
    MallManager::DiamondMall().BuyCommodity(view, "钻石商城", "type", "钻石购买");
    EXPECT_EQ(m_Store.paid, std::vector<std::string>{"1002"});
    EXPECT_EQ(m_Store.reports, (std::vector<PurchaseReport>{{true, 1002, "钻石商城", "$2.99", true}}));
    m_Store.Answer(true);
    // The first purchase of a top-up grants double.
    EXPECT_EQ(Held(1002), diamonds + 660);
    EXPECT_EQ(m_Store.reports.back(), (PurchaseReport{false, 1002, "钻石商城", "$2.99", true}));
    const std::vector<BuyEvent> buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].result, DBResponseResultEnum::SUCCESS);
    EXPECT_TRUE(buys[0].rewarded);
    EXPECT_EQ(SavedCount(MallManager::DiamondMall(), 1002), 1);
}

TEST_F(MallPurchaseTest, AFailedPaymentCountsNothingAndFailsWithThePayFailText) {
    auto view = MallManager::GetVOCommodityInfo<VoDiamondInfo>(1002);
    const long long diamonds = Held(1002);
    MallManager::DiamondMall().BuyCommodity(view, "pos", "type", "name");
    m_Store.Answer(false);
    EXPECT_EQ(Held(1002), diamonds);
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1002), 0);
    EXPECT_EQ(m_Store.reports.back(), (PurchaseReport{false, 1002, "pos", "$2.99", false}));
    const std::vector<BuyEvent> buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(buys[0].message, "支付失败");
    EXPECT_FALSE(buys[0].rewarded);
}

TEST_F(MallPurchaseTest, AViewBuiltBeforeTheLastPurchaseCannotBuyPastTheLimit) {
    auto view = MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(2001);
    EXPECT_EQ(view->Surplus, 1);
    MallManager::FirstGift().BuyCommodity(view, "pos", "type", "name");
    m_Store.Answer(true);
    Deliver();
    m_Buys.clear();
    // The same view again: the module has counted the first purchase, so the offer is sold out.
    MallManager::FirstGift().BuyCommodity(view, "pos", "type", "name");
    EXPECT_EQ(m_Store.paid.size(), 1u);
    EXPECT_EQ(view->Surplus, 0);
    EXPECT_EQ(MallManager::FirstGift().GetCommodityBuyTimes(2001), 1);
    const std::vector<BuyEvent> buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(2001)->Surplus, 0);
}

TEST_F(MallPurchaseTest, APaidOfferWhoseRewardCannotBeGrantedIsNeitherCountedNorGrantedAndItsOrderIsKept) {
    // A random box that names no box to open.
    m_Tables.Add<DRItem>(999001, {{"ItemType", "18"}});
    m_Tables.Add<DRRechargeLib>(1098, {{"RechargeType", "1"}, {"RechargeItem", "[1,999001,1]"}});
    auto view = MallManager::GetVOCommodityInfo<VoDiamondInfo>(1098);
    MallManager::DiamondMall().BuyCommodity(view, "pos", "type", "name");
    m_Store.Answer(true);
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1098), 0);
    EXPECT_EQ(Held(999001), 0);
    EXPECT_EQ(Buys().at(0).result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{1098});
    // Restoring it again fails the same way and counts nothing.
    EXPECT_FALSE(MallManager::Instance().RecoverBuy(1098));
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1098), 0);
}

TEST_F(MallPurchaseTest, ARestoredOrderRewardingAnUnknownItemIsRefusedAndCountsNothing) {
    m_Tables.Add<DRRechargeLib>(1099, {{"RechargeType", "1"}, {"RechargeItem", "[1,999999,5]"}});
    EXPECT_THROW(MallManager::GetVOCommodityInfo<VoDiamondInfo>(1099), std::exception);
    EXPECT_FALSE(MallManager::Instance().RecoverBuy(1099));
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1099), 0);
    EXPECT_TRUE(Buys().empty());
}

TEST_F(MallPurchaseTest, ARestoredDiamondOrderIsGrantedCountedReportedOnceSavedAndAnnounced) {
    const long long diamonds = Held(1002);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(1001));
    EXPECT_EQ(Held(1002), diamonds + 120) << "the first of the top-up, doubled";
    EXPECT_TRUE(m_Store.paid.empty());
    EXPECT_EQ(m_Store.reports, (std::vector<PurchaseReport>{{false, 1001, Recovery(), "$1.99", true}}));
    const std::vector<BuyEvent> buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].result, DBResponseResultEnum::SUCCESS);
    EXPECT_EQ(SavedCount(MallManager::DiamondMall(), 1001), 1);
}

TEST_F(MallPurchaseTest, ARestoredOrderIgnoresTheOffersLimit) {
    // A hero pack sold once.
    m_Tables.Add<DRRechargeLib>(
        2901, {{"RechargeType", "2"}, {"RechargeItem", "[1,1002,1]"}, {"RechargeTimes", "1"}});
    auto view = MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(2901);
    MallManager::FirstGift().BuyCommodity(view, "pos", "type", "name");
    m_Store.Answer(true);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(2901));
    EXPECT_EQ(MallManager::FirstGift().GetCommodityBuyTimes(2901), 2);
}

TEST_F(MallPurchaseTest, OrdersNoHandlerCanApplyYetAreRefusedAndKeptUntilARetryAppliesThem) {
    // A video gift and a vault.
    for (int id : {3001, 21001}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(MallManager::Instance().RecoverBuy(id));
    }
    EXPECT_EQ(MallManager::VideoGift().GetCommodityBuyTimes(3001), 0);
    EXPECT_TRUE(Buys().empty());

    MallManager::Instance().KeepUnrecoveredOrder(3001);
    MallManager::Instance().KeepUnrecoveredOrder(1001);
    EXPECT_EQ(MallManager::Instance().RetryUnrecoveredOrders(), 1);
    EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{3001});
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1001), 1);
    EXPECT_EQ(m_Settings->GetString(MallManager::UnrecoveredOrdersKey), "3001");
}

// A stored list of 300,000 broken orders logs the first few with their places and one line with the
// count of the rest; a broken entry is quoted cut to its limit with its length.
TEST_F(MallPurchaseTest, BrokenStoredOrdersAreNamedAFewAtATimeAndTheRestCounted) {
    std::string stored = "1001," + std::string(1000, 'x');
    for (int i = 0; i < 300000; ++i)
        stored += ",y";
    m_Settings->SetString(MallManager::UnrecoveredOrdersKey, stored);
    engine::MemorySink log;
    {
        engine::ScopedSink sink(log);
        EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{1001});
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), engine::FaultLines::Shown + 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "中的第2个订单\"xxx"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "...\" (1000 bytes)不是商品编号"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "中另有" + std::to_string(300001 - engine::FaultLines::Shown) + "个订单不是商品编号"));
}

TEST_F(MallPurchaseTest, AVideoGiftViewListsTheOneRewardOfThePlayersLevel) {
    struct Case {
        int level;
        int money;
    };
    for (const Case& c : {Case{1, 100}, Case{3, 300}, Case{9, 500}}) {
        SCOPED_TRACE(c.level);
        auto player = MakeDB<DBPlayer>();
        player->playerLevel = c.level;
        PlayerService::Instance().Record.PlayerInfo = player;
        PlayerService::Instance().SaveData();
        PlayerManager::Instance().LoadData();
        auto view = MallManager::GetVOCommodityInfo<VOVideoGiftInfo>(3001);
        ASSERT_EQ(view->RewardInfoList.size(), 1u);
        EXPECT_EQ(view->RewardInfoList[0].ID, 1001);
        EXPECT_EQ(view->RewardInfoList[0].Number(), c.money);
        EXPECT_EQ(view->Surplus, 3);
    }
}

TEST_F(MallPurchaseTest, RewardsRankByQualityAndEqualQualitiesKeepTableOrder) {
    // Qualities: 2001 and 3001 are 2, 1002 is 4.
    m_Tables.Add<DRRechargeLib>(9099,
                                {{"RechargeType", "9"}, {"RechargeItem", "[1,2001,1][1,1002,1][1,3001,1]"}});
    auto view = MallManager::GetVOCommodityInfo<VORecommendGiftData>(9099);
    std::vector<int> ranked;
    for (const VOUIItemInfo& reward : view->RewardInfoList)
        ranked.push_back(reward.ID);
    EXPECT_EQ(ranked, (std::vector<int>{1002, 2001, 3001}));
    std::vector<int> parsed;
    for (const VORewardInfo& reward : view->VORewardInfoList)
        parsed.push_back(reward.ItemInfo->Id);
    EXPECT_EQ(parsed, (std::vector<int>{2001, 1002, 3001}));
    EXPECT_EQ(MallManager::GetAllVOCommodityInfoByType<VoDiamondInfo>(1).size(), 3u);
    EXPECT_TRUE(MallManager::GetAllVOCommodityInfoByType<VoDiamondInfo>(99).empty());
}

} // namespace
} // namespace game
