// The sign-in form over the shipped sign-in table and package: its eight day cells and their states,
// the hero a coming slot gives, a claim by a tap on today's cell, the countdown on the next cell, and
// the double button, hidden for the shipped hero day and after today's claim.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "game/activities/SigninManager.h"
#include "game/activities/ui/SigninForm.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRSignin.h"
#include "game/database/SigninService.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {
namespace {

struct SigninFormRig {
    uitest::FormsHarness f;

    SigninFormRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedHeroTables();
        f.LoadShippedTable<DRSignin>("Signin");
        NewRoleManager::Instance().Init();
        SigninManager::Instance().Init();
        SigninManager::Instance().Update();
        f.h.Step();
    }

    SigninForm* Open() { return f.Open<SigninForm>(UIFormId::SigninForm); }

    // The cell of a day, by the name the lists give it.
    static uikit::GComponent* Cell(SigninForm& form, int day) {
        auto* list =
            dynamic_cast<uikit::ListView*>(form.UI->FindByPath(day <= 4 ? "window.List1" : "window.List2"));
        if (list == nullptr) return nullptr;
        uikit::GObject* cell = list->FindByPath("day_" + std::to_string(day));
        return cell != nullptr ? cell->AsCom() : nullptr;
    }
    static int Page(uikit::GObject* obj, const char* controller) {
        uikit::Controller* c =
            obj != nullptr && obj->AsCom() != nullptr ? obj->AsCom()->GetController(controller) : nullptr;
        return c != nullptr ? c->SelectedIndex() : -1;
    }
    static std::string Text(uikit::GObject* root, const char* path) {
        auto* text = root != nullptr && root->AsCom() != nullptr
                         ? dynamic_cast<uikit::TextField*>(root->AsCom()->FindByPath(path))
                         : nullptr;
        return text != nullptr ? text->Text() : std::string("<missing ") + path + ">";
    }
    static std::vector<int> States(SigninForm& form) {
        std::vector<int> states;
        for (int day = 1; day <= 8; ++day)
            states.push_back(
                Page(Cell(form, day) ? Cell(form, day)->FindByPath("item") : nullptr, "receive"));
        return states;
    }
    static uikit::Button* Double(SigninForm& form) {
        return dynamic_cast<uikit::Button*>(form.UI->FindByPath("window.DoubleReward"));
    }
};

TEST(SigninFormTest, AFreshPlayerSeesDayOneClaimableAndTheHeroOfDaySeven) {
    SigninFormRig rig;
    SigninForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(SigninFormRig::States(*form), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    uikit::GComponent* day1 = SigninFormRig::Cell(*form, 1);
    ASSERT_NE(day1, nullptr);
    auto* item1 = day1->FindByPath("item");
    EXPECT_EQ(SigninFormRig::Page(item1, "type"), 0);
    EXPECT_EQ(SigninFormRig::Text(item1, "amount"), "1");
    EXPECT_EQ(SigninFormRig::Text(item1, "time"), "text_sign_day2");
    auto* bg = dynamic_cast<uikit::Loader*>(day1->FindByPath("item.bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Url(), "ui://Ui_Signin/signin_btn_2_1");
    auto* day7 = SigninFormRig::Cell(*form, 7)->FindByPath("item");
    EXPECT_EQ(SigninFormRig::Page(day7, "type"), 1);
    auto* role = dynamic_cast<uikit::Loader*>(day7->AsCom()->FindByPath("roleIcon"));
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->Url(), "ui://Icon_Role/icon_role_10041");
    // One hero slot left: the hero's page, its days to go in the titles.
    EXPECT_EQ(form->ShownHero(), 1004);
    EXPECT_EQ(SigninFormRig::Page(form->UI->FindByPath("window"), "roleIcon"), 1);
    EXPECT_EQ(SigninFormRig::Page(form->UI->FindByPath("window"), "isFarstWeek"), 0);
    EXPECT_EQ(SigninFormRig::Text(form->UI, "window.title.title1"), "text_sign_info_notice");
    EXPECT_EQ(form->CurrentDay(), 1);
    ASSERT_NE(SigninFormRig::Double(*form), nullptr);
    EXPECT_TRUE(SigninFormRig::Double(*form)->Visible());
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(SigninFormTest, ATapOnTodaysCellClaimsItAndTheNextCellCountsDownToTheRefresh) {
    SigninFormRig rig;
    SigninForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const int tickets = ItemManager::Instance().GetItemNum(1003);
    SigninFormRig::Cell(*form, 1)->FindByPath("item")->FireClick();
    rig.f.h.Step(2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1003), tickets + 1);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::CommonGetRewardForm));
    EXPECT_EQ(SigninFormRig::States(*form), (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(SigninFormRig::Double(*form)->Visible()) << "nothing left to double today";
    EXPECT_FALSE(form->CurrentDay().has_value());
    const std::string left = SigninFormRig::Text(SigninFormRig::Cell(*form, 2)->FindByPath("item"), "time");
    EXPECT_TRUE(std::regex_match(left, std::regex(R"(\d\d:\d\d:\d\d)"))) << left;
    EXPECT_EQ(SigninFormRig::Text(SigninFormRig::Cell(*form, 3)->FindByPath("item"), "time"),
              "text_sign_day2");

    // A second tap on the claimed cell does nothing.
    SigninFormRig::Cell(*form, 1)->FindByPath("item")->FireClick();
    rig.f.h.Step(2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1003), tickets + 1);
}

TEST(SigninFormTest, TheDoubleClaimsTodaysSlotTwiceAndIsHiddenOnTheShippedHeroDay) {
    SigninFormRig rig;
    SigninForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const int tickets = ItemManager::Instance().GetItemNum(1003);
    form->OnDoubleReward(); // advertisements are off: the video succeeds at once
    rig.f.h.Step(2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1003), tickets + 2);
    EXPECT_EQ(SigninManager::Instance().GetTotalSigninDays(), 1);
    form->OnDoubleReward();
    rig.f.h.Step(2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1003), tickets + 2) << "no slot is claimable";

    // Day 7, the hero, becomes today's slot.
    SigninManager& signin = SigninManager::Instance();
    for (int day = 1; day <= 6; ++day)
        signin.UpdateSigninInfoState(day, 2);
    signin.UpdateSigninInfoState(7, 1);
    form->Refresh();
    EXPECT_EQ(form->CurrentDay(), 7);
    EXPECT_FALSE(SigninFormRig::Double(*form)->Visible());
}

} // namespace
} // namespace game
