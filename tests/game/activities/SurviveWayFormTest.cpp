// The survive-way form over the shipped pages, tasks and package: the first page and its five rows, a
// task claimed by its row's button, the page reward refused until every task is claimed and then taken
// (plain and after a video), the form closing itself once every page is finished, and the jump panel's
// shortcuts as heroes, gifts and ad removal come and go.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/activities/SurviveWayManager.h"
#include "game/activities/ui/SurviveWayForm.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEventFire.h"
#include "game/data/DRGameBasic.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRGiftReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRSurviveWayPage.h"
#include "game/data/meta/DRSurviveWayTask.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/events/DBSurviveWayReceiveEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "support/ShopTestParts.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// A hero the shipped tables do not hold yet, so that the jump panel can offer it.
constexpr const char* GemHeroRow =
    "\t1007\t测试\t10020\t300\t10\t2\t1,10\t1,3\t10021\t1036\t\t1002\t4,6,5,4,3,5\t2\t[1,236,2]\t\n";

// Each test builds its own rig: the constructor loads the tables, puts recorders in place of the
// reward windows, subscribes to the claim and toast events and only then starts the managers. A
// test opens the form, taps buttons by path and compares the three recorded lists with what the
// form shows. The destructor body runs before the members go, so the managers are cleared while
// the harness still exists.
struct SurviveWayFormRig {
    uitest::FormsHarness f;
    // One entry for each common reward window that would have opened, holding its items as id and
    // count pairs.
    std::vector<shoptest::Shown> shown;
    // The result carried by each claim event, in order of arrival. It stays empty when a claim is
    // refused before any event is sent.
    std::vector<DBResponseResultEnum> receives;
    // The text of each toast, in order.
    std::vector<std::string> flown;

    explicit SurviveWayFormRig(const std::string& extraHeroRows = "") {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        f.LoadShippedHeroTables();
        // The hero table is already loaded at this point, so it is destroyed before another one
        // with the same row type is created. The replacement is parsed from the text source and
        // not from the compiled file, because extra rows can simply be appended to text.
        if (!extraHeroRows.empty()) {
            GameEntry::DataTable()->DestroyTable<DRNewRoleBase>();
            auto* table = GameEntry::DataTable()->CreateTable<DRNewRoleBase>();
            const std::string error = DataTableExtension::ParseText(
                *table, "NewRoleBase",
                uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/NewRoleBase.txt") +
                    extraHeroRows);
            // A constructor cannot use the ASSERT macros, which return from the function with a
            // value-less return inside an expression gtest allows only in void functions, so a
            // parse error is reported here and the set-up goes on.
            EXPECT_TRUE(error.empty()) << error;
        }
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        f.LoadShippedTable<DRGiftReward>("GiftReward");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRVipDaliy>("VipDaliy");
        f.LoadShippedTable<DRGameBasic>("GameBasic");
        f.LoadShippedTable<DRSurviveWayPage>("SurviveWayPage");
        f.LoadShippedTable<DRSurviveWayTask>("SurviveWayTask");
        // With these openers no reward window comes up over the form. Common rewards are written
        // to the list above, and a hero reveal counts as finished at once.
        CommonUtilityUI::SetRewardFormOpeners(
            {.openCommonReward = shoptest::RecordRewardForms(shown),
             .openHeroReveal = [](CommonUtilityUI::HeroRevealRequest request) {
                 // Calling back straight away lets whatever waits for the reveal go on. The
                 // request may carry no callback, hence the test.
                 if (request.CallBack) request.CallBack();
             }});
        // The cast in the handler is sound because the subscription is by this event's own id. The
        // handler keeps the rig's address, so the rig must stay where it was built.
        f.h.events->Subscribe(
            DBSurviveWayReceiveEvent::EventId(),
            fw::EventHandler::Bind(this, "receive", [this](void*, const fw::GameEventArgs& e) {
                receives.push_back(static_cast<const DBSurviveWayReceiveEvent&>(e).ResponseResult);
            }));
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        // The tables and subscriptions have to be there before these calls. The survive way comes
        // last because its set-up takes starting progress from the heroes already owned.
        PlayerManager::Instance().Init();
        NewRoleManager::Instance().Init();
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        SurviveWayManager::Instance().Init();
        f.h.Step();
    }
    ~SurviveWayFormRig() {
        SurviveWayManager::Instance().Clear();
        MallManager::Instance().Clear();
        // The recorder writes into this rig's list, so it must not stay installed once the rig is
        // gone.
        CommonUtilityUI::ResetRewardFormOpeners();
    }
    // A copy would not be the object the event handlers point to, so copying is ruled out.
    SurviveWayFormRig(const SurviveWayFormRig&) = delete;
    SurviveWayFormRig& operator=(const SurviveWayFormRig&) = delete;

    SurviveWayForm* Open() { return f.Open<SurviveWayForm>(UIFormId::SurviveWayForm); }
    // Clicks the button at the path and runs two steps so that the effects of the click show
    // before the test goes on. The assertion leaves only this helper: with a missing button the
    // failure is recorded and the calling test continues.
    void Tap(SurviveWayForm& form, const std::string& path) {
        auto* button = dynamic_cast<uikit::Button*>(form.UI->FindByPath(path));
        ASSERT_NE(button, nullptr) << "no button " << path;
        button->FireClick();
        f.h.Step(2);
    }
    static std::string Text(SurviveWayForm& form, const std::string& path) {
        auto* field = dynamic_cast<uikit::TextField*>(form.UI->FindByPath(path));
        return field != nullptr ? field->Text() : "<none " + path + ">";
    }
    // Gives -1 when the object is missing, is not a component or has no such controller. Page 0 is
    // a real page, so the two cases cannot be confused.
    static int Page(SurviveWayForm& form, const std::string& path, const char* controller) {
        uikit::GObject* obj = form.UI->FindByPath(path);
        uikit::Controller* c =
            obj != nullptr && obj->AsCom() != nullptr ? obj->AsCom()->GetController(controller) : nullptr;
        return c != nullptr ? c->SelectedIndex() : -1;
    }
    // Task ids from the top row down, taken from the rows' data and not from their texts, so the
    // result shows the display order too.
    static std::vector<int> RowTasks(SurviveWayForm& form) {
        std::vector<int> ids;
        for (int i = 0; i < SurviveWayForm::TaskRows; ++i)
            ids.push_back(form.Task(i).Data().TaskId);
        return ids;
    }
    // Writes the claimed state straight into the stored data. No event is sent and no reward is
    // paid, so the recorded lists stay as they were, and an open form shows the change only after
    // a Refresh.
    static void ClaimAllTasks() {
        for (const auto& task : SurviveWayManager::Instance().GetDBData()->Task) {
            task->CurrentProgress = task->TotalProgress;
            task->Receive = true;
        }
    }
    // Returns the titles from the panel's data and checks on the way that the drawn list has the
    // same number of items, so that data and display cannot drift apart unnoticed.
    static std::vector<std::string> JumpTitles(SurviveWayForm& form) {
        std::vector<std::string> titles;
        for (const VOSurviveWayJumpData& entry : form.JumpPanel().Entries())
            titles.push_back(entry.Title);
        auto* list = dynamic_cast<uikit::ListView*>(form.UI->FindByPath("jump.panel.list"));
        EXPECT_NE(list, nullptr);
        if (list != nullptr) {
            EXPECT_EQ(list->ItemCount(), static_cast<int>(titles.size()));
        }
        return titles;
    }
};

TEST(SurviveWayFormTest, TheFirstPageShowsItsFiveTasksAndARowClaimsItsTaskOnceComplete) {
    SurviveWayFormRig rig;
    SurviveWayForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // The form shows the page's number, 1, and not its id, 100001.
    EXPECT_EQ(SurviveWayFormRig::Text(*form, "main.page"), LocalizedText("text_survival_piece", 1));
    EXPECT_EQ(SurviveWayFormRig::Page(*form, "main", "pageReward"), 0);
    std::vector<int> rows = SurviveWayFormRig::RowTasks(*form);
    // Compared as a set, which leaves the starting order of the rows open.
    EXPECT_EQ(std::set<int>(rows.begin(), rows.end()), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(form->JumpPanel().IsOpen());
    EXPECT_FALSE(form->UI->FindByPath("jump")->Visible());

    // Hero 1001 reaches level 2: the task turns claimable, first in the rows, and its button claims it.
    SurviveWayManager::Instance().UpdateTaskNormalProgress(SurviveWayTaskEnum::SpecificRoleLevel, 1001, 2);
    rig.f.h.Step(2);
    // Fatal, because the checks after it address the widgets of row 0 and would otherwise describe
    // another task.
    ASSERT_EQ(form->Task(0).Data().TaskId, 1);
    // Status 1 is the claimable look of a row, and status 2, checked after the claim, is the
    // claimed one.
    EXPECT_EQ(SurviveWayFormRig::Page(*form, "main.task0", "status"), 1);
    // The task asks for level 2 and the update reported level 2, so the row reads two of two.
    EXPECT_EQ(SurviveWayFormRig::Text(*form, "main.task0.progress"), "(2/2)");
    EXPECT_EQ(SurviveWayFormRig::Text(*form, "main.task0.tip"), form->Task(0).Data().TaskTip);
    rig.Tap(*form, "main.task0.receive");
    EXPECT_EQ(rig.receives, (std::vector<DBResponseResultEnum>{DBResponseResultEnum::SUCCESS}));
    ASSERT_EQ(rig.shown.size(), 1u);
    // The shipped reward of task 1: 20 of item 1002 and 500 of item 1001, shown in a single
    // window.
    EXPECT_EQ(rig.shown[0], (shoptest::Shown{{1002, 20}, {1001, 500}}));
    // The claimed task moves behind the others.
    EXPECT_EQ(form->Task(4).Data().TaskId, 1);
    EXPECT_EQ(SurviveWayFormRig::Page(*form, "main.task4", "status"), 2);
    // Checked last so that it covers every lookup the test caused, including those of rows not
    // looked at by name.
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(SurviveWayFormTest, ThePageRewardIsRefusedUntilEveryTaskIsClaimedAndThenEitherButtonTakesIt) {
    for (const char* button : {"main.receiveBtn", "main.doubleBtn"}) {
        SCOPED_TRACE(button);
        // A new rig for each button gives both runs the first page and empty recorded lists.
        SurviveWayFormRig rig;
        SurviveWayForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        // With tasks still open the tap must send no claim event and leave the stored page id
        // alone.
        rig.Tap(*form, button);
        EXPECT_TRUE(rig.receives.empty());
        EXPECT_EQ(SurviveWayManager::Instance().GetDBData()->PageId, 100001);

        SurviveWayFormRig::ClaimAllTasks();
        // The tasks were claimed behind the form's back, so it has to be told to read the data
        // again before the reward shows as due.
        form->Refresh();
        EXPECT_EQ(SurviveWayFormRig::Page(*form, "main", "pageReward"), 1);
        rig.Tap(*form, button);
        EXPECT_EQ(rig.receives, (std::vector<DBResponseResultEnum>{DBResponseResultEnum::SUCCESS}));
        // The video button multiplies by VideoFactor, not by two as its path suggests. With the
        // factor of five the shipped page reward of 100 and 1000 becomes 500 and 5000; the plain
        // button pays it once.
        const int times = std::string(button) == "main.doubleBtn" ? SurviveWayManager::VideoFactor : 1;
        ASSERT_EQ(rig.shown.size(), 1u);
        EXPECT_EQ(rig.shown[0], (shoptest::Shown{{1002, 100 * times}, {1001, 1000 * times}}));
        // The next page is shown.
        EXPECT_EQ(SurviveWayFormRig::Text(*form, "main.page"), LocalizedText("text_survival_piece", 2));
        // The order counts here as well as the ids: the second page lists its tasks from 6 to 10.
        EXPECT_EQ(SurviveWayFormRig::RowTasks(*form), (std::vector<int>{6, 7, 8, 9, 10}));
        // The new page has open tasks, so its reward is no longer due.
        EXPECT_EQ(SurviveWayFormRig::Page(*form, "main", "pageReward"), 0);
    }
}

TEST(SurviveWayFormTest, TheDoubleButtonFollowsTheLoadedAdvertisementOnlyOnceThePageRewardIsDue) {
    SurviveWayFormRig rig;
    SurviveWayForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    auto* button = dynamic_cast<uikit::Button*>(form->UI->FindByPath("main.doubleBtn"));
    ASSERT_NE(button, nullptr);
    // The starting page is read and not assumed, because the point is that the event leaves it
    // unchanged while tasks are open.
    const int before = SurviveWayFormRig::Page(*form, "main.doubleBtn", "loadingAd");
    FireGameEvent(nullptr, AdsLoadedRefreshEvent::Create(false));
    rig.f.h.Step();
    EXPECT_EQ(SurviveWayFormRig::Page(*form, "main.doubleBtn", "loadingAd"), before) << "tasks still open";
    EXPECT_TRUE(button->Enabled());

    // From here the reward is due, so the same event that was ignored above must now reach the
    // button.
    SurviveWayFormRig::ClaimAllTasks();
    form->Refresh();
    FireGameEvent(nullptr, AdsLoadedRefreshEvent::Create(false));
    rig.f.h.Step();
    // With no advertisement loaded the button shows its loading page and cannot be clicked; the
    // loaded event below undoes both.
    EXPECT_EQ(SurviveWayFormRig::Page(*form, "main.doubleBtn", "loadingAd"), 1);
    EXPECT_FALSE(button->Enabled());
    FireGameEvent(nullptr, AdsLoadedRefreshEvent::Create(true));
    rig.f.h.Step();
    EXPECT_EQ(SurviveWayFormRig::Page(*form, "main.doubleBtn", "loadingAd"), 0);
    EXPECT_TRUE(button->Enabled());
}

TEST(SurviveWayFormTest, OpeningTheFormWithEveryPageFinishedClosesItAtOnce) {
    SurviveWayFormRig rig;
    // This flag marks the whole way as finished, not just one page: it is set when the last page's
    // reward has been taken.
    SurviveWayManager::Instance().GetDBData()->ReceivePageReward = true;
    // Opened directly and not through the rig's helper, because there will be no open form to hand
    // back. The request itself must be accepted; the form is then gone within two steps.
    ASSERT_TRUE(UIExtension::OpenUIForm(rig.f.h.ui, UIFormId::SurviveWayForm).has_value());
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::SurviveWayForm));
}

TEST(SurviveWayFormTest, TheJumpPanelOffersWhatStillLeadsSomewhereAndDropsAHeroUnlockedWhileOpen) {
    SurviveWayFormRig rig(GemHeroRow);
    SurviveWayForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // The heroes-owned task's "go" opens the panel.
    int row = 0;
    // Rows are ordered by state, so the wanted task is found by its kind and not by a fixed row.
    // The bound is tested first, which keeps the row index in range, and a row equal to TaskRows
    // afterwards means no such task was found.
    while (row < SurviveWayForm::TaskRows &&
           form->Task(row).Data().TaskType != SurviveWayTaskEnum::GetRoleNum)
        ++row;
    ASSERT_LT(row, SurviveWayForm::TaskRows);
    // Complete or not, the row's "go" is the one that opens the panel.
    form->Task(row).Refresh([&] {
        // Only a copy of the row's data is changed and handed back to that row. The manager's
        // stored task keeps its real progress.
        VOSurviveWayTaskInfo task = form->Task(row).Data();
        task.TaskStatus = VOSurviveWayTaskInfo::InProgress;
        return task;
    }());
    rig.Tap(*form, "main.task" + std::to_string(row) + ".go");
    ASSERT_TRUE(form->JumpPanel().IsOpen());
    EXPECT_TRUE(form->UI->FindByPath("jump")->Visible());
    // Hero 1017 has no row in the shipped tables, so its sign-in shortcut is not offered.
    EXPECT_EQ(SurviveWayFormRig::JumpTitles(*form),
              (std::vector<std::string>{"text_survival_Gemunlock", "text_survival_Novice",
                                        "text_survival_advertising"}));
    // Items of the list are addressed by their title key, which is why a path can name an entry
    // wherever it stands.
    EXPECT_EQ(SurviveWayFormRig::Text(*form, "jump.panel.list.text_survival_Gemunlock.jump"),
              LocalizedText("text_survival_Gemunlock"));

    // The panel is open and is not refreshed by the test, so the entry has to go through the
    // panel's own reaction to the unlock.
    NewRoleManager::Instance().RoleUnlock(1007, "测试");
    rig.f.h.Step(2);
    EXPECT_EQ(SurviveWayFormRig::JumpTitles(*form),
              (std::vector<std::string>{"text_survival_Novice", "text_survival_advertising"}));

    // A locked place answers with its unlock toast.
    FunctionUnlockManager::Instance().SetIsFirstChargeUnlock(false);
    rig.Tap(*form, "jump.panel.list.text_survival_Novice.goto");
    // The toast takes the place of the jump: one text flies and the target form does not open.
    EXPECT_EQ(rig.flown.size(), 1u);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::FirstImpulseForm));

    // Ad removal owned and the first-charge pack sold out: nothing is left to offer.
    rig.f.SetAdRemoval(true);
    // One counted purchase is enough to sell this pack out.
    ++MallManager::FirstGift().DBData()->PurchasedDic[SurviveJumpPanel::FirstChargePackId];
    // The purchase count was written straight into the data, so the panel is asked to rebuild its
    // entries.
    form->JumpPanel().Refresh();
    EXPECT_TRUE(SurviveWayFormRig::JumpTitles(*form).empty());

    // A tap on the background closes the panel and hides its whole component.
    rig.Tap(*form, "jump.bg");
    EXPECT_FALSE(form->JumpPanel().IsOpen());
    EXPECT_FALSE(form->UI->FindByPath("jump")->Visible());
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(SurviveWayFormTest, ATaskWhosePlaceIsLockedShowsItsUnlockToastAndTheFormStays) {
    // Pairs a task kind with the setter of the unlock its destination needs. Holding the setter as
    // a member pointer lets one loop body lock a different place each time.
    struct Case {
        const char* name;
        SurviveWayTaskEnum kind;
        void (FunctionUnlockManager::*lock)(bool);
    };
    const Case cases[] = {
        {"hard mode", SurviveWayTaskEnum::DifficultPass, &FunctionUnlockManager::SetIsHardModeUnlock},
        {"trial land", SurviveWayTaskEnum::TrialWayPassCount,
         &FunctionUnlockManager::SetIsTrialLandShopUnlock},
        {"recruitment", SurviveWayTaskEnum::RelicBoxOpenNumber, &FunctionUnlockManager::SetIsRelicUnlock},
        {"hero screen", SurviveWayTaskEnum::SpecificRoleLevel, &FunctionUnlockManager::SetIsRoleUnlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop so that the toast list starts empty and the count of one below
        // belongs to this case alone.
        SurviveWayFormRig rig;
        ASSERT_NE(rig.Open(), nullptr);
        (FunctionUnlockManager::Instance().*c.lock)(false);
        // Jump is called directly, without a row's button, so a kind can be tried whether or not
        // the first page has a task of it.
        SurviveWayManager::Jump(c.kind, 1001);
        rig.f.h.Step(2);
        EXPECT_EQ(rig.flown.size(), 1u);
        EXPECT_TRUE(rig.f.IsOpen(UIFormId::SurviveWayForm));
        // A refused jump must neither close the form nor fall back to the menu.
        EXPECT_FALSE(rig.f.IsOpen(UIFormId::MenuForm));
    }
}

} // namespace
} // namespace game
