// The pause form: pausing and quieting only with IsPause, and its crossed button names (the give-up
// name returns, the return name gives up).
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/BaseComponent.h"
#include "framework/DataTableComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleFormPausePanels.h"
#include "game/battle/ui/PauseForm.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/DRUISound.h"
#include "game/data/DataTableExtension.h"
#include "game/data/battle/DRFightExp.h"
#include "game/enemy/BattleFormPopupBubbleArgs.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/ui/UIExtension.h"
#include "support/FormsHarness.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include <string>

namespace game {
namespace {

// Drives the pause form and the battle form's small panels through their public calls and compares
// the game's pause state, the sound and the stored settings before and after. PauseRig opens the
// real form through UIExtension and clicks its buttons; PausePanelRig builds one panel on a child
// of the battle form and calls its OnOpen, OnUpdate and OnClose itself. Panels and forms reach the
// game through GameEntry's shared pointers, so a rig has to register its components before opening
// anything.
struct PauseRig {
    uitest::UIHarness h;
    fw::SoundComponent* sound = nullptr;
    int gaveUp = 0;

    PauseRig() {
        // Muting works on named sound groups, so the component is given its five groups as
        // serialized fields when it is attached, with one agent each.
        nlohmann::json groups = nlohmann::json::array();
        for (const char* name : {"Music", "Sound", "ZombieSound", "EnvSound", "UISound"})
            groups.push_back({{"name", name}, {"agents", 1}});
        const nlohmann::json fields = {{"groups", groups}};
        sound = static_cast<fw::SoundComponent*>(&h.engine.GetWorld().CreateObject("Sound").Attach(
            std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
        auto* table = GameEntry::DataTable()->CreateTable<DRUISound>();
        const std::string error = DataTableExtension::ParseText(
            *table, "UISound", uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UISound.txt"));
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(error.empty()) << error;
    }
    // The component lives in the harness's world, which is destroyed after this body, so the
    // shared pointer is cleared first.
    ~PauseRig() { GameEntry::SetSound(nullptr); }

    // The callback captures the rig, so the form must not outlive it. Two frames are stepped for
    // the form to open; the result is null if it is not there or is of another class, which
    // callers have to check.
    PauseForm* Open(bool isPause) {
        UIExtension::OpenUIForm(h.ui, UIFormId::PauseForm,
                                std::any(PauseFormData{isPause, [this] { ++gaveUp; }}));
        h.Step(2);
        return dynamic_cast<PauseForm*>(UIExtension::GetUIForm(h.ui, UIFormId::PauseForm));
    }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
    bool Quiet() const { return SoundExtension::IsMuted(*sound, SoundExtension::SoundGroup); }
    bool IsOpen() const { return UIExtension::HasUIForm(h.ui, UIFormId::PauseForm); }
};

TEST(PauseForm, OnlyThePauseFormPausesAndQuietsTheGameAndEitherButtonResumes) {
    // The button names and their effects are crossed: clicking the GiveUp one leaves the callback
    // count at 0, clicking the Return one raises it to 1. Both close the form, and with isPause
    // false there is no pause to undo.
    const struct {
        bool isPause;
        const char* button;
        int gaveUp;
    } cases[] = {{true, "botton_pause_GiveUp", 0},
                 {true, "botton_pause_Return", 1},
                 {false, "botton_pause_GiveUp", 0},
                 {false, "botton_pause_Return", 1}};
    for (const auto& c : cases) {
        PauseRig rig;
        PauseForm* form = rig.Open(c.isPause);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(rig.Paused(), c.isPause) << c.isPause;
        EXPECT_EQ(rig.Quiet(), c.isPause) << c.isPause;
        form->UI->Child(c.button)->FireClick();
        rig.h.Step(2);
        EXPECT_EQ(rig.gaveUp, c.gaveUp) << c.button;
        EXPECT_FALSE(rig.IsOpen()) << c.button;
        EXPECT_FALSE(rig.Paused()) << c.button;
        EXPECT_FALSE(rig.Quiet()) << c.button;
    }
}

} // namespace
} // namespace game

// The battle form's small panels: the pause and the player's sound setting, the time stop's ring, the
// robot's free first use, and the bubbles over a boss and over the main hero.
namespace game {
namespace {

// A power of two is exact in a float, so frame times add up without rounding: 64 frames are
// exactly one second.
constexpr float PauseFrame = 1.f / 64.f;

// The member order matters: the form is created from f's stage and the panel sits on a component
// of the form, so destruction runs panel, form, harness. OnClose is called in the destructor's
// body, while all three still exist.
template <class Panel> struct PausePanelRig {
    uitest::FormsHarness f;
    std::shared_ptr<uikit::GObject> form = f.h.stage->Packages().CreateObject("Ui_Battle", "BattleForm");
    std::unique_ptr<Panel> panel;

    explicit PausePanelRig(const char* child) {
        fw::SettingComponent* setting = &f.h.root->AddComponent<fw::SettingComponent>();
        setting->SetFilePath(f.h.data / "settings.json");
        GameEntry::SetSetting(setting);
        panel = UIPanelLogicBase::Make<Panel>(form->AsCom()->ComponentByPath(child));
        panel->OnOpen();
    }
    ~PausePanelRig() { panel->OnClose(); }
    // The panel is not updated by the engine here, so it gets its OnUpdate by hand after the
    // engine's frame, with the same frame time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            f.h.engine.Frames().Step(PauseFrame);
            panel->OnUpdate(PauseFrame);
        }
    }
    // A key that was never stored reads as false, the same as one stored as false.
    bool Stored(const char* key) const { return GameEntry::Setting()->GetBool(key, false); }
    void Store(const char* key, bool value) { GameEntry::Setting()->SetBool(key, value); }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
};

TEST(BattlePausePanel, PausingLeavesThePlayersSoundSettingAsItWasAndOnlyTheSwitchChangesIt) {
    // Both starting values are tried, because a pause that stored its own muting, or a resume that
    // stored sound on, would go unnoticed with just one of them.
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        PausePanelRig<BattleFormPausePanel> rig("PausePanel");
        rig.Store(Constant::Setting::SoundMuted, muted);
        rig.panel->ShowPausePanel();
        EXPECT_TRUE(rig.panel->IsPausePanelShown());
        EXPECT_TRUE(rig.Paused());
        EXPECT_EQ(rig.Stored(Constant::Setting::SoundMuted), muted) << "the pause quiets without storing";
        rig.panel->OnContinue();
        EXPECT_FALSE(rig.Paused());
        EXPECT_EQ(rig.Stored(Constant::Setting::SoundMuted), muted);
        rig.panel->ShowPausePanel();
        rig.panel->HidePausePanel();
        EXPECT_EQ(rig.Stored(Constant::Setting::SoundMuted), muted) << "a confirmed give-up";
    }
    PausePanelRig<BattleFormPausePanel> rig("PausePanel");
    rig.panel->ShowPausePanel();
    // One press of the switch stores both the sound and the music key, and continuing afterwards
    // must not undo the player's choice.
    rig.panel->OnSoundBtn();
    rig.panel->OnContinue();
    EXPECT_TRUE(rig.Stored(Constant::Setting::SoundMuted));
    EXPECT_TRUE(rig.Stored(Constant::Setting::MusicMuted));
}

TEST(BattlePauseTimer, ATimeStopTicksEveryFiveFrameTimesEmptiesTheRingAndASecondRestartsItFull) {
    PausePanelRig<BattleFormPauseTimerItemPanel> rig("time_pause_timer");
    rig.Frames(1);
    rig.f.h.events->FireNow(nullptr, BattleStopTimeCountRequestEventArgs::Create(1.f, true));
    EXPECT_FALSE(rig.panel->IsVisible()) << "a lasting pause shows no ring";
    rig.panel->StartCountdown(1.f);
    EXPECT_TRUE(rig.panel->IsVisible());
    // Five frames of 1/64 s make an interval of 0.078125 s. Four frames therefore give no tick and
    // the fifth gives the first, leaving the ring at 0.921875 and the pointer at 28.125 degrees.
    EXPECT_FLOAT_EQ(rig.panel->IntervalTime(), 5 * PauseFrame);
    EXPECT_FLOAT_EQ(rig.panel->RingFill(), 1.f);
    rig.Frames(4);
    EXPECT_EQ(rig.panel->Ticks(), 0);
    rig.Frames(1);
    EXPECT_EQ(rig.panel->Ticks(), 1);
    EXPECT_NEAR(rig.panel->RingFill(), 1.f - 5 * PauseFrame, 1e-4f);
    EXPECT_NEAR(rig.panel->PointerRotation(), 5 * PauseFrame * 360.f, 1e-2f);
    rig.Frames(20);
    rig.panel->StartCountdown(1.f);
    EXPECT_FLOAT_EQ(rig.panel->RingFill(), 1.f) << "a second stop restarts the ring";
    // After 63 frames, 63/64 s, the ring is still up. Ticks fall on multiples of five frames, so
    // the first at or past one second is at 65, which the two further frames cover. The fill has
    // to end at 0, not at the -0.0156 that 65/64 s would give.
    rig.Frames(63);
    EXPECT_TRUE(rig.panel->IsVisible());
    rig.Frames(2);
    EXPECT_FALSE(rig.panel->IsVisible());
    EXPECT_NEAR(rig.panel->RingFill(), 0.f, 1e-4f);
}

TEST(BattleRobot, AfterTheFirstFreeRobotTheFreeLookNeverShowsAgain) {
    {
        // The inner block closes this rig before the later one is built, since both register their
        // settings in the same GameEntry slot.
        PausePanelRig<BattleFormRobot> rig("RobotPanel");
        int started = 0;
        // Stands in for the battle form: without storing the key here, the panel would have
        // nothing to tell the second show from the first.
        rig.panel->BindCallbackWithInt("SwitchRobotState", [&](int state) {
            EXPECT_EQ(state, 2);
            ++started;
            // The battle form stores the first free robot for good.
            rig.Store(Constant::Setting::FirstRobot, true);
        });
        rig.panel->ShowRobotPanel();
        EXPECT_TRUE(rig.Paused());
        EXPECT_EQ(rig.panel->Look(), BattleFormRobot::FreeLook);
        rig.panel->GetRobot();
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(rig.panel->IsVisible());
        EXPECT_FALSE(rig.Paused());
        rig.panel->ShowRobotPanel();
        EXPECT_NE(rig.panel->Look(), BattleFormRobot::FreeLook);
    }
    // A later battle on the same save.
    PausePanelRig<BattleFormRobot> later("RobotPanel");
    // Stored explicitly before the panel is shown, so this part does not depend on what the first
    // rig left behind.
    later.Store(Constant::Setting::FirstRobot, true);
    later.panel->ShowRobotPanel();
    EXPECT_NE(later.panel->Look(), BattleFormRobot::FreeLook);
    EXPECT_EQ(later.panel->ButtonTitle(), "text_pickup_Receive");
}

TEST(BattlePopupBubble, ABossBubbleFollowsTheBossAndHidesAfterItsSixSeconds) {
    PausePanelRig<BattleFormPopupBubble> rig("BossPopupBubble");
    // The bubble's place on screen comes from the boss's place in the world, so a main camera is
    // needed; it stands 10 back from the boss at the origin.
    engine::Camera& camera = rig.f.h.engine.GetWorld().CreateObject("Main").AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.GetTransform().SetPosition({0.f, 0.f, -10.f});
    engine::GameObject& boss = rig.f.h.engine.GetWorld().CreateObject("boss");
    rig.f.h.events->FireNow(
        nullptr, BattleFormPopupBubbleArgs::Create(ShoWType::BossTips, true,
                                                   engine::Ref<engine::Transform>(&boss.GetTransform()),
                                                   "text_Tips_10001", 6.f));
    EXPECT_TRUE(rig.panel->IsVisible());
    EXPECT_EQ(rig.panel->Text(), "text_Tips_10001");
    rig.Frames(1);
    const float x = rig.panel->Root()->X(), y = rig.panel->Root()->Y();
    boss.GetTransform().SetPosition({2.f, 0.f, 0.f});
    rig.Frames(1);
    EXPECT_GT(rig.panel->Root()->X(), x) << "the bubble moves right with the boss";
    EXPECT_FLOAT_EQ(rig.panel->Root()->Y(), y);
    boss.GetTransform().SetPosition({2.f, -2.f, 0.f});
    rig.Frames(1);
    // Screen Y grows downwards, so lowering the boss by 2 makes the bubble's Y larger.
    EXPECT_GT(rig.panel->Root()->Y(), y) << "and down the screen";
    // Three frames have already run, so this brings the total to 384, exactly 6 s, at which the
    // bubble still shows; two more frames hide it.
    rig.Frames(64 * 6 - 3);
    EXPECT_TRUE(rig.panel->IsVisible());
    rig.Frames(2);
    EXPECT_FALSE(rig.panel->IsVisible()) << "hidden after 6 s";
}

TEST(BattlePopupBubble, TheRoleBubbleStaysWhereItWasPlacedUntilTheSquadReachesBattleLevelTwo) {
    PausePanelRig<BattleFormPopupBubble> rig("BossPopupBubble");
    rig.f.LoadShippedTable<DRFightExp>("FightExp");
    // Clears the battle on every way out, including the early return of a failed ASSERT. Declared
    // after the rig, it is destroyed first, so the battle ends while the panel's surroundings
    // still exist.
    struct Battle {
        Battle() { BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, nullptr); }
        ~Battle() { BattleManager::Instance().ClearBattle(); }
    } battle;
    PropSystem& props = *BattleManager::Instance().GetPropSystem();
    // The experience table is loaded above, before this call sets up the levels.
    props.InitExp();
    rig.panel->ShowRolePopupBubble(true);
    EXPECT_EQ(rig.panel->Text(), "text_hint_move");
    const float x = rig.panel->Root()->X(), y = rig.panel->Root()->Y();
    // 640 frames are 10 s, well past the six seconds after which the boss bubble hides.
    rig.Frames(64 * 10);
    EXPECT_TRUE(rig.panel->IsRolePopupBubbleShown()) << "no time limit at battle level 1";
    EXPECT_FLOAT_EQ(rig.panel->Root()->X(), x);
    EXPECT_FLOAT_EQ(rig.panel->Root()->Y(), y);
    // The shipped curve: 10 experience to level 2.
    props.AddExp(9);
    // At 9 of 10 experience the level is still 1 and the bubble must stay. The one point added
    // next reaches 10, and a frame is stepped before the check so that the panel's update can
    // notice the new level.
    rig.Frames(1);
    EXPECT_TRUE(rig.panel->IsRolePopupBubbleShown());
    props.AddExp(1);
    ASSERT_EQ(props.GetNowLevel(), 2);
    rig.Frames(1);
    EXPECT_FALSE(rig.panel->IsVisible()) << "hidden at battle level 2";
}

} // namespace
} // namespace game
