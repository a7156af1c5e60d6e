// A mall purchase over the off-device store: the store identifier it pays, what the store's answer
// grants, and an order the store reports on its own that the mall cannot apply.
#include <gtest/gtest.h>

#include <string>

#include "engine/FakePublisherPlatform.h"
#include "framework/SettingComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "support/DBTestSupport.h"
#include "support/SdkRig.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Mall purchases are played through against a fake store, from the product identifier that is paid
// to the items that arrive. StoreRig lays down item and recharge rows, then starts the managers
// that read them, then signs in to the store; this order has to be kept. A purchase made in the
// mall is granted only when the store's answer comes in a later frame. Orders the store reports by
// itself go through RecoverBuy, and those that cannot be applied stay in a list that is also
// written to the settings.
struct StoreRig : test::SdkRig {
    // The folder is derived from the base rig's data path, which is ready because base classes are
    // built before members.
    dbtest::ScopedSaveFolder saves{h.data / "db"};
    tabletest::Tables tables;
    fw::SettingComponent* settings = nullptr;

    StoreRig() {
        engine::GameObject& root = h.engine.GetWorld().CreateObject("Settings");
        settings = &root.AddComponent<fw::SettingComponent>();
        settings->SetFilePath(h.data / "settings.json");
        GameEntry::SetSetting(settings);
        tables.Add<DRItem>(1002, {{"ItemType", "1"}});
        // A reward reads as kind, item and amount: pack 1002 gives 330 of item 1002. Row 3001 has
        // type 3 and serves as the order the mall cannot apply.
        tables
            .Add<DRRechargeLib>(
                1002,
                {{"RechargeType", "1"}, {"RechargeItem", "[1,1002,330]"}, {"RechargePrice", "1,0,4.99"}})
            .Add<DRRechargeLib>(3001, {{"RechargeType", "3"}, {"RechargeItem", "[1,1002,10]"}});
        // The tables must be connected before the two Init calls, which would otherwise find no
        // rows.
        DataTableUtility::SetComponent(&tables.component);
        ItemManager::Instance().Init();
        MallManager::Instance().Init();
        Start();
        Frames(3); // signed in
    }
    // Both pointers are static and refer to objects this rig owns, so they are cleared before its
    // members are destroyed.
    ~StoreRig() {
        DataTableUtility::SetComponent(nullptr);
        GameEntry::SetSetting(nullptr);
    }
};

TEST(MallStorePurchaseTest, ABoughtDiamondPackPaysItsStoreIdentifierAndGrantsOnTheStoresAnswer) {
    StoreRig rig;
    auto view = MallManager::GetVOCommodityInfo<VoDiamondInfo>(1002);
    EXPECT_EQ(view->Price, "$4.99");
    MallManager::DiamondMall().BuyCommodity(view, "钻石商城", "type", "钻石购买");
    ASSERT_EQ(rig.platform.CallCount(engine::FakePublisherPlatform::PayUtilClass, "InternalPay"), 1u);
    // The identifier ends in the recharge id, which is how an order can be traced back to its row
    // when the store reports it.
    EXPECT_EQ(std::get<std::string>(rig.platform.LastCall("InternalPay")->args.at(1)),
              "com.kabrune58.lorvadine7.1002");
    // Asking for payment must not count as a purchase; the counter goes from 0 to 1 only after the
    // frames that bring the store's answer.
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1002), 0);
    rig.Frames(4);
    EXPECT_EQ(MallManager::DiamondMall().GetCommodityBuyTimes(1002), 1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 330);
}

TEST(MallStorePurchaseTest, AnOrderTheStoreReportsThatTheMallCannotApplyIsKeptAndRetried) {
    StoreRig rig;
    rig.sdk->RecoverBuy("com.kabrune58.lorvadine7.3001");
    EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{3001});
    // The retry cannot apply the order either, so it has to remain in the saved list instead of
    // being dropped after one attempt.
    rig.sdk->CheckRecover();
    EXPECT_EQ(rig.settings->GetString(MallManager::UnrecoveredOrdersKey), "3001");
    // An order that can be applied grants its 330 at once and must leave the waiting 3001
    // untouched.
    rig.sdk->RecoverBuy("com.kabrune58.lorvadine7.1002");
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 330);
    EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{3001});
}

TEST(MallStorePurchaseTest, APaidCardOrderWithoutItsCardIsKeptForTheNextCheck) {
    StoreRig rig;
    // The only card refers to recharge 19001, while the reported order is 19099. The order's own
    // row exists, so what is missing is just the card it would belong to.
    rig.tables.Add<DRSuperCardGiftBagLib>(1001, {{"MonthlyType", "0"}, {"RechargeId", "19001"}})
        .Add<DRRechargeLib>(19099, {{"RechargeType", "19"}, {"RechargePrice", "1,0,1.99"}});
    // The card manager is started here because its row was added after the rig had been set up.
    SuperCardGiftBagManager::Instance().Init();
    rig.sdk->RecoverBuy("com.kabrune58.lorvadine7.19099");
    EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{19099});
    EXPECT_EQ(rig.settings->GetString(MallManager::UnrecoveredOrdersKey), "19099");
    rig.sdk->CheckRecover();
    EXPECT_EQ(MallManager::Instance().UnrecoveredOrders(), std::vector<int>{19099})
        << "still no card to apply it to";
}

} // namespace
} // namespace game
