// The battle screen's facade and form: counts replayed into a form that opens late, kills from both
// delivery paths, one poison state for the squad, the report nodes of air drops and composes, the
// speed-up that survives a pause, the robot button, revive and pause routing, give-up, the talk bubble
// and the guide's place for its skill in the first offer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleComposeRequestEventArgs.h"
#include "game/battle/events/BattleRoleCreateRequestEventArgs.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/battle/ui/BattleUIRolePoisoningResponseEventArgs.h"
#include "game/battle/ui/FinishForm.h"
#include "game/battle/ui/PauseForm.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/data/DataTableExtension.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/entity/BattleUIRolePoisoningUpdateRequestEventArgs.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "game/ui/UIShowBossWarningFormEventArgs.h"
#include "support/ConfigFixture.h"
#include "support/DBTestSupport.h"
#include "support/TableTestFixture.h"
#include "support/UITestHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Drives the battle form and its UI facade on a test harness, then reads the outcome from widgets,
// data nodes, the game speed and captured events. FormRig starts the battle manager first and the
// facade second, and both run before a form opens. Tests act through queued events, direct facade
// calls or clicks, and a queued event shows its effect only after a Step. The managers are
// singletons shared by the tests, so the rig's destructor clears them again, and cases that need a
// fresh battle build a new rig.
struct FormRig {
    uitest::UIHarness h;
    // Takes the harness's root, so it has to be declared after h: members are built in declaration
    // order and destroyed in reverse.
    test::ConfigFixture config{*h.root};
    fw::DataNodeComponent* nodes = nullptr;
    fw::SettingComponent* settings = nullptr;
    // One entry per response in order of arrival, so a test checks both how many were sent and
    // what each one said.
    std::vector<bool> poison;
    std::vector<UINotifyType> notifications;
    int allDead = 0;
    int bossWarnings = 0;

    explicit FormRig(BattleModeEnum mode = BattleModeEnum::CHAPTER) {
        nodes = &h.root->AddComponent<fw::DataNodeComponent>();
        GameEntry::SetDataNode(nodes);
        settings = &h.root->AddComponent<fw::SettingComponent>();
        settings->SetFilePath(h.data / "settings.json");
        GameEntry::SetSetting(settings);
        // The mode is given twice, as the enumerator's name in a data node and as the argument of
        // InitBattle. Both come from the one parameter, so they cannot disagree.
        nodes->SetData("CurrentBattleMode", fw::Variable(std::string(engine::EnumName(mode))));
        BattleManager::Instance().InitBattle(mode, nullptr);
        BattleUIManager::Instance().Init();
        // The handlers in this constructor capture this, so a rig has to stay at the address where
        // it was built. Subscribing before a test acts means nothing it causes is missed, and the
        // casts to the concrete event type hold because each handler is registered under that
        // type's own id.
        h.events->Subscribe(
            BattleUIRolePoisoningResponseEventArgs::EventId(),
            fw::EventHandler::Bind(&poison, "poison", [this](void*, const fw::GameEventArgs& e) {
                poison.push_back(static_cast<const BattleUIRolePoisoningResponseEventArgs&>(e).IsActive);
            }));
        h.events->Subscribe(
            UINotifyEventArgs::EventId(),
            fw::EventHandler::Bind(&notifications, "n", [this](void*, const fw::GameEventArgs& e) {
                notifications.push_back(static_cast<const UINotifyEventArgs&>(e).NotifyType);
            }));
        h.events->Subscribe(
            BattleRoleAllDeadResponseEventArgs::EventId(),
            fw::EventHandler::Bind(&allDead, "dead", [this](void*, const fw::GameEventArgs&) { ++allDead; }));
        h.events->Subscribe(
            UIShowBossWarningFormEventArgs::EventId(),
            fw::EventHandler::Bind(&bossWarnings, "boss",
                                   [this](void*, const fw::GameEventArgs&) { ++bossWarnings; }));
    }
    // Runs before the members are destroyed, so the harness and its components still exist while
    // the managers clear. The speed query and the skill draw are global hooks holding test
    // lambdas, one of which captures its case by reference; left in place they would reach into
    // later tests. The two entry pointers are reset because their components belong to this rig's
    // root.
    ~FormRig() {
        BattleUIManager::Instance().SetSpeedUpQuery(nullptr);
        BattleUIManager::Instance().Clear();
        BattleManager::Instance().ClearBattle();
        BattleForm::SetSkillDraw(nullptr);
        GameEntry::SetDataNode(nullptr);
        GameEntry::SetSetting(nullptr);
    }

    // Opens the form with a stage record as its data and steps twice before looking it up. Returns
    // null when the form is not there or has another type. The open result is checked with EXPECT,
    // since gtest's ASSERT macros cannot be used in a function that returns a value.
    BattleForm* Open(int stageId = 1011, int stageMode = 0) {
        VOStageInfo stage;
        stage.StageId = stageId;
        stage.StageMode = stageMode;
        EXPECT_TRUE(
            UIExtension::OpenUIForm(h.ui, UIFormId::BattleForm, std::any(BattleFormData{stage})).has_value());
        h.Step(2);
        return dynamic_cast<BattleForm*>(UIExtension::GetUIForm(h.ui, UIFormId::BattleForm));
    }
    // Queues the notification and steps once, so it has been delivered on return. Something that
    // its handlers queue in turn may need a further step from the caller.
    void Notify(UINotifyType type, std::vector<std::any> params = {}) {
        h.events->Fire(nullptr, UINotifyEventArgs::Create(type, std::move(params)));
        h.Step();
    }
    static std::string Text(const BattleForm& form, const char* path) {
        auto* text = dynamic_cast<uikit::TextField*>(form.UI->ChildByPath(path));
        return text != nullptr ? text->Text() : std::string("<none>");
    }
    // "<unset>" keeps a node that was never written apart from one that holds "0", which is the
    // starting value the report test expects.
    std::string Node(const char* name) const {
        return nodes->TryGetData<std::string>(name).value_or("<unset>");
    }
    float GameSpeed() const { return GameEntry::Base()->GameSpeed(); }
};

TEST(BattleUIManagerTest, CountsReportedBeforeTheFormOpensShowWhenItOpensAndClearStartsTheNextBattleAtZero) {
    FormRig rig;
    BattleUIManager& ui = BattleUIManager::Instance();
    // No form exists yet, so the facade has to keep the numbers itself. With a target of 9 and 7
    // left, 9 - 7 = 2 are killed: once open, the target panel shows the 7 and the spider panel
    // shows "2/9".
    ui.SetTargetEnemyNumber(9);
    ui.UpdateLeftEnemyNumber(7);
    BattleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ui.Form(), form);
    EXPECT_EQ(form->Panel<BattleFormTargetNumberPanel>()->NumberText(), "7");
    EXPECT_EQ(childviews::TextOf(form->Panel<BattleFormSpiderPanel>()->Root(), "eliminate"), "2/9");
    EXPECT_EQ(ui.GetKilledEnemyNumber(), 2);

    // The finish form has read them; the next battle's form must not show this one's numbers.
    ui.Clear();
    EXPECT_EQ(ui.GetTargetEnemyNumber(), 0);
    EXPECT_EQ(ui.LeftEnemyNumber(), 0);
    // Clear ended the facade's battle, so it is started again before the second form opens. That
    // form must then show "0" where the first one showed "7".
    ui.Init();
    UIExtension::CloseUIForm(rig.h.ui, UIFormId::BattleForm);
    rig.h.Step();
    form = rig.Open();
    EXPECT_EQ(form->Panel<BattleFormTargetNumberPanel>()->NumberText(), "0");
}

// FireNow runs the handlers inside the call, so the first count is read without a step; Fire only
// queues, so the second needs one. Both have to go through the same counting once: 1 after the
// first death, 2 after the second, and not 3.
TEST(BattleUIManagerTest, ImmediateAndQueuedDeathsCountOneEachAndReachTheForm) {
    FormRig rig;
    BattleForm* form = rig.Open();
    rig.h.events->FireNow(nullptr, BattleEnemyDeadResponseEventArgs::Create(1, engine::Vector3{}, 0));
    EXPECT_EQ(BattleUIManager::Instance().KillEnemyNum, 1);
    rig.h.events->Fire(nullptr, BattleEnemyDeadResponseEventArgs::Create(1, engine::Vector3{}, 0));
    rig.h.Step();
    EXPECT_EQ(BattleUIManager::Instance().KillEnemyNum, 2);
    EXPECT_EQ(childviews::TextOf(form->Panel<BattleFormCollectCountPanel>()->Root(), "enemyNum"), "2");
    BattleUIManager::Instance().Clear();
    EXPECT_EQ(BattleUIManager::Instance().KillEnemyNum, 0);
    BattleUIManager::Instance().Init();
}

TEST(BattleUIManagerTest, ThePoisonStateStaysOnUntilEveryPoisonWoreOffWithOneResponsePerChange) {
    FormRig rig;
    // The changes add up to 1, 2, 1 and 0, and the state is on while the total is above zero.
    // Hence the third response is still true although one poison has worn off. A response comes
    // for each change, even when the state stays the same.
    for (int change : {1, 1, -1, -1}) {
        rig.h.events->Fire(nullptr, BattleUIRolePoisoningUpdateRequestEventArgs::Create(change));
        // The second step gives a response queued while the request was handled its own chance to
        // be delivered.
        rig.h.Step(2);
    }
    EXPECT_EQ(rig.poison, (std::vector<bool>{true, true, true, false}));
}

TEST(BattleUIManagerTest, BossWarningsFireOutsideTheStoryAndRoadOfTrialOnly) {
    struct Case {
        BattleModeEnum mode;
        int warnings;
    };
    // The mode is fixed when a rig is built, so each case needs its own. The count is of the
    // warning events sent, not of banners opened, and the call itself is the same in all four
    // cases.
    for (const Case& c : {Case{BattleModeEnum::CHAPTER, 1}, Case{BattleModeEnum::STORY, 0},
                          Case{BattleModeEnum::ROADOFTRIAL, 0}, Case{BattleModeEnum::SPIDER, 1}}) {
        FormRig rig(c.mode);
        BattleUIManager::Instance().OpenBossWarningForm(0, 10040);
        rig.h.Step(2);
        EXPECT_EQ(rig.bossWarnings, c.warnings) << engine::EnumName(c.mode);
    }
}

TEST(BattleUIManagerTest, AirDropHeroesAndComposesFillTheReportNodes) {
    FormRig rig;
    EXPECT_EQ(rig.Node("SDKReportRoleSwitch"), "0");
    VONewRoleInfo hero;
    hero.RoleId = 1001;
    // These three create types must leave both nodes at their starting "0"; type 2, fired
    // afterwards with the same hero, is the one that counts.
    for (int type : {0, 1, 3}) {
        rig.h.events->Fire(nullptr,
                           BattleRoleCreateRequestEventArgs::Create(hero, engine::Vector3{}, 1, type));
        rig.h.Step();
    }
    EXPECT_EQ(rig.Node("SDKReportAirDropCount"), "0") << "only an air drop's hero counts";
    EXPECT_EQ(rig.Node("SDKReportRoleRevive"), "0");
    rig.h.events->Fire(nullptr, BattleRoleCreateRequestEventArgs::Create(hero, engine::Vector3{}, 1, 2));
    rig.h.Step();
    EXPECT_EQ(rig.Node("SDKReportAirDropCount"), "1");
    // The role id is appended after a comma to the starting "0", so the list keeps that leading
    // entry.
    EXPECT_EQ(rig.Node("SDKReportRoleRevive"), "0,1001");
    // A compose raises the same counter as an air drop's hero, from 1 to 2, but leaves its own
    // trace in the growth node: the role id, then a Chinese label meaning compose level, then the
    // level 2.
    rig.h.events->Fire(nullptr, BattleRoleComposeRequestEventArgs::Create(1001, 1, 2, {}, engine::Vector3{}));
    rig.h.Step();
    EXPECT_EQ(rig.Node("SDKReportAirDropCount"), "2");
    EXPECT_EQ(rig.Node("SDKReportAttrGrowth"), "1001 合成等级:2");
}

TEST(BattleFormTest, TheSpeedUpShowsItsFactorTogglesAndSurvivesAPauseUntilTheFormCloses) {
    FormRig rig;
    // The query answers whether the speed-up is available and hands the factor back through its
    // reference. It is set before Open because the button and the game speed already have to
    // reflect it when the form appears.
    BattleUIManager::Instance().SetSpeedUpQuery([](float& factor) {
        factor = 1.5f;
        return true;
    });
    BattleForm* form = rig.Open();
    auto* button = form->UI->ComponentByPath("SpeedUpBtn");
    ASSERT_TRUE(button->Visible());
    EXPECT_EQ(FormRig::Text(*form, "SpeedUpBtn.speedUpTxt"), "x1.5");
    // Page 0 stands for the speed-up being on and page 1 for off. The form opens with it on, so
    // 1.5 applies without a click.
    EXPECT_EQ(button->GetController("switchSpeed")->SelectedIndex(), 0);
    EXPECT_FLOAT_EQ(rig.GameSpeed(), 1.5f);
    // A skill choice pauses and resumes through the framework: the factor stays.
    GameEntry::Base()->PauseGame();
    GameEntry::Base()->ResumeGame();
    EXPECT_FLOAT_EQ(rig.GameSpeed(), 1.5f);
    button->FireClick();
    EXPECT_FLOAT_EQ(rig.GameSpeed(), 1.f);
    EXPECT_EQ(button->GetController("switchSpeed")->SelectedIndex(), 1);
    // Switched on again so that the form closes while sped up; only then does the final check show
    // that closing puts the speed back to 1.
    button->FireClick();
    EXPECT_FLOAT_EQ(rig.GameSpeed(), 1.5f);
    UIExtension::CloseUIForm(rig.h.ui, UIFormId::BattleForm);
    rig.h.Step();
    EXPECT_FLOAT_EQ(rig.GameSpeed(), 1.f);
}

// No query is installed here, and the previous rig's destructor removed whatever an earlier test
// had set.
TEST(BattleFormTest, WithoutThePrivilegeTheSpeedUpButtonIsHidden) {
    FormRig rig;
    BattleForm* form = rig.Open();
    EXPECT_FALSE(form->UI->ComponentByPath("SpeedUpBtn")->Visible());
    EXPECT_FALSE(form->IsSpeedUp());
    EXPECT_FALSE(form->UI->Child("btnPause")->Visible()) << "stage 1011 is not passed";
    EXPECT_TRUE(form->UI->Child("RobotButton")->Visible());
}

// Creates the table for Row and fills it from the shipped text file of the given name. The table
// must not have been loaded in this rig before. The ASSERT returns only from this helper: after a
// failed load the calling test goes on.
template <class Row> void LoadShippedTable(const std::string& name) {
    const std::string error = DataTableExtension::ParseText(
        *GameEntry::DataTable()->CreateTable<Row>(), name,
        uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/" + name + ".txt"));
    ASSERT_EQ(error, "");
}

TEST(BattleFormTest, ThePauseButtonShowsOnceTheFirstStageIsPassed) {
    for (const bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "not passed");
        FormRig rig;
        // Declared after the rig, so it is destroyed while the rig's data folder is still there,
        // and set up before the chapter manager starts, so that progress is kept under the test's
        // own folder.
        dbtest::ScopedSaveFolder saves{rig.h.data / "saves"};
        LoadShippedTable<DRChapterBase>("ChapterBase");
        LoadShippedTable<DRChapterStage>("ChapterStage");
        ChapterManager& chapters = ChapterManager::Instance();
        chapters.Init();
        chapters.RestoreFirstChapter();
        if (passed) chapters.StagePass(1011);
        rig.h.Step();
        // Confirms the precondition first, so that a wrong button state below points at the form
        // and not at the chapter progress. The stage is passed before Open because the button is
        // judged as the form opens it.
        ASSERT_EQ(chapters.IsStagePassed(1011), passed);
        BattleForm* form = rig.Open();
        EXPECT_EQ(form->UI->Child("btnPause")->Visible(), passed);
    }
}

TEST(BattleFormTest, RobotStatesPickTheButtonsPageAndTheActiveRobotFollowsItsCooldown) {
    FormRig rig;
    BattleForm* form = rig.Open();
    auto* button = form->UI->ComponentByPath("RobotButton");
    struct Case {
        int state;
        int page;
        bool touchable;
    };
    // State and page numbers are not the same: state 1 shows page 2 and state 2 shows page 1. Only
    // state 2, the running robot, locks the button against touches. It comes last, so the checks
    // after the loop start with the robot running.
    for (const Case& c : {Case{0, 0, true}, Case{1, 2, true}, Case{2, 1, false}}) {
        form->SwitchRobotState(c.state);
        EXPECT_EQ(button->ControllerAt(0)->SelectedIndex(), c.page) << c.state;
        EXPECT_EQ(button->Touchable(), c.touchable) << c.state;
    }
    EXPECT_TRUE(rig.settings->GetBool("FirstRobot"));
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    ASSERT_NE(props, nullptr);
    ASSERT_TRUE(props->robotCD);
    // Calls the callback the form installed as the prop system would: 0.25 has to arrive unchanged
    // as the fill of the CD image. Leaving the running state for state 1 then removes the
    // callback.
    props->robotCD(0.25f);
    EXPECT_FLOAT_EQ(dynamic_cast<uikit::Image*>(button->Child("CD"))->FillAmount(), 0.25f);
    form->SwitchRobotState(1);
    EXPECT_FALSE(props->robotCD) << "the form stops listening";
}

TEST(BattleFormTest, ABattleStartsWithTheRobotMagnetLockedOnWhileTheBoughtPerkRuns) {
    FormRig rig;
    MagnetEffectManager::Instance().Init();
    // The perk has to be active before Open, because the form decides at its start whether the
    // robot runs. The page and the touch lock expected below are those of robot state 2.
    MagnetEffectManager::Instance().BuyMagnetEffectResult(true, "");
    ASSERT_TRUE(MagnetEffectManager::Instance().IsCanUseMagnetEffect());
    BattleForm* form = rig.Open();
    auto* button = form->UI->ComponentByPath("RobotButton");
    EXPECT_EQ(button->ControllerAt(0)->SelectedIndex(), 1) << "the robot runs";
    EXPECT_FALSE(button->Touchable());
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    ASSERT_NE(props, nullptr);
    EXPECT_TRUE(props->robotCD) << "the robot was made and reports its cooldown";
}

TEST(BattleFormTest, AReviveOutsideChapterStagesEndsTheSquadAtOnce) {
    FormRig rig;
    rig.Open(1011, 1);
    // std::any keeps the exact type, so the int, the Vector3 and the int must be given as the
    // types and in the order the receiver reads them.
    rig.Notify(UINotifyType::ShowRoleRevivePanel, {std::any(3), std::any(engine::Vector3{}), std::any(1)});
    rig.h.Step();
    EXPECT_EQ(rig.allDead, 1);
}

TEST(BattleFormTest, PauseOpensThePauseFormOnMiniGunAndRunawayElseThePausePanelAndGivingUpFinishes) {
    for (int mode : {0, 1, 3, 4, 5}) {
        FormRig rig;
        BattleForm* form = rig.Open(1011, mode);
        // In stage mode 0 this button is hidden, as stage 1011 is not passed, yet FireClick still
        // reaches its handler. Modes 3 and 4 must open the separate form; 0, 1 and 5 show the
        // panel inside the battle form.
        form->UI->Child("btnPause")->FireClick();
        rig.h.Step(2);
        const bool pauseForm = mode == 3 || mode == 4;
        EXPECT_EQ(UIExtension::HasUIForm(rig.h.ui, UIFormId::PauseForm), pauseForm) << mode;
        EXPECT_EQ(form->Panel<BattleFormPausePanel>()->IsPausePanelShown(), !pauseForm) << mode;
    }
    FormRig rig;
    BattleForm* form = rig.Open();
    // The confirmation uses the same pause form but with IsPause false. Giving up there leads on
    // to the finish form, and comparing the whole notification list proves that the kill
    // statistics were requested exactly once.
    form->OpenConfirmationUi();
    rig.h.Step(2);
    auto* pause = dynamic_cast<PauseForm*>(UIExtension::GetUIForm(rig.h.ui, UIFormId::PauseForm));
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->FormData().IsPause);
    pause->GiveUp();
    rig.h.Step(2);
    auto* finish = dynamic_cast<FinishForm*>(UIExtension::GetUIForm(rig.h.ui, UIFormId::FinishForm));
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->FormData().FinishResult, BattleFinishResultEnum::GIVE_UP);
    EXPECT_EQ(rig.notifications, std::vector<UINotifyType>{UINotifyType::StatisticsForKills});
}

TEST(BattleFormTest, TheTalkBubbleShowsTheWavesLineAndCountsDownFourScaledSeconds) {
    struct Case {
        float time;
        const char* text;
    };
    // Times 30 and 79 each have a line; 50 has none, and the bubble still opens and counts down
    // with its text left blank.
    for (const Case& c : {Case{30.f, "plot105"}, Case{79.f, "plot106"}, Case{50.f, ""}}) {
        FormRig rig;
        BattleForm* form = rig.Open();
        BattleUIManager::Instance().ShowTalkPanel(c.time);
        EXPECT_TRUE(form->UI->Child("ShowTalk")->Visible());
        EXPECT_EQ(FormRig::Text(*form, "ShowTalk.content.content"), c.text);
        // The number is DownTime plus one, so the countdown reads 4 to 1 while DownTime goes from
        // 3 to 0. The list starts with the number shown at once and grows only when it changes, so
        // 39 steps of 0.1 s reduce to four entries.
        std::vector<int> shown{form->DownTime() + 1};
        for (int i = 0; i < 39; ++i) {
            rig.h.engine.Frames().Step(0.1f);
            if (form->DownTime() + 1 != shown.back()) shown.push_back(form->DownTime() + 1);
        }
        EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1})) << c.time;
        EXPECT_TRUE(form->UI->Child("ShowTalk")->Visible());
        // 3.9 s have passed and the bubble is still up. Two steps instead of one, because forty
        // additions of 0.1f may round to just under 4 s.
        rig.h.engine.Frames().Step(0.1f);
        rig.h.engine.Frames().Step(0.1f);
        EXPECT_FALSE(form->UI->Child("ShowTalk")->Visible()) << c.time;
    }
}

// The guide's skill is put in only where the content has its row (the shipped content leaves it out while
// its controller is a stand-in).
TEST(BattleFormTest, TheGuideSkillTakesTheMiddleOfTheFirstOfferWhileTheSkillGuideRuns) {
    struct Case {
        std::vector<int> offers;
        bool guideRow;
        std::vector<int> shown;
    };
    const int a = 10011, b = 10021, c = 10081, guide = 10111;
    // Where the draw already holds the guide's skill, it moves to the middle and b goes last.
    // Where it does not, it replaces the middle offer b. A single offer has no middle to take and
    // stays, and without a table row the draw is shown unchanged.
    for (const Case& k : {Case{{a, b, guide}, true, {a, guide, b}}, Case{{a, b, c}, true, {a, guide, c}},
                          Case{{a}, true, {a}}, Case{{a, b, c}, false, {a, b, c}}}) {
        FormRig rig;
        auto* skills = GameEntry::DataTable()->CreateTable<DRNewSkillPPF>();
        if (k.guideRow) {
            ASSERT_TRUE(skills->AddRowText(
                tabletest::RowText<DRNewSkillPPF>(guide, {{"SkillSignID", "1011"}, {"SkillLevel", "1"}}),
                nullptr))
                << skills->LastError();
        }
        NewGuideManager::Instance().IsEnableGuide = true;
        // Replaces the random draw with the case's ids. Each id holds its sign in all but the last
        // digit: 10111 / 10 = 1011, which matches the SkillSignID of the guide's row.
        BattleForm::SetSkillDraw([&] {
            std::vector<VOGlobalSkillInfo> offers;
            for (int id : k.offers)
                offers.emplace_back(id, id / 10, 1, 0, 0);
            return offers;
        });
        BattleForm* form = rig.Open();
        form->ShowSelectSkill(2);
        std::vector<int> shown;
        for (const VOGlobalSkillInfo& o : form->Panel<BattleFormSelectSkillPanel>()->LevelSkills())
            shown.push_back(o.SkillId);
        // The rig's destructor does not touch this flag, so it is switched off here, before the
        // next case or test can see it.
        NewGuideManager::Instance().IsEnableGuide = false;
        EXPECT_EQ(shown, k.shown) << (k.guideRow ? "with" : "without") << " the guide's row";
    }
}

} // namespace
} // namespace game
