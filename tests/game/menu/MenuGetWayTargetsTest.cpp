// The chapter jumps of the item ways as the menu answers them, over the shipped stages and energy row (a
// chapter battle costs 5): short of energy the energy purchase opens, the hard chapters locked say so,
// and otherwise the ready-battle form opens on the highest open stage with the home page behind it.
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
    MenuGetWayTargets::Install();
    std::vector<std::string> toasts;
    rig.f.h.events->Subscribe(
        UIFlyTextEventArgs::EventId(),
        fw::EventHandler::Bind(&toasts, "toast", [&](void*, const fw::GameEventArgs& e) {
            toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
        }));
    rig.SetEnergy(3);
    rig.Opened();
    EXPECT_FALSE(ItemGetWay::GoToForm(1));
    rig.f.h.Step(2);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"BattleEnergyForm"}));

    rig.SetEnergy(30);
    EXPECT_FALSE(ItemGetWay::GoToForm(6));
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.Opened().empty());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], CommonUtilityUI::UnLockText(DataTableUtility::GetDRGameBasic().HardModeUnlock()));

    EXPECT_TRUE(ItemGetWay::GoToForm(1));
    rig.f.h.Step(2);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"MenuReadyBattleForm", "MenuForm"}));
}

} // namespace
} // namespace game
