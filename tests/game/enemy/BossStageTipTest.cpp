// A boss's stage change, told from the enemy side through the tip manager, reaches the info-tip form.
#include <gtest/gtest.h>

#include "game/ui/BattleTipPanel.h"
#include "game/ui/InfoTipForm.h"
#include "game/ui/TipManger.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"

namespace game {
namespace {

TEST(BossStageTipTest, TheStageChangeTipShowsItsTextForFiveSeconds) {
    uitest::UIHarness h;
    ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, UIFormId::InfoTipForm).has_value());
    h.Step();
    auto* info = dynamic_cast<InfoTipForm*>(UIExtension::GetUIForm(h.ui, UIFormId::InfoTipForm));
    ASSERT_NE(info, nullptr);
    TipManger::Instance().Boss_EleSawMan_CanageStage();
    h.Step();
    BattleTipPanel* tip = info->Tip();
    EXPECT_TRUE(tip->IsShown());
    EXPECT_EQ(tip->Text(), "text_Tips_3001");
    for (int i = 0; i < 48; ++i)
        h.engine.Frames().Step(0.1f);
    EXPECT_FALSE(tip->IsClosing()) << "still up at 4.8 s";
    for (int i = 0; i < 4; ++i)
        h.engine.Frames().Step(0.1f);
    EXPECT_TRUE(tip->IsClosing() || !tip->IsShown());
}

} // namespace
} // namespace game
