// The exchange shops over the shipped tables (with hand rows where a case needs its own panel), a
// hand-set clock whose daily refresh is at 05:00 and the seeded global random generator: the rolls and
// their discounts, the paid refreshes and their limits, purchases, and the daily rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "framework/time/TimeSource.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/DateTimeComponent.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/meta/DRCardPool.h"
#include "game/database/DBRecordClock.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBExchangeGiftRefreshEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/shop/ExchangeGiftModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/ItemsHarness.h"

namespace game::exchangeshopstest {
namespace {

using Module = ExchangeGiftModule;

// The tests act on the exchange module directly, read the outcome from its record and from freshly
// fetched panels, and collect what it announces in four event lists. Those lists fill only when
// Deliver runs, so a check on them has to follow it.
class ExchangeShopsTest : public heroestest::ItemsTest {
public:
    void SetUp() override {
        // Installed before the base set-up and withdrawn after the base tear-down, so nothing in
        // between falls back on real time. The pointers lead to members of this fixture.
        fw::TimeSource::Set(&m_Clock, &m_Zone);
        m_Clock.Set(fw::DateTime(2027, 3, 1, 10, 0, 0).Ticks());
        ItemsTest::SetUp();
        heroestest::LoadShipped<DRChapterBase>(m_Tables, "ChapterBase");
        heroestest::LoadShipped<DRChapterStage>(m_Tables, "ChapterStage");
        heroestest::LoadShipped<DRVip>(m_Tables, "Vip");
        heroestest::LoadShipped<DRVipPrivilegeLib>(m_Tables, "VipPrivilegeLib");
        heroestest::LoadShipped<DRVipDaliy>(m_Tables, "VipDaliy");
        // Has to be loaded before the mall starts: its Init rolls the shops, and a drawn offer
        // whose group has no pool is left out of its panel.
        heroestest::LoadShipped<DRCardPool>(m_Tables, "CardPool");
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Mall");
        m_Settings = &root.AddComponent<fw::SettingComponent>();
        m_Settings->SetFilePath(m_Folder / "settings.json");
        m_DateTime = &root.AddComponent<DateTimeComponent>();
        m_DateTime->SetRefreshTime(fw::TimeSpan::FromHours(5));
        GameEntry::SetSetting(m_Settings);
        GameEntry::SetDateTime(m_DateTime);
        DBRecordClock::SetSources([this] { return m_DateTime->GetTimeNow(); },
                                  [this] { return m_DateTime->GetNextDayRefreshTime(); });
        // The name the surprise offer displays, although the item it sells is 1002.
        m_Localization->AddRawString("text_name_item_7001", "惊喜宝石");
        ChapterManager::Instance().Init();
        ChapterManager::Instance().RestoreFirstChapter();
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        m_Events->Subscribe(DBExchangeGiftRefreshEvent::EventId(),
                            fw::EventHandler::Of(this, &ExchangeShopsTest::OnPanelRefresh));
        m_Events->Subscribe(DBMallGiftRefreshEvent::EventId(),
                            fw::EventHandler::Of(this, &ExchangeShopsTest::OnGiftRefresh));
        m_Events->Subscribe(DBCommodityBuyEvent::EventId(),
                            fw::EventHandler::Of(this, &ExchangeShopsTest::OnBuy));
        m_Events->Subscribe(UIFlyTextEventArgs::EventId(),
                            fw::EventHandler::Of(this, &ExchangeShopsTest::OnToast));
        // Start-up announcements are delivered and dropped, so the lists below begin empty. Toasts
        // are kept, and the test that compares them clears them itself.
        Deliver();
        m_PanelRefreshes.clear();
        m_GiftRefreshes.clear();
        m_Buys.clear();
    }
    void TearDown() override {
        MallManager::Instance().Clear();
        GameEntry::SetDateTime(nullptr);
        GameEntry::SetSetting(nullptr);
        ItemsTest::TearDown();
        fw::TimeSource::Set(nullptr, nullptr);
    }

    void OnToast(void*, const fw::GameEventArgs& args) {
        m_Toasts.push_back(static_cast<const UIFlyTextEventArgs&>(args).Content);
    }
    void OnPanelRefresh(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBExchangeGiftRefreshEvent&>(args);
        // GiftType holds the shop type here, so a refresh of the hero shop's first panel is
        // recorded as {5, 1}.
        m_PanelRefreshes.push_back({e.GiftType, e.PanelType});
    }
    void OnGiftRefresh(void*, const fw::GameEventArgs& args) {
        m_GiftRefreshes.push_back(static_cast<const DBMallGiftRefreshEvent&>(args).GiftType);
    }
    void OnBuy(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBCommodityBuyEvent&>(args);
        // An event without a commodity is kept as 0, so that it still shows in the list.
        m_Buys.push_back(e.CommodityInfo ? e.CommodityInfo->Id : 0);
    }

    static Module& Shop() { return MallManager::ExchangeModule(); }
    // A reference to the live record, so the tests can plant ratios, amounts and purchases that
    // the module then works with.
    static DBExchangeGiftInfo& Record() { return *Shop().DBData(); }
    // Replaces the shipped exchange rows by the case's own and rolls the shops anew.
    void UseRows(const std::vector<std::pair<int, tabletest::Cells>>& rows) {
        // Swapping the rows alone would leave the panels rolled at start-up in place. InitData
        // rolls them from the new rows and also sets the refresh counts back to 0.
        auto* table = m_Tables.Empty<DRRechargeLib>();
        table->RemoveAllRows();
        for (const auto& [id, cells] : rows)
            m_Tables.Add<DRRechargeLib>(id, cells);
        Shop().InitData();
    }
    // In the item cell [1,2001,20] the offer is 20 of item 2001. In the price cell 3,1002,75 the
    // cost is 75 of item 1002.
    static tabletest::Cells Row(int type, int panel, const std::string& item, int times,
                                const std::string& price) {
        return {{"RechargeType", std::to_string(type)},
                {"Storetype", std::to_string(panel)},
                {"RechargeItem", item},
                {"RechargeTimes", std::to_string(times)},
                {"RechargePrice", price}};
    }
    std::shared_ptr<VOExchangePanelInfo> RolePanel(int panelType) const {
        // Both types are compared because the list also holds the fixed shop's panels, whose panel
        // numbers are counted separately. Gives null when no panel matches.
        for (const auto& panel : Shop().GetRoleShopRoleVOData())
            if (panel->ShopType == Module::RoleShopType && panel->PanelType == panelType) return panel;
        return nullptr;
    }
    // Sets the holding to exactly this count instead of adding to it, so Give(1002, 5) leaves 5
    // whatever was there. Zero amounts are not passed on to ItemManager.
    void Give(int itemId, int count) {
        const int held = ItemManager::Instance().GetItemNum(itemId);
        if (held > 0) ItemManager::Instance().RemoveItem(itemId, held, "测试");
        if (count > 0) ItemManager::Instance().AddItem(itemId, count, "测试");
    }

    struct PanelRefresh {
        int shopType, panelType;
        // Lets EXPECT_EQ compare whole lists of refreshes.
        bool operator==(const PanelRefresh&) const = default;
    };

    engine::ManualClock m_Clock;
    engine::FixedZone m_Zone{0};
    fw::SettingComponent* m_Settings = nullptr;
    DateTimeComponent* m_DateTime = nullptr;
    std::vector<PanelRefresh> m_PanelRefreshes;
    std::vector<int> m_GiftRefreshes;
    std::vector<int> m_Buys;
    std::vector<std::string> m_Toasts;
};

// Builds a panel by hand, without tables or a roll. The key is the row and the value the item
// sold, so two rows may sell the same item, while a repeated row would overwrite the earlier one.
DBExchangeRewardPanelInfo PanelOf(const std::vector<std::pair<int, int>>& rowAndItem) {
    DBExchangeRewardPanelInfo panel;
    for (const auto& [row, item] : rowAndItem) {
        auto slot = MakeDB<DBExchangeRewardItemInfo>();
        slot->Id = item;
        slot->Num = 1;
        panel.Items.InsertOrAssign(row, slot);
    }
    return panel;
}

// ---- Discounts ----

TEST_F(ExchangeShopsTest,
       APanelOfThreeOrMoreGetsOneHalfPriceAndOneEightyPercentOfOtherItemsNeverTheSurprise) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> offers;
        int halves, eighties;
    };
    // The surprise counts towards the three offers but takes no discount itself, so in the second
    // case the two others get one each. In the last case every offer sells item 2001, which leaves
    // no different item for the eighty percent.
    const Case cases[] = {
        {"two offers", {{1, 2001}, {2, 3001}}, 0, 0},
        {"the surprise and two others", {{Module::SurpriseOfferId, 1002}, {1, 2001}, {2, 3001}}, 1, 1},
        {"four, two of one item", {{Module::SurpriseOfferId, 1002}, {1, 2001}, {2, 2001}, {3, 3001}}, 1, 1},
        {"no second item: only the first is discounted", {{1, 2001}, {2, 2001}, {3, 2001}}, 1, 0},
    };
    for (const Case& c : cases) {
        // The choice is random, so the rule is tried on sixty rolls. The trace names the seed,
        // which is enough to repeat a failing one.
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            engine::Random::Seed(seed);
            // A new panel for each seed, so that ratios from the roll before cannot be counted.
            DBExchangeRewardPanelInfo panel = PanelOf(c.offers);
            Module::SetRandomRatio(panel);
            int halves = 0, eighties = 0, halfItem = 0, eightyItem = 0;
            for (const auto& [row, item] : panel.Items) {
                if (item->Ratio == Module::HalfPrice) {
                    ++halves;
                    // The item is remembered, not the row: two rows selling 2001 must not take
                    // both discounts.
                    halfItem = item->Id;
                }
                if (item->Ratio == Module::EightyPercent) {
                    ++eighties;
                    eightyItem = item->Id;
                }
                if (row == Module::SurpriseOfferId) {
                    // A ratio of 0 means no discount, not a price of nothing.
                    EXPECT_EQ(item->Ratio, 0.f);
                }
            }
            EXPECT_EQ(halves, c.halves);
            EXPECT_EQ(eighties, c.eighties);
            // With no second discount there is nothing to compare, and eightyItem would still be
            // 0.
            if (eighties == 1) {
                EXPECT_NE(halfItem, eightyItem);
            }
        }
    }
}

TEST_F(ExchangeShopsTest, AHalfPriceOfSeventyFiveShowsThirtySevenAndAHalfAndCostsThirtySeven) {
    UseRows({{10303, Row(5, 1, "[1,2001,20]", 3, "3,1002,75")}});
    DBExchangeRewardItemInfo* item = Record().RoleShopData.Find(1)->get()->Items.Find(10303)->get();
    // Written by hand, because a panel with a single offer gets no discount from the roll.
    item->Ratio = Module::HalfPrice;
    auto offer = RolePanel(1)->GiftList.front();
    // The panel shows 75 × 0.5 = 37.5, but the payment drops the fraction: 100 − 37 leaves 63.
    EXPECT_EQ(offer->Price, 37.5f);
    EXPECT_EQ(offer->OrgPrice, 75.f);
    EXPECT_EQ(offer->MoneyId, 1002);
    Give(1002, 100);
    // The holding before the purchase, so the check measures the 20 bought whatever was there
    // already.
    const int exp = ItemManager::Instance().GetItemNum(2001);
    Shop().Buy(offer);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 63);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(2001), exp + 20);
    EXPECT_EQ(Shop().GetCommodityBuyTimes(10303), 1);
    Deliver();
    EXPECT_EQ(m_Buys, (std::vector<int>{10303}));
}

// ---- Refreshes ----

TEST_F(ExchangeShopsTest, RefreshesCostTenDiamondsMoreEachTimeUpToTheirDailyLimit) {
    struct Case {
        const char* shop;
        int presses;
        std::vector<int> costs;
    };
    // The first press is free and each later one costs ten more. The last entry is 0 for another
    // reason: the limit of 6 or 10 is reached and the press is refused.
    const Case cases[] = {
        {"hero", 7, {0, 10, 20, 30, 40, 50, 0}},
        {"trial land", 11, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        // Starts each case with refresh counts of 0, so the first press is free again.
        Shop().InitData();
        Give(1002, 10000);
        const bool hero = std::string(c.shop) == "hero";
        std::vector<int> costs;
        for (int i = 0; i < c.presses; ++i) {
            const int before = ItemManager::Instance().GetItemNum(1002);
            if (hero)
                Shop().RefreshBlackMartketGift(*RolePanel(1));
            else
                Shop().RefreshShopGift(*Shop().GetTrialLandShopVOData());
            costs.push_back(before - ItemManager::Instance().GetItemNum(1002));
        }
        EXPECT_EQ(costs, c.costs);
        // Tells the free press from the refused one, which both cost 0: seven presses leave a
        // count of 6, eleven leave 10.
        EXPECT_EQ(hero ? RolePanel(1)->RefreshTimes : Shop().GetTrialLandShopVOData()->RefreshTimes,
                  c.presses - 1);
    }
}

TEST_F(ExchangeShopsTest, ARefreshShortOfDiamondsChangesNothingAndTheTrialLandHandsOverToItsShop) {
    // Uses up the free refresh of both shops. The next one costs 10, which the 5 diamonds given
    // below do not cover.
    Shop().RefreshBlackMartketGift(*RolePanel(1));
    Shop().RefreshShopGift(*Shop().GetTrialLandShopVOData());
    Give(1002, 5);
    int toShop = 0;
    Deliver();
    // Cleared after delivery, so the comparison sees just the toast of the refused refresh.
    m_Toasts.clear();
    Shop().RefreshBlackMartketGift(*RolePanel(1));
    Deliver();
    const std::string diamond = ItemManager::Instance().GetItemInfo(1002).Name;
    EXPECT_EQ(m_Toasts, (std::vector<std::string>{
                            fw::Text::Format(LocalizedText("text_role_1_prompt_lackitem"), diamond)}))
        << "the hero shop says what is lacking";
    // Given a callback, the trial-land shop runs it when diamonds are short and shows no toast, so
    // the list stays at one entry.
    Shop().RefreshShopGift(*Shop().GetTrialLandShopVOData(), [&] { ++toShop; });
    Deliver();
    EXPECT_EQ(m_Toasts.size(), 1u) << "the trial-land shop hands over instead of saying it";
    EXPECT_EQ(toShop, 1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 5);
    // Both counts still stand at the free refresh, since a refused one does not advance them.
    EXPECT_EQ(RolePanel(1)->RefreshTimes, 1);
    EXPECT_EQ(Shop().GetTrialLandShopVOData()->RefreshTimes, 1);

    m_Log.Clear();
    // There is no hero panel 9. The refresh has to report that, and must not create an entry for
    // it in the record.
    VOExchangePanelInfo missing({}, Module::RoleShopType, 9, 0);
    Shop().RefreshBlackMartketGift(missing);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "数据错误请检查！"));
    EXPECT_EQ(Record().RoleShopData.Find(9), nullptr);
}

TEST_F(ExchangeShopsTest, OnePanelsRefreshReRollsEveryHeroPanelButAdvancesAndResetsOnlyItsOwn) {
    UseRows({{10302, Row(5, 1, "[1,1002,100]", 1, "3,1002,50")},
             {10303, Row(5, 1, "[1,2001,20]", 3, "3,1002,75")},
             {10304, Row(5, 3, "[1,3001,20]", 3, "3,1002,75")}});
    // A marker that none of the rows can roll, as they give 100 or 20. Any offer still showing 999
    // was not rolled again.
    for (auto& [type, panel] : Record().RoleShopData)
        for (auto& [row, item] : panel->Items)
            item->Num = 999;
    Record().PurchasedDic[10302] = 1;
    Record().PurchasedDic[10304] = 2;
    Shop().RefreshBlackMartketGift(*RolePanel(1));
    for (auto& [type, panel] : Record().RoleShopData)
        for (auto& [row, item] : panel->Items)
            EXPECT_NE(item->Num, 999) << "panel " << type << " row " << row << " rolled anew";
    EXPECT_EQ(RolePanel(1)->RefreshTimes, 1);
    EXPECT_EQ(RolePanel(3)->RefreshTimes, 0);
    // Row 10302 belongs to the refreshed panel and goes from 1 back to 0. Row 10304 is in panel 3
    // and keeps its 2.
    EXPECT_EQ(Shop().GetCommodityBuyTimes(10302), 0);
    EXPECT_EQ(Shop().GetCommodityBuyTimes(10304), 2);
    Deliver();
    // A single announcement for the panel that was asked for, although panel 3 was rolled as well.
    EXPECT_EQ(m_PanelRefreshes, (std::vector<PanelRefresh>{{5, 1}}));
}

// ---- Offers ----

TEST_F(ExchangeShopsTest, ARolledOfferWithoutDailyPurchasesIsSoldOutAndAFixedOneIsUnlimited) {
    // Zero daily purchases mean opposite things by shop: row 10303 of the rolled type 5 cannot be
    // bought at all, while row 10401 of the fixed type 4 has no limit. Row 10402 shows that a
    // fixed offer with a number keeps it.
    UseRows({{10303, Row(5, 1, "[1,2001,20]", 0, "3,1002,75")},
             {10401, Row(4, 2, "[1,10010,5]", 0, "3,1002,100")},
             {10402, Row(4, 2, "[1,10020,5]", 2, "3,1002,100")}});
    Give(1002, 1000);
    auto panels = Shop().GetRoleShopRoleVOData();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->GiftList[0]->Surplus, 0);
    EXPECT_EQ(panels[1]->ShopType, Module::FixedShopType);
    EXPECT_EQ(panels[1]->PanelType, 2);
    EXPECT_EQ(panels[1]->GiftList[0]->Surplus, VOExchangeGiftData::Unlimited);
    EXPECT_EQ(panels[1]->GiftList[1]->Surplus, 2);
    // The 1000 diamonds would cover the price of 75, so it is the surplus of 0 that stops this
    // purchase.
    Shop().Buy(panels[0]->GiftList[0]);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 1000) << "sold out: nothing bought";
    Shop().Buy(panels[1]->GiftList[0]);
    Shop().Buy(panels[1]->GiftList[0]);
    // Two purchases at 100 each. They are counted even though the offer has no limit.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 800);
    EXPECT_EQ(Shop().GetCommodityBuyTimes(10401), 2);
}

TEST_F(ExchangeShopsTest, TheFirstTickAfterTheRefreshMomentRebuildsEverythingAndAnnouncesTheExchangeGifts) {
    Give(1002, 1000);
    // Leaves a trace in everything the daily rebuild has to reset: both refresh counts and a
    // purchase count.
    Shop().RefreshBlackMartketGift(*RolePanel(1));
    Shop().RefreshShopGift(*Shop().GetTrialLandShopVOData());
    Record().PurchasedDic[10303] = 2;
    m_Clock.Set(fw::DateTime(2027, 3, 2, 5, 0, 0).Ticks());
    MallManager::Instance().Update();
    Deliver();
    auto exchangeRefreshes = [this] {
        // The mall announces refreshes by gift type, so the exchange ones are picked out.
        return std::count(m_GiftRefreshes.begin(), m_GiftRefreshes.end(), MallManager::ExchangeGiftType);
    };
    EXPECT_EQ(exchangeRefreshes(), 0) << "at the moment itself nothing happens yet";
    // At 05:00:01 the moment has been passed, not just reached, and the tick after it rebuilds the
    // shops.
    m_Clock.Advance(1);
    MallManager::Instance().Update();
    Deliver();
    EXPECT_EQ(exchangeRefreshes(), 1);
    EXPECT_EQ(RolePanel(1)->RefreshTimes, 0);
    EXPECT_EQ(Shop().GetTrialLandShopVOData()->RefreshTimes, 0);
    EXPECT_EQ(Shop().GetCommodityBuyTimes(10303), 0);
    // Moved on by a day, so later ticks on 2 March do not rebuild again.
    EXPECT_EQ(Record().NextRefreshTime, fw::DateTime(2027, 3, 3, 5, 0, 0));
    EXPECT_EQ(RolePanel(1)->GiftList.size(), 4u) << "every offer rolled again";
}

TEST_F(ExchangeShopsTest, TheSurpriseOfferShowsOneItem7001WhileItSellsItsDiamonds) {
    auto panels = Shop().GetRoleShopRoleVOData();
    ASSERT_FALSE(panels.empty());
    // A reference into the panel's list, valid as long as the local panels vector keeps that panel
    // alive.
    const auto& offer = panels[0]->GiftList.front();
    ASSERT_EQ(offer->Id, Module::SurpriseOfferId);
    const VOUIItemInfo& shown = offer->RewardInfoList.front();
    // ID and Number hold what is really sold, 100 of item 1002. ShowNumber and ItemName change the
    // display alone, to one piece under the name of item 7001.
    EXPECT_EQ(shown.ID, 1002);
    EXPECT_EQ(shown.Number(), 100);
    EXPECT_EQ(shown.ShowNumber, 1);
    EXPECT_EQ(shown.ItemName, "惊喜宝石");
    EXPECT_TRUE(offer->Surprise);
}

TEST_F(ExchangeShopsTest, TheHeroShopsRandomOfferDrawsFromItsOwnGroupNotFromTheChestsGroup) {
    auto* pools = m_Tables.Empty<DRCardPool>();
    pools->RemoveAllRows();
    const std::string none;
    // Group 2 is the one the classic chest draws from. It holds a different item, so a draw from
    // the wrong group would bring 1005 instead of three of 2001.
    m_Tables.Add<DRCardPool>(1, {{"CardRewardGroup", "2"},
                                 {"CardRewardUnlock", "1"},
                                 {"LibWeight", "100,0,0,0,0"},
                                 {"NormalLib", "[1005,1,1,100]"}});
    m_Tables.Add<DRCardPool>(2, {{"CardRewardGroup", "50"},
                                 {"CardRewardUnlock", "1"},
                                 {"LibWeight", "100,0,0,0,0"},
                                 {"NormalLib", "[2001,3,3,100]"}});
    // Each pool has a single card, so every round must give the same result whatever the random
    // generator does.
    for (int round = 0; round < 5; ++round) {
        Shop().InitData();
        const DBExchangeRewardItemInfo* rolled =
            Record().RoleShopData.Find(1)->get()->Items.Find(5101)->get();
        EXPECT_EQ(rolled->Id, 2001);
        EXPECT_EQ(rolled->Num, 3);
    }
}

// ---- A draw without its pool ----

TEST_F(ExchangeShopsTest, AnOfferWhoseGroupHasNoPoolIsNotRolledAndItsPurchaseTakesNothing) {
    // Fetched while the pools still exist, since a roll without them would leave this offer out.
    // The position is checked next, because index 1 depends on the order of the shipped rows.
    auto offer = RolePanel(1)->GiftList[1];
    ASSERT_EQ(offer->Id, 5101);
    Give(1002, 1000);
    m_Tables.Empty<DRCardPool>()->RemoveAllRows();
    m_Log.Clear();
    // The draw is tried before anything is taken, so a missing pool costs no diamonds, counts no
    // purchase and announces none.
    Shop().Buy(offer);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "5101的卡组50")) << "names row and group";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 1000);
    EXPECT_EQ(Shop().GetCommodityBuyTimes(5101), 0);
    Deliver();
    EXPECT_TRUE(m_Buys.empty());

    // Cleared so that the second message has to come from the roll and not from the purchase
    // above.
    m_Log.Clear();
    Shop().InitData();
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "5101的卡组50"));
    EXPECT_EQ(Record().RoleShopData.Find(1)->get()->Items.Find(5101), nullptr) << "left out of the panel";
    // Three of the usual four offers remain: one missing pool removes its own offer and not the
    // whole panel.
    EXPECT_EQ(RolePanel(1)->GiftList.size(), 3u);
}

} // namespace
} // namespace game::exchangeshopstest
