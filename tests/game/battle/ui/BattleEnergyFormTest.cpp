// The battle energy purchase form over the shipped energy row (cap 30; chapter and daily battles cost
// 5; three diamond purchases a day at 50, 100 and 200 for 30 energy; three advertisement purchases of
// 10): the title, the two buttons' pages and what a click buys.
#include <gtest/gtest.h>

#include <string>

#include "framework/EventComponent.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/battle/ui/BattleEnergyForm.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/heroes/DRItem.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/ui/AdsTicketForm.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Tests open the energy purchase form on the shipped item and energy tables, call its click
// handlers directly and read the outcome from the item and energy managers and from the buttons'
// controller pages. Energy, diamonds and advertisement tickets are all item counts, under ids
// 7003, 1002 and 1010, so a test prepares a situation by changing the inventory. What the form
// shows at opening depends on these counts, so they are set before Open. Effects that pass through
// events or other forms need a frame or two before they are checked.
int Page(const uikit::Button* button, const char* controller) {
    return button->GetController(controller)->SelectedIndex();
}
bool NoAds(const uikit::Button* button) {
    return button->FindChild("noAds")->Visible();
}

struct EnergyFormRig {
    uitest::FormsHarness f;
    BattleEnergyManager& energy = BattleEnergyManager::Instance();
    BattleEnergyForm* form = nullptr;

    // Without the SDK the harness has no video to offer, so the advertisement button starts in its
    // no-video state unless ad removal or a ticket pays for it.
    explicit EnergyFormRig(bool withSdk = true) : f(withSdk) {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRBattleEnergy>("BattleEnergy");
        // Init comes last so that both tables are in place when the manager starts.
        energy.Init();
    }
    void Open(const std::any& data = {}) {
        form = f.Open<BattleEnergyForm>(UIFormId::BattleEnergyForm, data);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(form, nullptr);
    }
    void SetEnergy(int count) {
        // The count is read once, so at most one branch runs. From the 30 a rig starts with,
        // SetEnergy(5) removes 25; an equal count changes nothing.
        const long long held = ItemManager::Instance().GetItemNum(7003);
        if (held > count) ItemManager::Instance().RemoveItem(7003, held - count, "测试");
        if (held < count) ItemManager::Instance().AddItem(7003, count - held, "测试");
    }
};

TEST(BattleEnergyFormTest, TheTitleNeedsStrictlyMoreEnergyThanTheCostOfTheLastBattleGiven) {
    EnergyFormRig rig;
    rig.SetEnergy(5);
    rig.Open(std::any(DailyMissionType::STORY));
    EXPECT_EQ(rig.form->Title->Text(), "text_physicalpower_insufficient") << "5 held, 5 needed";
    // The manager accepts 5 for a cost of 5 while the title already calls it insufficient: the two
    // use different comparisons on purpose of this check.
    EXPECT_TRUE(rig.energy.IsEnoughEnergy(DailyMissionType::STORY));
    rig.SetEnergy(6);
    rig.Open();
    EXPECT_EQ(rig.form->BattleMode(), DailyMissionType::STORY) << "opened without data it keeps the mode";
    EXPECT_EQ(rig.form->Title->Text(), "text_physicalpower_Buy");
    EXPECT_EQ(rig.form->EnergyNumText1->Text(), "30");
    EXPECT_EQ(rig.form->EnergyNumText2->Text(), "10");
    EXPECT_EQ(rig.form->Tips1->Text(), "text_physicalpower_frequency");
    EXPECT_EQ(rig.form->BuyBtn->Title(), "50");
    EXPECT_EQ(Page(rig.form->BuyBtn, "TipsCtrl"), BattleEnergyForm::TipsAvailable);
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(BattleEnergyFormTest, DiamondPurchasesBuyAboveTheCapAtRisingPricesAndAShortageOpensTheQuickOffer) {
    EnergyFormRig rig;
    rig.Open();
    // 120 diamonds cover the first price of 50 and leave 70, which is short of the second price of
    // 100.
    ItemManager::Instance().AddItem(1002, 120, "测试");
    rig.form->OnBuyClick();
    EXPECT_EQ(rig.energy.GetCurrentEnergyNum(), 60) << "above the cap of 30";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 70);
    EXPECT_EQ(rig.form->BuyBtn->Title(), "100");
    rig.form->OnBuyClick();
    // The offer is a form of its own and needs frames to open.
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::QuickBuyOrGetItemForm)) << "70 diamonds, 100 needed";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 70);
    EXPECT_EQ(rig.energy.GetCurrentEnergyNum(), 60);
    // The refused click used up none of the day's three purchases; only the first one counts.
    EXPECT_EQ(rig.energy.MDiamondBuyCount(), 2);

    // With 1070 diamonds the last two purchases, at 100 and 200, both go through.
    ItemManager::Instance().AddItem(1002, 1000, "测试");
    rig.form->OnBuyClick();
    rig.form->OnBuyClick();
    EXPECT_EQ(rig.energy.MDiamondBuyCount(), 0);
    EXPECT_EQ(Page(rig.form->BuyBtn, "TipsCtrl"), BattleEnergyForm::TipsFinished);
    EXPECT_EQ(rig.form->BuyBtn->Title(), "text_physicalpower_Finish");
    const long long diamonds = ItemManager::Instance().GetItemNum(1002);
    rig.form->OnBuyClick();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), diamonds) << "none left today";
}

TEST(BattleEnergyFormTest, TheAdButtonShowsWhatPaysForItAndFollowsTheVideoWhileItWaitsForOne) {
    struct Case {
        const char* name;
        bool adRemoval;
        int tickets;
        bool sdk;
        int icon;
        bool touchable;
        bool noAds;
    };
    // The order of the cases is the order of precedence: ad removal wins although a ticket is
    // held, a ticket wins over a video, and only then does the availability of a video matter.
    const Case cases[] = {
        {"ad removal", true, 1, false, BattleEnergyForm::IconAdsOrFree, true, true},
        {"ticket", false, 1, false, BattleEnergyForm::IconTicket, true, false},
        {"video ready", false, 0, true, BattleEnergyForm::IconAdsOrFree, true, false},
        {"no video", false, 0, false, BattleEnergyForm::IconNoVideo, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnergyFormRig rig(c.sdk);
        // Ad removal and tickets are set before Open because the form picks the button's icon from
        // them.
        rig.f.SetAdRemoval(c.adRemoval);
        if (c.tickets > 0) ItemManager::Instance().AddItem(1010, c.tickets, "测试");
        rig.Open();
        uikit::Button* ad = rig.form->AdBtn;
        EXPECT_EQ(Page(ad, "TipsCtrl"), BattleEnergyForm::TipsAvailable);
        EXPECT_EQ(ad->Title(), "text_hangup_free");
        EXPECT_EQ(Page(ad, "IconCtrl"), c.icon);
        EXPECT_EQ(ad->Touchable(), c.touchable);
        EXPECT_EQ(NoAds(ad), c.noAds);

        // Only the button that waits for a video follows the availability.
        rig.f.h.events->Fire(nullptr, AdsLoadedRefreshEvent::Create(true));
        rig.f.h.Step();
        // Only the last two cases wait for a video. "no video" turns to the normal icon on the
        // first event and back on the second, while "ticket" keeps its icon through both.
        const bool waits = !c.adRemoval && c.tickets == 0;
        EXPECT_EQ(Page(ad, "IconCtrl"), waits ? BattleEnergyForm::IconAdsOrFree : c.icon);
        rig.f.h.events->Fire(nullptr, AdsLoadedRefreshEvent::Create(false));
        rig.f.h.Step();
        EXPECT_EQ(Page(ad, "IconCtrl"), waits ? BattleEnergyForm::IconNoVideo : c.icon);
        EXPECT_EQ(ad->Touchable(), waits ? false : c.touchable);
    }
}

TEST(BattleEnergyFormTest, AWatchedAdvertisementBuysEnergyUntilNoneIsLeftToday) {
    EnergyFormRig rig;
    rig.Open();
    // Three videos of 10 raise the energy from 30 to 60 and bring the remaining count from 3 to 0.
    for (int i = 0; i < 3; ++i)
        rig.form->OnAdClick();
    EXPECT_EQ(rig.energy.GetCurrentEnergyNum(), 60);
    EXPECT_EQ(rig.energy.MAdBuyCount(), 0);
    uikit::Button* ad = rig.form->AdBtn;
    EXPECT_EQ(Page(ad, "TipsCtrl"), BattleEnergyForm::TipsFinished);
    EXPECT_EQ(ad->Title(), "text_physicalpower_Finish");
    EXPECT_FALSE(ad->Touchable());
    // The direct call bypasses the button's touchable flag, so the handler itself has to refuse
    // when no purchase is left.
    rig.form->OnAdClick();
    EXPECT_EQ(rig.energy.GetCurrentEnergyNum(), 60);
}

TEST(BattleEnergyFormTest, WithATicketTheChoiceSpendsItAndBuysWithoutAnAdvertisement) {
    EnergyFormRig rig;
    ItemManager::Instance().AddItem(1010, 2, "测试");
    rig.Open();
    // With a ticket held the click buys nothing yet; it opens the choice form, and the purchase
    // follows from that form's use button.
    rig.form->OnAdClick();
    rig.f.h.Step(2);
    auto* choice = dynamic_cast<AdsTicketForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::AdsTicketForm));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->TicketNumText(), "2");
    choice->OnBtnUse();
    rig.f.h.Step();
    // One ticket of two is spent for one advertisement purchase, so energy goes from 30 to 40.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 1);
    EXPECT_EQ(rig.energy.GetCurrentEnergyNum(), 40);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsTicketForm));
}

TEST(BattleEnergyFormTest, BothCloseButtonsCloseTheForm) {
    EnergyFormRig rig;
    rig.Open();
    rig.form->OnCloseClick();
    // The form counts as closed only once a frame has run.
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::BattleEnergyForm));
}

} // namespace
} // namespace game
