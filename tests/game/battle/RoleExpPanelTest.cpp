// The battle form's experience panel: the battle clock and its cap, and levels gained together offered
// one choice at a time with the bar empty until the last.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleFormRoleExpPanel.h"
#include "game/data/battle/DRFightExp.h"
#include "game/entity/BattleTimerManager.h"
#include "support/FormsHarness.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Opens the experience panel over a battle of the given mode and collects the levels for which it
// asks for a choice. The battle comes first because the prop system belongs to it, and the
// callback is bound before the panel opens.
struct ExpRig {
    explicit ExpRig(BattleModeEnum mode = BattleModeEnum::CHAPTER) : f(false) {
        f.LoadShippedTable<DRFightExp>("FightExp");
        BattleManager::Instance().InitBattle(mode, nullptr);
        BattleManager::Instance().GetPropSystem()->InitExp();
        root = f.h.stage->Packages().CreateObject("Ui_Battle", "RoleExpPanel");
        panel = UIPanelLogicBase::Make<BattleFormRoleExpPanel>(root->AsCom());
        panel->BindCallbackWithInt("ShowSelectSkill", [this](int level) { raised.push_back(level); });
        panel->OnOpen();
    }
    // The panel closes while the battle it reads from still exists; the clock and the battle are
    // singletons and are emptied for the next rig.
    ~ExpRig() {
        panel->OnClose();
        BattleTimerManager::Instance().Clear();
        BattleManager::Instance().ClearBattle();
    }
    std::string Text(const char* name) {
        return dynamic_cast<uikit::TextField*>(root->AsCom()->Child(name))->Text();
    }

    uitest::FormsHarness f;
    std::shared_ptr<uikit::GObject> root;
    std::unique_ptr<BattleFormRoleExpPanel> panel;
    std::vector<int> raised;
};

TEST(RoleExpPanel, TwentyMinutesReadFifteenInAChapterBattleAndTwentyInSpider) {
    struct Case {
        BattleModeEnum mode;
        const char* shown;
    };
    for (const Case& c : {Case{BattleModeEnum::CHAPTER, "15:00"}, Case{BattleModeEnum::SPIDER, "20:00"}}) {
        SCOPED_TRACE(c.shown);
        ExpRig rig(c.mode);
        EXPECT_EQ(rig.Text("BattleTime"), "00:00");
        BattleTimerManager& clock = BattleTimerManager::Instance();
        clock.Init();
        clock.StartPassTime();
        clock.Update(20 * 60.f, 20 * 60.f);
        // Two half seconds make up the one second between refreshes, so the first leaves the old
        // text standing.
        rig.panel->OnUpdate(0.5f);
        EXPECT_EQ(rig.Text("BattleTime"), "00:00") << "refreshed once a second";
        rig.panel->OnUpdate(0.5f);
        EXPECT_EQ(rig.Text("BattleTime"), c.shown);
    }
}

// 75 points pay 10 + 20 + 35 = 65 for three levels and leave 10 of the next 50, a bar of 20. After
// the first two choices a level is still waiting, so the bar reads 0; ending the third brings 20,
// and the fourth round finds nothing left to offer.
TEST(RoleExpPanel, LevelsGainedTogetherAreOfferedOneByOneWithTheBarEmptyUntilTheLast) {
    ExpRig rig;
    PropSystem& props = *BattleManager::Instance().GetPropSystem();
    // The shipped curve: 10 to level 2, 20 to level 3, 35 to level 4.
    props.AddExp(10 + 20 + 35 + 10);
    ASSERT_EQ(props.GetNowLevel(), 4);
    std::vector<float> bars;
    rig.panel->UpdateRoleExp();
    for (int choice = 0; choice < 4; ++choice) {
        rig.panel->OnUpdate(0.f);
        rig.panel->UpdateRoleExp();
        // In the last round no choice is open any more, so the bar may already be filled.
        EXPECT_TRUE(rig.panel->BarValue() == 0.f || choice == 3);
        // The form ends each choice, then asks again.
        rig.panel->UpdateUpGradingState();
        rig.panel->UpdateRoleExp();
        bars.push_back(rig.panel->BarValue());
    }
    EXPECT_EQ(rig.raised, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(rig.Text("SkillLevel"), "LV.4");
    EXPECT_EQ(bars, (std::vector<float>{0.f, 0.f, 10.f / 50.f * 100.f, 10.f / 50.f * 100.f}));
}

TEST(RoleExpPanel, ASetLevelIsShownWithoutAChoice) {
    ExpRig rig;
    // 10 of the 15 points pay for level 2; the other 5 of the 20 needed for level 3 fill a quarter
    // of the bar.
    BattleManager::Instance().GetPropSystem()->AddExp(10 + 5);
    rig.panel->UpdateRoleExp1();
    rig.panel->OnUpdate(0.f);
    EXPECT_TRUE(rig.raised.empty());
    EXPECT_EQ(rig.Text("SkillLevel"), "LV.2");
    EXPECT_FLOAT_EQ(rig.panel->BarValue(), 25.f);
}

} // namespace
} // namespace game
