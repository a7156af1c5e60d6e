// The forms the menu and the battle open and close before their own features exist.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/DataTableUtility.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"

namespace game {
namespace {

TEST(FlowForms, EveryFormOfTheMenuAndTheBattleOpensAndClosesById) {
    uitest::UIHarness h;
    // (The first-charge form has its own tests: it needs its pack's rows.)
    const std::vector<UIFormId> ids = {UIFormId::BattleForm,        UIFormId::FinishForm,
                                       UIFormId::SigninForm,        UIFormId::DailyMissionDetailsForm,
                                       UIFormId::RosaliaGiftForm,   UIFormId::RoleDaricGiftForm,
                                       UIFormId::RoleOmegaGiftForm, UIFormId::RoleJarrowGiftForm,
                                       UIFormId::TrialLandForm};
    for (UIFormId id : ids) {
        SCOPED_TRACE(engine::EnumName(id));
        const DRUIForm* row = DataTableUtility::GetDRUIForm(static_cast<int>(id));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, id).has_value());
        h.Step();
        FGuiForm* form = UIExtension::GetUIForm(h.ui, id);
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->UI, nullptr);
        EXPECT_EQ(form->UI->Name(), row->AssetName());
        EXPECT_GT(form->UI->ChildCount(), 0);
        UIExtension::CloseUIForm(h.ui, id);
        EXPECT_FALSE(UIExtension::HasUIForm(h.ui, id));
    }
    EXPECT_TRUE(h.stage->LookupMisses().empty());
    EXPECT_FALSE(h.log.Contains(engine::LogLevel::Error, "Open UI form failure"));
}

} // namespace
} // namespace game
