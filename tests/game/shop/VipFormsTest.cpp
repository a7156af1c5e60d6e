// The VIP forms over the shipped VIP, privilege and recharge tables: the VIP form's level bar, progress,
// daily package, discount and buy button, and the level-up tips' new and raised privileges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/VOVipInfo.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/VipForm.h"
#include "game/shop/ui/VipLevelTipsForm.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/ProgressBar.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The rig loads the shipped tables into the forms harness and starts VipManager over them, so that
// a test can open a form and read it through its child paths and controllers. Tests change the
// player through the process-wide ItemManager and VipManager, open a form with OpenVip or the
// harness, and compare what the form shows with what the managers hold. Fly-text events are
// collected in flown, which is read after a harness step. The event handler captures the rig's
// address, so a rig must not be copied or moved.
struct VipFormsRig {
    uitest::FormsHarness f{false};
    std::vector<std::string> flown;

    VipFormsRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRVipDaliy>("VipDaliy");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        // The top grade's gift holds a hero.
        f.LoadShippedHeroTables();
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        // Init runs after the tables are loaded because it matches the saved VIP id against the
        // Vip rows.
        VipManager::Instance().Init();
    }
    VipForm* OpenVip() { return f.Open<VipForm>(UIFormId::VipForm); }
    // A path that is missing or is not a text field gives "<missing path>" instead of a null
    // access, so the failed comparison prints which child was not found. The root itself must not
    // be null.
    static std::string Text(uikit::GComponent* root, const char* path) {
        auto* text = dynamic_cast<uikit::TextField*>(root->FindByPath(path));
        return text != nullptr ? text->Text() : std::string("<missing " + std::string(path) + ">");
    }
    // Returns -1 for a null item, an item that is not a component, or an unknown controller. The
    // tests expect pages 0 and 1, so -1 fails the comparison without a crash.
    static int Page(uikit::GObject* item, const char* controller) {
        uikit::Controller* c =
            item != nullptr && item->AsCom() != nullptr ? item->AsCom()->GetController(controller) : nullptr;
        return c != nullptr ? c->SelectedIndex() : -1;
    }
};

TEST(VipFormsTest, APlayerWithoutAGradeSeesGradeOneWhoseBuyButtonOnlyTellsItIsNotReached) {
    VipFormsRig rig;
    // 1000 diamonds cover the price of 200, so an unchanged count at the end shows that the grade
    // stopped the purchase and not the funds.
    ItemManager::Instance().AddItem(1002, 1000, "测试");
    VipForm* form = rig.OpenVip();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Shown(), nullptr);
    EXPECT_EQ(form->Shown()->Grade, 1);
    EXPECT_EQ(VipManager::Instance().GetCurrentShowVOInfo(), form->Shown())
        << "the shown level is the one bought on";
    EXPECT_EQ(VipFormsRig::Text(form->UI, "Title"), "VIP 1");
    EXPECT_EQ(VipFormsRig::Text(form->UI, "ProgressTxt"), "0/100");
    ASSERT_NE(form->BuyButton(), nullptr);
    EXPECT_EQ(form->BuyButton()->Title(), "200");
    form->BuyButton()->FireClick();
    // The click only fires the fly-text event; the step gives the event pool its turn to deliver
    // it before flown is read. The recorded content is the bare text key.
    rig.f.h.Step();
    EXPECT_EQ(rig.flown, std::vector<std::string>{"text_vip_unlock"});
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 1000) << "nothing is bought above the player's level";
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(VipFormsTest, TheLevelBarHoldsGradesOneUpAndOnlyGradeThreeShowsTheNoAdvertisementIcon) {
    VipFormsRig rig;
    VipForm* form = rig.OpenVip();
    ASSERT_NE(form, nullptr);
    uikit::ListView* bar = form->LevelBar();
    ASSERT_NE(bar, nullptr);
    // Child i stands for grade i + 1, so grade 0 has no item and index 2 is grade 3.
    ASSERT_EQ(bar->ItemCount(), 3);
    std::vector<int> icons, chosen;
    for (int i = 0; i < bar->ItemCount(); ++i) {
        icons.push_back(VipFormsRig::Page(bar->ChildAt(i), "showIcon"));
        chosen.push_back(VipFormsRig::Page(bar->ChildAt(i), "chosen"));
    }
    EXPECT_EQ(icons, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(form->AdsFreeItem(), bar->ChildAt(2));
    EXPECT_EQ(bar->ChildAt(2)->Name(), "lv_3");
    rig.f.h.Step();
    EXPECT_EQ(VipFormsRig::Page(form->UI, "showIcon"), 1) << "the grade-3 item is in view";

    // The click changes the shown record and the item's page at once, so no step is needed before
    // the checks.
    bar->ChildAt(1)->FireClick();
    EXPECT_EQ(form->Shown()->Grade, 2);
    EXPECT_EQ(VipFormsRig::Page(bar->ChildAt(1), "chosen"), 1);
}

TEST(VipFormsTest, TheTopGradeReadsItsExperienceOverNothingOnAFullBar) {
    VipFormsRig rig;
    // The three thresholds take 1200 in all, so 1700 leaves the player at grade 3 with 500 over.
    VipManager::Instance().CollectExp(1700);
    ASSERT_EQ(VipManager::Instance().GetPlayerCurrentVipGrade(), 3);
    VipForm* form = rig.OpenVip();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(VipFormsRig::Text(form->UI, "ProgressTxt"), "500/0");
    auto* bar = dynamic_cast<uikit::ProgressBar*>(form->UI->FindByPath("Progress"));
    ASSERT_NE(bar, nullptr);
    // Grade 3 has no next threshold and the maximum reads 0, so a ratio of 500 to 0 cannot set the
    // bar; it has to be put at 100 as its own case.
    EXPECT_EQ(bar->Value(), 100.0);
    EXPECT_EQ(VipFormsRig::Page(form->UI->FindByPath("Tip"), "c1"), 1);
}

TEST(VipFormsTest, ALowerLevelsDailyPackageReadsReceivedAndCannotBeClaimed) {
    VipFormsRig rig;
    // From grade 0, 400 is enough for the first two thresholds and short of the third, which puts
    // the player on row 10003.
    VipManager::Instance().CollectExp(400);
    ASSERT_EQ(VipManager::Instance().GetPlayerCurrentVipGrade(), 2);
    VipForm* form = rig.OpenVip();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->DailyList(), nullptr);
    ASSERT_GT(form->DailyList()->ItemCount(), 0);
    uikit::GObject* own = form->DailyList()->ChildAt(0);
    EXPECT_EQ(own->Name(), "item_0");
    EXPECT_EQ(VipFormsRig::Page(own, "received"), 0) << "the own level's package is due after the level-up";
    EXPECT_EQ(own->ClickListenerCount(), 1);

    // 10002 is the row of grade 1, one below the player. The refresh also makes it VipManager's
    // shown level, which the claim further down depends on.
    form->Refresh(10002);
    // The item is fetched again after the refresh, so the checks do not depend on the list keeping
    // the earlier object.
    uikit::GObject* lower = form->DailyList()->ChildAt(0);
    EXPECT_EQ(VipFormsRig::Page(lower, "received"), 1);
    EXPECT_EQ(VipFormsRig::Page(lower, "c1"), 1);
    // Without a listener a click on the item cannot reach the claim at all; the direct
    // CollectDaliyGift call below checks that the manager refuses as well.
    EXPECT_EQ(lower->ClickListenerCount(), 0);
    const long long money = ItemManager::Instance().GetItemNum(1001);
    VipManager::Instance().CollectDaliyGift();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), money) << "another level's page claims nothing";
}

TEST(VipFormsTest, TheDiscountIsTheShareTakenOffTheOriginalPrice) {
    struct Case {
        int grade, price, origin;
        const char* text;
    };
    // The share is cut, not rounded: 100 off 300 is 33.3 and reads 33%, 100 off 600 is 16.7 and
    // reads 16%. Grade 0 gives a plain "0" without the sign, and an original price of 0 gives "0%"
    // with no division by it.
    const Case cases[] = {{1, 200, 300, "33%"}, {0, 0, 0, "0"}, {2, 500, 600, "16%"}, {3, 0, 0, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VipForm::DiscountText(c.grade, c.price, c.origin), c.text);
    }
}

TEST(VipFormsTest, APrivilegeInThousandthsShowsItsValueInTenths) {
    VipFormsRig rig;
    VipForm* form = rig.OpenVip();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->PrivilegeList(), nullptr);
    std::vector<std::string> texts;
    for (int i = 0; i < form->PrivilegeList()->ItemCount(); ++i)
        texts.push_back(VipFormsRig::Text(form->PrivilegeList()->ChildAt(i)->AsCom(), "desc"));
    // Without the localization table a text reads as its key; the numbers are checked on the record.
    ASSERT_FALSE(form->Shown()->PrivilegeList.empty());
    const DRVipPrivilegeLib* chapter = nullptr;
    ASSERT_TRUE(DataTableUtility::TryGetVipPrevilegeById(1, chapter));
    // The record holds thousandths, and a tenth of that is the percentage: 150 becomes 15.
    EXPECT_EQ(VOVipInfo::ShownNumber(*chapter, 150.f), 15.f);
    EXPECT_EQ(texts.size(), form->Shown()->PrivilegeList.size());
}

TEST(VipFormsTest, TheLevelUpTipsMarkWhatIsNewAndWhatWasRaised) {
    VipFormsRig rig;
    VipManager::Instance().CollectExp(400);
    // The argument is the row the player had before the gain, grade 1. The player is now on 10003,
    // and the tips compare the two.
    auto* form = rig.f.Open<VipLevelTipsForm>(UIFormId::VipLevelTipsForm, std::any(10002));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsCanClose()) << "not before the opening has played";
    // A background click before the opening has finished must be ignored, so the form is still
    // open afterwards.
    form->OnBgClick();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::VipLevelTipsForm));

    std::vector<int> ids;
    std::vector<VipLevelTipsForm::Row> rows;
    // DescribeRow is asked for the same privileges in the same order as Shown, so ids[i] and
    // rows[i] speak of one list item.
    for (const DRVipPrivilegeLib* privilege : form->Shown()) {
        ids.push_back(privilege->Id());
        rows.push_back(form->DescribeRow(*privilege));
    }
    // VIP2 over VIP1: offline time and video gifts and the offline money are new and come first; the
    // chapter bonus is raised from 100 to 200 thousandths; the sign-in and quick hang-up bonuses are
    // carried.
    ASSERT_EQ(ids, (std::vector<int>{7, 8, 4, 3, 2, 6, 1701, 20}));
    EXPECT_TRUE(rows[0].isNew);
    EXPECT_TRUE(rows[2].isNew);
    EXPECT_FALSE(rows[3].isNew);
    // The raise is the difference of the two levels in tenths: 200 - 100 = 100 thousandths, shown
    // as 10%.
    EXPECT_EQ(rows[3].addText, "+10%");
    EXPECT_EQ(rows[4].addText, "") << "a carried privilege shows no raise";
    ASSERT_NE(form->List(), nullptr);
    EXPECT_EQ(form->List()->ItemCount(), 8);
    EXPECT_EQ(VipFormsRig::Page(form->List()->ChildAt(0), "type"), 1);
    EXPECT_EQ(VipFormsRig::Page(form->List()->ChildAt(3), "c2"), 1);

    // One second is enough for the opening to play out; only then does the same background click
    // close the form.
    rig.f.Seconds(1.f);
    EXPECT_TRUE(form->IsCanClose());
    form->OnBgClick();
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::VipLevelTipsForm));
}

} // namespace
} // namespace game
