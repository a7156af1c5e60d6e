// The diamond offer's pop-up over the shipped rows (5302: 50 diamonds, 3 watches a day, a 300-s
// cooldown; 5301: 100 diamonds at $0.99): the page of each state of the offer, its countdown and the
// redraw when the cooldown ends, and what its button starts.
#include <gtest/gtest.h>

#include "GrowthFormsRig.h"
#include "game/ui/QuickBuyOrGetItemForm.h"
#include "uikit/Button.h"
#include "uikit/TextField.h"

namespace game {
namespace {

using Form = QuickBuyOrGetItemForm;

struct QuickFormRig : uitest::GrowthFormsRig {
    // Checks with EXPECT because ASSERT cannot be used in a function that returns a value; callers
    // test the pointer or take the new one after each opening.
    Form* Open() {
        Form* form = f.Open<Form>(UIFormId::QuickBuyOrGetItemForm);
        EXPECT_NE(form, nullptr);
        return form;
    }
};

TEST(QuickBuyOrGetItemForm, EachStateOfTheOfferHasItsPage) {
    QuickFormRig rig;
    Form* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TypePage(), Form::PageWatch);
    EXPECT_EQ(form->Num->Text(), "X 50");
    // No language is loaded, so texts show their keys.
    EXPECT_EQ(form->BuyOrGetBtn->Title(), "text_insufficiency_receive");
    EXPECT_TRUE(form->BuyOrGetBtn->Touchable());
    EXPECT_EQ(form->Title->Text(), "text_insufficiency_diamondshortage");

    // The state is written straight into the record, as if one watch had just been made.
    rig.Offer(QuickType::Diamond).Remaining_Ads_Count = 2;
    rig.Offer(QuickType::Diamond).CdUseTime = rig.now.AddSeconds(300);
    // One second of the 300 passes before the form opens, hence the 04:59 below.
    rig.Seconds(1.f);
    form = rig.Open();
    EXPECT_EQ(form->TypePage(), Form::PageCooldown);
    EXPECT_EQ(form->BuyOrGetBtn->Title(), "04:59");
    EXPECT_FALSE(form->BuyOrGetBtn->Touchable()) << "a watch in the cooldown is refused";
    // The remaining 299 s run out while the form is open, so the page must change without a new
    // opening.
    rig.Seconds(300.f);
    EXPECT_EQ(form->TypePage(), Form::PageWatch) << "the end of the cooldown redraws the form";
    EXPECT_TRUE(form->BuyOrGetBtn->Touchable());

    rig.Offer(QuickType::Diamond).Remaining_Ads_Count = 0;
    form = rig.Open();
    EXPECT_EQ(form->TypePage(), Form::PageNoneLeft);
    EXPECT_EQ(form->Tips->Text(), "text_insufficiency_received");
    EXPECT_FALSE(form->BuyOrGetBtn->Touchable());

    // The watches are still at 0 here: after a first purchase the buy page comes before the page
    // for none left.
    rig.settings->SetBool("IsPay", true);
    form = rig.Open();
    EXPECT_EQ(form->TypePage(), Form::PageBuy);
    EXPECT_EQ(form->BuyOrGetBtn->Title(), "$0.99");
    EXPECT_EQ(form->Num->Text(), "X 100");
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(QuickBuyOrGetItemForm, TheButtonStartsTheOfferAndCloses) {
    QuickFormRig rig;
    Form* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnItemClick();
    // The frames let the form close after the click.
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::QuickBuyOrGetItemForm));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 50) << "watched: the pack of 5302";
    EXPECT_EQ(rig.Offer(QuickType::Diamond).Remaining_Ads_Count, 2);

    rig.settings->SetBool("IsPay", true);
    form = rig.Open();
    form->OnItemClick();
    EXPECT_EQ(rig.shop.paid, (std::vector<int>{5301}));
    // 50 from the watch and 100 from the purchase.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 150);
    EXPECT_EQ(rig.Offer(QuickType::Diamond).Remaining_Ads_Count, 2) << "a purchase leaves the watches";
}

} // namespace
} // namespace game
