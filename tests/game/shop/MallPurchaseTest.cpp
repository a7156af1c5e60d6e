// The mall's purchase road over a scripted store: paid purchases, failures, limits, restored orders,
// kept orders, the offer views, and the vault bought and restored through the same road.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FaultLines.h"
#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/database/DBRecordClock.h"
#include "game/database/PlayerService.h"
#include "game/database/VaultService.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBVaultEvent.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/VORechargeInfo.h"
#include "game/shop/VaultManager.h"
#include "support/ItemsHarness.h"

namespace game {
namespace {

// One call of the store's purchase hook, kept as plain values. isBuy is true for the report made
// when an order is placed and false for the one made when it is settled, so a paid purchase leaves
// two and a restored order leaves one.
struct PurchaseReport {
    bool isBuy;
    int id;
    std::string buyPos;
    std::string price;
    bool result;
    // Lets a test compare the whole vector of reports, so an extra, missing or reordered report
    // fails as surely as a wrong field.
    bool operator==(const PurchaseReport&) const = default;
};

// What a test needs of a DBCommodityBuyEvent, copied out while the handler runs. It has no
// equality, so tests check the number of events first and then the fields.
struct BuyEvent {
    int id;
    DBResponseResultEnum result;
    std::string message;
    bool rewarded;
};

// A store that records what it is asked and answers when the test says.
struct ScriptedStore {
    // Product ids passed to pay, in order. An order that is refused before payment leaves no
    // entry, which is how tests tell a refusal from a failed payment.
    std::vector<std::string> paid;
    std::vector<PurchaseReport> reports;
    // Room for one unanswered payment: a second pay before Answer replaces the first callback, so
    // tests answer each payment before starting the next.
    MallPurchaseRoad::PayCallBack pending;

    // The hooks capture this store, so it must outlive their use by the road; TearDown replaces
    // them before the store is destroyed. Prices come from the last two digits of the id: 1002 %
    // 100 = 2 gives "$2.99", and 5201 would give "$1.99".
    MallPurchaseRoad::Calls Calls() {
        return {.pay =
                    [this](const std::string& productId, MallPurchaseRoad::PayCallBack callBack) {
                        paid.push_back(productId);
                        // The callback is held instead of called, which leaves a gap between order
                        // and result in which a test can look at the state.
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
    // Settles the pending payment and needs one to be waiting. The callback is moved out and the
    // slot emptied before the call, so a purchase begun inside the callback can store its own
    // without being wiped afterwards.
    void Answer(bool success) {
        auto callBack = std::move(pending);
        pending = nullptr;
        callBack(success, success ? "" : "cancelled");
    }
};

// Runs the real mall managers over the scripted store. Buy events are queued, so tests read them
// through Buys(), which delivers them first.
class MallPurchaseTest : public heroestest::ItemsTest {
public:
    // The settings component, the pay-fail text and the store hooks are all in place before the
    // mall's Init, so the mall starts with its storage and its road ready.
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
        // Events queued during set-up are delivered and then dropped, so m_Buys holds nothing but
        // what the test itself causes.
        Deliver();
        m_Buys.clear();
    }
    // The mall is cleared while its settings and road still exist. The hooks and the global
    // settings pointer then go before the base tear-down, so neither is left pointing at objects
    // that are about to die.
    void TearDown() override {
        MallManager::Instance().Clear();
        MallPurchaseRoad::Set({});
        GameEntry::SetSetting(nullptr);
        ItemsTest::TearDown();
    }

    // The unchecked cast relies on the handler being subscribed under this event's own id. An
    // event without commodity info is recorded with id 0.
    void OnBuy(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBCommodityBuyEvent&>(args);
        m_Buys.push_back({e.CommodityInfo ? e.CommodityInfo->Id : 0, e.ResponseResult, e.Message,
                          e.GetRewardFormData != nullptr});
    }
    // Returns everything since m_Buys was last cleared, not just what this call delivered; a test
    // that wants the later events alone must clear the list itself.
    std::vector<BuyEvent> Buys() {
        Deliver();
        return m_Buys;
    }
    // The count after the mall is read back from its file.
    template <class Module> static int SavedCount(Module& module, int id) {
        // Reloading replaces the counts in memory with the stored ones, so the expected number
        // comes back only if the purchase was saved. Tests call this last because it changes the
        // mall's state.
        MallManager::Instance().LoadData();
        return module.GetCommodityBuyTimes(id);
    }
    // The position text that a restored order carries in its report, where a purchase carries the
    // one given to BuyCommodity.
    static const std::string Recovery() { return MallModule::RecoveryLabel; }

    ScriptedStore m_Store;
    fw::SettingComponent* m_Settings = nullptr;
    std::vector<BuyEvent> m_Buys;
};

TEST_F(MallPurchaseTest, APaidDiamondPackIsReportedPaidCountedGrantedSavedAndAnnounced) {
    auto view = MallManager::GetVOCommodityInfo<VoDiamondInfo>(1002);
    EXPECT_EQ(view->Price, "$2.99");
    // Here 1002 is the item id of the diamonds; the product bought in this test happens to have
    // the same number in its own table.
    const long long diamonds = Held(1002);
    MallManager::DiamondMall().BuyCommodity(view, "钻石商城", "type", "钻石购买");
    EXPECT_EQ(m_Store.paid, std::vector<std::string>{"1002"});
    // Checked before the payment is answered: the placing of the order is already reported, with
    // result true although no money has been confirmed.
    EXPECT_EQ(m_Store.reports, (std::vector<PurchaseReport>{{true, 1002, "钻石商城", "$2.99", true}}));
    m_Store.Answer(true);
    // The first purchase of a top-up grants double.
    EXPECT_EQ(Held(1002), diamonds + 660);
    // The second report, made on settlement, repeats the id, position and price and differs from
    // the first only in isBuy.
    EXPECT_EQ(m_Store.reports.back(), (PurchaseReport{false, 1002, "钻石商城", "$2.99", true}));
    const std::vector<BuyEvent> buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].result, DBResponseResultEnum::SUCCESS);
    EXPECT_TRUE(buys[0].rewarded);
    EXPECT_EQ(SavedCount(MallManager::DiamondMall(), 1002), 1);
}

// Covers the other answer to the same order: no grant, no count, a settling report with result
// false, and one FAILURE event without a reward form.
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
    // The event carries the localized text registered in SetUp, not the "cancelled" that the store
    // passed to the callback.
    EXPECT_EQ(buys[0].message, "支付失败");
    EXPECT_FALSE(buys[0].rewarded);
}

TEST_F(MallPurchaseTest, AViewBuiltBeforeTheLastPurchaseCannotBuyPastTheLimit) {
    // The view is deliberately kept across both purchases; it is built while one purchase is left,
    // and the limit must hold even when a caller reuses it.
    auto view = MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(2001);
    EXPECT_EQ(view->Surplus, 1);
    MallManager::FirstGift().BuyCommodity(view, "pos", "type", "name");
    m_Store.Answer(true);
    Deliver();
    // Drops the event of the successful purchase, so the single event checked below is the
    // refusal's.
    m_Buys.clear();
    // The same view again: the module has counted the first purchase, so the offer is sold out.
    MallManager::FirstGift().BuyCommodity(view, "pos", "type", "name");
    // Still one payment: the sold-out offer is refused before the store is asked, so the player is
    // not charged for nothing.
    EXPECT_EQ(m_Store.paid.size(), 1u);
    // The held view itself now reads 0, and the freshly built one at the end of the test agrees
    // with it.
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
    // The reward text names the item second and the amount third, so this product grants one of
    // item 999001, the box added above.
    m_Tables.Add<DRRechargeLib>(1098, {{"RechargeType", "1"}, {"RechargeItem", "[1,999001,1]"}});
    auto view = MallManager::GetVOCommodityInfo<VoDiamondInfo>(1098);
    MallManager::DiamondMall().BuyCommodity(view, "pos", "type", "name");
    m_Store.Answer(true);
    // The payment succeeded but the grant did not, so the purchase must not use up a count. The
    // player's claim survives as the kept order 1098 instead.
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
    // Building a view of this product throws because item 999999 has no row, while RecoverBuy on
    // the same product must return false without letting an exception out.
    EXPECT_THROW(MallManager::GetVOCommodityInfo<VoDiamondInfo>(1099), std::exception);
    EXPECT_FALSE(MallManager::Instance().RecoverBuy(1099));
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1099), 0);
    // A refused restore announces nothing, unlike the paid purchase above whose grant failed,
    // which raises a FAILURE event.
    EXPECT_TRUE(Buys().empty());
}

// A restore skips the payment and the placing report but shares the rest with a purchase: grant,
// count, settling report, event and save.
TEST_F(MallPurchaseTest, ARestoredDiamondOrderIsGrantedCountedReportedOnceSavedAndAnnounced) {
    const long long diamonds = Held(1002);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(1001));
    // The base amount is 60, and the first-purchase doubling applies to a restored order too: 2 x
    // 60 = 120.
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
    // The offer allows one purchase. Buying it uses that up, and the restore still succeeds and
    // brings the count to 2, since the order being restored has been paid for already.
    auto view = MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(2901);
    MallManager::FirstGift().BuyCommodity(view, "pos", "type", "name");
    m_Store.Answer(true);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(2901));
    EXPECT_EQ(MallManager::FirstGift().GetCommodityBuyTimes(2901), 2);
}

TEST_F(MallPurchaseTest, OrdersNoHandlerCanApplyYetAreRefusedAndKeptUntilARetryAppliesThem) {
    // A video gift.
    EXPECT_FALSE(MallManager::Instance().RecoverBuy(3001));
    EXPECT_EQ(MallManager::VideoGift().GetCommodityBuyTimes(3001), 0);
    EXPECT_TRUE(Buys().empty());

    // One order that cannot be applied yet and one that can. The retry returns how many it
    // applied, here 1 for order 1001, and leaves 3001 both in the list and in the stored setting.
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
    // One good id, one entry of 1000 characters and 300,000 short ones: 300,002 entries, of which
    // 300,001 are broken.
    std::string stored = "1001," + std::string(1000, 'x');
    for (int i = 0; i < 300000; ++i)
        stored += ",y";
    // Written straight into the settings, since KeepUnrecoveredOrder takes an int and could not
    // produce such entries.
    m_Settings->SetString(MallManager::UnrecoveredOrdersKey, stored);
    engine::MemorySink log;
    {
        // The sink is installed around the read alone, so the error count below includes no lines
        // from other steps.
        engine::ScopedSink sink(log);
        EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{1001});
    }
    // One line for each of the first Shown broken entries plus a single line for the rest,
    // whatever the length of the list.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), engine::FaultLines::Shown + 1);
    // Places count from 1 and include good entries: 1001 is first, so the long broken entry is
    // named as the second.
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
    // The same gift is viewed at three player levels; the item stays 1001 and only the amount
    // follows the level, for example 300 at level 3.
    for (const Case& c : {Case{1, 100}, Case{3, 300}, Case{9, 500}}) {
        SCOPED_TRACE(c.level);
        auto player = MakeDB<DBPlayer>();
        player->playerLevel = c.level;
        PlayerService::Instance().Record.PlayerInfo = player;
        // The new player record is saved and then read back by PlayerManager, so the view built
        // next sees the level of this case.
        PlayerService::Instance().SaveData();
        PlayerManager::Instance().LoadData();
        auto view = MallManager::GetVOCommodityInfo<VOVideoGiftInfo>(3001);
        ASSERT_EQ(view->RewardInfoList.size(), 1u);
        EXPECT_EQ(view->RewardInfoList[0].ID, 1001);
        EXPECT_EQ(view->RewardInfoList[0].Number(), c.money);
        // Nothing is bought in the loop, so the remaining count is 3 at each level.
        EXPECT_EQ(view->Surplus, 3);
    }
}

TEST_F(MallPurchaseTest, RewardsRankByQualityAndEqualQualitiesKeepTableOrder) {
    // Qualities: 2001 and 3001 are 2, 1002 is 4.
    m_Tables.Add<DRRechargeLib>(9099,
                                {{"RechargeType", "9"}, {"RechargeItem", "[1,2001,1][1,1002,1][1,3001,1]"}});
    // The table lists 2001, 1002, 3001. Sorting by quality lifts 1002 to the front, and 2001 stays
    // before 3001 because their qualities are equal, so the sort has to be stable.
    auto view = MallManager::GetVOCommodityInfo<VORecommendGiftData>(9099);
    std::vector<int> ranked;
    for (const VOUIItemInfo& reward : view->RewardInfoList)
        ranked.push_back(reward.ID);
    EXPECT_EQ(ranked, (std::vector<int>{1002, 2001, 3001}));
    std::vector<int> parsed;
    for (const VORewardInfo& reward : view->VORewardInfoList)
        parsed.push_back(reward.ItemInfo->Id);
    // The parsed reward list keeps table order: ranking applies to the display list and must not
    // disturb this one.
    EXPECT_EQ(parsed, (std::vector<int>{2001, 1002, 3001}));
    // The row added above is of type 9, so it does not count among the three of type 1. An unknown
    // type yields an empty list, not an error.
    EXPECT_EQ(MallManager::GetAllVOCommodityInfoByType<VoDiamondInfo>(1).size(), 3u);
    EXPECT_TRUE(MallManager::GetAllVOCommodityInfoByType<VoDiamondInfo>(99).empty());
}

// ---- The vault, bought through the same road ----

struct VaultEventSeen {
    // Only the kind and the outcome are kept; which vault is meant is checked separately through
    // CurrentId() and the vault records.
    VaultEventType type;
    DBResponseResultEnum result;
    bool operator==(const VaultEventSeen&) const = default;
};

// Vaults 5201 (100, +30 a battle, cap 200, an hour on offer), 5202 and 5203, each sold as the shipped
// product of its own id (1000, 3000 and 6000 gold).
class VaultPurchaseTest : public MallPurchaseTest {
public:
    // The clock hooks read m_Now at each call, so a test moves time by assigning to it. The second
    // hook gives the next refresh, six hours after whatever m_Now is then.
    void SetUp() override {
        MallPurchaseTest::SetUp();
        DBRecordClock::SetSources([this] { return m_Now; }, [this] { return m_Now.AddHours(6); });
        // Each row holds the initial diamonds, the gain per battle, the cap and the seconds on
        // offer once full.
        const int caps[3][4] = {{100, 30, 200, 3600}, {200, 60, 600, 3600}, {400, 100, 1200, 3600}};
        for (int i = 0; i < 3; ++i)
            m_Tables.Add<DRVaultLib>(5201 + i, {{"RechargeId", std::to_string(5201 + i)},
                                                {"Initreward", std::to_string(caps[i][0])},
                                                {"Rewardeachtime", std::to_string(caps[i][1])},
                                                {"Rewardcap", std::to_string(caps[i][2])},
                                                {"Safetime", std::to_string(caps[i][3])}});
        // The unlocks come before Init because only an unlocked vault can become the current one.
        Unlock(true, true, true);
        m_Events->Subscribe(DBVaultEvent::EventId(), fw::EventHandler::Of(this, &VaultPurchaseTest::OnVault));
        Vault().Init();
    }
    // The unlock flags live in a singleton and the clock hooks capture this fixture, so both are
    // reset before the next test.
    void TearDown() override {
        Unlock(false, false, false);
        DBRecordClock::SetSources({}, {});
        MallPurchaseTest::TearDown();
    }
    static VaultManager& Vault() { return VaultManager::Instance(); }
    static void Unlock(bool first, bool second, bool third) {
        FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
        unlock.SetIsVaultUnlock1(first);
        unlock.SetIsVaultUnlock2(second);
        unlock.SetIsVaultUnlock3(third);
    }
    void OnVault(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBVaultEvent&>(args);
        m_Vaults.push_back({e.EventType, e.ResponseResult});
    }
    std::vector<VaultEventSeen> Vaults() {
        Deliver();
        return m_Vaults;
    }
    // Gives 0 when no vault is current, which lets tests compare ids without touching absent data.
    int CurrentId() const { return Vault().HasCurrentData() ? Vault().CurrentData()->VaultId : 0; }

    fw::DateTime m_Now{2027, 3, 1, 10, 0, 0};
    std::vector<VaultEventSeen> m_Vaults;
};

TEST_F(VaultPurchaseTest, BattlesFillTheVaultToItsCapWhichStartsItsTimeAndATimedOutVaultIsShownOnceThenLeft) {
    std::vector<int> amounts;
    for (int battle = 0; battle < 5; ++battle) {
        Vault().AddDiamond();
        amounts.push_back(Vault().GetCurrentDiamondNum());
    }
    // From 100, three battles at 30 each reach 190; the fourth would make 220 and is cut to the
    // cap of 200, and the fifth adds nothing.
    EXPECT_EQ(amounts, (std::vector<int>{130, 160, 190, 200, 200}));
    EXPECT_TRUE(Vault().IsCurrentVaultFull());
    // The hour runs from the battle that filled the vault. The clock has not moved since set-up,
    // so the end is 11:00.
    EXPECT_EQ(Vault().CurrentData()->EndTime, m_Now.AddSeconds(3600));
    EXPECT_FALSE(Vault().IsFullShowedOnce());
    Vault().UpdateCurrentVaultFullShowState();
    EXPECT_TRUE(Vault().IsFullShowedOnce());

    const long long gold = Held(1001), diamonds = Held(1002);
    // Moves exactly onto EndTime, so this also fixes the edge: a vault whose time is just reached
    // counts as ended.
    m_Now = m_Now.AddSeconds(3600);
    Vault().Update();
    EXPECT_TRUE(Vault().GetVaultIsEnd(5201));
    EXPECT_EQ(Held(1002), diamonds) << "a timed-out vault's diamonds are lost";
    EXPECT_EQ(Held(1001), gold);
    Vault().UpdateCurrentData();
    EXPECT_EQ(CurrentId(), 5202);
    // The menu's check points at the ended vault once; the form marks it shown and the next vault
    // takes its place.
    EXPECT_FALSE(Vault().IsEndShowedOnce());
    EXPECT_EQ(CurrentId(), 5201);
    Vault().UpdateCurrentVaultShowState();
    EXPECT_TRUE(Vault().IsEndShowedOnce());
    Vault().UpdateCurrentData();
    EXPECT_EQ(CurrentId(), 5202);
    EXPECT_EQ(Vaults(),
              (std::vector<VaultEventSeen>{{VaultEventType::VaultEnd, DBResponseResultEnum::SUCCESS}}));
}

TEST_F(VaultPurchaseTest, APaidVaultGrantsItsProductAndItsDiamondsEndsBoughtAndMovesOn) {
    // One battle raises vault 5201 to 130 diamonds, an amount that tells the vault's contents
    // apart from its starting 100.
    Vault().AddDiamond();
    const long long gold = Held(1001), diamonds = Held(1002);
    Vault().BuyVault();
    EXPECT_EQ(m_Store.paid, std::vector<std::string>{"5201"});
    m_Store.Answer(false);
    EXPECT_EQ(Vaults(),
              (std::vector<VaultEventSeen>{{VaultEventType::BuyVault, DBResponseResultEnum::FAILURE}}));
    // A failed payment keeps the vault current with its diamonds inside, so it can be bought
    // again.
    EXPECT_EQ(CurrentId(), 5201);
    EXPECT_EQ(Held(1002), diamonds);

    Vault().BuyVault();
    m_Store.Answer(true);
    // Two grants from one payment: 1000 gold from the product row and the vault's own 100 + 30
    // diamonds.
    EXPECT_EQ(Held(1001), gold + 1000);
    EXPECT_EQ(Held(1002), diamonds + 130);
    const DBRef<DBVaultInfo>& bought = *Vault().GetDBData().Find(5201);
    // Buying sets the ended mark and both shown marks together, so neither the full notice nor the
    // ending notice is still due for this vault.
    EXPECT_TRUE(bought->IsBuy && bought->IsEnd && bought->IsShowed && bought->IsFullShowed);
    EXPECT_EQ(CurrentId(), 5202);
    EXPECT_EQ(Vaults().back(), (VaultEventSeen{VaultEventType::BuyVault, DBResponseResultEnum::SUCCESS}));
}

TEST_F(VaultPurchaseTest, ARestoredVaultOrderIsAppliedThroughTheMall) {
    const long long gold = Held(1001), diamonds = Held(1002);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(5202));
    EXPECT_EQ(Held(1001), gold + 3000);
    EXPECT_EQ(Held(1002), diamonds + 200);
    EXPECT_TRUE(Vault().GetVaultIsEnd(5202));
    // Vault 5202 is restored while 5201 is current. It pays out its untouched 200 diamonds and
    // ends, and the current vault does not change.
    EXPECT_EQ(CurrentId(), 5201);
    EXPECT_EQ(Vaults(),
              (std::vector<VaultEventSeen>{{VaultEventType::BuyVault, DBResponseResultEnum::SUCCESS}}));
}

TEST_F(VaultPurchaseTest, TheCurrentVaultIsTheFirstUnlockedOneNotEnded) {
    // The record is ended directly, so the choice of the next vault is tested without time or
    // purchases. With the second vault locked, 5203 is chosen.
    Vault().CurrentData()->IsEnd = true; // 5201
    Unlock(true, false, true);
    Vault().UpdateCurrentData();
    EXPECT_EQ(CurrentId(), 5203);
    Unlock(true, false, false);
    Vault().UpdateCurrentData();
    EXPECT_FALSE(Vault().HasCurrentData());
    // Without a current vault there is nothing to show, even when asked about a later stage.
    EXPECT_FALSE(Vault().IsCanShowVault(1041));
}

TEST_F(VaultPurchaseTest, TheFreeGiftIsDueAtOnceThenFromTheNextRefresh) {
    EXPECT_TRUE(Vault().HasGiftCollect());
    const long long gold = Held(1001);
    Vault().CollectFreeGift();
    EXPECT_EQ(Held(1001), gold + 1000);
    EXPECT_FALSE(Vault().HasGiftCollect());
    // A second collection before the refresh changes nothing: no gold and, as the last check
    // shows, no second event.
    Vault().CollectFreeGift();
    EXPECT_EQ(Held(1001), gold + 1000);
    // Collected at 10:00, the gift is next due at 16:00, and it is due at that very moment.
    m_Now = m_Now.AddHours(6);
    EXPECT_TRUE(Vault().HasGiftCollect());
    EXPECT_EQ(Vaults(),
              (std::vector<VaultEventSeen>{{VaultEventType::FreeGift, DBResponseResultEnum::SUCCESS}}));
}

TEST_F(VaultPurchaseTest, AThreeNumberConditionShowsTheVaultOnlyAfterItsStage) {
    // Vault 1 after [difficulty 1, chapter 1, stage 2], which is stage 1021.
    m_Tables.Empty<DRGameBasic>()->RemoveAllRows();
    // The earlier rows are removed first, so this one supplies the unlock condition that the vault
    // reads.
    m_Tables.Add<DRGameBasic>(DataTableUtility::GameBasicRowId, {{"Safeunlock1", "1,1,2"}});
    // Creates stages 1011, 1021 and 1031, numbered 1 to 3 in chapter 1, so the condition's stage
    // number 2 resolves to 1021.
    for (int stage : {1, 2, 3})
        m_Tables.Add<DRChapterStage>(
            1001 + stage * 10,
            {{"Chapter", "1"}, {"StageNumber", std::to_string(stage)}, {"StageDifficulty", "1"}});
    // The condition is strict: asking with stage 1021 itself is not enough, and the next stage,
    // 1031, is the first to show the vault.
    EXPECT_FALSE(Vault().IsCanShowVault(1021));
    EXPECT_TRUE(Vault().IsCanShowVault(1031));
}

TEST_F(VaultPurchaseTest, ALoadedModuleLackingAVaultGetsItsRecordOnce) {
    VaultService::Instance().LoadData(std::nullopt);
    // The record is erased and the gap saved, so Init meets stored data that knows two of the
    // three vaults. It must add the third with its initial 400 diamonds.
    VaultService::Instance().VaultInfos.Erase(5203);
    VaultService::Instance().SaveData();
    Vault().Init();
    ASSERT_NE(Vault().GetDBData().Find(5203), nullptr);
    EXPECT_EQ((*Vault().GetDBData().Find(5203))->CurrentDiamondNum, 400);
    // Loading again discards what is only in memory, so finding 5203 afterwards proves that Init
    // saved the record it added.
    VaultService::Instance().LoadData(std::nullopt);
    EXPECT_NE(VaultService::Instance().VaultInfos.Find(5203), nullptr);
}

} // namespace
} // namespace game
