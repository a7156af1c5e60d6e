// The battle form's dialogue of the random events: as it opens it shows the texts of the events the
// battle drew, under the debuff's title and speaker, and no dialogue when the battle drew none.
#include <gtest/gtest.h>

#include "game/battle/BattleManager.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/data/DataTableExtension.h"
#include "game/data/battle/DRBattleRandEvcentLib.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/entity/BattleRandEvent.h"
#include "game/ui/UIExtension.h"
#include "support/ConfigFixture.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include <optional>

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
        BattleUIManager::Instance().Init();
    }
    ~TalkRig() {
        BattleUIManager::Instance().Clear();
        BattleManager::Instance().ClearBattle();
        FunctionUnlockManager::Instance().SetIsRandEventUnlock(false);
    }

    BattleForm* Open() {
        VOStageInfo stage;
        stage.StageId = 1011;
        EXPECT_TRUE(
            UIExtension::OpenUIForm(h.ui, UIFormId::BattleForm, std::any(BattleFormData{stage})).has_value());
        h.Step(2);
        return dynamic_cast<BattleForm*>(UIExtension::GetUIForm(h.ui, UIFormId::BattleForm));
    }
    // The bubble's text while it shows; none while it is hidden.
    static std::optional<std::string> Talk(const BattleForm& form) {
        uikit::GObject* bubble = form.UI->Child("ShowTalk");
        if (bubble == nullptr || !bubble->Visible()) return std::nullopt;
        return dynamic_cast<uikit::TextField*>(form.UI->ChildByPath("ShowTalk.content.content"))->Text();
    }

    uitest::UIHarness h;
    test::ConfigFixture config;
};

TEST(BattleFormTalk, ShowsTheDrawnEventsTextsUnderTheDebuffsTitleAndSpeaker) {
    TalkRig rig(100);
    BattleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // The shipped table: one debuff (monster HP) and one buff (experience), both always drawn; the title
    // first, one line each (keys, as no localization is loaded).
    EXPECT_EQ(TalkRig::Talk(*form),
              "text_randevent_title_2\ntext_randevent_effect_2\ntext_randevent_effect_1\n");
    auto* portrait = dynamic_cast<uikit::Loader*>(form->UI->ChildByPath("ShowTalk.Icon.roleSpineIcon"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->Url(), DataTableUtility::UiItemUrl("Spine_Role", "spine_role_10011"));
}

TEST(BattleFormTalk, ABattleThatDrewNoEventShowsNoDialogue) {
    TalkRig rig(0);
    BattleForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TalkRig::Talk(*form), std::nullopt);
}

} // namespace
} // namespace game
