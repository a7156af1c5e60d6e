// The battle form's information panels on the shipped battle package: the boss's layered bar, the
// warnings it takes, the new-monster notice, the damage report, the counters and the speed button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/SettingComponent.h"
#include "game/activities/MonsterManualManager.h"
#include "game/battle/spawn/BattleCollectRewardEventArgs.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/ui/BattleFormCounterPanels.h"
#include "game/battle/ui/BattleFormInfoPanels.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/heroes/DRItem.h"
#include "game/enemy/BattleBossHpUptadeEventArgs.h"
#include "game/entity/BattleTimerManager.h"
#include "game/ui/UIShowBossWarningFormEventArgs.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Image.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Opens single panels of the battle form on the form object from the Ui_Battle package, without
// running the form's own logic, and checks what they draw. PanelRig creates that object, finds
// children by path and sends events, stepping once after each so that a panel has reacted before
// the check. A panel from Open is already opened, and closing it is left to the test. Time scale,
// battle timer and rewards are global, so the destructor resets them for the next rig.
struct PanelRig {
    uitest::FormsHarness f{false};
    std::shared_ptr<uikit::GObject> form;

    // The data node and settings are registered before the form object is created and before a
    // panel opens, so panels find both. The settings file lies in the harness's data folder, which
    // keeps stored values apart from a player's.
    PanelRig() {
        GameEntry::SetDataNode(&f.h.root->AddComponent<fw::DataNodeComponent>());
        auto& settings = f.h.root->AddComponent<fw::SettingComponent>();
        settings.SetFilePath(f.h.data / "settings.json");
        GameEntry::SetSetting(&settings);
        form = f.h.stage->Packages().CreateObject("Ui_Battle", "BattleForm");
    }
    // Runs while the harness is still alive. Some tests stop time with a scale of 0, and a scale
    // left there would freeze battle time in the tests that follow.
    ~PanelRig() {
        engine::Time::SetTimeScale(1.f);
        BattleTimerManager::Instance().Clear();
        BattleRewardManager::Instance().Clear();
        GameEntry::SetDataNode(nullptr);
        GameEntry::SetSetting(nullptr);
    }
    uikit::GComponent* Child(const char* path) const { return form->AsCom()->ComponentByPath(path); }
    // An empty path makes the whole form the panel's root, which the new-monster panel needs
    // because its icon hangs on the form itself. OnOpen has already run when the panel is
    // returned.
    template <class P> std::unique_ptr<P> Open(const char* child) {
        auto panel = UIPanelLogicBase::Make<P>(*child ? Child(child) : form->AsCom());
        panel->OnOpen();
        return panel;
    }
    std::string Text(const char* path) const {
        return dynamic_cast<uikit::TextField*>(form->AsCom()->FindByPath(path))->Text();
    }
    uikit::Image& Image(const char* path) const {
        return *dynamic_cast<uikit::Image*>(form->AsCom()->FindByPath(path));
    }
    void Fire(fw::GameEventArgs* e) {
        f.h.events->Fire(nullptr, e);
        f.h.Step();
    }
    // With heal left false the bar goes straight to the new health; true makes it count up there.
    void Hp(int hp, int maxHp, bool heal = false) {
        Fire(BattleBossHpUptadeEventArgs::Create(1, hp, maxHp, heal));
    }
    // Type 0 is a boss and type 1 an elite in these tests; the panels react differently to each.
    void Warning(int type, int monsterId) { Fire(UIShowBossWarningFormEventArgs::Create(type, monsterId)); }
};

TEST(BossInfoPanelTest, TheBarDrawsFiveLayersOfAFifthEachWithTheirColoursAndCount) {
    // hp1 is the layer being emptied and hp0 the one showing beneath it. x is hp1's offset: 0 is a
    // full layer and -408 would be an empty one.
    struct Case {
        int hp, maxHp;
        const char* hp1;
        float x;
        const char* hp0; // null: hidden
        const char* count;
    };
    // With a maximum of 1000 a layer holds 200. At 650 three layers are full and 50 of the fourth
    // remain, a quarter, so hp1 sits at -408 * 0.75 = -306 and the count reads x4. A maximum of 7
    // rounds the layer up to 2, so 7 is three layers and half of a fourth: -204. At zero nothing
    // lies beneath, so hp0 is hidden.
    const Case cases[] = {
        {1000, 1000, "#8d42b0", 0.f, "#4266b0", "x5"},
        {650, 1000, "#4266b0", -306.f, "#459a3c", "x4"},
        {7, 7, "#4266b0", -204.f, "#459a3c", "x4"}, // a layer of 2: four layers, the last one half full
        {0, 1000, "#000000", 0.f, nullptr, "x0"},
        // Over its maximum the boss draws full.
        {1200, 1000, "#8d42b0", 0.f, "#4266b0", "x5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.maxHp));
        PanelRig rig;
        auto panel = rig.Open<BattleFormBossInfoPanel>("bossInfoPanel");
        EXPECT_FALSE(panel->IsVisible()) << "hidden until the first health";
        rig.Hp(c.hp, c.maxHp);
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_EQ(rig.Image("bossInfoPanel.bossHp.hp1").Color(), c.hp1);
        EXPECT_FLOAT_EQ(rig.Image("bossInfoPanel.bossHp.hp1").X(), c.x);
        EXPECT_EQ(rig.Image("bossInfoPanel.bossHp.hp0").Visible(), c.hp0 != nullptr);
        if (c.hp0 != nullptr) {
            EXPECT_EQ(rig.Image("bossInfoPanel.bossHp.hp0").Color(), c.hp0);
        }
        EXPECT_EQ(rig.Text("bossInfoPanel.hpNum"), c.count);
        // The highlight trails behind hp1 and needs this time to reach the same offset.
        rig.f.Seconds(0.6f);
        EXPECT_FLOAT_EQ(rig.Image("bossInfoPanel.bossHp.hplight").X(), c.x) << "the highlight catches up";
        panel->OnClose();
    }
}

TEST(BossInfoPanelTest, AMaximumOfZeroHidesTheBar) {
    PanelRig rig;
    auto panel = rig.Open<BattleFormBossInfoPanel>("bossInfoPanel");
    rig.Hp(500, 1000);
    ASSERT_TRUE(panel->IsVisible());
    // The count stays at the x3 drawn for 500 of 1000, two full layers and half of a third. So a
    // maximum of zero hides the bar without drawing it anew, and no layer size is worked out from
    // it.
    rig.Hp(0, 0);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(rig.Text("bossInfoPanel.hpNum"), "x3");
    panel->OnClose();
}

TEST(BossInfoPanelTest, AHealCountsUpOverASecondOfRealTimeAndEndsOnTheNewHealth) {
    PanelRig rig;
    auto panel = rig.Open<BattleFormBossInfoPanel>("bossInfoPanel");
    rig.Hp(400, 1000);
    const float at400 = rig.Image("bossInfoPanel.bossHp.hp1").X();
    // Stops scaled time before the heal, so the bar can only move if its count runs on real time.
    engine::Time::SetTimeScale(0.f);
    rig.Hp(600, 1000, true);
    // The stored health jumps to 600 at once; only the drawn bar takes the second to follow.
    EXPECT_EQ(panel->CurrentHp(), 600);
    std::vector<float> drawn;
    // 70 frames of 1/64 s are about 1.09 s, just past the end of the count. 1/64 is exact in
    // binary, so the frame times add up without rounding.
    for (int frame = 0; frame < 70; ++frame) {
        rig.f.h.engine.Frames().Step(1.f / 64.f);
        drawn.push_back(rig.Image("bossInfoPanel.bossHp.hp1").X());
    }
    // 400 is two full layers plus nothing: x 0 on layer 2; 600 is three full layers: x 0 on layer 3. The
    // steps between move the third layer in from -408.
    EXPECT_EQ(rig.Text("bossInfoPanel.hpNum"), "x3");
    EXPECT_FLOAT_EQ(drawn.back(), 0.f);
    EXPECT_FLOAT_EQ(at400, 0.f);
    int between = 0;
    for (float x : drawn)
        if (x < 0.f && x > -408.f) ++between;
    EXPECT_GT(between, 40) << "redrawn at each step of the second";
    // Entry 31 is drawn after half a second and entry 60 after about 0.95 s. Both fall inside the
    // third layer, where more health means an offset nearer to 0, so the earlier one must be
    // lower.
    EXPECT_LT(drawn[31], drawn[60]) << "counting up";
    panel->OnClose();
}

TEST(BossInfoPanelTest, ABossWarningNamesTheBossAndOpensTheBannerAnEliteOnlyOpensItOthersHideTheBar) {
    struct Case {
        int type;
        bool banner;
        bool named;
        bool shown;
    };
    // A boss warning opens the banner, fills in icon and name, and asks for the experience panel
    // to close. An elite's opens the banner only and leaves the bar up. Type 5 does neither and
    // hides the bar.
    for (const Case& c :
         {Case{0, true, true, true}, Case{1, true, false, true}, Case{5, false, false, false}}) {
        SCOPED_TRACE(c.type);
        PanelRig rig;
        auto panel = rig.Open<BattleFormBossInfoPanel>("bossInfoPanel");
        int closedExp = 0;
        panel->BindCallback("CloseExpPanel", [&] { ++closedExp; });
        // Health comes first so that the bar is visible; otherwise a bar hidden by the warning
        // could not be told from one never shown.
        rig.Hp(500, 1000);
        rig.Warning(c.type, 10040);
        // Warning has already delivered the event; this further step lets the banner form that it
        // asked for open.
        rig.f.h.Step();
        EXPECT_EQ(rig.f.IsOpen(UIFormId::BossWarningForm), c.banner);
        EXPECT_EQ(closedExp, c.named ? 1 : 0);
        auto* icon =
            dynamic_cast<uikit::Loader*>(rig.form->AsCom()->FindByPath("bossInfoPanel.bossIcon.icon"));
        EXPECT_EQ(icon->Url(), c.named ? "ui://Icon_Monster/icon_monster_10040_01" : "");
        EXPECT_EQ(rig.Text("bossInfoPanel.bossName"), c.named ? "text_name_monster_10040" : "");
        EXPECT_EQ(panel->IsVisible(), c.shown);
        panel->OnClose();
    }
}

TEST(BattleReportPanelTest, DamageReadsWholeUpTo100000ThenInTruncatedThousandsMillionsAndBillions) {
    struct Case {
        // Sixty-four bits, as the last case of over twelve thousand million does not fit in 32.
        int64_t damage;
        const char* text;
    };
    // The limit of 100000 itself is still written out. Above it digits are cut off, not rounded:
    // 123456 / 1000 gives 123K, and 9999999 stays 9999K instead of turning into 10M.
    for (const Case& c : {Case{100000, "100000"}, Case{123456, "123K"}, Case{9999999, "9999K"},
                          Case{12345678, "12M"}, Case{12345678901, "12B"}})
        EXPECT_EQ(BattleFormBattleReportPanel::DamageText(c.damage), c.text) << c.damage;
}

TEST(BattleReportPanelTest, TwoNoticesPlayOneAfterTheOtherEach27Seconds) {
    PanelRig rig;
    auto panel = rig.Open<BattleFormBattleReportPanel>("battleReportPanel");
    EXPECT_FALSE(panel->IsVisible());
    // The first notice starts at once and the second waits its turn, so Played is 1 after both
    // calls and the text shows 150000 as 150K.
    panel->SetInfo(1001, 150000);
    panel->SetInfo(1002, 2500);
    EXPECT_EQ(panel->Played(), 1);
    EXPECT_EQ(rig.Text("battleReportPanel.num"), "150K");
    EXPECT_FLOAT_EQ(panel->Root()->X(), BattleFormBattleReportPanel::StartX);
    rig.f.Seconds(1.f);
    EXPECT_FLOAT_EQ(panel->Root()->X(), 0.f) << "slid in";
    // This reaches 2.6 s, just short of the 2.7 s a notice lasts, and the next 0.2 s crosses it.
    // The second notice then needs its own 2.7 s before the panel rests at EndX.
    rig.f.Seconds(1.6f);
    EXPECT_EQ(panel->Played(), 1);
    rig.f.Seconds(0.2f);
    EXPECT_EQ(panel->Played(), 2);
    EXPECT_EQ(rig.Text("battleReportPanel.num"), "2500");
    EXPECT_EQ(dynamic_cast<uikit::Loader*>(rig.form->AsCom()->FindByPath("battleReportPanel.icon"))->Url(),
              "ui://Icon_Role/icon_role_10021");
    rig.f.Seconds(2.7f);
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_FLOAT_EQ(panel->Root()->X(), BattleFormBattleReportPanel::EndX);
    panel->OnClose();
}

// The base is built first, so its harness can load tables here. The three tables have to be in
// place before the manual manager starts.
struct ManualRig : PanelRig {
    ManualRig() {
        f.LoadShippedTable<DRChapterBase>("ChapterBase");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        f.LoadShippedTable<DRMonsterManual>("MonsterManual");
        MonsterManualManager::Instance().Init();
    }
    bool IconShown() const { return form->AsCom()->ComponentByPath("MonsterIcon")->Visible(); }
};

TEST(MonsterNewTipsPanelTest, AnEliteIsNoticedOncePerPlayerAcrossBattlesAndARestart) {
    ManualRig rig;
    std::vector<int> noticed;
    // Across both battles, 10030 may be noticed once only. The repeat within a battle, the second
    // battle and the manager's fresh start must all find it already known.
    for (int battle = 0; battle < 2; ++battle) {
        auto panel = rig.Open<BattleFormMonsterNewTipsPanel>("");
        // In the second battle this also shows that opening the panel hides the icon, since the
        // first battle closed with it still showing.
        EXPECT_FALSE(rig.IconShown());
        rig.Warning(0, 20010); // a boss is no elite
        rig.Warning(1, 10030);
        rig.Warning(1, 10030);
        for (int id : panel->Noticed())
            noticed.push_back(id);
        panel->OnClose();
        if (battle == 0) {
            EXPECT_TRUE(rig.IconShown());
            EXPECT_EQ(dynamic_cast<uikit::Loader*>(rig.form->AsCom()->FindByPath("MonsterIcon.monster_icon"))
                          ->Url(),
                      "ui://Icon_Monster/icon_monster_10030_01_t");
        }
        MonsterManualManager::Instance().Init(); // the game starts again over the same save
    }
    EXPECT_EQ(noticed, (std::vector<int>{10030}));
}

TEST(MonsterNewTipsPanelTest, TheIconHidesAfterTenSecondsOfBattleTimeFromTheNewestNotice) {
    ManualRig rig;
    auto panel = rig.Open<BattleFormMonsterNewTipsPanel>("");
    rig.Warning(1, 10020);
    rig.f.Seconds(6.f);
    rig.Warning(1, 10030);
    // Six seconds plus nine is past ten for the first notice but not for the second, so the second
    // must have restarted the countdown instead of leaving the first one running.
    rig.f.Seconds(9.f);
    EXPECT_TRUE(rig.IconShown()) << "15 s after the first, 9 after the second";
    engine::Time::SetTimeScale(0.f);
    rig.f.Seconds(2.f);
    EXPECT_TRUE(rig.IconShown()) << "battle time stands still while paused";
    engine::Time::SetTimeScale(1.f);
    // The two paused seconds do not count: 9 + 1.2 = 10.2 s of battle time since the newest
    // notice, just over the limit.
    rig.f.Seconds(1.2f);
    EXPECT_FALSE(rig.IconShown());
    panel->OnClose();
}

TEST(CounterPanelsTest, ABillAddsItsMoneyToTheRewardsAndTheCountAndTheMiniGunShowsTruncatedPercent) {
    PanelRig rig;
    // Loaded before the panel opens and the bill arrives, so the item data is there when the
    // reward is handled.
    rig.f.LoadShippedTable<DRItem>("Item");
    auto collect = rig.Open<BattleFormCollectCountPanel>("CollectPanel");
    EXPECT_EQ(rig.Text("CollectPanel.moneyNum"), "0");
    EXPECT_EQ(rig.Text("CollectPanel.enemyNum"), "0");
    rig.Fire(BattleCollectRewardEventArgs::Create(1001, ItemTypeEnum::Bill, 30));
    EXPECT_EQ(rig.Text("CollectPanel.moneyNum"), "30");
    // (The reward list it adds to is read through the stage's money bonus: the reward manager's tests.)
    EXPECT_EQ(collect->CoinNumber(), 30);
    collect->RefreshUi(12);
    EXPECT_EQ(rig.Text("CollectPanel.enemyNum"), "12");
    collect->OnClose();

    auto gun = rig.Open<BattleFormMiniGunPanel>("miniGunPanel");
    EXPECT_EQ(rig.Text("miniGunPanel.text"), "100%");
    // The text cuts 45.6 down to 45%, while the progress image keeps the exact 0.456.
    gun->SetInfo(0.456f);
    EXPECT_EQ(rig.Text("miniGunPanel.text"), "45%");
    EXPECT_FLOAT_EQ(rig.Image("miniGunPanel.progress").FillAmount(), 0.456f);
}

TEST(CounterPanelsTest, TheSpiderBarMovesByTheShareKilledAndTheCountdownWarnsInItsLastTenSeconds) {
    PanelRig rig;
    auto spider = rig.Open<BattleFormSpiderPanel>("panelSpiderProgress");
    const float start = spider->ZeroX();
    // The offset checks below are multiples of start, so a start of zero would let them pass even
    // if the bar never moved.
    ASSERT_LT(start, 0.f);
    // 10 of 40 is a quarter, so the bar has covered a quarter of the way from start to 0 and
    // stands at start * 0.75. The 0.2 s gives it time to get there.
    spider->SetValue(10, 40);
    rig.f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(rig.Image("panelSpiderProgress.spider.img").X(), start * 0.75f);
    EXPECT_EQ(rig.Text("panelSpiderProgress.eliminate"), "10/40");
    // A target of zero gives no share to work out: the text still changes to "0/0", but the bar
    // keeps its last place.
    spider->SetValue(0, 0);
    rig.f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(rig.Image("panelSpiderProgress.spider.img").X(), start * 0.75f)
        << "no target: the bar stays";
    EXPECT_EQ(rig.Text("panelSpiderProgress.eliminate"), "0/0");

    BattleTimerManager& clock = BattleTimerManager::Instance();
    clock.Init();
    clock.SetStageTime(30.f);
    clock.StartPassTime();
    uikit::Controller* colour = rig.Child("panelSpiderProgress")->GetController("CountdownColor");
    // 10.5 s are left, yet the warning colour is already on: it goes by the whole seconds
    // displayed, 10, and not by the exact time.
    clock.Update(19.5f, 19.5f); // 10.5 s left
    rig.f.Seconds(0.2f);
    EXPECT_EQ(rig.Text("panelSpiderProgress.second"), "00:00:10");
    EXPECT_EQ(colour->SelectedIndex(), 1);
    // The 19.5 s already passed are kept, so a longer stage gives 32 - 19.5 = 12.5 s. The colour
    // has to switch back when the time left rises above ten again.
    clock.SetStageTime(32.f); // 12.5 s left
    rig.f.Seconds(0.2f);
    EXPECT_EQ(rig.Text("panelSpiderProgress.second"), "00:00:12");
    EXPECT_EQ(colour->SelectedIndex(), 0);
    spider->OnClose();
}

TEST(CounterPanelsTest, ABossWarningHidesTheTargetCounterAnEliteWarningLeavesIt) {
    PanelRig rig;
    auto target = rig.Open<BattleFormTargetNumberPanel>("panelTargetNumber");
    EXPECT_EQ(rig.Text("panelTargetNumber.title"), "text_battle_remainnumber");
    target->SetTextNumberContent("7");
    EXPECT_EQ(rig.Text("panelTargetNumber.amount"), "7");
    // The elite comes first, while the counter is still visible; after the boss has hidden it,
    // this check would prove nothing.
    rig.Warning(1, 10030);
    EXPECT_TRUE(target->IsVisible());
    rig.Warning(0, 20010);
    EXPECT_FALSE(target->IsVisible());
    target->OnClose();
}

TEST(CounterPanelsTest, TheSpeedButtonOpensOnTheStoredMultipleAndStepsBackToOne) {
    PanelRig rig;
    GameEntry::Setting()->SetFloat("Setting.BattleSpeedMultiple", 1.5f);
    // Built by hand, not taken from the form, with a state page for each multiple: 0 for 1, 1 for
    // 1.5 and 2 for 2. The panel gets a plain pointer to it; being declared first, the button
    // outlives the panel.
    auto button = std::make_shared<uikit::Button>();
    button->SetSize(100, 100);
    button->AddController("state", {"1", "1.5", "2"});
    auto panel = UIPanelLogicBase::Make<BattleFormSpeedUpPanel>(button.get());
    // The stored 1.5 is not applied when the panel is made, only in OnOpen, which sets the title,
    // the page and the game speed together.
    EXPECT_EQ(panel->Title(), "X1.0");
    panel->OnOpen();
    EXPECT_EQ(panel->SpeedUpState(), 1);
    EXPECT_EQ(button->GetController("state")->SelectedIndex(), 1);
    EXPECT_EQ(panel->Title(), "X1.5");
    EXPECT_FLOAT_EQ(GameEntry::Base()->GameSpeed(), 1.5f);
    button->FireClick();
    EXPECT_EQ(panel->Title(), "X2.0");
    // Past the last multiple a click wraps round to the first: 1.5, 2, then 1.
    button->FireClick();
    EXPECT_EQ(panel->Title(), "X1.0");
    EXPECT_EQ(panel->SpeedUpState(), 0);
    EXPECT_FLOAT_EQ(GameEntry::Base()->GameSpeed(), 1.f);
    // The new multiple is stored as well. The fallback of 0 differs from the expected 1, so a
    // missing entry would fail here.
    EXPECT_FLOAT_EQ(GameEntry::Setting()->GetFloat("Setting.BattleSpeedMultiple", 0.f), 1.f);
    panel->OnClose();
}

} // namespace
} // namespace game
