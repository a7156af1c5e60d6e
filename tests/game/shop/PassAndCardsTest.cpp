// The battle passes, the week and month cards, the level benefit package and the magnet perk over the
// shipped shop tables, a scripted store and a hand-set clock whose daily refresh is at 05:00: purchases,
// collections, free gifts, restored orders and the card's days.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/campaign/StagePassEvent.h"
#include "game/core/TextUtility.h"
#include "game/data/meta/DRBattlePass.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/events/DBBattlePassBuyEvent.h"
#include "game/database/events/DBBattlePassCollectRewardEvent.h"
#include "game/database/events/DBSuperCardGiftBagEvent.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/ItemsHarness.h"
#include "support/ShopTestParts.h"

namespace game {
namespace {

using fw::DateTime;

// Each test drives the shop managers through one fixture and checks what they changed: item
// counts, stored records, and the events and reward forms captured in the fixture's lists. A
// purchase runs in two halves: the buy call puts a product id in the store's paid list, and Answer
// then tells the manager whether it succeeded. Deliver() comes before captured events are checked,
// and Reset() empties the lists so that a later check sees its own step alone. The managers are
// singletons, so SetUp initialises them for every test and TearDown takes down the hooks that
// point into the fixture.
struct PassCollectEvent {
    int id;
    bool normal;
    bool vip;
    std::vector<std::pair<int, int>> shown; // (item, count) of the reward-form data
};

// The store, with the pass and goods reports it was given ("send 5001" / "answer 5001 ok").
struct PassStore : shoptest::WaitingStore {
    // Kept in order of arrival, so a test can check that the send came before its answer.
    std::vector<std::string> reports;

    // The lambdas hold this store's address, so the store must outlive their use. TearDown sets an
    // empty road while m_Store still exists.
    MallPurchaseRoad::Calls Calls() {
        MallPurchaseRoad::Calls calls;
        calls.battlePassPurchase = [this](bool isBuy, const std::string& id, const std::string&,
                                          const std::string& name, bool result) {
            // A send ignores the result argument; the ok or failed suffix is added to answers
            // alone.
            reports.push_back((isBuy ? "send " : "answer ") + id + " " + name +
                              (isBuy    ? ""
                               : result ? " ok"
                                        : " failed"));
        };
        // Here the product id is the third argument and the position the fifth, while the pass
        // report has its id second. A week card gives "send 19001 周卡".
        calls.goodsPurchase = [this](bool isBuy, const std::string&, const std::string& id,
                                     const std::string&, const std::string& pos, const std::string&,
                                     bool result) {
            reports.push_back((isBuy ? "send " : "answer ") + id + " " + pos +
                              (isBuy    ? ""
                               : result ? " ok"
                                        : " failed"));
        };
        return WaitingStore::Calls(std::move(calls));
    }
};

using shoptest::CellsOf;

class PassAndCardsTest : public heroestest::ItemsTest {
public:
    // Tables, clock, store and subscriptions are all in place before the first manager's Init. The
    // Reset at the end drops whatever Init raised, so each test starts from empty lists and zero
    // counters.
    void SetUp() override {
        ItemsTest::SetUp();
        heroestest::LoadShipped<DRVip>(m_Tables, "Vip");
        heroestest::LoadShipped<DRVipPrivilegeLib>(m_Tables, "VipPrivilegeLib");
        heroestest::LoadShipped<DRBattlePass>(m_Tables, "BattlePass");
        heroestest::LoadShipped<DRSuperCardGiftBagLib>(m_Tables, "SuperCardGiftBagLib");
        m_Shop.emplace(m_Engine.GetWorld(), m_Folder, "PassSettings", DateTime(2027, 3, 1, 10, 0, 0));
        // Reward forms are recorded in m_Shown instead of being opened; the hero reveal has no
        // opener.
        CommonUtilityUI::SetRewardFormOpeners(
            {.openCommonReward = shoptest::RecordRewardForms(m_Shown), .openHeroReveal = {}});
        MallPurchaseRoad::Set(m_Store.Calls());
        // The handler copies the fields it needs, since it is given the event only by reference.
        m_Events->Subscribe(
            DBBattlePassCollectRewardEvent::EventId(),
            fw::EventHandler::Bind(this, "collect", [this](void*, const fw::GameEventArgs& a) {
                const auto& e = static_cast<const DBBattlePassCollectRewardEvent&>(a);
                m_Collects.push_back({e.BattleId, e.Normal, e.Vip, CellsOf(e.Reward)});
            }));
        m_Events->Subscribe(DBBattlePassBuyEvent::EventId(),
                            fw::EventHandler::Bind(this, "buy", [this](void*, const fw::GameEventArgs& a) {
                                const auto& e = static_cast<const DBBattlePassBuyEvent&>(a);
                                m_Buys.push_back({e.BattlePassType, e.ResponseResult});
                            }));
        m_Events->Subscribe(DBSuperCardGiftBagEvent::EventId(),
                            fw::EventHandler::Bind(
                                this, "card", [this](void*, const fw::GameEventArgs&) { ++m_CardEvents; }));
        m_Events->Subscribe(UINotifyEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "notify", [this](void*, const fw::GameEventArgs& a) {
                                const auto& e = static_cast<const UINotifyEventArgs&>(a);
                                // This event type carries a NotifyType, so notices of other kinds
                                // are filtered out before counting.
                                if (e.NotifyType == UINotifyType::UpdateMagnetEffect) ++m_MagnetNotices;
                            }));
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        BattlePassManager::Instance().Init();
        SuperCardGiftBagManager::Instance().Init();
        LushBenefitPackageManager::Instance().Init();
        MagnetEffectManager::Instance().Init();
        Deliver();
        Reset();
    }
    // The base goes down last because the clock was built on the engine world the base provides.
    // The reward form openers and the purchase road are cleared first, as they refer to members of
    // this fixture.
    void TearDown() override {
        BattlePassManager::Instance().Clear();
        CommonUtilityUI::ResetRewardFormOpeners();
        MallPurchaseRoad::Set({});
        m_Shop.reset();
        ItemsTest::TearDown();
    }
    // Delivers before clearing, so an event still waiting is wiped here and not counted in the
    // next step. The store's paid and reports lists are left alone; a test that needs them empty
    // clears them itself.
    void Reset() {
        Deliver();
        m_Collects.clear();
        m_Buys.clear();
        m_Shown.clear();
        m_CardEvents = 0;
        m_MagnetNotices = 0;
    }
    // A won chapter stage is what unlocks pass levels: 1011 opens the first level of a pass (1,
    // 201, 301) and 1021 the second (2, 202, 302).
    void Win(int stageId) {
        m_Events->Fire(nullptr, StagePassEvent::Create(StagePassEvent::ChapterStage, 1, stageId,
                                                       BattleFinishResultEnum::MISSION_SUCESS));
        Deliver();
    }
    static BattlePassManager& Pass() { return BattlePassManager::Instance(); }
    static SuperCardGiftBagManager& CardsOf() { return SuperCardGiftBagManager::Instance(); }
    // Builds a new view on each call, so the returned level has its current status. A missing
    // level is reported with ADD_FAILURE because the ASSERT macros cannot be used in a function
    // that returns a value; the test then goes on with an empty level.
    static VOBattlePassRewardInfo Level(int type, int id) {
        const std::optional<VOBattlePassInfo> view = Pass().GetVOBattlePassInfo(type);
        if (view)
            for (const VOBattlePassRewardInfo& level : view->Reward)
                if (level.Id == id) return level;
        ADD_FAILURE() << "no level " << id << " in type " << type;
        return {};
    }
    // Reads the view anew each time, so buttonState and validDays follow the clock and the last
    // collection. A missing card fails the test and gives back an all-zero one.
    static VOCardInfo CardView(int cardId) {
        const VOSuperCardGiftBag view = CardsOf().GetVOInfo();
        for (const VOCardInfo& card : view.BaseInfo)
            if (card.cardId() == cardId) return card;
        ADD_FAILURE() << "no card " << cardId;
        return VOCardInfo(0, 0, 0, 0, 0, 0, 0, "", "", "");
    }
    // This is the manager's own record and not a copy, so a test can write to it to set up a
    // state. The card id must exist, as the result is dereferenced unchecked.
    static DBCardInfo& CardState(int cardId) { return *CardsOf().GetDbData()->SuperCardInfos.At(cardId); }
    // Grade and the experience left within it. A gain of 1000 reads {2, 600} and a gain of 500
    // reads {2, 100}, so 400 of it goes into reaching grade 2.
    static std::pair<int, int> VipLevel() {
        return {VipManager::Instance().GetPlayerCurrentVipGrade(), VipManager::Instance().GetCurrentVipExp()};
    }
    // The source text of the last item granted.
    std::string LastSource() const {
        // With no grants the result is an empty string, which avoids calling back() on an empty
        // list and lets the comparison in the test fail normally.
        return m_Sdk->ItemChanges().empty() ? std::string() : m_Sdk->ItemChanges().back().method;
    }

    // Optional because it can be built only after the base SetUp has an engine world, and must be
    // destroyed before the base TearDown.
    std::optional<shoptest::ShopClock> m_Shop;
    PassStore m_Store;
    std::vector<PassCollectEvent> m_Collects;
    // Pass type and response of each purchase event, failures included.
    std::vector<std::pair<int, DBResponseResultEnum>> m_Buys;
    // One inner list for each reward form, holding its (item, count) pairs.
    std::vector<std::vector<std::pair<int, int>>> m_Shown;
    int m_CardEvents = 0;
    int m_MagnetNotices = 0;
};

// ---- Pass table ----

TEST_F(PassAndCardsTest, APassLevelPaysItsFreeLineThenItsPremiumLineOnceBoughtAndALaterLevelBothAtOnce) {
    Win(1011);
    // Read after the win, so anything the win itself changed stays out of the difference.
    const long long diamonds = Held(1002);
    struct Step {
        const char* name;
        int level;
        bool buyFirst;
        long long diamondsGained;
        int status;
        bool normal, vip;
    };
    const Step steps[] = {
        {"level 1 before buying: the free line", 1, false, 50, BattlePassManager::FreeTaken, true, false},
        {"level 1 again after buying 5001: the premium line", 1, true, 150, BattlePassManager::AllTaken,
         false, true},
    };
    // Moved forward after each step, so 50 and 150 are separate gains. In the second step it still
    // dates from before the purchase, so the 150 covers the purchase and the collection together.
    long long before = diamonds;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.buyFirst) {
            Pass().BuyBattlePass(1);
            EXPECT_EQ(m_Store.paid, std::vector<std::string>{"5001"});
            m_Store.Answer(true);
            Deliver();
            EXPECT_TRUE(Pass().HasBuy(1));
            EXPECT_EQ(VipLevel(), (std::pair<int, int>{2, 600})) << "1000 VIP experience";
            ASSERT_EQ(m_Buys.size(), 1u);
            EXPECT_EQ(m_Buys[0], (std::pair<int, DBResponseResultEnum>{1, DBResponseResultEnum::SUCCESS}));
            EXPECT_EQ(m_Store.reports,
                      (std::vector<std::string>{"send 5001 升星战令", "answer 5001 升星战令 ok"}));
        }
        // The level is read again after the purchase: its free line is already taken, so only the
        // premium line is due. The event's flags tell what this one collection paid, hence normal
        // is false although the level ends as AllTaken.
        m_Collects.clear();
        Pass().CollectReward(Level(1, s.level));
        Deliver();
        EXPECT_EQ(Held(1002) - before, s.diamondsGained);
        before = Held(1002);
        EXPECT_EQ(Pass().GetLevelStatus(1, s.level), s.status);
        ASSERT_EQ(m_Collects.size(), 1u);
        EXPECT_EQ(m_Collects[0].id, s.level);
        EXPECT_EQ(m_Collects[0].normal, s.normal);
        EXPECT_EQ(m_Collects[0].vip, s.vip);
    }

    // Level 2 won after buying: both lines in one grant.
    Win(1021);
    m_Collects.clear();
    const long long money = Held(1001);
    Pass().CollectReward(Level(1, 2));
    Deliver();
    ASSERT_EQ(m_Collects.size(), 1u);
    EXPECT_TRUE(m_Collects[0].normal);
    EXPECT_TRUE(m_Collects[0].vip);
    // Two lines paying the same item stay separate entries on the form; the held amount rises by
    // their sum, 500 + 1500 = 2000.
    EXPECT_EQ(m_Collects[0].shown, (std::vector<std::pair<int, int>>{{1001, 500}, {1001, 1500}}));
    EXPECT_EQ(Held(1001) - money, 2000);
    EXPECT_EQ(Pass().GetLevelStatus(1, 2), BattlePassManager::AllTaken);

    // A level with nothing left collects nothing and fires nothing.
    m_Collects.clear();
    Pass().CollectReward(Level(1, 2));
    Deliver();
    EXPECT_TRUE(m_Collects.empty());
}

// A refused purchase and a failed one differ in their events: buying a pass already owned never
// reaches the store and raises nothing, while a failed payment raises one FAILURE event. Neither
// touches the VIP experience.
TEST_F(PassAndCardsTest, ABoughtPassPaysNothingMoreAndAFailedOrOfflinePaymentChangesNothing) {
    struct Case {
        const char* name;
        bool bought;
        bool answer; // the store's answer when one is asked for
        bool paid;   // the store was asked
        bool nowBought;
        std::vector<std::pair<int, DBResponseResultEnum>> events;
    };
    const Case cases[] = {
        {"a bought pass", true, true, false, true, {}},
        {"a cancelled payment", false, false, true, false, {{3, DBResponseResultEnum::FAILURE}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data is handed out as const, so the cast writes the bought flag straight into the
        // record and skips a real purchase.
        const_cast<DBBattlePassInfo&>(*Pass().GetDBData().At(3)).BuyVip = c.bought;
        const std::pair<int, int> vip = VipLevel();
        // Cleared apart from Reset(), which does not touch the store; an id left from an earlier
        // case would look like a new request.
        m_Store.paid.clear();
        Reset();
        Pass().BuyBattlePass(3);
        EXPECT_EQ(!m_Store.paid.empty(), c.paid);
        if (c.paid) m_Store.Answer(c.answer);
        Deliver();
        EXPECT_EQ(Pass().HasBuy(3), c.nowBought);
        EXPECT_EQ(VipLevel(), vip);
        EXPECT_EQ(m_Buys, c.events);
    }

    // Offline: the store's road answers failure at once.
    const_cast<DBBattlePassInfo&>(*Pass().GetDBData().At(3)).BuyVip = false;
    // With an empty road there is no pending payment to answer, so the failure must come from
    // BuyBattlePass itself.
    MallPurchaseRoad::Set({});
    Reset();
    Pass().BuyBattlePass(3);
    Deliver();
    EXPECT_FALSE(Pass().HasBuy(3));
    EXPECT_EQ(m_Buys,
              (std::vector<std::pair<int, DBResponseResultEnum>>{{3, DBResponseResultEnum::FAILURE}}));
}

TEST_F(PassAndCardsTest, ThreePassesAreCompleteOnlyWhenEverySixLevelsIsFullyCollected) {
    // The premium lines must be open, or each collection would stop at FreeTaken and the passes
    // could never be complete.
    for (int type : {1, 3, 4})
        const_cast<DBBattlePassInfo&>(*Pass().GetDBData().At(type)).BuyVip = true;
    Win(1011);
    Win(1021);
    const std::pair<int, int> levels[] = {{1, 1}, {1, 2}, {3, 201}, {3, 202}, {4, 301}, {4, 302}};
    for (size_t i = 0; i < std::size(levels); ++i) {
        // Checked before each collection, so it must be false with 0 to 5 levels collected and
        // true only after the sixth.
        EXPECT_FALSE(Pass().Complete({1, 3, 4})) << i << " levels collected";
        Pass().CollectReward(Level(levels[i].first, levels[i].second));
    }
    EXPECT_TRUE(Pass().Complete({1, 3, 4}));
    EXPECT_FALSE(Pass().Complete({2}));
    // Type 2 has a record with uncollected levels, and type 9 has none. An empty match counts as
    // not complete, rather than as complete because nothing is left over.
    EXPECT_FALSE(Pass().Complete({9})) << "no listed type has a record";
}

TEST_F(PassAndCardsTest, ThePassesDailyGiftPaysOnceADayUnderItsPassName) {
    const long long money = Held(1001);
    Pass().CollectFreeGift(1);
    // The second call on the same day pays nothing, so the total is one gift of 1000.
    Pass().CollectFreeGift(1);
    EXPECT_EQ(Held(1001) - money, 1000);
    EXPECT_EQ(LastSource(), "升星战令每日礼包");
    // The record holds the moment the next gift is due, not the moment of taking: taken on the 1st
    // at 10:00, it reads the 2nd at 05:00. At exactly that time the gift is available again.
    EXPECT_EQ(Pass().GetDBData().At(1)->FreeGiftReceive, DateTime(2027, 3, 2, 5, 0, 0));
    EXPECT_FALSE(Pass().HasFreeGift(1));
    EXPECT_TRUE(Pass().HasFreeGift(3)) << "each type has its own gift";
    m_Shop->now = DateTime(2027, 3, 2, 5, 0, 0);
    EXPECT_TRUE(Pass().HasFreeGift(1));
}

TEST_F(PassAndCardsTest, AListOfLevelsIsOneGrantAndAListWithNothingToCollectIsNoSuccess) {
    Win(1011);
    // The second fund bought, the first not: the first fund's level has only its premium line left,
    // which is not bought; the second fund's level is already collected.
    auto& fund1 = const_cast<DBBattlePassInfo&>(*Pass().GetDBData().At(2));
    auto& fund2 = const_cast<DBBattlePassInfo&>(*Pass().GetDBData().At(5));
    fund2.BuyVip = true;
    fund1.BattlePassStatus[101] = BattlePassManager::FreeTaken;
    fund2.BattlePassStatus[401] = BattlePassManager::AllTaken;
    // Counting the grants as well as the events shows that an empty collection does not reach the
    // item system at all.
    const size_t granted = m_Sdk->ItemChanges().size();
    Pass().CollectReward(std::vector<VOBattlePassRewardInfo>{Level(2, 101), Level(5, 401)});
    Deliver();
    EXPECT_TRUE(m_Collects.empty()) << "no event, so no reward form";
    EXPECT_EQ(m_Sdk->ItemChanges().size(), granted);

    // Both funds' levels open: one grant of the first fund's free line and the second fund's premium.
    fund1.BattlePassStatus[101] = BattlePassManager::Unlocked;
    // With both open, the unbought fund moves to FreeTaken and the bought one to AllTaken, so each
    // level in the list is judged by its own fund's purchase.
    fund2.BattlePassStatus[401] = BattlePassManager::Unlocked;
    Pass().CollectReward(std::vector<VOBattlePassRewardInfo>{Level(2, 101), Level(5, 401)});
    Deliver();
    ASSERT_EQ(m_Collects.size(), 1u);
    // There is one event for the whole list, and it carries a single level id: here 401, the last
    // one listed.
    EXPECT_EQ(m_Collects[0].id, 401);
    EXPECT_EQ(m_Collects[0].shown, (std::vector<std::pair<int, int>>{{1001, 500}, {1002, 600}}));
    EXPECT_EQ(Pass().GetLevelStatus(2, 101), BattlePassManager::FreeTaken);
    EXPECT_EQ(Pass().GetLevelStatus(5, 401), BattlePassManager::AllTaken);
}

TEST_F(PassAndCardsTest, APassViewListsItsLevelsInTableOrderWithPriceStateAndBothLines) {
    Win(1011);
    const std::optional<VOBattlePassInfo> view = Pass().GetVOBattlePassInfo(3);
    ASSERT_TRUE(view.has_value());
    // The price text contains product id 5003, the same id whose restored order buys pass type 3.
    EXPECT_EQ(view->Price, "$5003");
    EXPECT_FALSE(view->BuyVip);
    ASSERT_EQ(view->Reward.size(), 2u);
    EXPECT_EQ(view->Reward[0].Id, 201);
    EXPECT_EQ(view->Reward[0].Statu, BattlePassManager::Unlocked);
    // Only 1011 has been won, so the second level, 202, is still locked.
    EXPECT_EQ(view->Reward[1].Statu, BattlePassManager::Locked);
    ASSERT_EQ(view->Reward[0].NormalReward.size(), 1u);
    EXPECT_EQ(view->Reward[0].NormalReward[0].ID, 1001);
    EXPECT_EQ(view->Reward[0].NormalReward[0].Number(), 500);
    EXPECT_EQ(view->Reward[0].VipReward[0].ID, 1002);
    // An unknown type gives an empty optional, not a view without levels, so callers have to test
    // it before use.
    EXPECT_FALSE(Pass().GetVOBattlePassInfo(6).has_value());
}

// ---- Restores ----

TEST_F(PassAndCardsTest, RestoredOrdersApplyLikePurchasesAndAnOrderOfNoPassIsKept) {
    // A row with recharge type 14 but no pass behind it, to reach the refusal further down.
    m_Tables.Add<DRRechargeLib>(5099, {{"RechargeType", "14"}, {"RechargePrice", "1,0,9.99"}});
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(5003));
    Deliver();
    EXPECT_TRUE(Pass().HasBuy(3));
    EXPECT_EQ(VipLevel(), (std::pair<int, int>{2, 100})) << "500 VIP experience";
    EXPECT_EQ(m_Shown, (std::vector<std::vector<std::pair<int, int>>>{{{1009, 500}}}));
    EXPECT_EQ(m_Buys,
              (std::vector<std::pair<int, DBResponseResultEnum>>{{3, DBResponseResultEnum::SUCCESS}}));
    // A restored order applies its goods without a new payment, so nothing may be sent to the
    // store.
    EXPECT_TRUE(m_Store.paid.empty());

    m_Log.Clear();
    EXPECT_FALSE(MallManager::Instance().RecoverBuy(5099));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "订单5099不是战令或成长基金的商品"));
    // The retry recovers nothing and returns 0, and the order stays in the list for a later
    // attempt instead of being lost.
    MallManager::Instance().KeepUnrecoveredOrder(5099);
    EXPECT_EQ(MallManager::Instance().RetryUnrecoveredOrders(), 0);
    EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{5099});
}

TEST_F(PassAndCardsTest, ARestoredWeekCardOnAnActiveCardGrantsAgainAndStartsFromToday) {
    CardsOf().BuySuperCard(CardView(1001));
    m_Store.Answer(true);
    m_Shop->now = DateTime(2027, 3, 3, 12, 0, 0);
    // Collecting on the 3rd marks the day as taken, which makes the RewardDue check after the
    // restore meaningful.
    ASSERT_TRUE(CardsOf().SuperCardReward(CardView(1001)));
    Reset();
    const long long diamonds = Held(1002);
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(19001));
    Deliver();
    EXPECT_EQ(Held(1002) - diamonds, 100);
    EXPECT_EQ(m_CardEvents, 1);
    EXPECT_TRUE(CardState(1001).IsBuy);
    EXPECT_EQ(CardState(1001).BuyCount, 2);
    // The start is set to the refresh of the current game day: restored on the 3rd at 12:00, it
    // reads the 3rd at 05:00. The seven days start over and the days left on the old run are not
    // added.
    EXPECT_EQ(CardState(1001).BuyTime, DateTime(2027, 3, 3, 5, 0, 0));
    EXPECT_EQ(CardView(1001).buttonState, VOCardInfo::RewardDue) << "the day's reward is due again";
    EXPECT_EQ(CardView(1001).validDays, 7);
}

TEST_F(PassAndCardsTest, ARestoredMagnetOrderStartsThePerkAndOrdersOfNoCardAreRefused) {
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(5501));
    Deliver();
    EXPECT_TRUE(MagnetEffectManager::Instance().IsCanUseMagnetEffect());
    // Seven full days from the purchase at 10:00 on the 1st. Unlike the cards, the perk is not
    // aligned to the daily refresh.
    EXPECT_EQ(MagnetEffectManager::Instance().BuyMagnetEffectRefreshTime(), DateTime(2027, 3, 8, 10, 0, 0));
    EXPECT_EQ(m_MagnetNotices, 1);

    // A recharge row of type 19 that no card refers to: the order is refused with an error in the
    // log and grants nothing to a neighbouring card.
    m_Tables.Add<DRRechargeLib>(19099, {{"RechargeType", "19"}, {"RechargePrice", "1,0,1.99"}});
    m_Log.Clear();
    EXPECT_FALSE(MallManager::Instance().RecoverBuy(19099));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "订单19099没有对应的周卡月卡"));
}

// ---- Card clock ----

TEST_F(PassAndCardsTest, AWeekCardRunsItsSevenDaysAndEndsByItsCollectionsOrADayAfterItsEnd) {
    const long long diamonds = Held(1002);
    // Refused without side effects: no diamonds are paid and the collection count stays at 0.
    EXPECT_FALSE(CardsOf().SuperCardReward(CardView(1001))) << "a card not bought";
    EXPECT_EQ(Held(1002), diamonds);
    EXPECT_EQ(CardState(1001).CollectionTimes, 0);
    CardsOf().BuySuperCard(CardView(1001));
    EXPECT_EQ(m_Store.reports, std::vector<std::string>{"send 19001 周卡"});
    m_Store.Answer(true);
    Deliver();
    EXPECT_EQ(m_Store.reports.back(), "answer 19001 周卡 ok");
    EXPECT_EQ(m_CardEvents, 1);
    EXPECT_EQ(CardView(1001).validDays, 7);
    EXPECT_EQ(CardView(1001).buttonState, VOCardInfo::RewardDue);
    EXPECT_TRUE(CardsOf().HasGiftCollect());

    ASSERT_TRUE(CardsOf().SuperCardReward(CardView(1001)));
    // The count stays at 1, so a refused second press does not use up one of the seven
    // collections.
    EXPECT_FALSE(CardsOf().SuperCardReward(CardView(1001))) << "a second collection the same day";
    EXPECT_EQ(CardState(1001).CollectionTimes, 1);
    struct Moment {
        const char* name;
        DateTime at;
        int state;
    };
    // The two moments are one second apart on either side of 05:00, and the refresh time itself
    // already belongs to the new day.
    for (const Moment& m :
         {Moment{"before the refresh", DateTime(2027, 3, 2, 4, 59, 59), VOCardInfo::Collected},
          Moment{"at the refresh", DateTime(2027, 3, 2, 5, 0, 0), VOCardInfo::RewardDue}}) {
        SCOPED_TRACE(m.name);
        m_Shop->now = m.at;
        EXPECT_EQ(CardView(1001).buttonState, m.state);
    }
    // One collection a day: the seventh, on the 7th, ends the card at once.
    for (int day = 2; day <= 7; ++day) {
        // Days 2 to 7 add six collections to the one made on the 1st. The seventh clears IsBuy and
        // sets the count back to 0, ready for a new purchase.
        m_Shop->now = DateTime(2027, 3, day, 10, 0, 0);
        ASSERT_TRUE(CardsOf().SuperCardReward(CardView(1001))) << day;
    }
    EXPECT_FALSE(CardState(1001).IsBuy);
    EXPECT_EQ(CardState(1001).CollectionTimes, 0);
    EXPECT_EQ(CardView(1001).buttonState, VOCardInfo::NotBought);
}

TEST_F(PassAndCardsTest, AWeekCardWithMissedDaysStaysCollectableForADayAfterItsEndThenExpires) {
    CardsOf().BuySuperCard(CardView(1001));
    m_Store.Answer(true);
    // Five collections leave two missed, so the count cannot reach seven and only the clock can
    // end the card.
    CardState(1001).CollectionTimes = 5;
    struct Moment {
        const char* name;
        DateTime at;
        bool active;
        int state;
    };
    // Counted from the refresh on the 1st, seven days end on the 8th at 05:00. The 8th at 20:00 is
    // 15 hours later, still 0 full days, so the card is active; the 9th at 06:00 is 25 hours
    // later, one full day, so it has expired.
    const Moment moments[] = {
        {"the evening after the end (d = 0)", DateTime(2027, 3, 8, 20, 0, 0), true, VOCardInfo::RewardDue},
        {"a full day after the end", DateTime(2027, 3, 9, 6, 0, 0), false, VOCardInfo::NotBought},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        m_Shop->now = m.at;
        CardsOf().CheckIsCanGetReward();
        EXPECT_EQ(CardState(1001).IsBuy, m.active);
        EXPECT_EQ(CardView(1001).buttonState, m.state);
    }
    // An expired card shows its full length again, like one never bought.
    EXPECT_EQ(CardView(1001).validDays, 7);
    CardsOf().BuySuperCard(CardView(1001));
    EXPECT_EQ(m_Store.paid.back(), "19001") << "an expired card can be bought again";
}

// The flag picks the gift: false takes the cards' own, true the hero gift. Four things are checked
// together: separate availability, separate source names, two payments of 1000 from three calls,
// and no event for the refused call.
TEST_F(PassAndCardsTest, TheCardsFreeGiftAndTheHeroGiftAreTakenOnceADayEachUnderTheirOwnNames) {
    const long long money = Held(1001);
    CardsOf().CollectFreeGift(false);
    EXPECT_EQ(LastSource(), "周卡月卡");
    CardsOf().CollectFreeGift(false);
    EXPECT_TRUE(CardsOf().HasFreeGift(true));
    CardsOf().CollectFreeGift(true);
    EXPECT_EQ(LastSource(), "英雄礼包");
    EXPECT_EQ(Held(1001) - money, 2000);
    Deliver();
    EXPECT_EQ(m_CardEvents, 2);
}

// ---- Package ----

TEST_F(PassAndCardsTest, TheBenefitPackagePausesAfterEachAdAndGrantsItsBundleOnTheThird) {
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    // The starting state the steps rely on: the level 1 bundle, three advertisements for it, and a
    // pause of 300 seconds.
    EXPECT_EQ(lush.Record.CurrentPlayerLevel, 1);
    EXPECT_EQ(lush.GetBundleRow()->Id(), 24001);
    EXPECT_EQ(lush.GetViewAdsNum(), 3);
    EXPECT_EQ(lush.CdTime, 300);
    struct Step {
        const char* name;
        int afterSeconds; // waited before the watch
        int ads;
        bool taken;
    };
    // The waits add up, so the presses come at 0, 10, 310, 611 and 912 seconds. The first pause
    // runs to 300, so the press at 10 is refused and the one at 310 counts; the second runs to
    // 610, so 611 counts and completes the three.
    const Step steps[] = {
        {"the first advertisement", 0, 1, false},
        {"a press during the pause counts nothing", 10, 1, false},
        {"the second, after the pause", 300, 2, false},
        {"the third grants the bundle", 301, 3, true},
        {"after the grant nothing counts", 301, 3, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        m_Shop->now = m_Shop->now.AddSeconds(s.afterSeconds);
        lush.Update();
        m_Shown.clear();
        lush.ViewAds();
        EXPECT_EQ(lush.Record.AdViews, s.ads);
        EXPECT_EQ(lush.Record.IsGetIt, s.taken);
    }
    EXPECT_EQ(lush.Record.NextAdViewTime, DateTime()) << "no pause follows the grant";

    // A ticket spent instead of a watch counts the same: the grant of the third.
    lush.Record = {};
    // The record is rebuilt by hand with two views counted, no pause pending and its refresh still
    // ahead, so a single call must complete the bundle.
    lush.Record.CurrentPlayerLevel = 1;
    lush.Record.AdViews = 2;
    lush.Record.FreeGiftReceive = m_Shop->now;
    lush.Record.StartRefreshTime = m_Shop->NextRefresh();
    m_Shown.clear();
    lush.ViewAds();
    EXPECT_TRUE(lush.Record.IsGetIt);
    // The bundle's two items arrive on one form, not on two.
    EXPECT_EQ(m_Shown, (std::vector<std::vector<std::pair<int, int>>>{{{1002, 50}, {1001, 2000}}}));
    EXPECT_EQ(LastSource(), ":福利礼包广告");
}

TEST_F(PassAndCardsTest, TheBenefitPackagePauseIsFiveMinutesAfterAnAdvertisement) {
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    lush.ViewAds();
    // The pause is stored as an end time: 10:00 plus 300 seconds is 10:05.
    EXPECT_EQ(lush.Record.NextAdViewTime, DateTime(2027, 3, 1, 10, 5, 0));
    EXPECT_EQ(TextUtility::GetTimeString(lush.Record.NextAdViewTime - m_Shop->now, 2), "05:00");
    // From 10:00 to the next refresh at 05:00 is 19 hours.
    EXPECT_EQ(lush.GetRefreshTime(), fw::TimeSpan::FromHours(19));
    EXPECT_EQ(lush.GetRewardsInfo().size(), 2u);
}

TEST_F(PassAndCardsTest, ALevelWithoutABundleIgnoresAdvertisementsAndListsNoRewards) {
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    // The added level row has only its grade and names no bundle, so the manager finds nothing to
    // offer.
    m_Tables.Add<DRPlayerLevel>(99, {{"PlayerGrade", "99"}});
    lush.Record.CurrentPlayerLevel = 99;
    lush.ViewAds();
    // Called directly as well, since the grant itself must also do nothing without a bundle, not
    // just the advertisement count.
    lush.GetRewards();
    EXPECT_EQ(lush.Record.AdViews, 0);
    EXPECT_FALSE(lush.Record.IsGetIt);
    EXPECT_TRUE(lush.GetRewardsInfo().empty());
    EXPECT_TRUE(m_Shown.empty());
}

TEST_F(PassAndCardsTest, FreeGiftsOfThePackageAndTheMagnetPayOnceUnderTheirOwnNames) {
    struct Case {
        const char* name;
        std::function<void()> take;
        std::string source;
    };
    const Case cases[] = {
        {"the benefit package's", [] { LushBenefitPackageManager::Instance().CollectFreeGift(); },
         "福利礼包每日礼包"},
        {"the magnet's", [] { MagnetEffectManager::Instance().GetFreeGift(); }, "磁吸效益每日礼包"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, so the gift paid by the case before does not count towards this
        // one's 1000.
        const long long money = Held(1001);
        c.take();
        c.take();
        EXPECT_EQ(Held(1001) - money, 1000);
        EXPECT_EQ(LastSource(), c.source);
    }
}

TEST_F(PassAndCardsTest, TheMagnetBoughtRunsSevenDaysFromItsPurchaseWithoutAFreeGift) {
    MagnetEffectManager& magnet = MagnetEffectManager::Instance();
    magnet.BuyMagnetEffect();
    EXPECT_EQ(m_Store.paid, std::vector<std::string>{"5501"});
    m_Store.Answer(true);
    Deliver();
    EXPECT_EQ(m_MagnetNotices, 1);
    // An unbought magnet does offer a daily gift, so it is the purchase that takes it away here.
    EXPECT_FALSE(magnet.HasFreeGift());
    EXPECT_FALSE(magnet.GetFreeGift());
    struct Moment {
        DateTime at;
        bool active;
    };
    // The end is exclusive: one second before 10:00 on the 8th the perk still works, and at 10:00
    // it is over. Buying is possible exactly when the perk is not active, so the two checks are
    // always opposite.
    for (const Moment& m :
         {Moment{DateTime(2027, 3, 8, 9, 59, 59), true}, Moment{DateTime(2027, 3, 8, 10, 0, 0), false}}) {
        m_Shop->now = m.at;
        EXPECT_EQ(magnet.IsCanUseMagnetEffect(), m.active) << m.at.ToString();
        EXPECT_EQ(magnet.IsCanBuyMagnetEffect(), !m.active);
    }
    // A failed payment changes nothing.
    magnet.BuyMagnetEffect();
    // The clock still stands at the moment of expiry, so an active perk here could only have come
    // from the failed payment.
    m_Store.Answer(false);
    EXPECT_FALSE(magnet.IsCanUseMagnetEffect());
}

} // namespace
} // namespace game
