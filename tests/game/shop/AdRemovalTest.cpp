// Permanent ad removal over the shipped forms (the offer form still a placeholder) and a scripted store:
// every fifth rewarded advertisement offers the ad-free packs, a VIP level with the no-advertisement
// privileges or a bought pack switches advertisements off, and a lost order of a pack is granted once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VOPermanentAdFreeGiftInfo.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/PermanentAdFreeForm.h"
#include "game/ui/PropItem.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// One call of the store's adFreePurchase hook. The fields keep the order of the hook's arguments,
// because the rig and the expected lists fill them by position, and the defaulted equality lets a
// test compare a whole sequence of reports at once.
struct AdFreeReport {
    bool isBuy;
    std::string id;
    std::string price;
    std::string buyPos;
    bool result;
    bool operator==(const AdFreeReport&) const = default;
};

// The store of this rig answers nothing by itself: pay notes the id and keeps the callback, so a
// test can look at the state between the request and the outcome that it gives later through
// Answer.
struct AdRemovalRig {
    uitest::FormsHarness f;
    std::vector<std::string> paid;
    std::vector<AdFreeReport> reports;
    // Holds one callback. A second payment before Answer would overwrite the first, so each
    // request has to be answered before the next one is made.
    MallPurchaseRoad::PayCallBack pending;

    AdRemovalRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        VipManager::Instance().Init();
        // The hooks are static state and capture this rig by pointer, so the rig must stay where
        // it was built while they are set. The scripted price is 4.99 for pack 10001 and 9.99 for
        // any other id.
        MallPurchaseRoad::Set(
            {.pay =
                 [this](const std::string& id, MallPurchaseRoad::PayCallBack callBack) {
                     paid.push_back(id);
                     pending = std::move(callBack);
                 },
             .purchase = {},
             .goodsPrice = [](int id) { return id == 10001 ? std::string("4.99") : std::string("9.99"); },
             .adFreePurchase =
                 [this](bool isBuy, const std::string& id, const std::string& price,
                        const std::string& buyPos, bool result) {
                     reports.push_back({isBuy, id, price, buyPos, result});
                 },
             .battlePassPurchase = {},
             .goodsPurchase = {}});
    }
    // Puts empty hooks back, since the lambdas of the constructor point into this rig and would
    // dangle once it is gone.
    ~AdRemovalRig() { MallPurchaseRoad::Set({}); }

    PermanentManager& Permanent() { return PermanentManager::Instance(); }
    // Steps once after firing, so a caller can check the count or the offer form straight after
    // the call.
    void Watch(AdType type, int position) {
        f.h.events->Fire(
            nullptr, DBAdVideoPlaySuccessEvent::Create(DBResponseResultEnum::SUCCESS, type, position, ""));
        f.h.Step();
    }
    void Answer(bool success) {
        // Takes the callback out and clears the slot before calling it. Clearing afterwards would
        // wipe the callback of a payment that was started from inside this one. A payment must be
        // waiting when this is called.
        auto callBack = std::move(pending);
        pending = nullptr;
        callBack(success, "");
        f.h.Step();
    }
    void CloseOffer() {
        UIExtension::CloseUIForm(f.h.ui, UIFormId::PermanentAdFreeForm);
        f.h.Step();
    }
};

TEST(AdRemovalTest, EveryFifthRewardedAdvertisementOffersThePacksButNotAtAnIgnoredPosition) {
    AdRemovalRig rig;
    std::vector<int> offeredAt;
    // Each offer is closed before the next advertisement. Left open, the form would still be found
    // at 6, 7 and so on, and the list would no longer tell when an offer came up.
    for (int watched = 1; watched <= 15; ++watched) {
        rig.Watch(AdType::RewardedAd, 1012);
        if (rig.f.IsOpen(UIFormId::PermanentAdFreeForm)) {
            offeredAt.push_back(watched);
            rig.CloseOffer();
        }
    }
    EXPECT_EQ(offeredAt, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(PermanentManager::PermanentIds(), (std::vector<int>{10001, 10002}));

    // Four more views take the count from 15 to 19, one short of the next offer, so that the
    // interstitial below is the one that would wrongly make it 20.
    for (int watched = 16; watched < 20; ++watched)
        rig.Watch(AdType::RewardedAd, 1012);
    rig.Watch(AdType::InterstitialAd, 1012);
    EXPECT_EQ(rig.Permanent().GetWatchAdCount(), 19) << "an interstitial does not count";
    // The twentieth view is due for an offer, as 20 is a multiple of five, so the closed form can
    // be put down to the position alone.
    rig.Watch(AdType::RewardedAd, 2000);
    EXPECT_EQ(rig.Permanent().GetWatchAdCount(), 20);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PermanentAdFreeForm)) << "position 2000 never offers the packs";
}

TEST(AdRemovalTest, TheThirdVipLevelSwitchesAdvertisementsOffAtOnceAndForGoodAtTheNextStart) {
    AdRemovalRig rig;
    // Both privileges and HasBuy are true after one step, while GetIsBuyPermanent waits for the
    // next Init. The two answers differ within one session, so code that asks one of them can't
    // simply be switched to the other.
    VipManager::Instance().CollectExp(1200);
    rig.f.h.Step();
    EXPECT_TRUE(rig.Permanent().GetIsVIpNoAdsNomal());
    EXPECT_TRUE(rig.Permanent().GetIsVipNoAdsDifficult());
    EXPECT_TRUE(rig.Permanent().HasBuy());
    EXPECT_FALSE(rig.Permanent().GetIsBuyPermanent());
    // Calling Init again on the same instance plays the next start; the VIP level gained above is
    // still there for it to find.
    rig.Permanent().Init();
    EXPECT_TRUE(rig.Permanent().GetIsBuyPermanent());
}

TEST(AdRemovalTest, ABoughtPackIsGrantedClosesTheOfferAndTurnsEveryAdvertisementIntoASuccess) {
    AdRemovalRig rig;
    rig.Permanent().OpenUiPermanentAdForm(0);
    rig.f.h.Step();
    ASSERT_TRUE(rig.f.IsOpen(UIFormId::PermanentAdFreeForm));
    ASSERT_NE(rig.Permanent().GetInfo(10001), nullptr);
    EXPECT_EQ(rig.Permanent().GetInfo(10001)->Price, "4.99");
    EXPECT_EQ(rig.Permanent().GetInfo(10002)->RechargeDiscount, 60);

    // The request reaches the store with the id as text. The rewards and the reports are checked
    // after the answer.
    rig.Permanent().BuyPermanentAdFreeGift(10001);
    EXPECT_EQ(rig.paid, std::vector<std::string>{"10001"});
    rig.Answer(true);
    // One purchase makes two reports, in this order: isBuy true with result false, then isBuy
    // false with result true. The price that the hook gave as 4.99 carries a dollar sign here.
    EXPECT_EQ(rig.reports,
              (std::vector<AdFreeReport>{{true, "10001", "$4.99", "普通章节-去广告礼包1", false},
                                         {false, "10001", "$4.99", "普通章节-去广告礼包1", true}}));
    EXPECT_TRUE(
        rig.f.h.log.Contains(engine::LogLevel::Debug, "道具获得：id=1001 num=20000 来源：免广告礼包:10001"));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 5);
    EXPECT_TRUE(rig.Permanent().GetIsBuyGift());
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::CommonGetRewardForm));
    rig.CloseOffer();

    bool rewarded = false;
    // There is no step between the call and the check, so the callback has to run inside ShowAds
    // itself. A result that came a frame later would fail.
    rig.f.sdk->ShowAds([&](bool success, const std::string&) { rewarded = success; }, "测试", 1012);
    EXPECT_TRUE(rewarded) << "at once, with no video";
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::MaskForm));

    // Asks for the other pack, not the one already bought: a purchase of either closes the way to
    // both, and the list of paid ids stays at one.
    rig.Permanent().BuyPermanentAdFreeGift(10002);
    EXPECT_EQ(rig.paid.size(), 1u) << "a second purchase asks no store";
    rig.Permanent().OpenUiPermanentAdForm(0);
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PermanentAdFreeForm)) << "no offer once advertisements are off";
}

// Page of the named controller of a list item, -1 without it.
int PageOf(uikit::GObject* item, const char* controller) {
    // A null item, an item that is no component and an unknown controller all end in -1. No page
    // has that index, so a comparison fails without a crash.
    uikit::Controller* c =
        item != nullptr && item->AsCom() != nullptr ? item->AsCom()->GetController(controller) : nullptr;
    return c != nullptr ? c->SelectedIndex() : -1;
}

TEST(AdRemovalTest, EachTabShowsItsPacksRewardsAndThePrivilegesOfItsVipLevel) {
    AdRemovalRig rig;
    rig.Permanent().OpenUiPermanentAdForm(0);
    rig.f.h.Step();
    auto* form =
        dynamic_cast<PermanentAdFreeForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::PermanentAdFreeForm));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Tabs(), nullptr);
    ASSERT_NE(form->Rewards(), nullptr);
    ASSERT_NE(form->Privileges(), nullptr);
    ASSERT_EQ(form->Tabs()->ItemCount(), 2);

    struct Shown {
        int tab, pack, vipRow;
    };
    // It opens on the second tab; a click on the first shows the first pack, and back again.
    const Shown steps[] = {{1, 10002, 10003}, {0, 10001, 10002}, {1, 10002, 10003}};
    // The first step needs no click and so checks the tab the form opens on. The other two click,
    // which shows that the content is redrawn in both directions and nothing of the previous pack
    // stays.
    for (const Shown& step : steps) {
        SCOPED_TRACE(step.pack);
        if (form->SelectIndex() != step.tab) {
            form->Tabs()->ChildAt(step.tab)->FireClick();
            rig.f.h.Step();
        }
        ASSERT_EQ(form->SelectIndex(), step.tab);
        ASSERT_NE(form->ViewData(), nullptr);
        EXPECT_EQ(form->ViewData()->PermanentId, step.pack);
        // The button's title is a space followed by the store's price, without the dollar sign
        // that the purchase report has.
        EXPECT_EQ(form->BuyButton()->Title(), std::string(" ") + (step.pack == 10001 ? "4.99" : "9.99"));

        // The cells are compared with the manager's own list, so a changed table needs no change
        // here. The check for an empty list matters: without it the loop could pass having
        // compared nothing.
        const std::vector<VOUIItemInfo>& rewards = rig.Permanent().GetInfo(step.pack)->NormalReward;
        ASSERT_FALSE(rewards.empty());
        ASSERT_EQ(form->Rewards()->ItemCount(), static_cast<int>(rewards.size()));
        for (size_t i = 0; i < rewards.size(); ++i) {
            PropItem* cell = PropItem::On(form->Rewards()->ChildAt(static_cast<int>(i)));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Shown().ID, rewards[i].ID);
            EXPECT_EQ(cell->Shown().Number(), rewards[i].Number());
        }

        // The VIP row is one above the pack's id in both cases: pack 10001 goes with row 10002,
        // and pack 10002 with row 10003.
        const std::vector<VOPrevilegeInfo>& privileges =
            VipManager::Instance().GetVOVipInfo(step.vipRow)->PrivilegeList;
        ASSERT_FALSE(privileges.empty());
        ASSERT_EQ(form->Privileges()->ItemCount(), static_cast<int>(privileges.size()));
        for (size_t i = 0; i < privileges.size(); ++i) {
            uikit::GObject* row = form->Privileges()->ChildAt(static_cast<int>(i));
            auto* desc = dynamic_cast<uikit::TextField*>(row->AsCom()->FindByPath("desc"));
            ASSERT_NE(desc, nullptr);
            EXPECT_EQ(desc->Text(), privileges[i].desc);
            EXPECT_EQ(PageOf(row, "c1"), privileges[i].icon ? 1 : 0) << privileges[i].desc;
        }
        // On a tab item page 0 means selected and page 1 not, so with the second tab shown the
        // pages are 1 and 0. The form's TabCtrl works differently: its page is the tab's index.
        for (int t = 0; t < 2; ++t)
            EXPECT_EQ(PageOf(form->Tabs()->ChildAt(t), "SelectCtrl"), t == step.tab ? 0 : 1);
        EXPECT_EQ(PageOf(form->UI, "TabCtrl"), step.tab);
    }
    // Asked after the loop, so it covers the lookups of the opening and of both tab changes.
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(AdRemovalTest, AFailedPurchaseChangesNothingAndALostOrderIsGrantedOnce) {
    AdRemovalRig rig;
    rig.Permanent().UpdatePermanentInfo(0);
    rig.Permanent().BuyPermanentAdFreeGift(10002);
    rig.Answer(false);
    EXPECT_FALSE(rig.Permanent().HasBuy());
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 0);

    // The order recovered is for pack 10001 while the failed purchase was for 10002. The five of
    // item 1010 therefore come from the recovery, and they match what a normal purchase of this
    // pack grants.
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(10001));
    rig.f.h.Step();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 5);
    EXPECT_TRUE(rig.Permanent().GetIsBuyGift());
}

TEST(AdRemovalTest, TheDailyFreeGiftsAreDueOnceADay) {
    AdRemovalRig rig;
    EXPECT_TRUE(rig.Permanent().HasFreeGift(0));
    EXPECT_FALSE(rig.Permanent().HasFreeGift(2));
    rig.Permanent().CollectFreeGift(0);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 1000);
    EXPECT_FALSE(rig.Permanent().HasFreeGift(0));
    // Gift 0 is collected and gift 2 was not due, yet the call without an argument is still true:
    // it looks beyond a single gift and finds another one due.
    EXPECT_TRUE(rig.Permanent().HasFreeGift());
    // Collecting again on the same day is allowed to be called but adds nothing, so the count
    // stays at 1000 and does not reach 2000.
    rig.Permanent().CollectFreeGift(0);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 1000);
}

} // namespace
} // namespace game
