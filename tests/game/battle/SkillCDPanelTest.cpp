// The cooldown ladder (icons climbing with their cooldowns, the pop at 99 %, freezing, evolutions) and the
// skill description's titles.
#include <gtest/gtest.h>

#include <memory>

#include "framework/LocalizationComponent.h"
#include "game/battle/ui/BattleFormSkillCDPanel.h"
#include "game/core/GameEntry.h"
#include "support/FormsHarness.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {
namespace {

// Tests write rows into a local cooldown table, push it into the panel with a refresh and read
// back the icon's position, scale and visibility. Expected positions are interpolated between the
// panel's own two marker points, so they follow the form's layout. Frames are stepped by hand,
// which lets the pop run to its end or shows that a paused ladder stays put. The last test opens
// another panel of the same form and compares its texts with raw strings added to the localization
// component.
constexpr float Frame = 1.f / 64.f;

// Member order matters: the form comes from the harness's stage and the panel from the form. They
// are destroyed in reverse, after the destructor body has closed the panel.
struct LadderRig {
    uitest::FormsHarness f{false};
    std::shared_ptr<uikit::GObject> form = f.h.stage->Packages().CreateObject("Ui_Battle", "BattleForm");
    std::unique_ptr<BattleFormSkillCDPanel> panel =
        UIPanelLogicBase::Make<BattleFormSkillCDPanel>(form->AsCom()->ComponentByPath("SkillCDPanel"));
    BattleFormSkillCDPanel::CooldownTable table;

    LadderRig() { panel->OnOpen(); }
    ~LadderRig() { panel->OnClose(); }

    // Rewrites the row of a known sign in place, so the elapsed time may jump forwards or back,
    // and inserts one only for a new sign. The panel sees the change at the next Refresh.
    void Set(int sign, float elapsed, float full) {
        if (DataBySkillCD* row = table.Find(sign)) {
            row->nowCD = elapsed;
            row->maxCD = full;
        } else {
            table.Insert(sign, DataBySkillCD(sign, elapsed, full, false));
        }
    }
    void Refresh() { panel->RefreshRoleSkill(&table); }
    // The engine steps first, so a transition has already advanced when the refresh of the same
    // frame looks at it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            f.h.engine.Frames().Step(Frame);
            Refresh();
        }
    }
    // Where the ladder puts an icon at fraction t.
    float YAt(float t) const {
        // Linear between the markers: 0 is the bottom point, 1 the top, 0.25 a quarter of the way.
        // It holds whichever way Y grows.
        return panel->BottomPoint()->Y() + (panel->TopPoint()->Y() - panel->BottomPoint()->Y()) * t;
    }
};

TEST(SkillCDLadder, AnIconClimbsWithItsCooldownAndGrowsThroughTheSecondHalf) {
    LadderRig rig;
    ASSERT_NE(rig.panel->TopPoint(), nullptr);
    ASSERT_NE(rig.panel->BottomPoint(), nullptr);
    // The scale stays at 0.5 through the first half and then equals the fraction: 1/4 gives 0.5,
    // 3/4 gives 0.75. A negative elapsed time counts as 0.
    const struct {
        float elapsed, full, scale, t;
    } cases[] = {
        {0.f, 999.f, 0.5f, 0.f}, {-1.f, 4.f, 0.5f, 0.f}, {1.f, 4.f, 0.5f, 0.25f}, {3.f, 4.f, 0.75f, 0.75f}};
    for (const auto& c : cases) {
        rig.Set(1001, c.elapsed, c.full);
        rig.Refresh();
        const uikit::GComponent* icon = rig.panel->IconComponentOf(1001);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->ScaleX(), c.scale) << c.elapsed << "/" << c.full;
        EXPECT_NEAR(icon->Y(), rig.YAt(c.t), 1e-3f) << c.elapsed << "/" << c.full;
        EXPECT_NEAR(icon->X(), rig.panel->BottomPoint()->X(), 1e-3f);
        EXPECT_TRUE(icon->Visible());
    }
    // Four refreshes of the same sign reuse one icon.
    EXPECT_EQ(rig.panel->IconCount(), 1);
}

TEST(SkillCDLadder, AtNinetyNinePercentTheIconPopsAndTheNextCycleStartsAtTheBottom) {
    LadderRig rig;
    rig.Set(1001, 3.8f, 4.f);
    rig.Refresh();
    uikit::GComponent* icon = rig.panel->IconComponentOf(1001);
    ASSERT_NE(icon, nullptr);
    const float reached = icon->Y();
    EXPECT_NEAR(reached, rig.YAt(0.95f), 1e-3f);
    EXPECT_FLOAT_EQ(icon->ScaleX(), 0.95f);
    // 3.96 / 4 is 0.99, exactly where the pop starts, while 3.8 / 4 = 0.95 above still climbs.
    rig.Set(1001, 3.96f, 4.f);
    rig.Refresh();
    uikit::Transition* pop = icon->GetTransition("t0");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->IsPlaying());
    // While it pops it stays where it reached, whatever the table says.
    rig.Set(1001, 4.f, 4.f);
    rig.Frames(2);
    EXPECT_EQ(rig.panel->IconComponentOf(1001), icon);
    // Still the height of 0.95: the refresh that starts the pop does not move the icon to 0.99
    // either.
    EXPECT_FLOAT_EQ(icon->Y(), reached);
    // The pop ends; the cooldown has started again: a new icon at the bottom.
    rig.Set(1001, 0.05f, 4.f);
    // 64 frames of 1/64 s make one second, enough for the pop to end and a refresh to build the
    // next icon from the row set above.
    rig.Frames(64);
    uikit::GComponent* next = rig.panel->IconComponentOf(1001);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, icon);
    EXPECT_FLOAT_EQ(next->ScaleX(), 0.5f);
    EXPECT_NEAR(next->Y(), rig.YAt(0.05f / 4.f), 1e-3f);
    EXPECT_EQ(rig.panel->Root()->ChildCount(), 3) << "the two markers and one icon";
}

TEST(SkillCDLadder, AFrozenLadderHidesAndHoldsThenJumpsToTheCurrentValues) {
    LadderRig rig;
    rig.Set(1001, 1.f, 4.f);
    rig.Frames(1);
    const float before = rig.panel->IconComponentOf(1001)->Y();
    rig.panel->PauseSkillCD();
    rig.panel->SetVisible(false);
    rig.Set(1001, 3.f, 4.f);
    // Steps the engine and the panel's own update without a refresh, so this checks that passing
    // frames alone do not move the icon.
    for (int i = 0; i < 10; ++i) {
        rig.f.h.engine.Frames().Step(Frame);
        rig.panel->OnUpdate(Frame);
    }
    EXPECT_FALSE(rig.panel->IsVisible());
    EXPECT_FLOAT_EQ(rig.panel->IconComponentOf(1001)->Y(), before) << "frozen";
    rig.panel->RecoverSkillCD();
    rig.panel->SetVisible(true);
    // One refresh is enough to land on 3/4, with no climb through the values missed.
    rig.Refresh();
    EXPECT_NEAR(rig.panel->IconComponentOf(1001)->Y(), rig.YAt(0.75f), 1e-3f);
}

TEST(SkillCDLadder, AnEvolvedSkillLosesItsIconAtTheNextRefreshAndGetsANewOne) {
    LadderRig rig;
    rig.Set(1001, 2.f, 4.f);
    rig.Set(1002, 1.f, 4.f);
    rig.Refresh();
    uikit::GComponent* old = rig.panel->IconComponentOf(1001);
    rig.panel->RemoveSkillIcon(1001);
    // The repeated call checks that removing an icon already on its way out does no harm.
    rig.panel->RemoveSkillIcon(1001);
    EXPECT_FALSE(old->Visible()) << "hidden at once";
    rig.Refresh(); // dropped after this refresh
    EXPECT_EQ(rig.panel->IconComponentOf(1001), nullptr);
    EXPECT_NE(rig.panel->IconComponentOf(1002), nullptr);
    // The row of 1001 was in the table all along. This rewrites it as a fresh cooldown, 0 of 999,
    // so the new icon must start at the bottom.
    rig.Set(1001, 0.f, 999.f);
    rig.Refresh();
    ASSERT_NE(rig.panel->IconComponentOf(1001), nullptr);
    EXPECT_NEAR(rig.panel->IconComponentOf(1001)->Y(), rig.YAt(0.f), 1e-3f);
    // Closing drops every icon.
    rig.panel->OnClose();
    EXPECT_EQ(rig.panel->IconCount(), 0);
    EXPECT_EQ(rig.panel->Root()->ChildCount(), 2);
    // Opened again so that the rig's destructor closes an open panel.
    rig.panel->OnOpen();
}

TEST(SkillDescribe, AnEvolutionHasItsOwnTitleAndABuffSkillItsFamilys) {
    uitest::FormsHarness f{false};
    auto& localization = f.h.root->AddComponent<fw::LocalizationComponent>();
    GameEntry::InitBuiltinComponents();
    // The evolution's title is keyed by its own skill id, the others by their family: 2001002
    // reads title_level_2001 and 10112 reads title_level_1011.
    localization.AddRawString("title_max_10111", "Storm Max");
    localization.AddRawString("title_level_2001", "Might");
    localization.AddRawString("title_level_1011", "Storm");
    localization.AddRawString("content_10111", "Evolved storm");
    auto form = f.h.stage->Packages().CreateObject("Ui_Battle", "BattleForm");
    auto panel = UIPanelLogicBase::Make<BattleFormSkillDescribePanel>(
        form->AsCom()->ComponentByPath("SkillDescribePanel"));
    panel->OnOpen();
    EXPECT_FALSE(panel->IsVisible());
    const struct {
        VOGlobalSkillInfo info;
        const char* title;
    } cases[] = {{VOGlobalSkillInfo(10111, 1011, 100, 1, 0), "Storm Max"},
                 {VOGlobalSkillInfo(2001002, 2001, 2, 2, 0), "Might"},
                 {VOGlobalSkillInfo(10112, 1011, 2, 0, 0), "Storm"}};
    for (const auto& c : cases) {
        panel->ShowSkillDescribePanel(c.info);
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_EQ(panel->TitleText(), c.title) << c.info.SkillType;
    }
    // The loop ended on another skill, so the evolution is shown again before its content is read.
    panel->ShowSkillDescribePanel(cases[0].info);
    EXPECT_EQ(panel->ContentText(), "Evolved storm");
    panel->Close();
    EXPECT_FALSE(panel->IsVisible());
    panel->OnClose();
}

} // namespace
} // namespace game
