// The sign-in form over the shipped sign-in table and package: its eight day cells and their states,
// the hero a coming slot gives, a claim by a tap on today's cell, the countdown on the next cell, and
// the double button, hidden for the shipped hero day and after today's claim. The seven-day form over
// the shipped seven-day tables: the day widget opened by the tenth advertisement, the extra rewards on
// the progress bar and the details list sorted by how far each position is.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "framework/text/Text.h"
#include "game/activities/SevenDayAdRewardManager.h"
#include "game/activities/SigninManager.h"
#include "game/activities/ui/SevenDayAdRewardForm.h"
#include "game/activities/ui/SigninForm.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRAdsPointConfigLib.h"
#include "game/data/meta/DRSevenDayConfigLib.h"
#include "game/data/meta/DRSignin.h"
#include "game/database/SigninService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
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

TEST(SigninFormTest, NoCellCountsDownAfterTheCyclesEighthClaim) {
    SigninFormRig rig;
    SigninManager& signin = SigninManager::Instance();
    for (int day = 1; day <= 8; ++day) {
        signin.UpdateSigninInfoState(day, 1);
        signin.ReceiveSigninReward(day, false);
    }
    rig.f.h.Step(2);
    ASSERT_EQ(signin.GetCurrentSigninDays(), 0);
    ASSERT_TRUE(signin.GetIsTodaySigned());
    SigninForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(SigninFormRig::States(*form), (std::vector<int>(8, 2)));
    for (int day = 1; day <= 8; ++day)
        EXPECT_EQ(SigninFormRig::Text(SigninFormRig::Cell(*form, day)->FindByPath("item"), "time"),
                  "text_sign_day2")
            << day;
    EXPECT_FALSE(SigninFormRig::Double(*form)->Visible());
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

struct SevenDayFormRig {
    uitest::FormsHarness f;

    SevenDayFormRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRSevenDayConfigLib>("SevenDayConfigLib");
        f.LoadShippedTable<DRAdsPointConfigLib>("AdsPointConfigLib");
        SevenDayAdRewardManager::Instance().Init();
        f.h.Step();
    }
    ~SevenDayFormRig() { SevenDayAdRewardManager::Instance().Clear(); }

    SevenDayAdRewardForm* Open() { return f.Open<SevenDayAdRewardForm>(UIFormId::SevenDayAdRewardForm); }
    void Ads(int n, int position) {
        for (int i = 0; i < n; ++i)
            f.h.events->FireNow(nullptr, DBAdVideoPlaySuccessEvent::Create(DBResponseResultEnum::SUCCESS,
                                                                           AdType::RewardedAd, position, ""));
    }
    void Notify() {
        f.h.events->FireNow(nullptr, UINotifyEventArgs::Create(UINotifyType::UpdateSevenDayAds, {}));
    }
};

TEST(SevenDayFormTest, TheTenthAdvertisementOpensTheDayAndTheExtraRewardsSitOnTheBar) {
    SevenDayFormRig rig;
    SevenDayAdRewardForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Main(), nullptr);
    EXPECT_TRUE(form->Main()->IsVisible());
    EXPECT_FALSE(form->Details()->IsVisible());
    rig.Ads(9, 1001);
    rig.Notify();
    EXPECT_EQ(form->Main()->Day(1).State(), 0);
    EXPECT_EQ(SigninFormRig::Page(form->Main()->Day(1).Root(), "state"), 0);
    rig.Ads(1, 1001);
    rig.Notify();
    EXPECT_EQ(form->Main()->Day(1).State(), 1);
    EXPECT_EQ(form->Main()->Day(2).State(), 0);
    EXPECT_TRUE(form->Main()->Day(1).Root()->FindByPath("redTag.effect")->Visible());

    // The shipped nodes are 2 and 4: 40 units an advertisement, less half a button.
    auto* bar = dynamic_cast<uikit::Image*>(form->Main()->Root()->FindByPath("progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(form->Main()->OtherReward(0)->X(), bar->X() + 60.f);
    EXPECT_FLOAT_EQ(form->Main()->OtherReward(1)->X(), bar->X() + 140.f);
    EXPECT_TRUE(form->Main()->OtherReward(1)->FindByPath("redTag.effect")->Visible());
    form->Main()->OnOtherReward(1);
    rig.f.h.Step(2);
    EXPECT_FALSE(form->Main()->OtherReward(1)->Visible()) << "taken today";

    form->Main()->Day(1).OnClick();
    rig.f.h.Step(2);
    EXPECT_EQ(form->Main()->Day(1).State(), 2);
    EXPECT_EQ(SevenDayAdRewardManager::Instance().GetSevenDayAdInfo()->TotalSigninDays, 1);
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(SevenDayFormTest, TheDetailsListThePositionsFromTheLeastWatchedShare) {
    SevenDayFormRig rig;
    rig.Ads(1, 1001);
    rig.Ads(3, 1003);
    SevenDayAdRewardForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    std::vector<std::string> shown;
    for (const auto& row : form->Details()->Rows())
        if (row.id <= 1003) shown.push_back(fw::Text::Format("{0}/{1}", row.count, row.target));
    EXPECT_EQ(shown, (std::vector<std::string>{"0/2", "1/3", "3/3"}));
    form->Main()->ExecuteCallback("ShowSevenDayAdDetailsPanel");
    EXPECT_TRUE(form->Details()->IsVisible());
    uikit::ListView* list = form->Details()->List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemCount(), 12);
    uikit::GObject* last = list->ChildAt(11);
    EXPECT_EQ(SigninFormRig::Text(last, "progressText"), "3/3");
    EXPECT_EQ(SigninFormRig::Page(last, "state"), 1);
    EXPECT_EQ(last->Name(), "point_1003");
    EXPECT_EQ(SevenDayAdDetailsPanel::WayOf(1007), 29);
    EXPECT_EQ(SevenDayAdDetailsPanel::WayOf(2000), 0);
}

} // namespace
} // namespace game
