// The chapter jumps of the item ways as the menu answers them, over the shipped stages and energy row (a
// chapter battle costs 5): short of energy the energy purchase opens, the hard chapters locked say so,
// and otherwise the ready-battle form opens on the highest open stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFormRig.h"
#include "game/data/DRGameBasic.h"
#include "game/menu/MenuGetWayTargets.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ItemGetWay.h"
#include "game/ui/UIFlyTextEventArgs.h"

namespace game {
namespace {

TEST(MenuGetWayTargetsTest, AChapterJumpNeedsEnergyAndForHardChaptersTheirUnlock) {
    menutest::MenuFormRig rig;
    if (GameEntry::DataTable()->GetDataTable<DRGameBasic>() == nullptr)
        rig.f.LoadShippedTable<DRGameBasic>("GameBasic");
    const IGetWayTargets* before = IGetWayTargets::Current();
    const int diff = ChapterManager::Instance().GetSelectDiff();
    {
        MenuGetWayTargets targets; // the menu's answers for this test only
        std::vector<std::string> toasts;
        rig.f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(&toasts, "toast", [&](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
        rig.SetEnergy(30);
        rig.OpenMenu();
        rig.Opened();

        rig.SetEnergy(3);
        ASSERT_EQ(BattleEnergyManager::Instance().GetCurrentEnergyNum(), 3);
        EXPECT_FALSE(ItemGetWay::GoToForm(1));
        rig.f.h.Step(2);
        EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"BattleEnergyForm"}));
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::BattleEnergyForm);

        rig.SetEnergy(30);
        toasts.clear();
        EXPECT_FALSE(ItemGetWay::GoToForm(6));
        rig.f.h.Step(2);
        EXPECT_TRUE(rig.Opened().empty());
        ASSERT_EQ(toasts.size(), 1u) << ::testing::PrintToString(toasts);
        EXPECT_EQ(toasts[0],
                  CommonUtilityUI::UnLockText(DataTableUtility::GetDRGameBasic().HardModeUnlock()));

        EXPECT_TRUE(ItemGetWay::GoToForm(1));
        rig.f.h.Step(2);
        const std::vector<std::string> opened = rig.Opened();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.front(), "MenuReadyBattleForm");
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::MenuReadyBattleForm);
    }
    ChapterManager::Instance().SwitchDiff(diff);
    if (before != nullptr) MenuGetWayTargets::Install();
}

} // namespace
} // namespace game
