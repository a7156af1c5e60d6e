// The battle form's dialogue of the random events: as it opens it shows the texts of the events the
// battle drew, under the debuff's title and speaker, and no dialogue when the battle drew none.
#include <gtest/gtest.h>

#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleRandEvent.h"
#include "game/data/DataTableExtension.h"
#include "game/data/battle/DRBattleRandEvcentLib.h"
#include "game/menu/FunctionUnlockManager.h"
#include "game/ui/BattleForm.h"
#include "game/ui/UIExtension.h"
#include "support/ConfigFixture.h"
#include "support/UITestHarness.h"

namespace game {
namespace {

struct TalkRig {
    explicit TalkRig(int chance)
        : config(*h.root, [chance](nlohmann::json& c) { c["NormalRandEventProb"] = chance; }) {
        auto* table = GameEntry::DataTable()->CreateTable<DRBattleRandEvcentLib>();
        const std::string error = DataTableExtension::ParseText(
            *table, "BattleRandEvcentLib",
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/BattleRandEvcentLib.txt"));
        EXPECT_TRUE(error.empty()) << error;
        FunctionUnlockManager::Instance().SetIsRandEventUnlock(true);
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, nullptr);
        BattleManager::Instance().GetBattleRandEvent()->InitRandEvent(true);
    }
    ~TalkRig() {
        BattleManager::Instance().ClearBattle();
        FunctionUnlockManager::Instance().SetIsRandEventUnlock(false);
    }

    BattleForm* Open() {
        VOStageInfo stage;
        stage.StageId = 1011;
        EXPECT_TRUE(
            UIExtension::OpenUIForm(h.ui, UIFormId::BattleForm, std::any(BattleFormData{stage})).has_value());
        h.Step();
        return dynamic_cast<BattleForm*>(UIExtension::GetUIForm(h.ui, UIFormId::BattleForm));
    }

    uitest::UIHarness h;
    test::ConfigFixture config;
};

TEST(BattleFormTalk, ShowsTheDrawnEventsTextsUnderTheDebuffsTitleAndSpeaker) {
    TalkRig rig(100);
    BattleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->TalkPanel().has_value());
    // The shipped table: one debuff (monster HP) and one buff (experience), both always drawn.
    EXPECT_EQ(form->TalkPanel()->talks,
              (std::vector<std::string>{"text_randevent_effect_2", "text_randevent_effect_1"}));
    EXPECT_EQ(form->TalkPanel()->title, "text_randevent_title_2");
    EXPECT_EQ(form->TalkPanel()->roleID, "1001");
}

TEST(BattleFormTalk, ABattleThatDrewNoEventShowsNoDialogue) {
    TalkRig rig(0);
    BattleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->TalkPanel().has_value());
}

} // namespace
} // namespace game
