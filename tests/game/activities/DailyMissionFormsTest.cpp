// The daily-dungeon list and its details over the shipped dungeons, stages and package: the cells'
// states, red dots and clicks, the one countdown timer, a preloading opening; the stage cells' pages,
// the challenge order, the energy checks and the sweep by advertisement or ticket.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/App.h"
#include "framework/DataNodeComponent.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/activities/ui/DailyMissionDetailsForm.h"
#include "game/activities/ui/DailyMissionForm.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/core/DateTimeComponent.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/data/DRGameBasic.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRTrialLandRewardLib.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/events/DBDailyMissionRefreshEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/menu/MenuReadyBattleForm.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/AdsTicketForm.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "support/TableTestFixture.h"
#include "support/TestPaths.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Package.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The SDK as the daily forms ask it: a rewarded video is there unless told otherwise, each request is
// remembered, and the answer is the one the test gives (or none, like an advertisement that never
// starts).
struct ScriptedAdsSDK : SDKComponent {
    // Answers inside the call itself, so with Success or Failure the caller's callback has already
    // run when ShowAds returns. With None the callback stays in pending, and the test runs it
    // later to play an advertisement that ends after something else has changed.
    void ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                 const std::string& pos, int adPos) override {
        asked.emplace_back(pos, adPos);
        pending = std::move(callBack);
        if (answer != Answer::None && pending) {
            // The callback is moved to a local first, so that if it asks for another
            // advertisement, the new request can fill pending without overwriting the function
            // being run.
            auto run = std::move(pending);
            run(answer == Answer::Success, answer == Answer::Success ? "" : "no fill");
        }
    }
    bool HasRewardedVideo() const override { return hasVideo; }
    // Joins the three arguments with spaces, giving entries such as "10072 1 name", which the
    // tests compare whole and in order.
    void GuideEvent(int guideId, const std::string& guideType, const std::string& name) override {
        markers.push_back(std::to_string(guideId) + " " + guideType + " " + name);
    }
    enum class Answer { Success, Failure, None };
    Answer answer = Answer::Success;
    bool hasVideo = true;
    std::function<void(bool, const std::string&)> pending;
    std::vector<std::pair<std::string, int>> asked;
    std::vector<std::string> markers;
};

// The shipped daily dungeons (10001 to 10004 open, 10005 the trial land) and, when asked, dungeons of
// the tests' own: 10006, a spider dungeon of two free challenges and one advertisement challenge with
// three stages open at level 1, or 10007, one closed.
struct DailyFormsRig {
    uitest::FormsHarness f;
    fw::DataNodeComponent* nodes = nullptr;
    ScriptedAdsSDK* ads = nullptr;
    // The SDK that was registered before the scripted one took its place. The destructor puts it
    // back, and the offline test uses it directly.
    SDKComponent* shippedSdk = nullptr;
    std::vector<std::string> toasts;

    static constexpr int OwnDungeon = 10006;

    // moreRows: table rows of a case, added before the managers start.
    explicit DailyFormsRig(bool ownDungeon = false, const std::function<void()>& moreRows = {}) {
        nodes = &f.h.root->AddComponent<fw::DataNodeComponent>();
        GameEntry::SetDataNode(nodes);
        f.LoadShippedTable<DRGameBasic>("GameBasic");
        f.h.root->AddComponent<DateTimeComponent>();
        GameEntry::InitCustomComponents();
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRBattleEnergy>("BattleEnergy");
        f.LoadShippedTable<DRBattleBaseRoadOfTrial>("BattleBaseRoadOfTrial");
        f.LoadShippedTable<DRTrialLandRewardLib>("TrialLandRewardLib");
        f.LoadShippedTable<DRDailyMissionBase>("DailyMissionBase");
        f.LoadShippedTable<DRDailyMissionStage>("DailyMissionStage");
        // The tests' own rows go in after the shipped ones, into tables that the loads above have
        // filled. That order also gives the list its indices: 0 to 4 are the shipped dungeons and
        // the added ones follow from 5.
        if (ownDungeon) AddOwnDungeon();
        if (moreRows) moreRows();
        // Read before SetSDK below replaces it; afterwards GameEntry would hand back the scripted
        // SDK and the shipped one could not be restored.
        shippedSdk = GameEntry::SDK();
        ads = &f.h.root->AddComponent<ScriptedAdsSDK>();
        GameEntry::SetSDK(ads);
        PlayerManager::Instance().Init();
        VipManager::Instance().Init();
        BattleEnergyManager::Instance().Init();
        DailyMissionManager::Instance().Init();
        TrialLandManager::Instance().Init();
        // Collects the text of each fly-text event in order of arrival. The handler captures this,
        // so a rig has to stay at the address where it was built.
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
        f.h.Step();
    }
    // Runs before the members are destroyed, so the managers are cleared while the harness still
    // stands, in the reverse of their Init order. The scripted SDK and the data node are
    // components on the harness's root, so GameEntry must let go of both before that root goes.
    ~DailyFormsRig() {
        TrialLandManager::Instance().Clear();
        DailyMissionManager::Instance().Clear();
        GameEntry::SetSDK(shippedSdk);
        GameEntry::SetDataNode(nullptr);
    }

    // A dungeon closed until its battle mode ships (10007, one stage).
    static constexpr int ClosedDungeon = 10007;
    // The base row's UnlockPlayerLevel of -1 is what closes the dungeon: its stage asks for level
    // 1 and would be within reach. The stage id is the dungeon id times 100 plus the order, here
    // 1000701.
    static void AddClosedDungeon() {
        auto* base = GameEntry::DataTable()->GetDataTable<DRDailyMissionBase>();
        EXPECT_TRUE(base->AddRowText(
            tabletest::RowText<DRDailyMissionBase>(ClosedDungeon, {{"Type_", "1"},
                                                                   {"DailyChallengeTimes", "3"},
                                                                   {"AdsDailyChallengeTimes", "1"},
                                                                   {"Reward", "[1,1001,10]"},
                                                                   {"UnlockPlayerLevel", "-1"}}),
            nullptr))
            << base->LastError();
        auto* stages = GameEntry::DataTable()->GetDataTable<DRDailyMissionStage>();
        EXPECT_TRUE(stages->AddRowText(
            tabletest::RowText<DRDailyMissionStage>(ClosedDungeon * 100 + 1,
                                                    {{"DailyMissionId", std::to_string(ClosedDungeon)},
                                                     {"Order", "1"},
                                                     {"UnlockPlayerLevel", "1"}}),
            nullptr))
            << stages->LastError();
    }

    static void AddOwnDungeon() {
        auto* base = GameEntry::DataTable()->GetDataTable<DRDailyMissionBase>();
        EXPECT_TRUE(base->AddRowText(
            tabletest::RowText<DRDailyMissionBase>(OwnDungeon, {{"Type_", "1"},
                                                                {"DailyChallengeTimes", "2"},
                                                                {"AdsDailyChallengeTimes", "1"},
                                                                {"Reward", "[1,1001,10]"},
                                                                {"UnlockPlayerLevel", "1"}}),
            nullptr))
            << base->LastError();
        auto* stages = GameEntry::DataTable()->GetDataTable<DRDailyMissionStage>();
        // Gives stages 1000601, 1000602 and 1000603. Each reward holds as many of item 1001 as the
        // stage's order, so the amount received tells a test which stage was swept.
        for (int order = 1; order <= 3; ++order)
            EXPECT_TRUE(stages->AddRowText(
                tabletest::RowText<DRDailyMissionStage>(
                    OwnDungeon * 100 + order, {{"DailyMissionId", std::to_string(OwnDungeon)},
                                               {"Order", std::to_string(order)},
                                               {"UnlockPlayerLevel", "1"},
                                               {"StageRewards", "[1,1001," + std::to_string(order) + "]"}}),
                nullptr))
                << stages->LastError();
    }

    DailyMissionForm* OpenList(const std::any& data = {}) {
        return f.Open<DailyMissionForm>(UIFormId::DailyMissionForm, data);
    }
    // Gives the inner component that carries the cell's controllers and texts. Clicks go to its
    // parent "click" instead, which is why Click below stops one step earlier on the path.
    static uikit::GComponent* Com(DailyMissionForm& form, int index) {
        auto* cell = form.List()->ChildAt(index)->AsCom();
        return cell->ChildByPath("click.com")->AsCom();
    }
    static int Page(uikit::GComponent* com, const char* controller) {
        return com->GetController(controller)->SelectedIndex();
    }
    static std::string Text(uikit::GComponent* com, const char* path) {
        // The path has to name a text field, since the result of the cast is used without a null
        // check.
        return dynamic_cast<uikit::TextField*>(com->ChildByPath(path))->Text();
    }
    static void Click(DailyMissionForm& form, int index) {
        form.List()->ChildAt(index)->AsCom()->ChildByPath("click")->FireClick();
    }
    std::string BattleModeNode() const {
        auto mode = nodes->TryGetData<std::string>("CurrentBattleMode");
        // The placeholder keeps a node that was never written apart from one that holds an empty
        // string.
        return mode ? *mode : "<unset>";
    }
};

// The shipped package with the child at the dotted path (from an item's children) taken out, registered
// in place of the shipped one.
void ReplacePackageWithout(const std::string& item, const std::string& path) {
    // Changes a parsed copy of the package's JSON and registers that, leaving the file on disk as
    // it is. It has to run before the form opens, because the form is then built from the altered
    // description. A failed ASSERT in here ends this function only, and the calling test goes on.
    auto pkg = nlohmann::json::parse(
        uitest::ReadSourceContent("Assets/GameMain/UI/FGUI/Ui_DailyMission/Ui_DailyMission_fui.bytes"));
    nlohmann::json* node = nullptr;
    for (auto& it : pkg["items"])
        if (it["name"] == item) node = &it;
    ASSERT_NE(node, nullptr) << item;
    std::string rest = path;
    // Goes down one name per turn. For "click.com.red" it enters click, then com, and on the last
    // name, where no dot is left, erases red from com's children. The parents stay, so just the
    // last name of the path is missing.
    while (true) {
        const size_t dot = rest.find('.');
        const std::string name = rest.substr(0, dot);
        auto& children = (*node)["children"];
        auto at =
            std::find_if(children.begin(), children.end(), [&](const auto& c) { return c["name"] == name; });
        ASSERT_NE(at, children.end()) << path;
        if (dot == std::string::npos) {
            children.erase(at);
            break;
        }
        node = &*at;
        rest = rest.substr(dot + 1);
    }
    uikit::PackageRegistry& packages = uikit::Stage::Current()->Packages();
    packages.Remove("Ui_DailyMission");
    packages.AddPackage(pkg.dump(), "", {}, "Ui_DailyMission (a child taken out)");
}

// Opens the form and gives the strict lookup's complaint, empty when every lookup found its child.
std::string LookupErrorOfOpening(DailyFormsRig& rig, UIFormId id, const std::any& data = {}) {
    // Both the opening and the two steps after it are inside the try, so a lookup that fails
    // during either is reported. Exceptions of other types pass through and fail the test.
    try {
        UIExtension::OpenUIForm(rig.f.h.ui, id, data);
        rig.f.h.Step(2);
    } catch (const uikit::LookupError& e) {
        return e.what();
    }
    return {};
}

TEST(DailyMissionList, TheShippedDungeonsShowTheirStatesAndOnlyTheOpenOnesTakeAClick) {
    // After the shipped five, a closed dungeon of the test's own.
    DailyFormsRig rig(false, [] { DailyFormsRig::AddClosedDungeon(); });
    DailyMissionForm* form = rig.OpenList();
    ASSERT_NE(form, nullptr);
    // Five shipped dungeons and the closed one, which therefore sits at index 5.
    ASSERT_EQ(form->List()->ItemCount(), 6);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        uikit::GComponent* com = DailyFormsRig::Com(*form, i);
        EXPECT_EQ(form->List()->ChildAt(i)->Name(), "Item_" + std::to_string(i));
        // Every shipped dungeon is open: each of their battle modes plays.
        EXPECT_EQ(DailyFormsRig::Page(com, "state"), 1);
        // The background alternates by position in the list: pages 0, 1, 0, 1, 0 for the five.
        EXPECT_EQ(DailyFormsRig::Page(com, "bg"), i % 2);
        EXPECT_EQ(DailyFormsRig::Text(com, "title"), "text_Dailycopy_title_" + std::to_string(10001 + i));
        EXPECT_EQ(dynamic_cast<uikit::ListView*>(com->ChildByPath("list"))->ItemCount(), 1);
    }
    // The state controller has three pages in these tests: 0 for a locked dungeon, 1 for an open
    // one and 2 for a closed one.
    EXPECT_EQ(DailyFormsRig::Page(DailyFormsRig::Com(*form, 5), "state"), 2);
    EXPECT_EQ(DailyFormsRig::Text(DailyFormsRig::Com(*form, 5), "condition"), "text_main_prompt_unlock");
    EXPECT_EQ(DailyFormsRig::Text(DailyFormsRig::Com(*form, 0), "describe"),
              "text_Dailycopy_title_describe3");
    EXPECT_EQ(DailyFormsRig::Text(DailyFormsRig::Com(*form, 4), "condition"), "")
        << "an open dungeon's stays";

    DailyFormsRig::Click(*form, 5);
    rig.f.h.Step();
    // Both forms are checked, since a click on an open cell leads to either the details or the
    // trial land, depending on the dungeon.
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::DailyMissionDetailsForm));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::TrialLandForm)) << "a closed dungeon ignores clicks";

    // Rendered again, the cell keeps one handler: one click opens one form.
    auto* click = form->List()->ChildAt(4)->AsCom()->ChildByPath("click");
    EXPECT_EQ(click->ClickListenerCount(), 1);
    DailyFormsRig::Click(*form, 4);
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::TrialLandForm));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::DailyMissionDetailsForm)) << "the trial land has a form of its own";
    // The trial land's form sends its own marker as it opens.
    EXPECT_EQ(rig.ads->markers, (std::vector<std::string>{"10071 1 Int_主界面_冒险",
                                                          "10072 1 Int_试炼之路_冒险界面_试炼之路"}));
}

TEST(DailyMissionList, ALockedDungeonShowsItsUnlockTextAndAnOpenOneOpensItsDetailsInItsMode) {
    DailyFormsRig rig(true, [] {
        auto* base = GameEntry::DataTable()->GetDataTable<DRDailyMissionBase>();
        EXPECT_TRUE(base->AddRowText(
            tabletest::RowText<DRDailyMissionBase>(
                10007, {{"Type_", "2"}, {"UnlockPlayerLevel", "60"}, {"UnlockStageStr", "3-5"}}),
            nullptr));
        auto* stages = GameEntry::DataTable()->GetDataTable<DRDailyMissionStage>();
        EXPECT_TRUE(stages->AddRowText(
            tabletest::RowText<DRDailyMissionStage>(1000701, {{"DailyMissionId", "10007"}, {"Order", "1"}}),
            nullptr));
    });
    // Here 10007 is a locked dungeon, not the closed one: its row asks for player level 60 and
    // AddClosedDungeon is not called. With 10006 at index 5 it takes index 6.
    DailyMissionForm* form = rig.OpenList();
    ASSERT_EQ(form->List()->ItemCount(), 7);
    uikit::GComponent* locked = DailyFormsRig::Com(*form, 6);
    EXPECT_EQ(DailyFormsRig::Page(locked, "state"), 0);
    EXPECT_EQ(DailyFormsRig::Text(locked, "condition"), "text_Dailycopy_Unlock");
    DailyFormsRig::Click(*form, 6);
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::DailyMissionDetailsForm)) << "a locked dungeon ignores clicks";
    // The ignored click must not have written the battle mode either, or a later battle could
    // start in the mode of a dungeon the player cannot enter.
    EXPECT_EQ(rig.BattleModeNode(), "<unset>");

    DailyFormsRig::Click(*form, 5);
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::DailyMissionDetailsForm));
    // The click writes the mode as well as opening the form; the dungeon's Type_ of 1 becomes
    // SPIDER.
    EXPECT_EQ(rig.BattleModeNode(), "SPIDER");
}

TEST(DailyMissionList, TheRedDotShowsSomethingLeftToDoToday) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool trialDot;
        bool ownDot;
    };
    // Looks the record up at each call rather than once, because the cases are built before their
    // rig exists and the record belongs to managers the rig starts.
    const auto own = [] {
        return DailyMissionManager::Instance().GetDBDailyMissionInfo(DailyFormsRig::OwnDungeon);
    };
    // The ids of all three stages of the own dungeon, so no unwon stage is left to light its dot.
    const auto allWon = [own] { own()->stageList = {1000601, 1000602, 1000603}; };
    for (const Case& c : std::vector<Case>{
             {"a fresh day", [] {}, true, true},
             {"free challenges left, every stage won", allWon, true, true},
             {"none left, a stage open",
              [own] {
                  // One reason is enough for the dot: with the free challenges at 0, stages 2 and
                  // 3 are still to be won, and it stays on.
                  own()->sweepTimes = 0;
                  own()->stageList = {1000601};
              },
              true, true},
             {"none left, every stage won, the trial land's challenges spent",
              [own, allWon] {
                  allWon();
                  own()->sweepTimes = 0;
                  // The two counters run in opposite directions. ChallengeNum counts challenges
                  // made, so the limit means none left, while sweepTimes counts what remains and
                  // is spent at 0.
                  TrialLandManager::Instance().GetDBData()->ChallengeNum =
                      TrialLandManager::Instance().DailyChallengeLimit();
              },
              false, false},
         }) {
        SCOPED_TRACE(c.what);
        // A new rig for each case starts the managers afresh. The records are arranged after that
        // and before the form opens, since the cells take their state from them while being
        // rendered.
        DailyFormsRig rig(true, [] { DailyFormsRig::AddClosedDungeon(); });
        c.arrange();
        DailyMissionForm* form = rig.OpenList();
        ASSERT_EQ(form->List()->ItemCount(), 7);
        auto dot = [&](int i) { return DailyFormsRig::Com(*form, i)->ChildByPath("red.effect")->Visible(); };
        EXPECT_EQ(dot(4), c.trialDot);
        EXPECT_EQ(dot(5), c.ownDot);
        EXPECT_FALSE(dot(6)) << "a closed dungeon has none";
    }
}

TEST(DailyMissionList, OneCountdownRunsWhileOpenAndAPreloadingOpeningStartsNothing) {
    DailyFormsRig rig;
    // A baseline to compare with, because other parts of the game may listen to this event
    // already; what counts is that the form adds no handler.
    const int refresh = rig.f.h.events->HandlerCount(DBDailyMissionRefreshEvent::EventId());
    // std::any keeps the exact type it is given, so the marker is wrapped as a std::string and not
    // passed as a character pointer.
    DailyMissionForm* form = rig.OpenList(std::any(std::string(FGuiForm::PreLoadUserData)));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsSubscribed());
    EXPECT_EQ(form->Timer(), nullptr);
    EXPECT_EQ(rig.f.h.events->HandlerCount(DBDailyMissionRefreshEvent::EventId()), refresh);
    EXPECT_TRUE(rig.ads->markers.empty());
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::DailyMissionForm);
    rig.f.h.Step();

    form = rig.OpenList();
    ASSERT_NE(form->Timer(), nullptr);
    // A shared pointer of the test's own keeps the timer alive after the form drops it, so that
    // its destroyed state can still be read at the end.
    const std::shared_ptr<GameTimer> timer = form->Timer();
    EXPECT_TRUE(form->IsSubscribed());
    auto* refreshText = dynamic_cast<uikit::TextField*>(form->UI->ChildByPath("refreshTime"));
    EXPECT_EQ(refreshText->Text(), "text_shop_1_refresh") << "set at the timer's start";
    // The text is blanked so that its return proves a tick wrote it again. 1.1 seconds is just
    // long enough for the first one-second tick.
    refreshText->SetText("");
    rig.f.Seconds(1.1f);
    EXPECT_EQ(refreshText->Text(), "text_shop_1_refresh") << "and every second";

    // Brings the time since the start to about 3.6 seconds, so the interval count has left 0.
    // Finding it at 0 after the second OnOpen then shows a restart and not a timer that had yet to
    // tick.
    rig.f.Seconds(2.5f);
    form->OnOpen({}); // opened again while open
    EXPECT_EQ(form->Timer(), timer) << "the one timer restarts";
    EXPECT_EQ(timer->PassedIntervalCount(), 0);
    EXPECT_FALSE(timer->IsDestroyed());

    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::DailyMissionForm);
    rig.f.h.Step();
    EXPECT_TRUE(timer->IsDestroyed());
    EXPECT_EQ(form->Timer(), nullptr);
    EXPECT_FALSE(form->IsSubscribed());
    form = rig.OpenList();
    // The old timer is still held by this test, so the new one cannot have been given the same
    // address and the comparison is sound.
    EXPECT_NE(form->Timer(), timer) << "a new opening makes a new timer";
}

TEST(DailyMissionList, ARefreshOfTheDailyMissionsRebuildsTheCells) {
    DailyFormsRig rig(true);
    DailyMissionForm* form = rig.OpenList();
    ASSERT_EQ(form->Views()[5].SweepTimes, 2);
    // Changes the stored record behind the form's back. The views keep the numbers taken when they
    // were built, so the 2 stays until a successful refresh event makes the form build them again.
    DailyMissionManager::Instance().GetDBDailyMissionInfo(DailyFormsRig::OwnDungeon)->sweepTimes = 0;
    FireGameEvent(nullptr, DBDailyMissionRefreshEvent::Create(DBResponseResultEnum::FAILURE, ""));
    rig.f.h.Step();
    EXPECT_EQ(form->Views()[5].SweepTimes, 2) << "a failed refresh changes nothing";
    FireGameEvent(nullptr, DBDailyMissionRefreshEvent::Create(DBResponseResultEnum::SUCCESS, ""));
    rig.f.h.Step();
    EXPECT_EQ(form->Views()[5].SweepTimes, 0);
}

// ---- The details of one dungeon ----

struct DetailsRig : DailyFormsRig {
    DetailsRig() : DailyFormsRig(true) {}

    static DBRef<DBDailyMissionInfo> Record() {
        return DailyMissionManager::Instance().GetDBDailyMissionInfo(OwnDungeon);
    }
    DailyMissionDetailsForm* Open() {
        return f.Open<DailyMissionDetailsForm>(
            UIFormId::DailyMissionDetailsForm,
            std::any(DailyMissionManager::Instance().GetDailyMissionInfo(OwnDungeon)));
    }
    static uikit::GComponent* Cell(DailyMissionDetailsForm& form, int index) {
        return form.List()->ChildAt(index)->AsCom();
    }
    // Reads the state page of each stage cell in list order, so that a whole dungeon can be
    // compared with one short list such as {6, 2, 0}.
    static std::vector<int> Pages(DailyMissionDetailsForm& form) {
        std::vector<int> pages;
        for (int i = 0; i < form.List()->ItemCount(); ++i)
            pages.push_back(Cell(form, i)->GetController("state")->SelectedIndex());
        return pages;
    }
    static uikit::Button* Button(DailyMissionDetailsForm& form, int index, const char* name) {
        // Gives null when the child is not a button. A button is found whichever page the cell
        // shows, so tests can click one that the current page does not offer.
        return dynamic_cast<uikit::Button*>(Cell(form, index)->ChildByPath(name));
    }
    static int Energy() { return BattleEnergyManager::Instance().GetCurrentEnergyNum(); }
    static void SetEnergy(int value) {
        // UpdateEnergy takes a change and not a total: going from 30 to 4 passes -26.
        BattleEnergyManager::Instance().UpdateEnergy(value - Energy(), "test");
    }
    static void GiveTicket() { ItemManager::Instance().AddItem(1010, 1, "test"); }
};

TEST(DailyMissionDetails, EachStageCellShowsWhatItOffersByTheStagesAndTheWaysToPay) {
    struct Case {
        const char* what;
        std::vector<int> won;
        int freeLeft;
        std::function<void(DetailsRig&)> arrange;
        std::vector<int> pages;
        int payPage; // the first controller of the sweep's button on the second cell
        bool noAds;
    };
    // How the pages follow from the cases: an unwon stage shows 0. With free challenges left, the
    // latest won stage shows 2 if its sweep can be paid and 1 if not, and an earlier won stage
    // shows 6. With none left, the won stages show 5. So {1000601, 1000602} gives {6, 2, 0}, and
    // winning just the first gives {2, 0, 0}.
    const std::vector<Case> cases = {
        {"won, won, open, free challenges left",
         {1000601, 1000602},
         2,
         [](DetailsRig&) {},
         {6, 2, 0},
         0,
         false},
        {"none left", {1000601, 1000602}, 0, [](DetailsRig&) {}, {5, 5, 0}, 0, false},
        {"only the first won", {1000601}, 2, [](DetailsRig&) {}, {2, 0, 0}, 0, false},
        {"a ticket held",
         {1000601, 1000602},
         2,
         [](DetailsRig&) { DetailsRig::GiveTicket(); },
         {6, 2, 0},
         1,
         false},
        {"no ticket, no ad removal, no video",
         {1000601, 1000602},
         2,
         [](DetailsRig& r) { r.ads->hasVideo = false; },
         {6, 1, 0},
         0,
         false},
        {"no ticket, the energy short",
         {1000601, 1000602},
         2,
         [](DetailsRig&) { DetailsRig::SetEnergy(4); },
         {6, 1, 0},
         0,
         false},
        {"ad removal, no video",
         {1000601, 1000602},
         2,
         [](DetailsRig& r) {
             // Ad removal stands in for the video: the sweep stays on offer, page 2, although no
             // video is there, and the button shows its noAds mark.
             r.f.SetAdRemoval(true);
             r.ads->hasVideo = false;
         },
         {6, 2, 0},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DetailsRig rig;
        DetailsRig::Record()->stageList = c.won;
        DetailsRig::Record()->sweepTimes = c.freeLeft;
        // Runs on the finished rig, since the cases touch its SDK and the managers' energy and
        // items, and before Open, which renders the cells from them.
        c.arrange(rig);
        DailyMissionDetailsForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(DetailsRig::Pages(*form), c.pages);
        uikit::Button* adSweep = DetailsRig::Button(*form, 1, "adSweep");
        EXPECT_EQ(adSweep->ControllerAt(0)->SelectedIndex(), c.payPage);
        EXPECT_EQ(adSweep->ChildByPath("noAds")->Visible(), c.noAds);
        EXPECT_EQ(form->UI->GetController("isHideTime")->SelectedIndex(), 1);
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

TEST(DailyMissionDetails, TheDailyResetBringsTheSweepBackWhileOpenAndTheScrollTargetIsKeptOnce) {
    DetailsRig rig;
    DetailsRig::Record()->stageList = {1000601, 1000602};
    DetailsRig::Record()->sweepTimes = 0;
    DailyMissionDetailsForm* form = rig.Open();
    EXPECT_EQ(DetailsRig::Pages(*form), (std::vector<int>{5, 5, 0}));
    // With both won stages on page 5, index 2 is the first cell that has something to offer.
    EXPECT_EQ(form->ScrollTarget(), 2) << "the first cell open, won or offering the sweep";
    EXPECT_EQ(form->List()->ScrolledTo(), 2);
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(form->UI->ChildByPath("timesNumber"))->Text(), "0");

    DetailsRig::Record()->sweepTimes = 2;
    FireGameEvent(nullptr, DBDailyMissionRefreshEvent::Create(DBResponseResultEnum::SUCCESS, ""));
    rig.f.h.Step();
    EXPECT_EQ(DetailsRig::Pages(*form), (std::vector<int>{6, 2, 0}));
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(form->UI->ChildByPath("timesNumber"))->Text(), "2");
    // A new choice from {6, 2, 0} would stop at an earlier cell, as index 1 offers the sweep
    // again. Keeping 2 means a refresh does not move the list under the player.
    EXPECT_EQ(form->ScrollTarget(), 2) << "kept from the first rendering";
}

TEST(DailyMissionDetails, ShortEnergyMarksEveryCostAndOpensTheEnergyFormAndStagesAreChallengedInOrder) {
    DetailsRig rig;
    // Only stage 1 is won, so cell 1 holds the next stage in order and cell 2 one that is still
    // out of turn.
    DetailsRig::Record()->stageList = {1000601};
    DailyMissionDetailsForm* form = rig.Open();
    for (const char* button : {"sweep", "adSweep", "challenge"})
        EXPECT_EQ(
            dynamic_cast<uikit::TextField*>(DetailsRig::Button(*form, 1, button)->ChildByPath("EnergyNum"))
                ->Text(),
            "X 5")
            << button;

    // The energy is full at this point, so the refusal can come only from the order of the stages.
    DetailsRig::Button(*form, 2, "challenge")->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(rig.toasts, (std::vector<std::string>{"text_Dailycopy_hint"}));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::MenuReadyBattleForm)) << "stage 3 waits for stage 2";

    // One point below the cost of 5. The refresh event that follows has the cells drawn again,
    // which puts the cost in red.
    DetailsRig::SetEnergy(4);
    FireGameEvent(nullptr, DBDailyMissionRefreshEvent::Create(DBResponseResultEnum::SUCCESS, ""));
    rig.f.h.Step();
    for (const char* button : {"sweep", "adSweep", "challenge"})
        EXPECT_EQ(
            dynamic_cast<uikit::TextField*>(DetailsRig::Button(*form, 1, button)->ChildByPath("EnergyNum"))
                ->Text(),
            "X [color=#BD253E]5[/color]")
            << button;
    DetailsRig::Button(*form, 1, "challenge")->FireClick();
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::BattleEnergyForm));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::MenuReadyBattleForm));
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::BattleEnergyForm);

    // The test fires no refresh after this: the click is decided by the energy held at that
    // moment.
    DetailsRig::SetEnergy(30);
    DetailsRig::Button(*form, 1, "challenge")->FireClick();
    rig.f.h.Step();
    ASSERT_TRUE(rig.f.IsOpen(UIFormId::MenuReadyBattleForm));
}

TEST(DailyMissionDetails, AWatchedAdvertisementSweepsTakesTheEnergyAndShowsTheReward) {
    DetailsRig rig;
    DetailsRig::Record()->stageList = {1000601};
    DailyMissionDetailsForm* form = rig.Open();
    uikit::Button* adSweep = DetailsRig::Button(*form, 0, "adSweep");
    // The rewards are checked as a difference from this amount, so the test does not depend on
    // what a new player starts with.
    const long long gold = ItemManager::Instance().GetItemNum(1001);
    adSweep->FireClick();
    // The scripted answer comes within the click; the two steps let the events and the reward form
    // that follow from it be handled.
    rig.f.h.Step(2);
    EXPECT_EQ(rig.ads->asked, (std::vector<std::pair<std::string, int>>{{"蜘蛛领地扫荡", 1005}}));
    // One sweep in numbers: energy 30 - 5 = 25, free challenges 2 - 1 = 1, and one more of item
    // 1001, the reward of stage 1.
    EXPECT_EQ(DetailsRig::Energy(), 25);
    EXPECT_EQ(DetailsRig::Record()->sweepTimes, 1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), gold + 1);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::CommonGetRewardForm));
    EXPECT_TRUE(adSweep->Touchable());
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(form->UI->ChildByPath("timesNumber"))->Text(), "1");
}

TEST(DailyMissionDetails, WithATicketTheChoiceSweepsAtOnceOrClosingItGivesTheButtonBack) {
    for (bool use : {true, false}) {
        SCOPED_TRACE(use ? "the ticket spent" : "the choice closed");
        DetailsRig rig;
        DetailsRig::GiveTicket();
        DetailsRig::Record()->stageList = {1000601};
        DailyMissionDetailsForm* form = rig.Open();
        uikit::Button* adSweep = DetailsRig::Button(*form, 0, "adSweep");
        adSweep->FireClick();
        rig.f.h.Step();
        // The button is blocked as long as the choice is unanswered, so a second click cannot
        // start another sweep. Both ways out of the choice have to release it, which the last
        // check of the loop confirms.
        EXPECT_FALSE(adSweep->Touchable()) << "while the choice is open";
        auto* choice =
            dynamic_cast<AdsTicketForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::AdsTicketForm));
        ASSERT_NE(choice, nullptr);
        if (use)
            choice->OnBtnUse();
        else
            choice->OnBtnClose();
        rig.f.h.Step(2);
        EXPECT_TRUE(rig.ads->asked.empty()) << "no advertisement";
        // Using the ticket costs one challenge, 5 energy and the ticket itself. Closing the choice
        // leaves all three as they were: 2, 30 and 1.
        EXPECT_EQ(DetailsRig::Record()->sweepTimes, use ? 1 : 2);
        EXPECT_EQ(DetailsRig::Energy(), use ? 25 : 30);
        EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), use ? 0 : 1);
        EXPECT_TRUE(adSweep->Touchable());
    }
}

// The energy is taken before the sweep: a refused sweep gives it back, and with the energy gone by the
// time the advertisement ends nothing is granted.
TEST(DailyMissionDetails, TheSweepTakesTheEnergyFirstAndGivesItBackWhenRefused) {
    {
        DetailsRig rig;
        DetailsRig::Record()->stageList = {1000601};
        DailyMissionDetailsForm* form = rig.Open();
        // Stage 2 is not won. The scripted advertisement succeeds, so the click gets as far as the
        // sweep itself, and it is the sweep that refuses.
        uikit::Button* notWon = DetailsRig::Button(*form, 1, "adSweep");
        notWon->FireClick();
        rig.f.h.Step(2);
        EXPECT_EQ(DetailsRig::Energy(), 30) << "the refused sweep's energy went back";
        EXPECT_EQ(DetailsRig::Record()->sweepTimes, 2);
        EXPECT_EQ(rig.toasts, (std::vector<std::string>{"关卡未通关，不可扫荡！"}));
        EXPECT_TRUE(notWon->Touchable());
    }
    {
        DetailsRig rig;
        DetailsRig::Record()->stageList = {1000601};
        // Holds the answer back, which leaves a gap between the click and the end of the
        // advertisement in which the energy can change.
        rig.ads->answer = ScriptedAdsSDK::Answer::None;
        DailyMissionDetailsForm* form = rig.Open();
        uikit::Button* adSweep = DetailsRig::Button(*form, 0, "adSweep");
        const long long gold = ItemManager::Instance().GetItemNum(1001);
        adSweep->FireClick();
        // Checked before use, because calling an empty std::function throws.
        ASSERT_TRUE(rig.ads->pending);
        // The click went through with 30 energy; by the time the answer comes there are 3, less
        // than the 5 needed. The payment therefore has to be judged again when the advertisement
        // ends.
        DetailsRig::SetEnergy(3);
        rig.ads->pending(true, "");
        rig.f.h.Step(2);
        EXPECT_EQ(DetailsRig::Record()->sweepTimes, 2) << "nothing swept";
        EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), gold) << "nothing granted";
        EXPECT_EQ(DetailsRig::Energy(), 3);
        EXPECT_TRUE(rig.f.IsOpen(UIFormId::BattleEnergyForm));
        EXPECT_TRUE(adSweep->Touchable());
    }
}

TEST(DailyMissionDetails, AFailedOrImpossibleAdvertisementGivesTheButtonBackWithOneToast) {
    {
        // Online, with a video: the failure is the form's to tell.
        DetailsRig rig;
        // Declared after the rig whose data it is given, so it is destroyed first, at the end of
        // this block, and the offline block below runs without it.
        engine::App online{engine::DeviceEnvironment{}, test_paths::SourceContent(), rig.f.h.data};
        DetailsRig::Record()->stageList = {1000601};
        rig.ads->answer = ScriptedAdsSDK::Answer::Failure;
        DailyMissionDetailsForm* form = rig.Open();
        uikit::Button* adSweep = DetailsRig::Button(*form, 0, "adSweep");
        adSweep->FireClick();
        rig.f.h.Step();
        EXPECT_EQ(rig.toasts, (std::vector<std::string>{"text_Dailycopy_adfail"}));
        EXPECT_TRUE(adSweep->Touchable());
        EXPECT_EQ(DetailsRig::Energy(), 30);
    }
    {
        // Offline, without tickets: the SDK says there is no network, and the form adds nothing.
        DetailsRig rig;
        // Replaces the scripted SDK with the shipped one, so the refusal comes from real code. The
        // rig's destructor sets the same SDK again, which does no harm.
        GameEntry::SetSDK(rig.shippedSdk);
        rig.shippedSdk->IsAdsSwitch = true;
        rig.shippedSdk->InitSDK([] {});
        DetailsRig::Record()->stageList = {1000601};
        DailyMissionDetailsForm* form = rig.Open();
        uikit::Button* adSweep = DetailsRig::Button(*form, 0, "adSweep");
        adSweep->FireClick();
        rig.f.h.Step();
        // Only the number is checked: a second toast would mean that the form had added its own
        // failure text to the SDK's.
        EXPECT_EQ(rig.toasts.size(), 1u);
        EXPECT_TRUE(adSweep->Touchable());
        EXPECT_EQ(DetailsRig::Record()->sweepTimes, 2);
    }
}

TEST(DailyMissionDetails, FightingAWonStageAgainOpensTheReadyBattleInTheStagesMode) {
    DetailsRig rig;
    DetailsRig::Record()->stageList = {1000601, 1000602};
    DailyMissionDetailsForm* form = rig.Open();
    // The button named "sweep" leads to a fight, while "adSweep" is the one that sweeps without a
    // battle.
    DetailsRig::Button(*form, 0, "sweep")->FireClick();
    rig.f.h.Step();
    auto* ready =
        dynamic_cast<MenuReadyBattleForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::MenuReadyBattleForm));
    ASSERT_NE(ready, nullptr);
    // The form data is optional, so it is checked before the two reads below dereference it.
    ASSERT_TRUE(ready->FormData().has_value());
    EXPECT_EQ(ready->FormData()->BattleMode, BattleModeEnum::SPIDER);
    EXPECT_EQ(ready->FormData()->StageInfo.StageId, 1000601);
    EXPECT_EQ(rig.ads->markers, (std::vector<std::string>{"10072 1 Int_突破副本_冒险界面_突破副本",
                                                          "10073 1 Int_突破副本_突破副本界面_挑战"}))
        << "the details' marker, then the ready-battle form's";
}

TEST(DailyMissionForms, BothSlideTheirCellsInAndThenShowTheFormAsEntered) {
    DetailsRig rig;
    // Both forms are opened in one rig and neither gets extra time, so the first loop sees their
    // cells still at the start of the slide: invisible and 200 to the left of their place.
    DailyMissionForm* list = rig.OpenList();
    DailyMissionDetailsForm* details = rig.Open();
    struct Case {
        const char* form;
        uikit::GComponent* root;
        uikit::ListView* cells;
    };
    for (const Case& c :
         {Case{"list", list->UI, list->List()}, Case{"details", details->UI, details->List()}}) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.root->GetController("admission")->SelectedIndex(), 0);
        EXPECT_FLOAT_EQ(c.cells->ChildAt(0)->Alpha(), 0.f);
        EXPECT_FLOAT_EQ(c.cells->ChildAt(0)->X(), -200.f);
    }
    rig.f.Seconds(1.5f);
    for (const Case& c :
         {Case{"list", list->UI, list->List()}, Case{"details", details->UI, details->List()}}) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.root->GetController("admission")->SelectedIndex(), 1);
        // Checks each cell and not just the first, so a cell left halfway or still transparent is
        // found as well.
        for (int i = 0; i < c.cells->ItemCount(); ++i) {
            EXPECT_FLOAT_EQ(c.cells->ChildAt(i)->Alpha(), 1.f);
            EXPECT_FLOAT_EQ(c.cells->ChildAt(i)->X(), 0.f);
        }
    }
}

TEST(DailyMissionList, ADescriptorLackingANamedChildFailsTheOpeningWithItsPath) {
    {
        // The unchanged package has to open without a complaint; otherwise the failures provoked
        // below would prove nothing about the child taken out.
        DailyFormsRig rig;
        EXPECT_EQ(LookupErrorOfOpening(rig, UIFormId::DailyMissionForm), "")
            << "the shipped package has them all";
    }
    struct Case {
        const char* item;
        const char* path;
        // The part of the message to look for. It can differ from the path taken out, because a
        // lookup reports the path it was asked for, counted from where it started: without
        // "click.com.red" the lookup that fails is the one for "red.effect".
        const char* reported;
    };
    for (const Case& c :
         {Case{"DailyMissionForm", "refreshTime", "refreshTime"}, Case{"DailyMissionForm", "list", "list"},
          Case{"DailyMissionForm", "title", "title"}, Case{"DailyMissionItem", "click.com.red", "red.effect"},
          Case{"DailyMissionItem", "click.com.zhibiao", "zhibiao"},
          Case{"DailyMissionItem", "click.com.list", "com.list"},
          Case{"DailyMissionItem", "click.com", "click.com"}}) {
        SCOPED_TRACE(c.path);
        // A new rig for each case, so that just one child is missing at a time and the package
        // altered for the case before is not carried over.
        DailyFormsRig rig;
        ReplacePackageWithout(c.item, c.path);
        const std::string error = LookupErrorOfOpening(rig, UIFormId::DailyMissionForm);
        // An opening that goes through gives an empty text, which contains none of the names, so a
        // child missing without a complaint fails here too.
        EXPECT_NE(error.find(c.reported), std::string::npos) << error;
    }
}

TEST(DailyMissionDetails, ADescriptorLackingANamedChildFailsTheOpeningWithItsPath) {
    // A function and not a value, because the dungeon's info can be asked for only once a rig has
    // started the manager.
    const auto view = [] {
        return std::any(DailyMissionManager::Instance().GetDailyMissionInfo(DailyFormsRig::OwnDungeon));
    };
    {
        DailyFormsRig rig(true);
        EXPECT_EQ(LookupErrorOfOpening(rig, UIFormId::DailyMissionDetailsForm, view()), "");
    }
    struct Case {
        const char* item;
        const char* path;
    };
    for (const Case& c :
         {Case{"DailyMissionDetailsForm", "timesNumber"}, Case{"DailyMissionDetailsForm", "mainTitle"},
          Case{"DailyMissionDetailsForm", "return.BtnText"}, Case{"DailyMissionStageItem", "difficultylList"},
          Case{"DailyMissionStageItem", "adSweep.effect"}, Case{"DailyMissionStageItem", "adSweep.noAds"},
          Case{"DailyMissionStageItem", "challenge.EnergyNum"}, Case{"DailyMissionStageItem", "recommend"}}) {
        SCOPED_TRACE(c.path);
        // The own dungeon is needed here, as the view given to the form describes 10006.
        DailyFormsRig rig(true);
        ReplacePackageWithout(c.item, c.path);
        const std::string error = LookupErrorOfOpening(rig, UIFormId::DailyMissionDetailsForm, view());
        // The whole dotted path is expected this time: with "adSweep.effect" taken out, adSweep
        // itself is still there, and the message has to name the missing child beneath it.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

} // namespace
} // namespace game
