// The home page of the main menu over the shipped forms and tables: the battle button's state and what a
// press does, the top bar's numbers, and the offline button's one-second refresh.
#include <gtest/gtest.h>

#include <string>

#include "framework/time/TimeSpan.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/core/GameClock.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DRUIEffect.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/database/DBRecordClock.h"
#include "game/menu/MenuBottomPanel.h"
#include "game/menu/MenuFormRig.h"
#include "game/menu/MenuSidePanel.h"
#include "game/shop/VaultManager.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/UICloudAnimEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GGraph.h"
#include "uikit/GoWrapper.h"
#include "uikit/Image.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game::menutest {
namespace {

// A null controller gives -99, which matches none of the pages expected below, so a missing
// controller fails as a wrong number instead of crashing the run.
int Page(const uikit::Controller* c) {
    return c != nullptr ? c->SelectedIndex() : -99;
}

TEST(MenuMainPanelTest, TheBattleButtonShowsTheCostAndRedOnlyWhenTheBattleCostsMoreThanTheEnergyHeld) {
    struct Case {
        const char* name;
        int difficulty;
        int energy;
        const char* cost;
        int statu;
    };
    // A normal battle costs 5. Holding 30 covers it and the number stays plain, while holding 3
    // does not, so the 5 is wrapped in the red colour markup. The last row holds the same 3
    // against a cost of 0, which shows that the colour follows the comparison and not a low energy
    // count.
    const Case cases[] = {
        {"normal, energy to spare", 1, 30, "X 5", MenuMainPanel::StatuCostsEnergy},
        {"normal, short", 1, 3, "X [color=#BD253E]5[/color]", MenuMainPanel::StatuCostsEnergy},
        // A difficult stage is free: never a red cost, however little energy is held.
        {"difficult, short", 2, 3, "X 0", MenuMainPanel::StatuFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFormRig rig;
        ChapterManager::Instance().ChapterUnlock(1001, 2);
        rig.PlaceMaps();
        rig.SetEnergy(c.energy);
        rig.OpenMenu();
        // The difficulty is set behind the open panel's back, so BattleBtnStatu has to be called
        // by hand before the texts and pages are read.
        ChapterManager::Instance().SetSelectDiff(c.difficulty);
        rig.Home().BattleBtnStatu();
        EXPECT_EQ(rig.Home().m_EnergyNumText->Text(), c.cost);
        EXPECT_EQ(Page(rig.Home().m_CtrlBattleStatu), c.statu);
        // Page 1 is expected whether or not the energy suffices: being short changes the cost
        // text, not this page. The next test expects page 0 once the highest unlocked stage is
        // passed.
        EXPECT_EQ(Page(rig.Home().m_CtrlBattleBtn), 1);
        EXPECT_EQ(rig.Home().m_BeginBattle->Title(), "text_main_btn_startbattle_station");
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

TEST(MenuMainPanelTest, TheBattleButtonOffersTheNextChapterWhileTheMapShowsAnotherAndRefusesAPassedStage) {
    MenuFormRig rig;
    rig.OpenMenu();
    // The scene's chapter index is written directly to make the map stand on chapter 2 while the
    // campaign is still at its start. That mismatch alone selects the next-chapter state.
    ChapterManager::Instance().GetScene(1).m_SceneChapterIndex = 2;
    rig.Home().BattleBtnStatu();
    EXPECT_EQ(Page(rig.Home().m_CtrlBattleStatu), MenuMainPanel::StatuNextChapter);
    EXPECT_EQ(rig.Home().m_BeginBattle->Title(), "text_main_btn_nextchapter_chapter");
    // Opened hands over the names gathered since its last call and starts anew, so this call with
    // its result dropped clears what the menu's own opening left. Without it the check after the
    // press would see those names too.
    rig.Opened();
    rig.Home().m_BeginBattle->FireClick();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.Opened().empty()) << "the map moves on instead";

    rig.PlaceMaps();
    // The index goes back to 1 so that the map and the campaign agree again. Otherwise the
    // next-chapter state would still apply and the passed stage would not be what decides the
    // button.
    ChapterManager::Instance().GetScene(1).m_SceneChapterIndex = 1;
    // Every stage of the campaign passed.
    for (int i = 0; i < 10; ++i) {
        // The newest stage is asked for again in each round, because passing one may unlock
        // another. The loop ends when there is none or when the newest is already passed (state
        // 2). The limit of 10 keeps it finite, and if stages were still left after it, the page 0
        // check below would fail.
        const auto newest = ChapterManager::Instance().GetUnlockedHighestStageInfo(1);
        if (!newest || newest->StageState == 2) break;
        ChapterManager::Instance().StagePass(newest->StageId);
    }
    rig.PlaceMaps();
    rig.Home().BattleBtnStatu();
    EXPECT_EQ(Page(rig.Home().m_CtrlBattleBtn), 0) << "the highest unlocked stage is passed";
    // FireClick is sent although the button shows page 0, so the refusal has to come from the
    // press handling itself and not from the button's look.
    rig.Home().m_BeginBattle->FireClick();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.Opened().empty());
}

TEST(MenuMainPanelTest, ABattlePressOpensTheReadyFormForTheStageOrTheEnergyFormWhenShort) {
    MenuFormRig rig;
    rig.SetEnergy(30);
    rig.OpenMenu();
    rig.Opened();
    rig.Home().m_BeginBattle->FireClick();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"MenuReadyBattleForm"}));
    // The press also leaves the battle mode in the data nodes under this key. The presence is
    // asserted first because reading an empty optional is undefined.
    const auto data = rig.nodes->TryGetData<std::string>("CurrentBattleMode");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, "CHAPTER");
    // The ready form is closed before the second press, so that finding it not open at the end
    // proves that the press short of energy did not open it.
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::MenuReadyBattleForm);

    rig.SetEnergy(3);
    // This checks the precondition: 3 must really be below the cost of 5, or the press would take
    // the other branch.
    ASSERT_EQ(BattleEnergyManager::Instance().GetCurrentEnergyNum(), 3);
    rig.Home().m_BeginBattle->FireClick();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"BattleEnergyForm"}));
    EXPECT_FALSE(rig.IsOpen(UIFormId::MenuReadyBattleForm));
}

TEST(MenuMainPanelTest, TheTopBarShowsDiamondsBillsEnergyAndTheLevelBar) {
    MenuFormRig rig;
    rig.SetEnergy(30);
    // Adding the difference brings the count to exactly 10001 whatever was held before; from 200,
    // for example, 9801 are added. The top bar then shortens 10001 to 10K.
    ItemManager::Instance().AddItem(1001, 10001 - ItemManager::Instance().GetItemNum(1001), "测试");
    rig.SetPlayer(3, 50, 100);
    rig.OpenMenu();
    EXPECT_EQ(rig.Home().m_Lottery->Text(), "10K");
    EXPECT_EQ(rig.Home().m_EnergyNum->Text(), "30/30");
    EXPECT_EQ(rig.Home().m_PlayerLevel->Text(), "3");
    EXPECT_FLOAT_EQ(rig.Home().m_LevelProgress->X(), -40.5f);
    // The expected amount is read from the manager, so this line does not depend on how much a new
    // player starts with.
    EXPECT_EQ(rig.Home().m_Glod->Text(), std::to_string(ItemManager::Instance().GetItemNum(1002)));
}

TEST(MenuMainPanelTest, TheOfflineButtonCallsForAttentionPastFifteenMinutesAndTheFirstTickAlwaysSetsIt) {
    MenuFormRig rig;
    rig.f.LoadShippedTable<DROffLineReward>("OffLineReward");
    fw::DateTime now(2026, 3, 2, 10, 0, 0);
    // The clock source set below refers to the local variable now. The guard is declared after it
    // and so destroyed before it, which puts the default sources back while now still exists, also
    // when an assertion ends the test early. The rig, declared first, is torn down last, with the
    // source already gone.
    struct ClockGuard {
        ~ClockGuard() { DBRecordClock::SetSources({}, {}); }
    } clockGuard;
    DBRecordClock::SetSources([&now] { return now; }, {});
    OffLineRewardManager::Instance().Init();
    const fw::DateTime start = OffLineRewardManager::Instance().OffLineTime();
    // Times are measured from the start the manager itself recorded, so awayFor(15, 1) puts the
    // clock 901 seconds after it.
    auto awayFor = [&](int minutes, int seconds) {
        now = start + fw::TimeSpan::FromMinutes(minutes) + fw::TimeSpan::FromSeconds(seconds);
    };
    awayFor(14, 59);
    rig.OpenMenu();
    MenuMainPanel& home = rig.Home();
    EXPECT_EQ(home.OffLineStatus(), 0) << "the first tick, at the opening";
    EXPECT_EQ(Page(home.m_CtrlOffLine), 0);
    struct Step {
        int minutes, seconds, status;
    };
    // The order of the steps matters, since 15:00 appears twice with different results. Reached
    // from status 0 it stays 0, and reached from status 1 it stays 1. Exactly 900 seconds
    // therefore changes nothing: 901 turns the call for attention on and 899 turns it off.
    for (const Step& s : {Step{15, 0, 0}, Step{15, 1, 1}, Step{15, 0, 1}, Step{14, 59, 0}}) {
        SCOPED_TRACE(std::to_string(s.minutes) + ":" + std::to_string(s.seconds));
        awayFor(s.minutes, s.seconds);
        home.RefresTime();
        EXPECT_EQ(home.OffLineStatus(), s.status);
        EXPECT_EQ(Page(home.m_CtrlOffLine), s.status);
        EXPECT_EQ(home.m_OffLineAni->IsPlaying(), s.status == 1);
    }
    // The last step left status 0, so a 1 here can come only from the panel's own timer, as
    // RefresTime is not called. The 1.05 seconds cover one tick with a little to spare.
    awayFor(15, 1);
    rig.f.Seconds(1.05f);
    EXPECT_EQ(home.OffLineStatus(), 1) << "the timer ticks every second";
}

TEST(MenuMainPanelTest, TheSecondTickCountsTheFullVaultDownAndShowsTheHeadGlowFromTheFirstPurchaseTime) {
    MenuFormRig rig;
    rig.f.LoadShippedTable<DRVaultLib>("VaultLib");
    fw::DateTime now(2026, 3, 2, 10, 0, 0);
    // Besides the clock source, the two unlock flags are put back, because they live in a
    // singleton that outlasts this test. The guard also runs when an assertion returns early.
    struct Guard {
        ~Guard() {
            DBRecordClock::SetSources({}, {});
            FunctionUnlockManager::Instance().SetIsSidebarUnlock(false);
            FunctionUnlockManager::Instance().SetIsVaultUnlock1(false);
        }
    } guard;
    DBRecordClock::SetSources([&now] { return now; }, {});
    FunctionUnlockManager::Instance().SetIsVaultUnlock1(true);
    VaultManager& vault = VaultManager::Instance();
    vault.Init();
    ASSERT_TRUE(vault.HasCurrentData());
    vault.CurrentData()->IsFull = true;
    // The end lies 93723 seconds ahead, which is 26 hours, 2 minutes and 3 seconds. More than a
    // day is chosen to show that the hours run past 24.
    vault.CurrentData()->EndTime = now + fw::TimeSpan::FromSeconds(26 * 3600 + 2 * 60 + 3);
    FunctionUnlockManager::Instance().SetIsSidebarUnlock(true);
    FunctionUnlockManager::Instance().SetIsVaultUnlock1(true);
    rig.OpenMenu();
    MenuMainPanel& home = rig.Home();
    MenuSidePanel* left = home.LeftPanel();
    ASSERT_NE(left, nullptr);
    uikit::TextField* countdown = left->GetVaultBtnTitle();
    ASSERT_NE(countdown, nullptr) << "the full vault's entry shows its countdown";
    EXPECT_EQ(countdown->Text(), "26:02:03") << "the first tick, at the opening; hours count whole days";
    // The shown time comes from the replaced clock and the tick from the frames. Moving the clock
    // by exactly 3 seconds gives 26:02:00, and the 1.05 seconds of frames take nothing more off.
    now = now + fw::TimeSpan::FromSeconds(3);
    rig.f.Seconds(1.05f);
    EXPECT_EQ(countdown->Text(), "26:02:00") << "the timer ticks every second";
    // This takes away the remaining 26:02:00 exactly, so the clock stands at the end time, 3 March
    // 2026, 12:02:03. The cases below are judged against that moment.
    now = now + fw::TimeSpan::FromSeconds(26 * 3600 + 2 * 60);
    home.RefresTime();
    EXPECT_EQ(countdown->Text(), "") << "at zero the countdown is empty";

    uikit::GGraph* glow = left->HeadEffect();
    ASSERT_NE(glow, nullptr) << "the head button glows";
    struct Case {
        const char* what;
        const char* firstAwardTime; // null: not set
        bool shown;
    };
    // The third row equals the clock to the second, so the glow counts the moment itself as
    // reached. A missing value and an unreadable one differ: the first shows the glow, the second
    // hides it.
    const Case cases[] = {{"no first-purchase time", nullptr, true},
                          {"a time to come", "03/05/2026 10:00:00", false},
                          {"the time itself", "03/03/2026 12:02:03", true},
                          {"a time gone", "01/01/2026 00:00:00", true},
                          {"a time that cannot be read", "soon", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.firstAwardTime != nullptr)
            rig.settings->SetString("FirstAwardTime", c.firstAwardTime);
        else
            rig.settings->Remove("FirstAwardTime");
        // The glow is first set to the opposite of what is expected, so a tick that leaves it
        // alone fails even where two neighbouring rows expect the same.
        glow->SetVisible(!c.shown);
        home.RefresTime();
        EXPECT_EQ(glow->Visible(), c.shown);
    }
}

TEST(MenuMainPanelTest, TheSecondTickShowsTheRecommendedGiftsTimeOnItsEntry) {
    MenuFormRig rig;
    rig.OpenMenu();
    MenuSidePanel* left = rig.Home().LeftPanel();
    ASSERT_NE(left, nullptr);
    // The column is filled directly with two entries, so the gift's entry exists although no gift
    // is open.
    left->Open({VoMenuSidePanelInfo("main_Icon_vip", "", 0, false, {}),
                VoMenuSidePanelInfo("main_Icon_liwu", "", 0, false, {})},
               true);
    uikit::TextField* title = left->GetGiftBtnTitle();
    ASSERT_NE(title, nullptr);
    // A text the tick would never write shows that the zeros come from the tick.
    title->SetText("stale");
    rig.Home().RefresTime();
    // No recommended gift is open: nothing is left of it.
    EXPECT_EQ(title->Text(), "00:00:00");
}

TEST(MenuMainPanelTest,
     TheDifficultySwitchCoversTheScreenSwitchesBehindTheCloudsAndIgnoresALockedDifficulty) {
    MenuFormRig rig;
    rig.OpenMenu();
    std::vector<UICloudAnimEventArgs*> clouds;
    std::vector<int> anims;
    // The test plays the part of the cloud animation: it keeps the callback carried by the event
    // and runs it later, at the moment the screen would be covered.
    std::function<void()> uncover;
    rig.f.h.events->Subscribe(
        UICloudAnimEventArgs::EventId(),
        fw::EventHandler::Bind(&clouds, "clouds", [&](void*, const fw::GameEventArgs& e) {
            const auto& args = static_cast<const UICloudAnimEventArgs&>(e);
            anims.push_back(args.CloudAni);
            // The callback is replaced only by one that is set, so an event without one cannot
            // wipe out the one still to be run.
            if (args.Callback) uncover = args.Callback;
        }));
    rig.Home().m_SimpleBtn->FireClick(); // the difficult button, locked
    rig.f.h.Step();
    EXPECT_TRUE(anims.empty());

    FunctionUnlockManager::Instance().SetIsHardModeUnlock(true);
    rig.Home().m_SimpleBtn->FireClick();
    rig.f.h.Step();
    ASSERT_EQ(anims, (std::vector<int>{1}));
    EXPECT_EQ(ChapterManager::Instance().GetSelectDiff(), 1)
        << "nothing changes before the screen is covered";
    ASSERT_TRUE(uncover);
    // Running the callback does the switch and then asks for animation 0, which makes the sequence
    // 1, 0.
    uncover();
    rig.f.h.Step();
    EXPECT_EQ(anims, (std::vector<int>{1, 0}));
    EXPECT_EQ(ChapterManager::Instance().GetSelectDiff(), 2);
    EXPECT_EQ(Page(rig.Home().m_DiffSwitch), 2);
    EXPECT_TRUE(rig.Home().m_SwitchDiffCom->Visible());

    rig.menu->BottomPanel()->Open(MenuPanelIndexEnum::Role);
    EXPECT_EQ(ChapterManager::Instance().GetSelectDiff(), 1) << "leaving the home page goes back to normal";
}

TEST(MenuMainPanelTest, TheMenuFindsTheButtonOfAFunctionOnTheTabsAndTheHomePage) {
    MenuFormRig rig;
    rig.OpenMenu();
    MenuBottomPanel& tabs = *rig.menu->BottomPanel();
    struct Case {
        FuncitonBtnEnum function;
        uikit::GObject* button;
    };
    // The buttons are compared by address with those the panels hold. A function without a button
    // must give null and not some other button.
    const Case cases[] = {
        {FuncitonBtnEnum::Relic, tabs.TabButton(MenuPanelIndexEnum::Relic)},
        {FuncitonBtnEnum::SpiderModel, tabs.TabButton(MenuPanelIndexEnum::Adventure)},
        {FuncitonBtnEnum::Weapon, tabs.TabButton(MenuPanelIndexEnum::Role)},
        {FuncitonBtnEnum::Mall, tabs.TabButton(MenuPanelIndexEnum::Mall)},
        {FuncitonBtnEnum::OffLneReward, rig.Home().m_OffLineBtn},
        {FuncitonBtnEnum::DiffChapter, rig.Home().m_SimpleBtn},
        {FuncitonBtnEnum::SurviveWay, rig.Home().m_BtnSurvive},
        {FuncitonBtnEnum::Task, nullptr}, // no side column button yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.function));
        EXPECT_EQ(rig.menu->GetBtnByFunctionId(c.function), c.button);
    }
}

TEST(MenuMainPanelTest, TheOfflineButtonShowsItsEffectAndItsLight) {
    MenuFormRig rig;
    // The effect component and its table have to be in place before the menu opens, as the
    // button's effects are looked for a few frames after the opening.
    rig.f.h.root->AddComponent<UIEffectComponent>();
    GameEntry::InitCustomComponents();
    rig.f.LoadShippedTable<DRUIEffect>("UIEffect");
    rig.OpenMenu();
    rig.f.h.Step(3);
    struct Case {
        const char* graph;
        const char* asset;
    };
    for (const Case& c : {Case{"effect", "RewardLight"}, Case{"effect_light", "ButtonShine"}}) {
        SCOPED_TRACE(c.graph);
        // The cast gives null both for a missing child and for one of another type, so the
        // assertion below covers both.
        auto* graph = dynamic_cast<uikit::GGraph*>(rig.Home().m_OffLineBtn->Child(c.graph));
        ASSERT_NE(graph, nullptr);
        ASSERT_NE(graph->NativeObject(), nullptr);
        engine::GameObject* shown = graph->NativeObject()->WrapTarget();
        ASSERT_NE(shown, nullptr);
        // The asset name is searched for within the object's name, so additions around it do not
        // matter.
        EXPECT_NE(shown->Name().find(c.asset), std::string::npos) << shown->Name();
    }
}

} // namespace
} // namespace game::menutest
