// The battle form's level-up chain: one choice per level in a row with the game paused between them, a
// lucky chest picked up during a choice opened after it, experience ignored while the chest shows, no
// choice outside the chapter and the road of trial, and autoplay's taps on the path a player takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/entry/AutoplayPolicy.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/FormsHarness.h"
#include "support/SkillChoiceTables.h"
#include "uikit/Stage.h"

namespace game {
namespace {

VOGlobalSkillInfo Level(int sign, int level) {
    return VOGlobalSkillInfo(sign * 1000 + level, sign, level, 0, 0);
}

struct LevelUpRig {
    explicit LevelUpRig(BattleModeEnum mode = BattleModeEnum::CHAPTER) {
        uitest::LoadSkillChoiceTables(f);
        nodes = &f.h.root->AddComponent<fw::DataNodeComponent>();
        GameEntry::SetDataNode(nodes);
        f.h.root->AddComponent<fw::SettingComponent>();
        GameEntry::InitBuiltinComponents();
        nodes->SetData("CurrentBattleMode", fw::Variable(std::string(engine::EnumName(mode))));
        BattleManager::Instance().InitBattle(mode, nullptr);
        BattleManager::Instance().GetPropSystem()->InitExp();
        BattleUIManager::Instance().Init();
        BattleForm::SetSkillDraw([] {
            return std::vector<VOGlobalSkillInfo>{Level(4000, 1), Level(4001, 1)};
        });
        f.h.events->Subscribe(
            BattleSelectSkillEventArgs::EventId(),
            fw::EventHandler::Bind(&taken, "taken", [this](void*, const fw::GameEventArgs& e) {
                taken.push_back(static_cast<const BattleSelectSkillEventArgs&>(e).skillInfo->SkillId);
            }));
        VOStageInfo stage;
        stage.StageId = 1011;
        form = f.Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{stage}));
        f.h.Step();
    }
    ~LevelUpRig() {
        BattleForm::SetSkillDraw(nullptr);
        BattleUIManager::Instance().Clear();
        BattleManager::Instance().ClearBattle();
        GameEntry::SetDataNode(nullptr);
    }

    BattleFormSelectSkillPanel& Choice() const { return *form->Panel<BattleFormSelectSkillPanel>(); }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
    // The battle gains experience for this many levels at once (one pickup).
    void GainLevels(int levels) {
        PropSystem& props = *BattleManager::Instance().GetPropSystem();
        int exp = props.MaxExp() - props.NowExp();
        for (int i = 1; i < levels; ++i)
            exp +=
                DataTableUtility::GetAllExpData()[static_cast<size_t>(props.GetNowLevel() + i - 1)]->MaxExp();
        props.AddExp(exp);
    }
    // Steps frames until the choice shows (at most a few).
    bool WaitForChoice() {
        for (int i = 0; i < 5 && !Choice().IsVisible(); ++i)
            f.h.Step();
        return Choice().IsVisible();
    }
    // A player's tap on what autoplay would tap.
    void TapAsAutoplay(bool iconChosen = false) {
        auto path = AutoplayPolicy::NextTap(Choice(), iconChosen);
        ASSERT_TRUE(path.has_value());
        ASSERT_TRUE(f.h.stage->Click(*path)) << *path;
        f.h.Step();
    }

    uitest::FormsHarness f;
    fw::DataNodeComponent* nodes = nullptr;
    BattleForm* form = nullptr;
    std::vector<int> taken;
};

TEST(BattleFormLevelUp, ThreeLevelsFromOnePickupGiveThreeChoicesInARowPausedBetweenAndResumedAfterTheLast) {
    LevelUpRig rig;
    rig.GainLevels(3);
    std::vector<int> levels;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.WaitForChoice()) << "choice " << i;
        EXPECT_TRUE(rig.Paused()) << "choice " << i;
        levels.push_back(rig.Choice().Level());
        rig.TapAsAutoplay();
        if (i < 2) {
            EXPECT_TRUE(rig.Paused()) << "more levels pending after choice " << i;
        }
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(rig.Paused());
    rig.f.h.Step(3);
    EXPECT_FALSE(rig.Choice().IsVisible());
    EXPECT_EQ(rig.taken, (std::vector<int>{4000001, 4000001, 4000001})) << "the first card each time";
}

TEST(BattleFormLevelUp, AChestPickedUpDuringAChoiceOpensAfterItAndExperienceWaitsWhileAChestShows) {
    LevelUpRig rig;
    rig.GainLevels(1);
    ASSERT_TRUE(rig.WaitForChoice());
    auto* chest = rig.form->Panel<BattleFormLuckChestPanel>();
    rig.f.h.events->Fire(nullptr, UINotifyEventArgs::Create(UINotifyType::OpenBattleChest, {}));
    rig.f.h.Step();
    EXPECT_EQ(rig.form->OpenBattleChestCount(), 1);
    EXPECT_EQ(chest->ChestsShown(), 0);
    rig.TapAsAutoplay();
    EXPECT_EQ(chest->ChestsShown(), 1) << "opened once the choice closed";
    EXPECT_EQ(rig.form->OpenBattleChestCount(), 0);

    // While a chest shows, experience neither refreshes the bar nor raises a level.
    chest->SetVisible(true);
    rig.GainLevels(1);
    rig.f.h.Step(3);
    EXPECT_FALSE(rig.Choice().IsVisible());
    chest->SetVisible(false);
    rig.form->CheckNextOpen();
    EXPECT_TRUE(rig.WaitForChoice()) << "the pending level is raised when the chest closes";
}

TEST(BattleFormLevelUp, OutsideTheChapterAndTheRoadOfTrialALevelUpShowsNoChoice) {
    for (BattleModeEnum mode : {BattleModeEnum::SPIDER, BattleModeEnum::STORY, BattleModeEnum::MINIGUN}) {
        LevelUpRig rig(mode);
        rig.form->ShowSelectSkill(2);
        rig.f.h.Step();
        EXPECT_FALSE(rig.Choice().IsVisible()) << engine::EnumName(mode);
        EXPECT_FALSE(rig.Paused()) << engine::EnumName(mode);
    }
}

} // namespace
} // namespace game
