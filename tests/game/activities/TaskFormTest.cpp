// The task form over the shipped task tables and package: the tab it opens on, one advertisement
// subscription per panel however often the tabs switch, the activity bar and its boxes, the rows'
// progress text, the timing of the bar after a claim, the five-fold achievement reward and the refresh
// of the hidden daily and weekly panel.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/activities/TaskManager.h"
#include "game/activities/ui/TaskCompleteTipForm.h"
#include "game/activities/ui/TaskFrom.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRRecruitCard.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"
#include "game/database/events/DBTaskAchieveRewardReceiveEvent.h"
#include "game/database/events/DBTaskActivityRewardReceiveEvent.h"
#include "game/database/events/DBTaskDailyRefreshEvent.h"
#include "game/database/events/DBTaskDailyRewardReceiveEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/ui/AdsTicketForm.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "support/TableTestFixture.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The SDK as the task form asks it for a rewarded video: every video is there, each request is
// remembered by its position, and it succeeds at once.
struct RecordedAdsSDK : SDKComponent {
    // The callback runs inside this call, so whatever a click on a video button pays out is
    // already under way before the click returns. An empty callback is only recorded, because
    // calling an empty std::function would throw.
    void ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                 const std::string& pos, int adPos) override {
        asked.emplace_back(pos, adPos);
        if (callBack) callBack(true, "");
    }
    bool HasRewardedVideo() const override { return true; }
    // Requests in the order they came, each as position text and number. An empty list proves that
    // a reward was reached without any advertisement.
    std::vector<std::pair<std::string, int>> asked;
};

// The shipped tasks (daily 1 to 5, weekly 101 to 104, achievements 301 to 303) with two daily rows of
// the tests' own: 6 pays no activity points, 7 pays 85.
struct TaskFormRig {
    // Destroyed only after the destructor's body has run, so the clean-up there still has a live
    // engine, root and event component to work with.
    uitest::FormsHarness f;
    RecordedAdsSDK* ads = nullptr;
    // The SDK that was registered before the rig, kept so that the destructor can put it back.
    SDKComponent* shippedSdk = nullptr;
    // Text of each fly-text event in order of arrival. A case that checks it clears it first, so
    // that messages from earlier claims don't count.
    std::vector<std::string> toasts;

    // The order matters: the tables come first, then the two extra task rows, then the recording
    // SDK, and only then the managers' Init, which must find the tables and the SDK in place.
    TaskFormRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        f.LoadShippedTable<DRRecruitCard>("RecruitCard");
        f.LoadShippedTable<DRChapterBase>("ChapterBase");
        f.LoadShippedHeroTables();
        f.LoadShippedTable<DRTaskLib>("TaskLib");
        f.LoadShippedTable<DRTaskDaily>("TaskDaily");
        // Nothing here enters rows 6 and 7 in the daily list. A case brings one into play by
        // writing its id over the taskId of an existing record, as with Record(1, 5)->taskId = 7;
        // after that, only the new id finds the record.
        auto* lib = GameEntry::DataTable()->GetDataTable<DRTaskLib>();
        for (const auto& [id, cells] : std::map<int, tabletest::Cells>{{6,
                                                                        {{"TaskCategory", "1"},
                                                                         {"TaskType", "1"},
                                                                         {"TaskRoleId", "0,0"},
                                                                         {"TaskValues", "1"},
                                                                         {"TaskReward", "[1,1001,5]"},
                                                                         {"TaskActivity", "0"}}},
                                                                       {7,
                                                                        {{"TaskCategory", "1"},
                                                                         {"TaskType", "1"},
                                                                         {"TaskRoleId", "0,0"},
                                                                         {"TaskValues", "1"},
                                                                         {"TaskReward", "[1,1001,5]"},
                                                                         {"TaskActivity", "85"}}}})
            EXPECT_TRUE(lib->AddRowText(tabletest::RowText<DRTaskLib>(id, cells), nullptr))
                << lib->LastError();
        // Must be read before SetSDK below replaces it, or the destructor would restore the rig's
        // own recorder.
        shippedSdk = GameEntry::SDK();
        ads = &f.h.root->AddComponent<RecordedAdsSDK>();
        GameEntry::SetSDK(ads);
        PlayerManager::Instance().Init();
        TaskManager::Instance().Init();
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
        f.h.Step();
    }
    // The task manager is a singleton and outlives the rig, so its records are dropped here to
    // keep them from the next case. The SDK goes back because GameEntry would otherwise keep a
    // pointer into this rig's harness.
    ~TaskFormRig() {
        TaskManager::Instance().Clear();
        GameEntry::SetSDK(shippedSdk);
    }

    TaskFrom* Open(const std::any& data = {}) { return f.Open<TaskFrom>(UIFormId::TaskFrom, data); }

    // Gives the manager's own record, so writing through the result changes what the form will
    // read. It is static so that the case tables can use it in plain lambdas, but a rig must be
    // alive, since its constructor fills the lists. An unknown id is reported as a failure without
    // ending the test, so callers that dereference the result must pass an id that exists.
    static DBRef<DBTaskProgress> Record(int taskType, int id) {
        const TaskManager& tasks = TaskManager::Instance();
        const auto& list = taskType == 1   ? tasks.DailyTaskProgressList()
                           : taskType == 2 ? tasks.TaskWeekProgressList()
                                           : tasks.TaskAchieveProgressList();
        for (const auto& r : list)
            if (r->taskId == id) return r;
        ADD_FAILURE() << "no task " << id << " of type " << taskType;
        return {};
    }
    // Nothing to claim anywhere, so that a case opens up only what it needs.
    static void NothingClaimable() {
        // This writes straight into the records and tells no form about it, so the cases call it
        // before they open one. Records already claimed go back to 0 as well.
        const TaskManager& tasks = TaskManager::Instance();
        for (const auto* list : {&tasks.DailyTaskProgressList(), &tasks.TaskWeekProgressList(),
                                 &tasks.TaskAchieveProgressList()})
            for (const auto& r : *list)
                r->taskState = 0;
        for (const auto* boxes :
             {&tasks.DailyTaskActivityProgressList(), &tasks.WeekTaskActivityProgressList()})
            for (const auto& box : *boxes)
                box->state = 0;
    }
    // A daily task made claimable and claimed through the manager; the form hears of it a frame later.
    void Claim(int id) {
        // The state is set directly, whatever the task's progress, because these cases are about
        // what follows a claim and not about earning it.
        Record(1, id)->taskState = 1;
        TaskManager::Instance().ReceiveTaskReward(1, id, false);
        f.h.Step();
    }
    int Handlers(int eventId) const { return f.h.events->HandlerCount(eventId); }

    // Null stands for a missing list, an index past the end or a child that is no component. The
    // index must not be negative, as only the upper end is checked.
    static uikit::GComponent* Row(uikit::ListView* list, int index) {
        return list != nullptr && index < list->ItemCount() ? list->ChildAt(index)->AsCom() : nullptr;
    }
    // A missing node gives a text that names its path, so a failed comparison shows what was not
    // found instead of crashing.
    static std::string Text(uikit::GComponent* root, const char* path) {
        auto* text = root != nullptr ? dynamic_cast<uikit::TextField*>(root->FindByPath(path)) : nullptr;
        return text != nullptr ? text->Text() : std::string("<missing ") + path + ">";
    }
    // Gives -1 when the object or the controller is missing. No expected page is -1, so a wrong
    // path can't pass for page 0.
    static int Page(uikit::GObject* obj, const char* controller) {
        uikit::Controller* c =
            obj != nullptr && obj->AsCom() != nullptr ? obj->AsCom()->GetController(controller) : nullptr;
        return c != nullptr ? c->SelectedIndex() : -1;
    }
    static uikit::GComponent* Column(TaskFrom& form) { return form.DailyTaskPanel().Column().Root(); }
    // The bar's x never rises above 0, so 1 marks an image that was not found and can't equal an
    // expected position.
    static float BarX(TaskFrom& form) {
        auto* image =
            dynamic_cast<uikit::Image*>(Column(form)->FindByPath("progress.activityProgressBar.image"));
        return image != nullptr ? image->X() : 1.0f;
    }
    static uikit::Button* Box(TaskFrom& form, int index) {
        return dynamic_cast<uikit::Button*>(Column(form)->FindByPath("box_" + std::to_string(index)));
    }
    // The row of the list that shows a task, by the id its receive button carries.
    static uikit::GComponent* RowOf(uikit::ListView* list, int taskId) {
        // The null check sits in the loop's condition, so a missing list simply ends in the null
        // result.
        for (int i = 0; list != nullptr && i < list->ItemCount(); ++i) {
            uikit::GComponent* row = Row(list, i);
            auto* receive = dynamic_cast<uikit::Button*>(row->FindByPath("btnReceive"));
            // The pointer form of any_cast gives null instead of throwing when a button carries no
            // int, and such a row is passed over.
            const int* id = receive != nullptr ? std::any_cast<int>(&receive->Data()) : nullptr;
            if (id != nullptr && *id == taskId) return row;
        }
        return nullptr;
    }
};

// The requested tab wins over claimable tasks: asked for 2 while achievement 303 is claimable, the
// form opens on 2. Without a request, achievements come before daily tasks, a daily activity box
// counts as something to claim, and tab 1 is the fallback.
TEST(TaskFormTest, TheFormOpensOnTheTabItIsGivenElseOnTheFirstWithSomethingToClaim) {
    struct Case {
        const char* name;
        std::any data;
        // A function and not a ready state, because the records exist only once the loop has built
        // the case's rig. It must run after NothingClaimable, which would wipe it.
        std::function<void()> open; // what becomes claimable
        int tab;
    };
    const Case cases[] = {
        {"nothing to claim", {}, [] {}, 1},
        {"an achievement and a daily task",
         {},
         [] {
             TaskFormRig::Record(3, 303)->taskState = 1;
             TaskFormRig::Record(1, 1)->taskState = 1;
         },
         3},
        {"only a daily box",
         {},
         [] { TaskManager::Instance().DailyTaskActivityProgressList()[2]->state = 1; },
         1},
        {"only a weekly task", {}, [] { TaskFormRig::Record(2, 102)->taskState = 1; }, 2},
        {"the weekly tab asked for", std::any(2), [] { TaskFormRig::Record(3, 303)->taskState = 1; }, 2},
        {"the achievements asked for", std::any(3), [] {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskFormRig rig;
        TaskFormRig::NothingClaimable();
        c.open();
        TaskFrom* form = rig.Open(c.data);
        ASSERT_NE(form, nullptr);
        // Tabs count from 1 and panels from 0, so tab 3 is panel 2.
        EXPECT_EQ(form->CurrentPanel(), c.tab - 1);
        EXPECT_EQ(form->UI->GetController("taskSwitchItem")->SelectedIndex(), c.tab - 1);
        if (c.tab == 3) {
            EXPECT_EQ(form->AchievementTaskList().List()->ItemCount(), 3);
        } else {
            // Daily and weekly tasks share one panel, so the task type tells which of the two it
            // shows: five daily rows or four weekly ones.
            EXPECT_EQ(form->DailyTaskPanel().TaskType(), c.tab);
            EXPECT_EQ(form->DailyTaskPanel().List().List()->ItemCount(), c.tab == 1 ? 5 : 4);
        }
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

// Handler counts are compared with those taken before the form opens, so that handlers subscribed
// by anything else don't matter.
TEST(TaskFormTest, TabSwitchesAndASecondOpeningKeepOneSubscriptionEachAndTheCloseEndsTheFormsOwn) {
    TaskFormRig rig;
    const int ads = AdsLoadedRefreshEvent::EventId();
    const std::vector<int> claims = {
        DBTaskActivityRewardReceiveEvent::EventId(), DBTaskDailyRewardReceiveEvent::EventId(),
        DBTaskAchieveRewardReceiveEvent::EventId(), DBTaskDailyRefreshEvent::EventId()};
    const int adsBefore = rig.Handlers(ads);
    std::vector<int> before;
    for (int id : claims)
        before.push_back(rig.Handlers(id));

    TaskFrom* form = rig.Open(std::any(1));
    ASSERT_NE(form, nullptr);
    // Twenty switches on the one shared panel: a subscription made on each switch would push the
    // count far above the two expected below.
    for (int i = 0; i < 10; ++i) {
        form->OpenWeekTask();
        EXPECT_EQ(form->DailyTaskPanel().TaskType(), 2);
        form->OpenDailyTask();
        EXPECT_EQ(form->DailyTaskPanel().TaskType(), 1);
    }
    // Ending on the achievements brings both panels into being and leaves the daily one hidden,
    // which must still be subscribed.
    form->OpenAchievementTask();
    form->OpenDailyTask();
    form->OpenAchievementTask();
    EXPECT_EQ(form->CurrentPanel(), 2);
    EXPECT_TRUE(form->DailyTaskPanel().List().IsSubscribed());
    EXPECT_TRUE(form->AchievementTaskList().IsSubscribed());
    EXPECT_EQ(rig.Handlers(ads), adsBefore + 2) << "one per panel";

    // The same pointer comes back, so one form has gone through its opening twice. The counts
    // below must still be one above the start for each claim event, not two.
    EXPECT_EQ(rig.Open(std::any(1)), form) << "the open form runs its opening again";
    for (size_t i = 0; i < claims.size(); ++i)
        EXPECT_EQ(rig.Handlers(claims[i]), before[i] + 1) << claims[i];
    EXPECT_EQ(rig.Handlers(ads), adsBefore + 2);

    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::TaskFrom);
    rig.f.h.Step();
    for (size_t i = 0; i < claims.size(); ++i)
        EXPECT_EQ(rig.Handlers(claims[i]), before[i]) << claims[i];
    EXPECT_EQ(rig.Handlers(ads), adsBefore + 1) << "the achievements' notice ends with the form";
}

// The fill starts at x -800 and 100 points fill the bar: x = min(-800 x (1 - points / 100), 0). Each
// claim pays activity points, so the bar moves 0.9 s later, once the points have flown in.
TEST(TaskFormTest, TheBarFollowsThePointsAfterTheyLandAndARowReadsItsProgressAsWholeOverTotal) {
    TaskFormRig rig;
    TaskFormRig::NothingClaimable();
    TaskFrom* form = rig.Open(std::any(1));
    ASSERT_NE(form, nullptr);
    // Lets the opening play out, so that the first reading of the bar is a resting position.
    rig.f.Seconds(1.0f);
    EXPECT_FLOAT_EQ(TaskFormRig::BarX(*form), -800.0f);
    EXPECT_EQ(TaskFormRig::Text(TaskFormRig::Column(*form), "progress.activity"), "0");

    struct Step {
        int task;
        int points;
        float x;
    };
    // The record of task 5 now pays by the tests' row 7. With 20 points each from tasks 1 and 2,
    // the total becomes 20 + 20 + 85 = 125, above the 100 that fill the bar.
    TaskFormRig::Record(1, 5)->taskId = 7; // 85 points
    // At 20 points the bar stands at -800 x 0.8 = -640, at 40 points at -800 x 0.6 = -480. At 125
    // points the formula gives +200, which is capped at 0, while the text still reads 125.
    for (const Step s : {Step{1, 20, -640.0f}, Step{2, 40, -480.0f}, Step{7, 125, 0.0f}}) {
        SCOPED_TRACE(s.task);
        // Read before the claim, so that a bar moving too early shows up as a difference.
        const float was = TaskFormRig::BarX(*form);
        rig.Claim(s.task);
        // The wait is split around the 0.9 s: after 0.8 s the bar must not have moved, and after
        // 1.5 s in all it must have arrived.
        rig.f.Seconds(0.8f);
        EXPECT_FLOAT_EQ(TaskFormRig::BarX(*form), was) << "the points are still flying";
        rig.f.Seconds(0.7f);
        EXPECT_FLOAT_EQ(TaskFormRig::BarX(*form), s.x);
        EXPECT_EQ(TaskFormRig::Text(TaskFormRig::Column(*form), "progress.activity"),
                  std::to_string(s.points));
    }
    // Page 1 is a claimable box; 125 points are enough for all five.
    for (int box = 0; box < 5; ++box)
        EXPECT_EQ(TaskFormRig::Page(TaskFormRig::Box(*form, box), "statu"), 1) << box;

    // A task at 3 of 10: its bar image (x -400 when empty) stands at 30 %.
    const DBRef<DBTaskProgress> stages = TaskFormRig::Record(1, 3);
    stages->taskCurrentProgress = 3;
    stages->taskTotalProgress = 10;
    // The record was changed directly, which the form does not hear of, so the list has to be
    // rendered again.
    form->DailyTaskPanel().Refresh();
    rig.f.Seconds(0.2f);
    // Looked up only after the refresh, which may have put task 3 in another row.
    uikit::GComponent* row = TaskFormRig::RowOf(form->DailyTaskPanel().List().List(), 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TaskFormRig::Text(row, "taskProgressBar.bar.value"), "3/10");
    // -400 x (1 - 3 / 10) = -280.
    EXPECT_FLOAT_EQ(dynamic_cast<uikit::Image*>(row->FindByPath("taskProgressBar.bar.bar"))->X(), -280.0f);
    EXPECT_EQ(TaskFormRig::Page(row, "state"), 0);

    // A claim of a task in progress changes nothing on screen and says why.
    rig.toasts.clear();
    dynamic_cast<uikit::Button*>(row->FindByPath("btnReceive"))->FireClick();
    rig.f.h.Step(2);
    // The whole list is compared, so a second message would fail the case as well as a wrong one.
    EXPECT_EQ(rig.toasts, std::vector<std::string>{"任务未完成！"});
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

// The points' 0.9 s are unscaled: at half speed the bar is refreshed after 0.9 s all the same.
TEST(TaskFormTest, AClaimWithoutActivityPointsRefreshesTheBarAtOnceAndOneWithThemAfterUnscaledSeconds) {
    struct Case {
        int task;
        bool late;
    };
    // Row 6 pays no points, so its bar is refreshed within the claim's own frame. Task 1 pays 20
    // and has to wait.
    for (const Case c : {Case{6, false}, Case{1, true}}) {
        SCOPED_TRACE(c.task);
        TaskFormRig rig;
        TaskFormRig::NothingClaimable();
        // Done before the form opens, so the list is built with task 6 in it from the start.
        TaskFormRig::Record(1, 5)->taskId = 6;
        TaskFrom* form = rig.Open(std::any(1));
        ASSERT_NE(form, nullptr);
        rig.f.Seconds(1.0f);
        // A box taken behind the form's back shows as taken once the bar is refreshed.
        TaskManager::Instance().DailyTaskActivityProgressList()[4]->state = 2;
        // At half speed one real second is only 0.5 s of game time. A delay counted in scaled time
        // would take 1.8 s and miss the last check, at 1.0 s.
        rig.f.h.engine.Frames().SetTimeScale(0.5f);
        rig.Claim(c.task);
        // Box 4 is out of reach of the points here, so page 0 means the bar was not refreshed yet
        // and page 2 that the state written above has been read.
        EXPECT_EQ(TaskFormRig::Page(TaskFormRig::Box(*form, 4), "statu"), c.late ? 0 : 2);
        rig.f.Seconds(0.8f);
        EXPECT_EQ(TaskFormRig::Page(TaskFormRig::Box(*form, 4), "statu"), c.late ? 0 : 2);
        rig.f.Seconds(0.2f);
        EXPECT_EQ(TaskFormRig::Page(TaskFormRig::Box(*form, 4), "statu"), 2);
        rig.f.h.engine.Frames().SetTimeScale(1.0f);
    }
}

// One click handler has three outcomes by the box's state: below its points it opens the pop-up
// with the rewards, when claimable it pays, and when already taken it only closes the pop-up.
TEST(TaskFormTest, ABoxBelowItsPointsShowsItsRewardsAClaimableOneIsTakenAndATakenOneClosesThePopUp) {
    TaskFormRig rig;
    TaskFormRig::NothingClaimable();
    TaskFrom* form = rig.Open(std::any(1));
    ASSERT_NE(form, nullptr);
    rig.Claim(1);
    // Longer than the 0.9 s flight, so the boxes have been redrawn with the 20 points, which make
    // box 0 claimable and leave box 1 short.
    rig.f.Seconds(1.5f);
    TaskActivityProgressColumn& column = form->DailyTaskPanel().Column();
    ASSERT_EQ(TaskFormRig::Page(TaskFormRig::Box(*form, 0), "statu"), 1);

    TaskFormRig::Box(*form, 1)->FireClick();
    EXPECT_EQ(column.ShowReward(), 1);
    ASSERT_EQ(column.SelectReward().size(), 1u);
    EXPECT_EQ(column.SelectReward()[0].Id, 1002) << "box 1 of task level 1: 20 diamonds";
    auto* list = dynamic_cast<uikit::ListView*>(TaskFormRig::Column(*form)->FindByPath("reward.list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ItemCount(), 1);

    // Read after the claim of task 1, so that the difference below holds the box's reward alone.
    const long long money = ItemManager::Instance().GetItemNum(1001);
    TaskFormRig::Box(*form, 0)->FireClick();
    EXPECT_EQ(column.ShowReward(), 0);
    // No frame passes between the click and this check: the reward is paid during the click.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), money + 500);
    EXPECT_EQ(TaskManager::Instance().DailyTaskActivityProgressList()[0]->state, 2);

    form->DailyTaskPanel().Refresh();
    // Opens the pop-up once more, since the case needs it open to see a taken box close it.
    TaskFormRig::Box(*form, 1)->FireClick();
    ASSERT_EQ(column.ShowReward(), 1);
    TaskFormRig::Box(*form, 0)->FireClick();
    EXPECT_EQ(column.ShowReward(), 0) << "a taken box closes the pop-up";
    // Still 500 more than at the start: the second click on box 0 paid nothing.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), money + 500);
}

// The button's state follows the notices in both directions: one without a video disables it and
// turns on the loading page, and the next one with a video enables it again.
TEST(TaskFormTest, WithTheAdFreePackTheFiveFoldButtonStaysEnabledUntilANoticeSaysNoVideo) {
    TaskFormRig rig;
    // Set before the form opens, so that the rows are first rendered with the pack owned.
    rig.f.SetAdRemoval(true);
    TaskFrom* form = rig.Open(std::any(3));
    ASSERT_NE(form, nullptr);
    uikit::GComponent* row = TaskFormRig::Row(form->AchievementTaskList().List(), 0);
    ASSERT_NE(row, nullptr);
    // This pointer is used again after Refresh and after both notices, so the case relies on the
    // list keeping its row objects through a render.
    auto* video = dynamic_cast<uikit::Button*>(row->FindByPath("btnVideo"));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->Enabled());
    EXPECT_TRUE(video->FindByPath("noAds")->Visible());
    EXPECT_EQ(TaskFormRig::Page(video, "loadingAd"), 0);
    EXPECT_EQ(TaskFormRig::Page(video, "ticket"), 0);
    // One button for each of the three achievement rows.
    EXPECT_EQ(form->AchievementTaskList().RegisteredAdButtons(), 3u);
    form->AchievementTaskList().Refresh();
    EXPECT_EQ(form->AchievementTaskList().RegisteredAdButtons(), 3u) << "a render registers nothing twice";

    FireGameEvent(nullptr, AdsLoadedRefreshEvent::Create(false));
    // The fired notice reaches the list only when the frame is stepped.
    rig.f.h.Step();
    EXPECT_FALSE(video->Enabled());
    EXPECT_EQ(TaskFormRig::Page(video, "loadingAd"), 1);
    FireGameEvent(nullptr, AdsLoadedRefreshEvent::Create(true));
    rig.f.h.Step();
    EXPECT_TRUE(video->Enabled());
}

// The player level's achievement (303, first stage 5) pays 50 diamonds; five-fold 250, without the VIP
// bonus: through the advertisement at "成就任务奖励X5" (1008), or through a ticket when one is held.
TEST(TaskFormTest, TheFiveFoldRewardIsPaidByTheAdvertisementAtItsPositionOrByATicket) {
    struct Case {
        const char* name;
        int tickets;
        size_t adsAsked;
        long long ticketsLeft;
    };
    for (const Case c : {Case{"advertisement", 0, 1, 0}, Case{"ticket", 2, 0, 1}}) {
        SCOPED_TRACE(c.name);
        TaskFormRig rig;
        // The ticket must be held before the form opens, because the button's ticket page is
        // checked right after the opening.
        if (c.tickets > 0) ItemManager::Instance().AddItem(1010, c.tickets, "测试");
        TaskFormRig::NothingClaimable();
        TaskFormRig::Record(3, 303)->taskCurrentProgress = 5;
        TaskFormRig::Record(3, 303)->taskState = 1;
        // No tab is asked for: the claimable achievement alone leads the form to panel 2.
        TaskFrom* form = rig.Open();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->CurrentPanel(), 2);
        uikit::GComponent* row = TaskFormRig::RowOf(form->AchievementTaskList().List(), 303);
        ASSERT_NE(row, nullptr);
        auto* video = dynamic_cast<uikit::Button*>(row->FindByPath("btnVideo"));
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(TaskFormRig::Page(video, "ticket"), c.tickets > 0 ? 1 : 0);
        // 50 x 5 = 250 must be added to this amount on either way of paying.
        const long long diamonds = ItemManager::Instance().GetItemNum(1002);
        video->FireClick();
        rig.f.h.Step(2);
        // With a ticket in hand the click opens a choice form first. Using the ticket there pays
        // the reward, takes one of the two tickets and leaves the SDK unasked.
        if (c.tickets > 0) {
            auto* choice =
                dynamic_cast<AdsTicketForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::AdsTicketForm));
            ASSERT_NE(choice, nullptr);
            choice->OnBtnUse();
            rig.f.h.Step(2);
        }
        EXPECT_EQ(rig.ads->asked.size(), c.adsAsked);
        if (!rig.ads->asked.empty()) {
            // The extra parentheses are needed: the comma between the pair's template arguments
            // would otherwise split the macro's arguments.
            EXPECT_EQ(rig.ads->asked[0], (std::pair<std::string, int>("成就任务奖励X5", 1008)));
        }
        EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), diamonds + 250);
        EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), c.ticketsLeft);
        // Claiming keeps the record under its id 303 and raises its goal from 5 to 10.
        EXPECT_EQ(TaskFormRig::Record(3, 303)->taskTotalProgress, 10.0f) << "on to the next stage";
    }
}

// The player level's achievement (303, first stage 5) completes and its tip opens; more progress on the
// claimable record, and a daily task completing, announce nothing more.
TEST(TaskFormTest, OnlyAnAchievementThatBecomesClaimableOpensItsTipAndOnlyOnce) {
    TaskFormRig rig;
    TaskManager& tasks = TaskManager::Instance();
    // This call sets the progress and does not add to it: after 5 here and 7 below, the record
    // reads 7 and not 12.
    tasks.UpdateTaskNormalProgress(TaskEnum::PlayerLevel, 5.0f, -1);
    rig.f.h.Step(2);
    auto* tip =
        dynamic_cast<TaskCompleteTipForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::TaskCompleteTipForm));
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(tip->Queue().size(), 1u);
    EXPECT_EQ(tip->Queue().front().TaskId, 303);

    tasks.UpdateTaskNormalProgress(TaskEnum::PlayerLevel, 7.0f, -1);
    EXPECT_EQ(TaskFormRig::Record(3, 303)->taskCurrentProgress, 7.0f) << "a claimable task still advances";
    // Puts the sign-in task back to unfinished, so that the single step below really completes it
    // and a tip would have its chance to appear.
    TaskFormRig::Record(1, 2)->taskState = 0;
    TaskFormRig::Record(1, 2)->taskCurrentProgress = 0;
    tasks.AddTaskNormalProgress(TaskEnum::SignIn, 1.0f, -1);
    EXPECT_EQ(TaskFormRig::Record(1, 2)->taskState, 1);
    rig.f.h.Step(2);
    // The queue still holds only the entry for 303, so neither the further progress nor the daily
    // task has added one.
    EXPECT_EQ(tip->Queue().size(), 1u);
}

// A hero already past an achievement's stage at start-up makes it claimable without announcing it.
TEST(TaskFormTest, AnAchievementTheHeroesAlreadyPassAtStartUpIsClaimableWithoutATip) {
    TaskFormRig rig;
    NewRoleManager& heroes = NewRoleManager::Instance();
    // Needs the hero tables, which the rig's constructor has loaded by now.
    heroes.Init();
    if (!heroes.IsRoleUnlock(1001)) heroes.RewardRoleUnlock(1001, "测试");
    heroes.GetDBRoleInfo(1001)->roleLevel = 10;
    // The rig's own Init ran before the hero stood at level 10. This second one plays the start-up
    // that finds the hero already there.
    TaskManager::Instance().Init();
    rig.f.h.Step(2);
    EXPECT_EQ(TaskFormRig::Record(3, 301)->taskState, 1);
    // Checked after two frames, the same wait after which the tip is open in the case above.
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::TaskCompleteTipForm));
}

// The shared panel was left on weekly tasks when the achievements came up. The refresh must redraw
// and reorder its rows while it is hidden, without switching back to it.
TEST(TaskFormTest, AWeeklyRefreshWhileTheAchievementsShowRefreshesTheHiddenWeeklyPanel) {
    TaskFormRig rig;
    TaskFormRig::NothingClaimable();
    TaskFrom* form = rig.Open(std::any(2));
    ASSERT_NE(form, nullptr);
    form->OpenAchievementTask();
    uikit::ListView* weekly = form->DailyTaskPanel().List().List();
    EXPECT_EQ(TaskFormRig::Page(TaskFormRig::RowOf(weekly, 103), "state"), 0);

    TaskFormRig::Record(2, 103)->taskState = 1;
    // 2 is the weekly task type, the same number that Record and the panel's TaskType use.
    FireGameEvent(nullptr, DBTaskDailyRefreshEvent::Create(2));
    rig.f.h.Step();
    EXPECT_EQ(form->CurrentPanel(), 2);
    // Without this check, two null rows would compare equal in the next one and the case would
    // pass on an empty list.
    ASSERT_NE(TaskFormRig::Row(weekly, 0), nullptr);
    EXPECT_EQ(TaskFormRig::RowOf(weekly, 103), TaskFormRig::Row(weekly, 0))
        << "the claimable task comes first";
    EXPECT_EQ(TaskFormRig::Page(TaskFormRig::Row(weekly, 0), "state"), 1);
}

} // namespace
} // namespace game
