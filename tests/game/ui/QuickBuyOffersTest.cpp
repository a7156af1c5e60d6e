// The quick offers: the watches of a day and their cooldown, the refusal of a watch with none left or
// while cooling down, the diamond pack bought after a first purchase, the level-up offer's material,
// the ticket choice, and lost orders restored: the diamond packs and the level steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/SettingComponent.h"
#include "game/database/DBRecordClock.h"
#include "game/heroes/IVipRewards.h"
#include "game/ui/IShopServices.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/ItemsHarness.h"

namespace game::heroestest {
namespace {

// The shop and the VIP level as the offers reach them.
struct ShopStage : IShopServices, IVipRewards {
    // Records the product and answers before returning, so a test can check the grant right after
    // the call. Only a refusal carries a message.
    void Pay(int productId, PayCallBack callBack) override {
        paid.push_back(productId);
        callBack(payResult, payResult ? "" : "失败");
    }
    std::string GetGoodsPrice(int productId) const override { return "$" + std::to_string(productId); }
    int GetAdsTicketNum() const override { return tickets; }
    // Stands in for the player's choice: useTicket spends one ticket and takes the path without an
    // advertisement, otherwise the advertisement path runs. Either callback has finished when this
    // returns.
    void OpenTicketFormOrJustUse(std::function<void()> ads, std::function<void()> noAds) override {
        ++ticketForms;
        if (useTicket) {
            --tickets;
            noAds();
        } else {
            ads();
        }
    }
    bool HasAdRemoval() const override { return false; }
    const DBRef<DBVipInfo>& GetDBData() const override { return vip; }
    void CollectExp(int exp) override { vipExp += exp; }
    void VipBonus_Reward(std::vector<VORewardInfo>&, int) const override {}

    // The answer to the next purchases; a test sets it false to see a payment fail.
    bool payResult = true;
    int tickets = 0;
    bool useTicket = false;
    int ticketForms = 0;
    int vipExp = 0;
    std::vector<int> paid;
    DBRef<DBVipInfo> vip;
};

class QuickOffers : public ItemsTest {
public:
    // The base comes first, as it builds the world the settings object is created in. Settings,
    // clock, shop and subscription then stand before Init and the first hero's unlock run.
    void SetUp() override {
        ItemsTest::SetUp();
        engine::GameObject& root = m_Engine.GetWorld().CreateObject("Settings");
        m_Settings = &root.AddComponent<fw::SettingComponent>();
        m_Settings->SetFilePath(m_Folder / "settings.json");
        GameEntry::SetSetting(m_Settings);
        // Both sources read m_Now at each call, so a test moves time by assigning m_Now; the
        // second source stays one day ahead of the first.
        DBRecordClock::SetSources([this] { return m_Now; }, [this] { return m_Now.AddDays(1); });
        m_Shop = std::make_unique<ShopStage>();
        // Counts the item refresh notices alone; other kinds of notice pass uncounted.
        m_Events->Subscribe(UINotifyEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "notify", [this](void*, const fw::GameEventArgs& e) {
                                if (static_cast<const UINotifyEventArgs&>(e).NotifyType ==
                                    UINotifyType::PropRefresh)
                                    ++m_Refreshes;
                            }));
        Quick().Init();
        Roles().RoleUnlock(1001, "测试");
        Deliver();
    }
    // The shop and the global settings pointer go before the base takes down the world, so nothing
    // reaches a finished test's objects through them.
    void TearDown() override {
        m_Shop.reset();
        GameEntry::SetSetting(nullptr);
        ItemsTest::TearDown();
    }
    static QuickBuyOrGetItemManager& Quick() { return QuickBuyOrGetItemManager::Instance(); }
    static NewRoleManager& Roles() { return NewRoleManager::Instance(); }
    // Dereferences the record at once, so it may only be asked for a type that Init has given one.
    static DBQuickBuyOrGetItemInfo& Offer(QuickType type) { return *Quick().GetInfo(type); }
    // The false asks for a watch and not a purchase, with row 5302 as the reward; nullptr means no
    // step of the caller's follows the grant.
    void WatchDiamonds() { Quick().QuickBuyOrGetItem(QuickType::Diamond, false, 5302, "广告钻石", nullptr); }

    fw::SettingComponent* m_Settings = nullptr;
    std::unique_ptr<ShopStage> m_Shop;
    fw::DateTime m_Now = fw::DateTime(2026, 12, 29, 12, 0, 0);
    int m_Refreshes = 0;
};

TEST_F(QuickOffers, DiamondWatchesCountDownWithACooldownBetween) {
    EXPECT_EQ(Offer(QuickType::Diamond).Remaining_Ads_Count, 3);
    EXPECT_EQ(Offer(QuickType::LevelUp).Remaining_Ads_Count, 5);
    WatchDiamonds();
    Deliver();
    EXPECT_EQ(Held(1002), 50);
    EXPECT_EQ(Offer(QuickType::Diamond).Remaining_Ads_Count, 2);
    EXPECT_EQ(Offer(QuickType::Diamond).CdUseTime, m_Now.AddSeconds(300));
    EXPECT_EQ(m_Refreshes, 1);
    EXPECT_TRUE(m_Log.Contains("添加道具成功！id=1002 addNum=50"));
    // In the cooldown a watch is refused before any advertisement: the count stays 2.
    WatchDiamonds();
    EXPECT_EQ(Offer(QuickType::Diamond).Remaining_Ads_Count, 2);
    EXPECT_EQ(Held(1002), 50);
    EXPECT_FALSE(Quick().UpdateQuickInfo(QuickType::Diamond, false, "广告钻石"));
    // One second past the 300 s cooldown, so the next watch is accepted.
    m_Now = m_Now.AddSeconds(301);
    WatchDiamonds();
    m_Now = m_Now.AddSeconds(301);
    WatchDiamonds();
    EXPECT_EQ(Offer(QuickType::Diamond).Remaining_Ads_Count, 0);
    // The second watch was 301 s ago and set its end 300 s after itself, one second before now.
    // The record still holding that value shows that the third wrote none.
    EXPECT_EQ(Offer(QuickType::Diamond).CdUseTime, m_Now.AddSeconds(-301).AddSeconds(300))
        << "the last watch of the day starts no cooldown";
    m_Now = m_Now.AddSeconds(301);
    WatchDiamonds();
    // Three accepted watches of 50 make 150; the refused ones add nothing.
    EXPECT_EQ(Held(1002), 150) << "a watch with none left grants nothing";
}

TEST_F(QuickOffers, AfterAFirstPurchaseTheDiamondPackIsBought) {
    // This flag moves the current offer from the watch row 5302 to the purchase row 5301.
    m_Settings->SetBool("IsPay", true);
    EXPECT_EQ(QuickBuyOrGetItemManager::GetCurrentQuickInfo().Id(), 5301);
    Quick().QuickBuyOrGetItem(QuickType::Diamond, true, 5301, "购买钻石", nullptr);
    EXPECT_EQ(m_Shop->paid, (std::vector<int>{5301}));
    EXPECT_EQ(Held(1002), 100);
    EXPECT_EQ(m_Shop->vipExp, 10);
    EXPECT_EQ(Offer(QuickType::Diamond).Remaining_Ads_Count, 3);
    m_Shop->payResult = false;
    Quick().QuickBuyOrGetItem(QuickType::Diamond, true, 5301, "购买钻石", nullptr);
    EXPECT_EQ(Held(1002), 100) << "a failed purchase grants nothing";
}

TEST_F(QuickOffers, TheLevelUpOfferGivesTheMissingMaterial) {
    int granted = 0;
    // The reward is set before the watch, which itself names no row (id 0).
    Quick().SetAdsRewards({{2001, 10}});
    Quick().QuickBuyOrGetItem(QuickType::LevelUp, false, 0, "广告道具", [&granted] { ++granted; });
    EXPECT_EQ(Held(2001), 10);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Offer(QuickType::LevelUp).Remaining_Ads_Count, 4);
    // This offer cools down for 60 s, against 300 s for the diamonds.
    EXPECT_EQ(Offer(QuickType::LevelUp).CdUseTime, m_Now.AddSeconds(60));
    // With a ticket held the ticket choice comes first; spending one grants at once.
    m_Now = m_Now.AddSeconds(61);
    m_Shop->tickets = 1;
    m_Shop->useTicket = true;
    Quick().QuickBuyOrGetItem(QuickType::LevelUp, false, 0, "广告道具", [&granted] { ++granted; });
    // One form for two watches: the first had no ticket and went straight to the advertisement.
    EXPECT_EQ(m_Shop->ticketForms, 1);
    EXPECT_EQ(Held(2001), 20);
    EXPECT_EQ(granted, 2);
    // The paid step runs the caller's step after the purchase.
    Quick().QuickBuyOrGetItem(QuickType::LevelUp, true, 13001, "购买升级",
                              [] { Roles().RoleLevelUpByMoney(1001); });
    EXPECT_EQ(Roles().GetDBRoleInfo(1001)->roleLevel, 2);
    // The 10 come from the purchase alone; neither watch gave VIP experience.
    EXPECT_EQ(m_Shop->vipExp, 10);
}

TEST_F(QuickOffers, LostOrdersAreRestored) {
    // A diamond pack: its diamonds and VIP experience, the watches untouched.
    EXPECT_TRUE(Quick().RecoveryBuyResult(5301));
    EXPECT_EQ(Held(1002), 100);
    EXPECT_EQ(m_Shop->vipExp, 10);
    EXPECT_EQ(Offer(QuickType::Diamond).Remaining_Ads_Count, 3);
    // A level step bought for hero 1001 at level 3.
    Roles().GetDBRoleInfo(1001)->roleLevel = 3;
    // The stored step names product, kind and hero, which the product id alone could not tell.
    QuickBuyOrGetItemManager::WritePendingLevelUp({13001, GrowthLevelType::Hero, 1001});
    EXPECT_TRUE(Quick().RecoveryBuyResult(13001));
    EXPECT_EQ(Roles().GetDBRoleInfo(1001)->roleLevel, 4);
    // The pending step is used up by the restore, so the next lost order cannot apply it again.
    EXPECT_FALSE(m_Settings->Has(QuickBuyOrGetItemManager::PendingLevelUpKey));
    // No step pending: the first unlocked hero whose level row sells it.
    EXPECT_TRUE(Quick().RecoveryBuyResult(13001));
    EXPECT_EQ(Roles().GetDBRoleInfo(1001)->roleLevel, 5);
    // At its breakthrough neither the hero's nor the weapon's row (weapon at its level 5) sells it.
    Roles().GetDBWeaponInfo(1001)->weaponLevel = 5;
    EXPECT_FALSE(Quick().RecoveryBuyResult(13001));
    EXPECT_EQ(Roles().GetDBRoleInfo(1001)->roleLevel, 5);
}

TEST_F(QuickOffers, ABadPendingStepIsClearedWithAWarning) {
    // In turn: a field missing, a product that is no number, an unknown product, a kind 3 that
    // does not exist, a hero who is not unlocked, and a diamond pack where a level step belongs.
    const char* bad[] = {"13001,1",      "x,1,1001",     "99999,1,1001",
                         "13001,3,1001", "13001,1,1004", "5301,1,1001"};
    // Reading a bad value also erases it, so each round sets the key anew.
    for (const char* value : bad) {
        SCOPED_TRACE(value);
        m_Settings->SetString(QuickBuyOrGetItemManager::PendingLevelUpKey, value);
        EXPECT_EQ(QuickBuyOrGetItemManager::ReadPendingLevelUp(*m_Settings), std::nullopt);
        EXPECT_FALSE(m_Settings->Has(QuickBuyOrGetItemManager::PendingLevelUpKey));
        EXPECT_TRUE(m_Log.Contains("设置QuickBuy.PendingLevelUp的值无效"));
    }
    m_Settings->SetString(QuickBuyOrGetItemManager::PendingLevelUpKey, "13101,2,1001");
    EXPECT_EQ(QuickBuyOrGetItemManager::ReadPendingLevelUp(*m_Settings),
              (QuickBuyOrGetItemManager::PendingLevelUp{13101, GrowthLevelType::Weapon, 1001}));
}

} // namespace
} // namespace game::heroestest
