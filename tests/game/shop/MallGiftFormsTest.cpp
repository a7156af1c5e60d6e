// The first-charge and recommended-gift forms over the shipped tables and packages, a scripted store and
// a hand-set clock whose daily refresh is at 05:00: what each form shows of its offers and days, and
// what its buttons do.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/VideoPlayer.h"
#include "game/campaign/BattleFinishResultEnum.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/TextUtility.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRGiftReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/shop/ExchangeGiftModule.h"
#include "game/shop/FirstImpulseModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/ExchangePanels.h"
#include "game/shop/ui/FirstImpulseForm.h"
#include "game/shop/ui/MallPanels.h"
#include "game/shop/ui/RecommendGiftForm.h"
#include "game/ui/LocalizedText.h"
#include "support/ShopFormsRig.h"
#include "support/TableTestFixture.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

using fw::DateTime;
using Shown = uitest::ShopFormsRig::Shown;

// Shared setup for the mall gift tests: shipped tables first, then the managers that work from
// them, then one step before the test body begins. No rows are added here, so the expected ids and
// amounts come from the shipped tables.
struct GiftFormsRig : uitest::ShopFormsRig {
    GiftFormsRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        f.LoadShippedTable<DRGiftReward>("GiftReward");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        f.LoadShippedTable<DRCardPool>("CardPool");
        f.LoadShippedHeroTables();
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        f.h.Step();
    }
    // Empties the shared mall manager before the base rig goes away, so purchases and offers made
    // in one test are not found by the next.
    ~GiftFormsRig() { MallManager::Instance().Clear(); }
    // Reports the end of a chapter stage the way a battle does. Fire queues the event, and the
    // step delivers it, so the gift modules have reacted by the time this returns.
    void Stage(int stageId, BattleFinishResultEnum result) {
        f.h.events->Fire(nullptr, StagePassEvent::Create(StagePassEvent::ChapterStage, 1, stageId, result));
        f.h.Step();
    }
};

// Collects the three day pages so one comparison covers them together. As the tests below show, 0
// is a day not yet open, 1 one that can be claimed and 2 one already claimed.
std::vector<int> DayPages(const FirstImpulseForm& form) {
    return {form.DayPage(0), form.DayPage(1), form.DayPage(2)};
}

// Builds the expected reward form from the same view data the game shows, so changed amounts in
// the shipped table do not break the tests. The id must belong to a first-charge row, because the
// view is used without a null check.
Shown ItemsOf(int rechargeId) {
    Shown items;
    const auto view = MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(rechargeId);
    for (const VOUIItemInfo& cell : view->RewardInfoList)
        items.emplace_back(cell.ID, cell.ShowNumber);
    return items;
}

// ---- First-charge form ----

TEST(MallGiftFormsTest, TheFirstChargeFormBuysClaimsADayAtEachRefreshAndClosesAfterTheThird) {
    GiftFormsRig rig;
    // The flag is raised first so that finding it lowered at the end proves the third claim
    // cleared it.
    FunctionUnlockManager::Instance().SetIsFirstChargeUnlock(true);
    auto* form = rig.f.Open<FirstImpulseForm>(UIFormId::FirstImpulseForm);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Video(), nullptr) << "the form's prefab carries its video player";
    EXPECT_TRUE(form->Video()->IsPlaying());
    // Only the end of the address is compared, since the folder in front of the file name depends
    // on where the assets are.
    EXPECT_TRUE(form->Video()->Url.ends_with(FirstImpulseForm::m_VideoUrl)) << form->Video()->Url;
    EXPECT_EQ(form->RechargePage(), FirstImpulseForm::BtnBuy);
    EXPECT_EQ(form->RechargeButton()->Title(), "$2001");
    EXPECT_TRUE(form->DiscountShown());
    EXPECT_EQ(DayPages(*form), (std::vector<int>{0, 0, 0}));
    for (int day = 0; day < 3; ++day)
        EXPECT_EQ(form->DayRewards(day)->ItemCount(),
                  static_cast<int>(form->DayView(day)->RewardInfoList.size()));

    // One button serves the whole offer. Its page decides what a press does: buy, wait for the
    // refresh, or claim the day that is open.
    GiftFormsRig::Tap(form->UI, "recharge");
    EXPECT_EQ(rig.store.paid, (std::vector<std::string>{"2001"}));
    rig.Answer(true);
    // Buying claims the first day at once. Rows 2001, 2002 and 2003 are the rewards of days one,
    // two and three, and the later claims are compared with the matching row.
    EXPECT_EQ(rig.shown, (std::vector<Shown>{ItemsOf(2001)}));
    // The hero the pack reveals is the one the form presents, by name too.
    EXPECT_EQ(rig.revealed, (std::vector<int>{FirstImpulseForm::m_RoleId}));
    auto* roleName = dynamic_cast<uikit::TextField*>(form->UI->FindByPath("roleInfo.name"));
    ASSERT_NE(roleName, nullptr);
    EXPECT_EQ(roleName->Text(), NewRoleManager::Instance().GetRoleInfo(FirstImpulseForm::m_RoleId).RoleName);
    EXPECT_TRUE(rig.shop.settings->GetBool("FirstAwardBuy"));
    // This setting counts the claimed days: 0 before the purchase, 1 right after it and 3 at the
    // end. It must move together with the bought flag, since the two describe one purchase.
    EXPECT_EQ(rig.shop.settings->GetInt("FirstAwardDay"), 1);
    EXPECT_EQ(MallManager::FirstGift().GetCommodityBuyTimes(2001), 0)
        << "the pack is bought through the settings";
    EXPECT_EQ(DayPages(*form), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(form->RechargePage(), FirstImpulseForm::BtnWaiting);
    EXPECT_EQ(form->RechargeButton()->Title(), LocalizedText("text_Giftbag_tomorrow"));
    EXPECT_FALSE(form->DiscountShown());
    EXPECT_EQ(GiftFormsRig::Page(form->DayRewards(0)->FindChildAt(0)), 1) << "day 1's cells show as claimed";

    // Pressed before the refresh: nothing.
    GiftFormsRig::Tap(form->UI, "recharge");
    rig.f.h.Step();
    EXPECT_EQ(rig.shown.size(), 1u);
    EXPECT_EQ(rig.store.paid.size(), 1u);

    // Day 2 opens at the next refresh; the form shows it when it is refreshed.
    rig.shop.now = DateTime(2027, 3, 2, 5, 0, 0);
    form->Refresh();
    EXPECT_EQ(DayPages(*form), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(form->RechargePage(), FirstImpulseForm::BtnClaim);
    EXPECT_EQ(form->RechargeButton()->Title(), LocalizedText("text_firstcharge_btn_claim"));
    GiftFormsRig::Tap(form->UI, "recharge");
    EXPECT_EQ(rig.shown.back(), ItemsOf(2002));

    // Several refreshes pass before the last claim. The missed days cost nothing: the third reward
    // is still there, and one press grants that day and no more.
    rig.shop.now = DateTime(2027, 3, 5, 9, 0, 0);
    form->Refresh();
    GiftFormsRig::Tap(form->UI, "recharge");
    rig.f.h.Step();
    EXPECT_EQ(rig.shown.back(), ItemsOf(2003));
    EXPECT_EQ(rig.shop.settings->GetInt("FirstAwardDay"), 3);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::FirstImpulseForm));
    EXPECT_FALSE(FunctionUnlockManager::Instance().IsFirstChargeUnlock());
    // All three days were delivered for a single payment; the two claims never reached the store.
    EXPECT_EQ(rig.store.paid.size(), 1u);
}

TEST(MallGiftFormsTest, AFailedFirstChargePaymentLeavesTheFormBuyingAndAClosePressStopsTheVideo) {
    GiftFormsRig rig;
    auto* form = rig.f.Open<FirstImpulseForm>(UIFormId::FirstImpulseForm);
    ASSERT_NE(form, nullptr);
    GiftFormsRig::Tap(form->UI, "recharge");
    rig.Answer(false);
    // A refused payment must leave both settings as they were before the press, otherwise the form
    // would open on a later day without having been paid for.
    EXPECT_FALSE(rig.shop.settings->GetBool("FirstAwardBuy"));
    EXPECT_EQ(rig.shop.settings->GetInt("FirstAwardDay"), 0);
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_EQ(form->RechargePage(), FirstImpulseForm::BtnBuy);
    GiftFormsRig::Tap(form->UI, "recharge");
    EXPECT_EQ(rig.store.paid, (std::vector<std::string>{"2001", "2001"}));
    // The second request is answered too, so no payment is pending when the form is closed below.
    rig.Answer(false);

    // Kept from before the close, as the player is asked afterwards whether it has stopped.
    engine::VideoPlayer* video = form->Video();
    GiftFormsRig::Tap(form->UI, "closeBtn");
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::FirstImpulseForm));
    EXPECT_FALSE(video->IsPlaying());
}

TEST(MallGiftFormsTest, ARestoredFirstChargeOrderClosesTheOpenFormWithOneRewardForm) {
    GiftFormsRig rig;
    auto* form = rig.f.Open<FirstImpulseForm>(UIFormId::FirstImpulseForm);
    ASSERT_NE(form, nullptr);
    // The module's restore takes the table row, where the mall manager's takes an id. Unlike an
    // ordinary purchase, which leaves the form open on its waiting page, a restored one closes it,
    // while the reward and the settings end up the same.
    EXPECT_TRUE(MallManager::FirstGift().RecoverBuy(DataTableUtility::GetDRRechargeLib(2001)));
    rig.f.h.Step();
    EXPECT_EQ(rig.shown, (std::vector<Shown>{ItemsOf(2001)}));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::FirstImpulseForm));
    EXPECT_TRUE(rig.shop.settings->GetBool("FirstAwardBuy"));
    EXPECT_EQ(rig.shop.settings->GetInt("FirstAwardDay"), 1);
}

// ---- Recommended-gift form ----

TEST(MallGiftFormsTest, TheRecommendedFormPagesThroughItsOffersAndCountsDown) {
    GiftFormsRig rig;
    // Two defeats and then a win on the same stage lead to two offers. The win alone is worth one,
    // as the tests further down show, so the defeats account for the other.
    rig.Stage(1011, BattleFinishResultEnum::ROLE_ALL_DEAD);
    rig.Stage(1011, BattleFinishResultEnum::ROLE_ALL_DEAD);
    // A minute between the two offers gives them different ages, which makes the order of the
    // cells, newest first, definite.
    rig.shop.now = rig.shop.now.AddSeconds(60);
    rig.Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    ASSERT_EQ(MallManager::RecommendGift().GetRecommondGiftVOData().size(), 2u);
    auto* form = rig.f.Open<RecommendGiftForm>(UIFormId::RecommendGiftForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Gifts()->ItemCount(), 2);
    EXPECT_EQ(form->Dots()->ItemCount(), 2);
    EXPECT_EQ(form->CurrentPage(), 0);
    EXPECT_FALSE(form->LeftButton()->Visible());
    EXPECT_TRUE(form->RightButton()->Visible());
    // The dot of the current page is on page 1, and the check after the turn to the right expects
    // the same of the second dot.
    EXPECT_EQ(GiftFormsRig::Page(form->Dots()->FindChildAt(0)), 1);

    uikit::GComponent* newest = form->Gifts()->FindChildAt(0)->AsCom();
    EXPECT_EQ(GiftFormsRig::Page(newest, 1), 1) << "two rewards fit on the first line";
    auto* time = dynamic_cast<uikit::TextField*>(newest->FindByPath("timeText"));
    ASSERT_NE(time, nullptr);
    // The offer in the first cell was made at the present clock time. Moving on 600 seconds leaves
    // 3600 - 600 = 3000 seconds, the 50 minutes expected below. The form then runs for a second so
    // that the text is read after its update.
    rig.shop.now = rig.shop.now.AddSeconds(600);
    rig.f.Seconds(1.f);
    EXPECT_EQ(time->Text(), LocalizedText("text_shop_1_countdown",
                                          *TextUtility::GetRefreshTimeing(fw::TimeSpan::FromMinutes(50))))
        << "the newest offer's hour, ten minutes on";

    GiftFormsRig::Tap(form->UI, "right");
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_TRUE(form->LeftButton()->Visible());
    EXPECT_FALSE(form->RightButton()->Visible());
    EXPECT_EQ(GiftFormsRig::Page(form->Dots()->FindChildAt(1)), 1);
    // The right arrow is already hidden here and is pressed all the same, so the limit has to hold
    // in the page change itself and not merely in the arrow's visibility.
    GiftFormsRig::Tap(form->UI, "right");
    EXPECT_EQ(form->CurrentPage(), 1) << "kept at the last page";
    GiftFormsRig::Tap(form->UI, "left");
    EXPECT_EQ(form->CurrentPage(), 0);
}

TEST(MallGiftFormsTest, TheRecommendedBonusIsClaimedOnceAndTheLastPurchaseClosesTheForm) {
    GiftFormsRig rig;
    rig.Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    auto* form = rig.f.Open<RecommendGiftForm>(UIFormId::RecommendGiftForm);
    ASSERT_NE(form, nullptr);
    // Cells are found by the offer's id, which does not depend on the page or position the offer
    // takes in the list.
    uikit::GComponent* cell = form->CellOf(9001);
    ASSERT_NE(cell, nullptr);
    const int diamonds = ItemManager::Instance().GetItemNum(1001);
    GiftFormsRig::Tap(cell, "freeBtn");
    rig.f.h.Step();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), diamonds + 1000);
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{{1001, 1000}}}));
    // The cell is looked up again because claiming the bonus refreshes the list, and the earlier
    // pointer need not be the cell now shown for this offer.
    cell = form->CellOf(9001);
    EXPECT_EQ(GiftFormsRig::Page(cell->FindByPath("freeBtn")), 1);
    // A second press on the claimed bonus must change nothing, so the item count is compared with
    // the same baseline as after the first.
    GiftFormsRig::Tap(cell, "freeBtn");
    rig.f.h.Step();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), diamonds + 1000);

    GiftFormsRig::Tap(cell, "buy");
    EXPECT_EQ(rig.store.paid, (std::vector<std::string>{"9001"}));
    rig.Answer(true);
    // The first reward form came from the free bonus and the second from the purchase. With its
    // only offer sold the module has no gift left, which closes the form.
    EXPECT_EQ(rig.shown.size(), 2u) << "the purchase's reward form";
    EXPECT_FALSE(MallManager::RecommendGift().HasGift());
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RecommendGiftForm));
}

TEST(MallGiftFormsTest, AnExpiredOfferLeavesTheOpenRecommendedFormAndTheLastOneClosesIt) {
    GiftFormsRig rig;
    rig.Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    // The offers are made half an hour apart so that they expire separately. Counted from the
    // first, the second appears at 1800 seconds; at 3600 the first has used up its hour while the
    // second has 1800 seconds left; at 5400 the second ends as well.
    rig.shop.now = rig.shop.now.AddSeconds(1800);
    rig.Stage(1011, BattleFinishResultEnum::MISSION_SUCESS);
    auto* form = rig.f.Open<RecommendGiftForm>(UIFormId::RecommendGiftForm);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Data().size(), 2u);
    rig.shop.now = rig.shop.now.AddSeconds(1800);
    // Expiry is noticed when the module updates, not when the clock moves. The step that follows
    // carries the change to the open form before its data and list are read.
    MallManager::RecommendGift().Update();
    rig.f.h.Step();
    EXPECT_EQ(form->Data().size(), 1u);
    EXPECT_EQ(form->Gifts()->ItemCount(), 1);
    // With one offer left there is no second page, so the right arrow has to go.
    EXPECT_FALSE(form->RightButton()->Visible());
    rig.shop.now = rig.shop.now.AddSeconds(1800);
    MallManager::RecommendGift().Update();
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RecommendGiftForm));
}

// ---- Mall panels and cells ----

// A panel's package item under a root component, the way the mall form holds it.
struct Hosted {
    std::shared_ptr<uikit::GComponent> root = std::make_shared<uikit::GComponent>();
    std::shared_ptr<uikit::GObject> item;
    // The child is named before it is added because a panel set up on the root has to find it
    // there by name. Other panels are set up on the item directly, and for them the name is not
    // needed. The component must exist in the package, as the result is used at once.
    Hosted(uitest::FormsHarness& f, const char* component, const char* childName) {
        item = f.h.stage->Packages().CreateObject("Ui_Mall", component);
        item->SetName(childName);
        root->Add(item);
    }
};

TEST(MallGiftFormsTest, ATitleBarTakesItsColourAndTextAndAnEmptyTitleLeavesTheAuthoredLook) {
    GiftFormsRig rig;
    struct Case {
        std::string title, colour, shownColour, shownText;
    };
    // The first row applies both title and colour. In the second the empty title stops the colour
    // as well, so the bar keeps its authored white. In the third the colour lacks its leading #
    // and is not applied, while the text is still set.
    const Case cases[] = {
        {"text_shop_1_tab_gems", "#e2a633", "#e2a633", LocalizedText("text_shop_1_tab_gems")},
        {"", "#e2a633", "#ffffff", ""},
        {"text_shop_btn_ads", "e2a633", "#ffffff", LocalizedText("text_shop_btn_ads")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " " + c.colour);
        auto bar = rig.f.h.stage->Packages().CreateObject("Ui_Mall", "MallTitle");
        MallTitleComponent title;
        title.Init(bar->AsCom(), c.title, c.colour);
        ASSERT_NE(title.m_Img, nullptr);
        EXPECT_EQ(title.m_Img->Color(), c.shownColour);
        EXPECT_EQ(title.m_Title->Text(), c.shownText);
    }
}

TEST(MallGiftFormsTest, TheDiamondTabBuysAnOfferWithItsLabelsAndItsBadgeGoesAfterTheFirstPurchase) {
    GiftFormsRig rig;
    Hosted host(rig.f, "DiamondPanel", "diamondPanel");
    DiamondMallPanel panel;
    // This panel receives the root and not the package item, and so depends on the child name
    // passed to the host.
    panel.Init(host.root.get());
    panel.Open();
    ASSERT_FALSE(panel.Offers().empty());
    EXPECT_EQ(panel.Offers()[0]->Id, 1001);
    EXPECT_EQ(panel.List()->ItemCount(), static_cast<int>(panel.Offers().size())) << "one cell per top-up";
    uikit::GComponent* cell = panel.List()->FindChildAt(0)->AsCom();
    EXPECT_EQ(cell->GetController("first")->SelectedIndex(), 1) << "double on the first purchase";
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(cell->FindByPath("num"))->Text(), "60");
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(cell->FindByPath("VipExp.title"))->Text(), "10");
    EXPECT_EQ(dynamic_cast<uikit::Button*>(cell->FindByPath("buyBtn"))->Title(), "$1001");
    // The two labels are built from different numbers: the first from the 60 diamonds of the
    // offer, the second from its row id 1001. They are compared literally, so changed wording has
    // to be changed here too.
    EXPECT_EQ(DiamondMallPanel::BuyPos(*panel.Offers()[0]), "商店-60宝石");
    EXPECT_EQ(DiamondMallPanel::PurName(*panel.Offers()[0]), "宝石充值1001");

    const int before = ItemManager::Instance().GetItemNum(1002);
    GiftFormsRig::Tap(cell, "buyBtn");
    EXPECT_EQ(rig.store.paid, (std::vector<std::string>{"1001"}));
    rig.Answer(true);
    // The cell advertises 60, and the first purchase doubles it: 60 * 2 = 120.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), before + 120);
    // The refresh is delivered by calling the handler directly. The cell is then fetched again,
    // since the redraw may have put another object in its place.
    panel.OnGiftRefreshEvent(1);
    cell = panel.List()->FindChildAt(0)->AsCom();
    EXPECT_EQ(cell->GetController("first")->SelectedIndex(), 0);
}

TEST(MallGiftFormsTest, TheAdvertisementTabListsRowsOfFourAndShowsTheCoolDownAfterTheReset) {
    struct Case {
        int others;
        float height;
    };
    // The height counts full rows of four at 242 each. Eight gifts make 8 / 4 = 2 rows and 484,
    // seven make one row and 242, and fewer than four give 0.
    for (const Case& c : {Case{8, 484.f}, Case{7, 242.f}, Case{3, 0.f}, Case{0, 0.f}})
        EXPECT_EQ(VideoGiftPanel::ListHeight(c.others), c.height) << c.others;

    GiftFormsRig rig;
    Hosted host(rig.f, "VideoGiftPanel", "videoGifts");
    VideoGiftPanel panel;
    panel.Init(host.item->AsCom());
    panel.Open();
    ASSERT_NE(panel.DiamondData(), nullptr);
    EXPECT_EQ(panel.DiamondData()->Id, 8001);
    EXPECT_EQ(panel.BuyPage(), VideoGiftPanel::CtrlCooling)
        << "every gift cools for a moment after the reset";
    // The diamond gift, row 8001, has its own place on the panel and is left out of the list,
    // hence one fewer than the module holds.
    EXPECT_EQ(panel.OtherList()->ItemCount(),
              static_cast<int>(MallManager::VideoGift().GetAllVOVideoInfo().size()) - 1);
    // One second is enough to end the cooling. The module has to update before the panel
    // refreshes, because the panel draws the state the module has worked out.
    rig.shop.now = rig.shop.now.AddSeconds(1);
    MallManager::VideoGift().Update();
    panel.Refresh();
    EXPECT_NE(panel.BuyPage(), VideoGiftPanel::CtrlCooling);
}

TEST(MallGiftFormsTest, TheOnlineCellCountsDownCollectsWhenReadyAndShowsTheEndOfTheChain) {
    GiftFormsRig rig;
    auto root = rig.f.h.stage->Packages().CreateObject("Ui_Mall", "OnLineGiftCell");
    OnLineGiftItem0 cell;
    cell.Init(root->AsCom(), false);
    cell.Refresh();
    EXPECT_EQ(cell.m_Data->Id, 7001);
    EXPECT_EQ(cell.m_Statu->SelectedIndex(), VOOnLineGiftInfo::StatuCounting);
    EXPECT_EQ(cell.m_RefreshTime->Text(),
              TextUtility::GetTimeString(MallManager::OnLineGift().GetTimeSpan(), 2));
    EXPECT_EQ(cell.m_Title->Text(), LocalizedText("text_shop_1_Online"));

    // The click is fired straight at the button while the cell is still counting, so the refusal
    // must come from the cell's own check of the gift's state.
    cell.m_BuyBnt->FireClick();
    EXPECT_EQ(MallManager::OnLineGift().GetCommodityBuyTimes(7001), 0) << "not ready: nothing collected";
    // The wait is skipped by setting the stored remaining time to zero. The refresh then lets the
    // cell see that the gift is ready before it is pressed.
    MallManager::OnLineGift().DBData()->RemainingTime = fw::TimeSpan::Zero();
    cell.Refresh();
    EXPECT_EQ(cell.m_Statu->SelectedIndex(), VOOnLineGiftInfo::StatuReady);
    cell.m_BuyBnt->FireClick();
    EXPECT_EQ(MallManager::OnLineGift().GetCommodityBuyTimes(7001), 1);
    // Two more gifts are collected, and both count for row 7002. The chain is therefore 7001 once
    // and 7002 twice, and after these three collections the cell shows its finished state. The
    // time is set to zero in each pass because each gift has a countdown of its own.
    for (int i = 0; i < 2; ++i) {
        MallManager::OnLineGift().DBData()->RemainingTime = fw::TimeSpan::Zero();
        cell.Refresh();
        cell.m_BuyBnt->FireClick();
    }
    cell.Refresh();
    EXPECT_EQ(cell.m_Data->Id, 7002);
    EXPECT_EQ(cell.m_Statu->SelectedIndex(), VOOnLineGiftInfo::StatuFinished);
    EXPECT_FALSE(MallManager::OnLineGift().HasReward());

    OnLineGiftItemBase base;
    base.Init(root->AsCom(), false);
    base.m_BuyBnt->FireClick();
    EXPECT_EQ(MallManager::OnLineGift().GetCommodityBuyTimes(7002), 2)
        << "the base cell's button does nothing";
}

// ---- Exchange shops ----

TEST(MallGiftFormsTest, ExchangePanelsShowRowsOfFourRefreshPagesDiscountsAndPrices) {
    // The same rule of full rows as on the advertisement tab: six offers fill one row for 242,
    // eight fill two for 484, and three fill none.
    for (const auto& [offers, height] : {std::pair{6, 242.f}, {8, 484.f}, {4, 242.f}, {3, 0.f}})
        EXPECT_EQ(ExchangeGiftPanelBase::ListHeight(offers), height) << offers;
    // The page follows from the number of refreshes already made: 0 gives page 0, 1 and 5 give
    // page 2, 6 and 10 give page 3. The pairs sit on both sides of the step between five and six.
    for (const auto& [refreshes, page] : {std::pair{0, 0}, {1, 2}, {5, 2}, {6, 3}, {10, 3}})
        EXPECT_EQ(ExchangeGiftPanelBase::RefreshPage(refreshes), page) << refreshes;
    // The argument is the share of the price still to be paid and the text is the share taken off,
    // so 0.8 reads as 20%.
    EXPECT_EQ(ExchangeGiftItem::DiscountText(0.5f), "50%");
    EXPECT_EQ(ExchangeGiftItem::DiscountText(0.8f), "20%");
    // Prices keep a fraction when they have one and drop it when they are whole.
    EXPECT_EQ(ExchangeGiftItem::PriceText(37.5f), "37.5");
    EXPECT_EQ(ExchangeGiftItem::PriceText(50.f), "50");
}

// Holds the hero shop page on its package item. Members are destroyed in reverse order, so the
// page goes before the component it is bound to. The callback captures this object, which
// therefore has to stay where it was built.
struct HeroShopPage {
    Hosted host;
    RoleShopPanel page;
    // Counts calls of the callback handed to the page. It is initialised before the constructor
    // body registers that callback.
    int toDiamond = 0;
    explicit HeroShopPage(GiftFormsRig& rig) : host(rig.f, "RoleShopPanel", "rolePanel") {
        page.Init(host.item->AsCom(), [this] { ++toDiamond; });
    }
    uikit::GComponent* Cell(RoleShopPanelItem1* panel, int index) {
        return panel->List()->FindChildAt(index)->AsCom();
    }
};

TEST(MallGiftFormsTest, TheHeroShopShowsTheSurpriseInDisguiseAndItsPurchaseGrantsTheRealDiamonds) {
    GiftFormsRig rig;
    // The sums further down are absolute, so they rely on the stock of item 1002 being empty
    // before these 1000 are added.
    ItemManager::Instance().AddItem(1002, 1000, "测试");
    HeroShopPage shop(rig);
    shop.page.Open();
    ASSERT_EQ(shop.page.List()->ItemCount(), 2);
    // The two entries use different cell templates, one with a refresh button and one without, and
    // the refreshable panel comes first.
    EXPECT_TRUE(shop.page.List()->FindChildAt(0)->ResourceUrl().ends_with("refreshPanel"));
    EXPECT_TRUE(shop.page.List()->FindChildAt(1)->ResourceUrl().ends_with("normalPanel"));
    RoleShopPanelItem1* panel = shop.page.RefreshPanelOf(1);
    ASSERT_NE(panel, nullptr);
    const int offers = static_cast<int>(panel->Data()->GiftList.size());
    EXPECT_EQ(panel->List()->ItemCount(), offers);
    EXPECT_EQ(panel->List()->Height(), ExchangeGiftPanelBase::ListHeight(offers));
    // The list hands out plain components, and the panel maps a component back to the item object
    // that holds its offer data.
    ExchangeGiftItem* surprise = panel->ItemOf(shop.Cell(panel, 0));
    ASSERT_NE(surprise, nullptr);
    ASSERT_EQ(surprise->m_Data->Id, ExchangeGiftModule::SurpriseOfferId);
    // Before the purchase the offer gives nothing away: it shows an amount of 1 and the icon of
    // item 7001 in place of the diamonds it really grants.
    EXPECT_EQ(surprise->m_Data->RewardInfoList.front().ShowNumber, 1);
    EXPECT_NE(surprise->m_Data->RewardInfoList.front().Icon.find("7001"), std::string::npos);
    EXPECT_EQ(surprise->m_Price->Text(), "50");

    GiftFormsRig::Tap(shop.Cell(panel, 0), "buyBtn");
    // The reward is read again after the press because the purchase replaces the disguise with the
    // real contents, here 100 of item 1002.
    const VOUIItemInfo& granted = surprise->m_Data->RewardInfoList.front();
    EXPECT_EQ(granted.ShowNumber, 100) << "the reward form shows the real diamonds";
    EXPECT_NE(granted.Icon.find("1002"), std::string::npos) << granted.Icon;
    // 1000 less the price of 50 plus the 100 granted leaves 1050, so the surprise returns more
    // than it costs.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 1000 - 50 + 100);
    EXPECT_EQ(MallManager::ExchangeModule().GetCommodityBuyTimes(ExchangeGiftModule::SurpriseOfferId), 1);
}

TEST(MallGiftFormsTest, APaidRefreshRedrawsItsPanelWithTheCellsFadingInOneAfterAnother) {
    GiftFormsRig rig;
    ItemManager::Instance().AddItem(1002, 1000, "测试");
    HeroShopPage shop(rig);
    shop.page.Open();
    RoleShopPanelItem1* panel = shop.page.RefreshPanelOf(1);
    ASSERT_NE(panel, nullptr);
    // Either an inactive animation or one of zero length is accepted here, as neither makes a
    // visible fade.
    EXPECT_FALSE(panel->Anim().IsActive() && panel->Anim().Duration() > 0.f) << "the opening does not fade";
    EXPECT_EQ(GiftFormsRig::Page(panel->RefreshButton(), "Satau"), ExchangeGiftPanelBase::PageFree);
    for (int refresh = 1; refresh <= 2; ++refresh) {
        panel->RefreshButton()->FireClick();
        rig.f.h.Step();
        // The page's refresh handler is called by hand with the shop type and the panel, after the
        // step that follows the click, so the panel redraws and starts its fade.
        shop.page.OnRefreshBtnEvent(ExchangeGiftModule::RoleShopType, 1);
    }
    // The cost rises with the number of refreshes: nothing, then 10, then 20. Two refreshes leave
    // 1000 - 0 - 10 = 990, and the button already names the third price.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 990) << "the first refresh is free, the second 10";
    EXPECT_EQ(GiftFormsRig::Page(panel->RefreshButton(), "Satau"), ExchangeGiftPanelBase::PageCost);
    EXPECT_EQ(panel->RefreshButton()->Title(), "20") << "the next refresh's cost";
    ASSERT_TRUE(panel->Anim().IsActive());
    // Out over 0.1 s, then back over 0.1 s from 0.1 s plus 0.04 s per cell: the last one ends last.
    const int offers = static_cast<int>(panel->Data()->GiftList.size());
    // With fewer than three cells the delay per cell would hardly show in the total.
    ASSERT_GE(offers, 3);
    // For three offers the sum is 0.1 + 2 * 0.04 + 0.1 = 0.28 seconds. The first cell has no extra
    // delay, hence offers - 1.
    EXPECT_NEAR(panel->Anim().Duration(), 0.1f + static_cast<float>(offers - 1) * 0.04f + 0.1f, 1e-4f);
}

TEST(MallGiftFormsTest, TheHeroShopScrollsToItsTargetEntryOnceAndLeavesOutPanelSix) {
    GiftFormsRig rig;
    auto* table = GameEntry::DataTable()->GetDataTable<DRRechargeLib>();
    // Adds one offer for each panel type from 3 to 8, as rows 20003 to 20008. They go in after the
    // managers have started but before the page opens, which is when the entries are gathered.
    for (int panelType : {3, 4, 5, 6, 7, 8})
        ASSERT_TRUE(table->AddRowText(
            tabletest::RowText<DRRechargeLib>(20000 + panelType, {{"RechargeType", "4"},
                                                                  {"Storetype", std::to_string(panelType)},
                                                                  {"RechargeItem", "[1,2001,1]"},
                                                                  {"RechargePrice", "3,1002,10"}}),
            nullptr));
    HeroShopPage shop(rig);
    // The target has to be set before Open, because opening the page uses it and resets it to 0. A
    // later opening then does not scroll again.
    MallManager::Instance().ShowRolePanelTarget = 5;
    shop.page.Open();
    // The two shipped entries and the six added ones make eight, and leaving out panel type 6
    // brings the list to seven.
    EXPECT_EQ(shop.page.List()->ItemCount(), 7);
    for (const auto& panel : shop.page.AllData())
        EXPECT_NE(panel->PanelType, 6);
    EXPECT_EQ(shop.page.List()->ScrolledTo(), 5) << "the sixth entry scrolled into view";
    EXPECT_EQ(MallManager::Instance().ShowRolePanelTarget, 0);
}

} // namespace
} // namespace game
