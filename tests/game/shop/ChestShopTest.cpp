// The mall's three chests over a hand-set clock (refresh at 05:00), scripted advertisements and card
// pools whose every group draws one known card: gold times the group number, so that the gold an
// opening brings names the group it drew from; the hero-fragment groups draw fragment 10010.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/SettingComponent.h"
#include "framework/time/TimeSource.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameClock.h"
#include "game/data/meta/DRCardPool.h"
#include "game/database/DBRecordClock.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/VipManager.h"
#include "game/shop/VipPrevilegeEnum.h"
#include "support/ItemsHarness.h"

namespace game::chestshoptest {
namespace {

// AddPools spells the ids 1001 and 10010 out in its table cells, so a change to Gold or Fragment
// has to be made there as well.
constexpr int Gold = 1001;
constexpr int Diamond = 1002;
constexpr int Fragment = 10010;
// Row ids of the chests, which key PurchasedDic and BoxExtraNum. BoxBuyCount and GetVOInfo go by
// the index 0, 1 or 2 instead, so the classic chest is 12002 in the one and 1 in the other.
constexpr int FreeChest = 12001;
constexpr int ClassicChest = 12002;
constexpr int SupremeChest = 12003;

// Advertisements that answer when the test says.
class ChestAdsSdk : public SDKComponent {
public:
    // Keeps the callback instead of running it, so that a test can look at the state between the
    // request and its answer. A second request before the answer replaces the first one's
    // callback.
    void ShowAds(std::function<void(bool, const std::string&)> callBack, const std::string& pos,
                 int adPos) override {
        asked.emplace_back(pos, adPos);
        m_Pending = std::move(callBack);
    }
    void Answer(bool success) {
        // Taken out and emptied before the call, so that a callback asking for another
        // advertisement has its new request kept. A request must be pending, because calling an
        // empty std::function throws.
        auto callBack = std::move(m_Pending);
        m_Pending = nullptr;
        callBack(success, success ? "" : "cancelled");
    }
    std::vector<std::pair<std::string, int>> asked;

private:
    std::function<void(bool, const std::string&)> m_Pending;
};

// Each test drives the mall managers themselves: it opens a chest, delivers the queued events,
// then compares the gold held, the mall's record and the rewards OnBuy collected.
class ChestShopTest : public heroestest::ItemsTest {
public:
    void SetUp() override {
        // The clock and zone go in before the base set-up and come out after its tear-down, so
        // both run on hand-set time. They are members handed over by pointer, which is why
        // TearDown has to withdraw them.
        fw::TimeSource::Set(&m_Clock, &m_Zone);
        // Five hours past the daily refresh, so the next one falls on 2 March at 05:00.
        SetNow(fw::DateTime(2027, 3, 1, 10, 0, 0));
        ItemsTest::SetUp();
        heroestest::LoadShipped<DRVip>(m_Tables, "Vip");
        heroestest::LoadShipped<DRVipPrivilegeLib>(m_Tables, "VipPrivilegeLib");
        heroestest::LoadShipped<DRVipDaliy>(m_Tables, "VipDaliy");
        AddPools();
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Mall");
        m_Settings = &root.AddComponent<fw::SettingComponent>();
        m_Settings->SetFilePath(m_Folder / "settings.json");
        m_DateTime = &root.AddComponent<DateTimeComponent>();
        m_DateTime->SetRefreshTime(fw::TimeSpan::FromHours(5));
        m_Ads = &root.AddComponent<ChestAdsSdk>();
        GameEntry::SetSetting(m_Settings);
        GameEntry::SetDateTime(m_DateTime);
        GameEntry::SetSDK(m_Ads);
        DBRecordClock::SetSources([this] { return m_DateTime->GetTimeNow(); },
                                  [this] { return m_DateTime->GetNextDayRefreshTime(); });
        ChapterManager::Instance().Init();
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        m_Events->Subscribe(DBCommodityBuyEvent::EventId(),
                            fw::EventHandler::Of(this, &ChestShopTest::OnBuy));
        // Hands out what the start-up queued and then forgets it, so that the tests count
        // m_Rewards from zero.
        Deliver();
        m_Rewards.clear();
    }
    void TearDown() override {
        MallManager::Instance().Clear();
        GameEntry::SetSDK(nullptr);
        GameEntry::SetDateTime(nullptr);
        GameEntry::SetSetting(nullptr);
        ItemsTest::TearDown();
        fw::TimeSource::Set(nullptr, nullptr);
    }

    // Every chest's pools at player level 1 but the group missing.
    void AddPools(int missing = 0) {
        // Emptied first because a test calls this again with another group missing, and the row
        // ids 8000 + group would repeat. The default 0 matches no group, so all nine are written.
        m_Tables.Empty<DRCardPool>()->RemoveAllRows();
        // Ordinary openings draw from 1, 2 and 3, guaranteed ones from 20 and 30. With group 10
        // present, a free chest that wrongly drew from it would bring 10 gold instead of 1.
        for (const int group : {1, 10, 2, 20, 3, 30}) {
            if (group == missing) continue;
            const std::string gold = std::to_string(group);
            // Both amounts in the cell are the group number, so nothing is left to chance: group
            // 20 gives [1001,20,20,100], and one card brings 20 gold. The single weight above zero
            // belongs to the lib that the row fills.
            m_Tables.Add<DRCardPool>(8000 + group, {{"CardRewardGroup", gold},
                                                    {"CardRewardUnlock", "1"},
                                                    {"LibWeight", "100,0,0,0,0"},
                                                    {"NormalLib", "[1001," + gold + "," + gold + ",100]"}});
        }
        for (const int group : {100, 200, 300}) {
            if (group == missing) continue;
            m_Tables.Add<DRCardPool>(8000 + group, {{"CardRewardGroup", std::to_string(group)},
                                                    {"CardRewardUnlock", "1"},
                                                    {"LibWeight", "0,0,0,100,0"},
                                                    {"RoleCardLib", "[10010,1,1,100]"}});
        }
    }
    void SetNow(fw::DateTime now) { m_Clock.Set(now.Ticks()); }
    void OnBuy(void*, const fw::GameEventArgs& args) {
        const auto& e = static_cast<const DBCommodityBuyEvent&>(args);
        // Failed purchases are dropped, so an empty m_Rewards means that no opening succeeded.
        if (e.ResponseResult == DBResponseResultEnum::SUCCESS) m_Rewards.push_back(e.GetRewardFormData);
    }
    // Ticks the mall once a second for that long.
    void Run(int seconds) {
        // The clock moves before the tick, so Run(1) lets the mall see the moment one second
        // later. Events are delivered once, after the last tick.
        for (int i = 0; i < seconds; ++i) {
            m_Clock.Advance(1);
            MallManager::Instance().Update();
        }
        Deliver();
    }
    static std::shared_ptr<VOBoxGiftData> Chest(int index) {
        return MallManager::BoxGiftModule().GetVOInfo().at(index);
    }
    static const DBBoxGiftInfo& Record() { return *MallManager::Instance().BoxGiftInfo(); }
    static int Count(int index) {
        // A chest that has not been opened may have no entry yet, which counts as 0.
        const int* count = Record().BoxBuyCount.Find(index);
        return count != nullptr ? *count : 0;
    }
    // The gold one opening brought: the group it drew from times the cards drawn.
    long long GoldOf(const std::function<void()>& open) {
        // A difference of holdings, so gold from earlier openings does not disturb it. A result of
        // 0 means that no gold group was drawn, as when an opening is refused.
        const long long before = Held(Gold);
        open();
        Deliver();
        return Held(Gold) - before;
    }

    engine::ManualClock m_Clock;
    // With offset zero the dates written in the tests and the 05:00 refresh are on the same scale.
    engine::FixedZone m_Zone{0};
    fw::SettingComponent* m_Settings = nullptr;
    DateTimeComponent* m_DateTime = nullptr;
    ChestAdsSdk* m_Ads = nullptr;
    std::vector<std::shared_ptr<CommonGetRewardFormData>> m_Rewards;
};

TEST_F(ChestShopTest, EveryTenthClassicOpeningDrawsTheGuaranteedGroupAndTheCountStartsAgain) {
    // Exactly twenty openings at 100 diamonds, so the zero checked at the end shows that each one
    // was paid in full.
    ItemManager::Instance().AddItem(Diamond, 2000, "测试");
    BoxGiftModule& chests = MallManager::BoxGiftModule();
    for (int opening = 1; opening <= 20; ++opening) {
        const long long gold = GoldOf([&] { chests.BuyBox1(Chest(1)); });
        // One card an opening: 2 gold from group 2, and 20 gold from group 20 at openings 10 and
        // 20.
        EXPECT_EQ(gold, opening % 10 == 0 ? 20 : 2) << "opening " << opening;
        // The progress towards the guarantee is the remainder of the total: after opening 13 it is
        // 3, while BoxBuyCount stands at 13.
        EXPECT_EQ(chests.GetBoxGiftBuyCount(1), opening % 10);
    }
    EXPECT_EQ(Held(Diamond), 0);
    EXPECT_EQ(Count(1), 20);
    EXPECT_EQ(Record().PurchasedDic.Find(ClassicChest) != nullptr ? *Record().PurchasedDic.Find(ClassicChest)
                                                                  : 0,
              20);
    ASSERT_EQ(m_Rewards.size(), 20u);
    EXPECT_EQ(m_Rewards.back()->PanelStatu, 2);
    EXPECT_EQ(m_Rewards.back()->RewardSource, "经典宝箱-额外奖励");
}

TEST_F(ChestShopTest, TheSupremeChestsFreeKeyAndPaidOpeningsCountAlikeTowardsItsGuaranteedGroup) {
    BoxGiftModule& chests = MallManager::BoxGiftModule();
    EXPECT_FALSE(chests.Box2Free()) << "not free on a first start";
    // The clock jumps to a second before the period ends; the mall ticks from there.
    m_Clock.Advance(172798);
    // The first tick comes 172799 seconds after the start, one short of 48 hours (172800). The two
    // ticks of the next Run end at 172801.
    Run(1);
    EXPECT_FALSE(chests.Box2Free());
    Run(2);
    EXPECT_TRUE(chests.Box2Free());
    EXPECT_TRUE(MallManager::Instance().Box2RedTag());
    // No diamonds have been given yet, so this opening can only be the free one. Ten cards of
    // group 3 at 3 gold each make 30.
    EXPECT_EQ(GoldOf([&] { chests.BuyBox2(Chest(2)); }), 30) << "free";
    EXPECT_FALSE(chests.Box2Free()) << "the next free opening is a period away";
    EXPECT_FALSE(MallManager::Instance().Box2RedTag());
    // Seven paid in diamonds and one with a key, as the chest page sets a key opening.
    ItemManager::Instance().AddItem(Diamond, 900 * 7, "测试");
    // These seven openings use up all 6300 diamonds. Together with the free one and the first key
    // opening they make nine, which leaves the tenth to the second key.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GoldOf([&] { chests.BuyBox2(Chest(2)); }), 30);
    ItemManager::Instance().AddItem(MallManager::SupremeChestKeyId, 2, "测试");
    auto key = Chest(2);
    key->MoneyId = MallManager::SupremeChestKeyId;
    key->Price = 1;
    EXPECT_EQ(GoldOf([&] { chests.BuyBox2(key); }), 30);
    EXPECT_EQ(Held(MallManager::SupremeChestKeyId), 1);
    EXPECT_EQ(Held(Diamond), 0);
    // Ten cards from group 30 at 30 gold each. The way of paying makes no difference to the count.
    EXPECT_EQ(GoldOf([&] { chests.BuyBox2(key); }), 300) << "the tenth";
    EXPECT_EQ(chests.GetBoxGiftBuyCount(2), 0);
    // Diamonds and keys are both used up and the free period is still running, so nothing opens
    // and the total stays at 10.
    EXPECT_EQ(GoldOf([&] { chests.BuyBox2(Chest(2)); }), 0) << "neither free nor paid";
    EXPECT_EQ(Count(2), 10);
}

TEST_F(ChestShopTest, TheFreeChestsTenthOpeningDrawsItsOwnGroup) {
    // Nine openings on record make the next one the tenth without waiting through the cool-downs.
    MallManager::Instance().BoxGiftInfo()->BoxBuyCount[0] = 9;
    BoxGiftModule& chests = MallManager::BoxGiftModule();
    EXPECT_EQ(GoldOf([&] {
                  chests.BuyBox0(Chest(0), false);
                  // The answer belongs inside the measured step, since the free chest opens only
                  // once the advertisement has succeeded.
                  m_Ads->Answer(true);
              }),
              1);
    EXPECT_EQ(Count(0), 10);
    EXPECT_EQ(m_Ads->asked, (std::vector<std::pair<std::string, int>>{{"商城免费宝箱", 1002}}));
}

TEST_F(ChestShopTest, TheFreeChestCoolsDownBetweenOpeningsButNotAfterTheDaysLastAndTheRefreshResetsIt) {
    BoxGiftModule& chests = MallManager::BoxGiftModule();
    EXPECT_TRUE(chests.Box0RedTag());
    for (int opening = 1; opening <= 3; ++opening) {
        ASSERT_TRUE(chests.Box0RedTag()) << "opening " << opening;
        chests.BuyBox0(Chest(0), false);
        m_Ads->Answer(true);
        Deliver();
        if (opening < 3) {
            // Opened at 10:00:00, the chest is ready again at 10:05:00.
            EXPECT_EQ(Record().Box0RefreshTime, GameClock::Now().AddSeconds(300));
            EXPECT_FALSE(chests.Box0RedTag());
            chests.BuyBox0(Chest(0), false);
            EXPECT_EQ(m_Ads->asked.size(), static_cast<size_t>(opening)) << "no advertisement while cooling";
            // One second more than the cool-down, so the clock is clearly past its end when the
            // next opening is tried.
            Run(301);
        }
    }
    // A default DateTime stands for no cool-down running.
    EXPECT_EQ(Record().Box0RefreshTime, fw::DateTime()) << "no cool-down after the day's last";
    EXPECT_FALSE(chests.Box0RedTag());
    EXPECT_EQ(Chest(0)->Surplus, 0);
    // Lowered from 5, so that the refresh has something visible to restore.
    MallManager::Instance().BoxGiftInfo()->BoxExtraNum[ClassicChest] = 1;
    // The daily refresh at 05:00 gives the openings and every chest's five extra draws back.
    SetNow(fw::DateTime(2027, 3, 2, 5, 0, 0));
    Run(1);
    EXPECT_EQ(Chest(0)->Surplus, 3);
    EXPECT_EQ(*Record().BoxExtraNum.Find(ClassicChest), 5);
    EXPECT_EQ(Count(0), 3) << "the openings ever made stay";
    EXPECT_TRUE(chests.Box0RedTag());
    // A cancelled advertisement changes nothing.
    chests.BuyBox0(Chest(0), false);
    // The advertisement was asked for but failed, so the opening is not used up, no cool-down
    // starts and the rewards stay at the first day's three.
    m_Ads->Answer(false);
    Deliver();
    EXPECT_EQ(Chest(0)->Surplus, 3);
    EXPECT_EQ(Record().Box0RefreshTime, fw::DateTime());
    EXPECT_EQ(m_Rewards.size(), 3u);
}

TEST_F(ChestShopTest, AClassicKeyOpeningSpendsTheKeyNotTheDiamonds) {
    // Enough for one paid opening, so charging the wrong currency would go through and show as 0
    // diamonds left.
    ItemManager::Instance().AddItem(Diamond, 100, "测试");
    ItemManager::Instance().AddItem(MallManager::ClassicChestKeyId, 1, "测试");
    auto key = Chest(1);
    key->MoneyId = MallManager::ClassicChestKeyId;
    key->Price = 1;
    EXPECT_EQ(GoldOf([&] { MallManager::BoxGiftModule().BuyBox1(key); }), 2);
    EXPECT_EQ(Held(MallManager::ClassicChestKeyId), 0);
    EXPECT_EQ(Held(Diamond), 100);
}

TEST_F(ChestShopTest, TheExtraDrawTakesOneOfTheDaysFiveAndDrawsAHeroFragment) {
    ItemManager::Instance().AddItem(Diamond, 100, "测试");
    MallManager::BoxGiftModule().BuyBox1(Chest(1));
    Deliver();
    ASSERT_EQ(m_Rewards.size(), 1u);
    CommonGetRewardFormData& reward = *m_Rewards[0];
    EXPECT_EQ(reward.ExtraNum, 5);
    ASSERT_TRUE(reward.ExtraAction);
    // The draw happens when the action is called, not when the chest is opened: this call takes
    // the classic chest from 5 to 4 and leaves the supreme chest at 5.
    const VOUIItemInfo extra = reward.ExtraAction();
    EXPECT_EQ(extra.ID, Fragment);
    EXPECT_EQ(*Record().BoxExtraNum.Find(ClassicChest), 4);
    EXPECT_EQ(*Record().BoxExtraNum.Find(SupremeChest), 5);
}

// A chest whose pool is missing for the player's level is neither paid, counted nor shown.
TEST_F(ChestShopTest, AnOpeningWhosePoolIsMissingSpendsAndCountsNothingAndNamesTheRowAndGroup) {
    struct Case {
        const char* name;
        int missing;
        int index;
        int countBefore;
    };
    // Nine earlier openings make the first case need group 20. In the second the ordinary group 2
    // is present, yet the missing group for the extra draw is enough to refuse the opening before
    // it is paid.
    const Case cases[] = {
        {"the classic chest's tenth without its guaranteed group", 20, 1, 9},
        {"the classic chest without its hero-fragment group", 200, 1, 0},
        {"the free chest without its own group", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewrites the whole table, so the group missing in the case before is back.
        AddPools(c.missing);
        MallManager::Instance().BoxGiftInfo()->BoxBuyCount[c.index] = c.countBefore;
        ItemManager::Instance().AddItem(Diamond, 100, "测试");
        // Refused openings leave their 100 diamonds behind and they pile up over the cases, so the
        // comparison is with what is held now.
        const long long diamonds = Held(Diamond);
        m_Log.Clear();
        if (c.index == 0)
            MallManager::BoxGiftModule().BuyBox0(Chest(0), false);
        else
            MallManager::BoxGiftModule().BuyBox1(Chest(1));
        Deliver();
        EXPECT_TRUE(m_Ads->asked.empty()) << "no advertisement";
        EXPECT_EQ(Held(Diamond), diamonds);
        EXPECT_EQ(Count(c.index), c.countBefore);
        EXPECT_TRUE(m_Rewards.empty());
        const int row = c.index == 0 ? FreeChest : ClassicChest;
        // The log was cleared for this case, so the message has to be its own. The first case
        // expects row 12002 and group 20 in it.
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "宝箱" + std::to_string(row) +
                                                                "无法开启：卡池表中" +
                                                                std::to_string(c.missing) + "组"));
    }
}

TEST_F(ChestShopTest, AVipBonusRaisesTheFreeOpeningsButNotTheRedTag) {
    BoxGiftModule& chests = MallManager::BoxGiftModule();
    // Asked from the manager rather than written as a number, so the expected surplus follows the
    // shipped VIP table. The 3 is the number of daily openings before any bonus.
    const int bonus = VipManager::Instance().VipBonus_Count(3, static_cast<int>(VipPrevilegeEnum::boxCount));
    MallManager::Instance().BoxGiftInfo()->PurchasedDic[FreeChest] = 3;
    EXPECT_EQ(Chest(0)->Surplus, bonus - 3);
    EXPECT_FALSE(chests.Box0RedTag());
}

} // namespace
} // namespace game::chestshoptest
