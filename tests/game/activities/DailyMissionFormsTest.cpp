// The daily-dungeon list and its details over the shipped dungeons, stages and package: the cells'
// states, red dots and clicks, the one countdown timer, a preloading opening.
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
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "support/TableTestFixture.h"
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
    void ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                 const std::string& pos, int adPos) override {
        asked.emplace_back(pos, adPos);
        pending = std::move(callBack);
        if (answer != Answer::None && pending) {
            auto run = std::move(pending);
            run(answer == Answer::Success, answer == Answer::Success ? "" : "no fill");
        }
    }
    bool HasRewardedVideo() const override { return hasVideo; }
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

// The shipped daily dungeons (10001 to 10004 closed, 10005 the trial land) and, when asked, a dungeon
// of the tests' own: 10006, a spider dungeon of two free challenges and one advertisement challenge
// with three stages open at level 1.
struct DailyFormsRig {
    uitest::FormsHarness f;
    fw::DataNodeComponent* nodes = nullptr;
    ScriptedAdsSDK* ads = nullptr;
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
        if (ownDungeon) AddOwnDungeon();
        if (moreRows) moreRows();
        shippedSdk = GameEntry::SDK();
        ads = &f.h.root->AddComponent<ScriptedAdsSDK>();
        GameEntry::SetSDK(ads);
        PlayerManager::Instance().Init();
        VipManager::Instance().Init();
        BattleEnergyManager::Instance().Init();
        DailyMissionManager::Instance().Init();
        TrialLandManager::Instance().Init();
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
        f.h.Step();
    }
    ~DailyFormsRig() {
        TrialLandManager::Instance().Clear();
        DailyMissionManager::Instance().Clear();
        GameEntry::SetSDK(shippedSdk);
        GameEntry::SetDataNode(nullptr);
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
    static uikit::GComponent* Com(DailyMissionForm& form, int index) {
        auto* cell = form.List()->ChildAt(index)->AsCom();
        return cell->ChildByPath("click.com")->AsCom();
    }
    static int Page(uikit::GComponent* com, const char* controller) {
        return com->GetController(controller)->SelectedIndex();
    }
    static std::string Text(uikit::GComponent* com, const char* path) {
        return dynamic_cast<uikit::TextField*>(com->ChildByPath(path))->Text();
    }
    static void Click(DailyMissionForm& form, int index) {
        form.List()->ChildAt(index)->AsCom()->ChildByPath("click")->FireClick();
    }
    std::string BattleModeNode() const {
        auto mode = nodes->TryGetData<std::string>("CurrentBattleMode");
        return mode ? *mode : "<unset>";
    }
};

// The shipped package with the child at the dotted path (from an item's children) taken out, registered
// in place of the shipped one.
void ReplacePackageWithout(const std::string& item, const std::string& path) {
    auto pkg = nlohmann::json::parse(
        uitest::ReadSourceContent("Assets/GameMain/UI/FGUI/Ui_DailyMission/Ui_DailyMission_fui.bytes"));
    nlohmann::json* node = nullptr;
    for (auto& it : pkg["items"])
        if (it["name"] == item) node = &it;
    ASSERT_NE(node, nullptr) << item;
    std::string rest = path;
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
    try {
        UIExtension::OpenUIForm(rig.f.h.ui, id, data);
        rig.f.h.Step(2);
    } catch (const uikit::LookupError& e) {
        return e.what();
    }
    return {};
}

TEST(DailyMissionList, TheShippedDungeonsShowTheirStatesAndOnlyTheOpenTrialLandTakesAClick) {
    DailyFormsRig rig;
    DailyMissionForm* form = rig.OpenList();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->List()->ItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        uikit::GComponent* com = DailyFormsRig::Com(*form, i);
        EXPECT_EQ(form->List()->ChildAt(i)->Name(), "Item_" + std::to_string(i));
        EXPECT_EQ(DailyFormsRig::Page(com, "state"), i < 4 ? 2 : 1);
        EXPECT_EQ(DailyFormsRig::Page(com, "bg"), i % 2);
        EXPECT_EQ(DailyFormsRig::Text(com, "title"), "text_Dailycopy_title_" + std::to_string(10001 + i));
        EXPECT_EQ(dynamic_cast<uikit::ListView*>(com->ChildByPath("list"))->ItemCount(), 1);
    }
    EXPECT_EQ(DailyFormsRig::Text(DailyFormsRig::Com(*form, 0), "condition"), "text_main_prompt_unlock");
    EXPECT_EQ(DailyFormsRig::Text(DailyFormsRig::Com(*form, 0), "describe"),
              "text_Dailycopy_title_describe3");
    EXPECT_EQ(DailyFormsRig::Text(DailyFormsRig::Com(*form, 4), "condition"), "")
        << "an open dungeon's stays";

    DailyFormsRig::Click(*form, 0);
    rig.f.h.Step();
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
    DailyMissionForm* form = rig.OpenList();
    ASSERT_EQ(form->List()->ItemCount(), 7);
    uikit::GComponent* locked = DailyFormsRig::Com(*form, 6);
    EXPECT_EQ(DailyFormsRig::Page(locked, "state"), 0);
    EXPECT_EQ(DailyFormsRig::Text(locked, "condition"), "text_Dailycopy_Unlock");
    DailyFormsRig::Click(*form, 6);
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::DailyMissionDetailsForm)) << "a locked dungeon ignores clicks";
    EXPECT_EQ(rig.BattleModeNode(), "<unset>");

    DailyFormsRig::Click(*form, 5);
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::DailyMissionDetailsForm));
    EXPECT_EQ(rig.BattleModeNode(), "SPIDER");
}

TEST(DailyMissionList, TheRedDotShowsSomethingLeftToDoToday) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool trialDot;
        bool ownDot;
    };
    const auto own = [] {
        return DailyMissionManager::Instance().GetDBDailyMissionInfo(DailyFormsRig::OwnDungeon);
    };
    const auto allWon = [own] { own()->stageList = {1000601, 1000602, 1000603}; };
    for (const Case& c : std::vector<Case>{
             {"a fresh day", [] {}, true, true},
             {"free challenges left, every stage won", allWon, true, true},
             {"none left, a stage open",
              [own] {
                  own()->sweepTimes = 0;
                  own()->stageList = {1000601};
              },
              true, true},
             {"none left, every stage won, the trial land's challenges spent",
              [own, allWon] {
                  allWon();
                  own()->sweepTimes = 0;
                  TrialLandManager::Instance().GetDBData()->ChallengeNum =
                      TrialLandManager::Instance().DailyChallengeLimit();
              },
              false, false},
         }) {
        SCOPED_TRACE(c.what);
        DailyFormsRig rig(true);
        c.arrange();
        DailyMissionForm* form = rig.OpenList();
        ASSERT_EQ(form->List()->ItemCount(), 6);
        auto dot = [&](int i) { return DailyFormsRig::Com(*form, i)->ChildByPath("red.effect")->Visible(); };
        EXPECT_EQ(dot(4), c.trialDot);
        EXPECT_EQ(dot(5), c.ownDot);
        EXPECT_FALSE(dot(0)) << "a closed dungeon has none";
    }
}

TEST(DailyMissionList, OneCountdownRunsWhileOpenAndAPreloadingOpeningStartsNothing) {
    DailyFormsRig rig;
    const int refresh = rig.f.h.events->HandlerCount(DBDailyMissionRefreshEvent::EventId());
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
    const std::shared_ptr<GameTimer> timer = form->Timer();
    EXPECT_TRUE(form->IsSubscribed());
    auto* refreshText = dynamic_cast<uikit::TextField*>(form->UI->ChildByPath("refreshTime"));
    EXPECT_EQ(refreshText->Text(), "text_shop_1_refresh") << "set at the timer's start";
    refreshText->SetText("");
    rig.f.Seconds(1.1f);
    EXPECT_EQ(refreshText->Text(), "text_shop_1_refresh") << "and every second";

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
    EXPECT_NE(form->Timer(), timer) << "a new opening makes a new timer";
}

TEST(DailyMissionList, ARefreshOfTheDailyMissionsRebuildsTheCells) {
    DailyFormsRig rig(true);
    DailyMissionForm* form = rig.OpenList();
    ASSERT_EQ(form->Views()[5].SweepTimes, 2);
    DailyMissionManager::Instance().GetDBDailyMissionInfo(DailyFormsRig::OwnDungeon)->sweepTimes = 0;
    FireGameEvent(nullptr, DBDailyMissionRefreshEvent::Create(DBResponseResultEnum::FAILURE, ""));
    rig.f.h.Step();
    EXPECT_EQ(form->Views()[5].SweepTimes, 2) << "a failed refresh changes nothing";
    FireGameEvent(nullptr, DBDailyMissionRefreshEvent::Create(DBResponseResultEnum::SUCCESS, ""));
    rig.f.h.Step();
    EXPECT_EQ(form->Views()[5].SweepTimes, 0);
}

TEST(DailyMissionList, ADescriptorLackingANamedChildFailsTheOpeningWithItsPath) {
    {
        DailyFormsRig rig;
        EXPECT_EQ(LookupErrorOfOpening(rig, UIFormId::DailyMissionForm), "")
            << "the shipped package has them all";
    }
    struct Case {
        const char* item;
        const char* path;
        const char* reported;
    };
    for (const Case& c :
         {Case{"DailyMissionForm", "refreshTime", "refreshTime"}, Case{"DailyMissionForm", "list", "list"},
          Case{"DailyMissionForm", "title", "title"}, Case{"DailyMissionItem", "click.com.red", "red.effect"},
          Case{"DailyMissionItem", "click.com.zhibiao", "zhibiao"},
          Case{"DailyMissionItem", "click.com.list", "com.list"},
          Case{"DailyMissionItem", "click.com", "click.com"}}) {
        SCOPED_TRACE(c.path);
        DailyFormsRig rig;
        ReplacePackageWithout(c.item, c.path);
        const std::string error = LookupErrorOfOpening(rig, UIFormId::DailyMissionForm);
        EXPECT_NE(error.find(c.reported), std::string::npos) << error;
    }
}

} // namespace
} // namespace game
