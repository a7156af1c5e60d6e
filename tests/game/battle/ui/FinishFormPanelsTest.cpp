// The finish form's two panels: the reward rows popping in on unscaled time (scrolling every eleven
// rows, only the copies after a double, never an earlier fill's rows), their clicks, and the defeat tips
// picked from what the team can improve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EventHandler.h"
#include "game/battle/ui/FinishFormDefeatTipsPanel.h"
#include "game/battle/ui/FinishFormRewardsPanel.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/FinishRig.h"
#include "uikit/ListView.h"

namespace game {
namespace {

using finishtest::Cell;
using finishtest::FinishRig;
using finishtest::Stage;

// Each test starts with a fresh rig and an open finish form for a lost spider battle. The rewards
// pointer comes from that form, and the tests fill the panel through their own SetInfo calls.
struct PanelsFixture : ::testing::Test {
    FinishRig rig;
    FinishForm* form = nullptr;
    FinishFormRewardsPanel* rewards = nullptr;

    void SetUp() override {
        form = rig.Open(BattleModeEnum::SPIDER, BattleFinishResultEnum::ROLE_ALL_DEAD, Stage(1011, 1, {}));
        ASSERT_NE(form, nullptr);
        rewards = form->RewardsPanel();
    }
    // One entry per row in list order, so a single comparison checks both the number of rows and
    // which of them have popped.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (int i = 0; i < rewards->RewardList()->ItemCount(); ++i)
            shown.push_back(rewards->RewardList()->ChildAt(i)->Visible());
        return shown;
    }
};

TEST_F(PanelsFixture, TwelveRowsPopAfterTheDelayAndScrollToRowsZeroAndEleven) {
    // Twelve is one more than the eleven rows after which the list scrolls, so the last row causes
    // the second scroll.
    std::vector<VOUIItemInfo> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(Cell(1001, i + 1));
    uikit::ListView* list = rewards->RewardList();
    // Moves the list away from the top first. Otherwise the scroll to row 0 would change nothing
    // and could not be seen.
    list->ScrollTo(5);
    rewards->SetInfo(rows, false);
    EXPECT_EQ(Shown(), std::vector<bool>(12, false));
    std::vector<int> scrolls;
    for (int i = 0; i < 400; ++i) {
        rig.f.h.engine.Frames().Step(0.01f);
        // Records a position only when it differs from the last one, starting from the 5 set
        // above. The 400 steps of 0.01 s cover four seconds.
        if (list->ScrolledTo() != (scrolls.empty() ? 5 : scrolls.back()))
            scrolls.push_back(list->ScrolledTo());
        // Step 150 is the 151st, so 1.51 s have passed and the first row is still due.
        if (i == 150) {
            EXPECT_EQ(Shown(), std::vector<bool>(12, false)) << "nothing before 1.6 s";
        }
    }
    EXPECT_EQ(scrolls, (std::vector<int>{0, 11}));
    EXPECT_EQ(Shown(), std::vector<bool>(12, true));
    EXPECT_FLOAT_EQ(list->ChildAt(11)->ScaleX(), 1.f);
}

TEST_F(PanelsFixture, ADoubledFillShowsTheEarlierRowsAtOnceAndPopsOnlyTheCopies) {
    VOUIItemInfo copy = Cell(1001, 5);
    copy.PropSituation = VOUIItemInfo::DoubledSituation;
    // The first two rows are visible straight away and the copy is not. It pops between 0.15 s and
    // 0.25 s, without the long delay of a first fill.
    rewards->SetInfo({Cell(1001, 5), Cell(1002, 3, 2, true), copy}, true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    rig.Seconds(0.15f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    rig.Seconds(0.1f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));

    rewards->SetInfo({}, false);
    // Two seconds is longer than the 1.6 s delay, so a pop wrongly planned for the empty list
    // would have come by now.
    rig.Seconds(2.f);
    EXPECT_EQ(rewards->RewardList()->ItemCount(), 0) << "an empty list pops nothing";
}

// An earlier fill's pops stop with the next fill: the rows it had made are not touched again.
TEST_F(PanelsFixture, ASecondFillPopsOnlyItsOwnRows) {
    rewards->SetInfo({Cell(1001, 1), Cell(1001, 2), Cell(1001, 3)}, false);
    // Kept by pointer because the second fill has two rows, and this one can no longer be reached
    // through the list.
    uikit::GObject* third = rewards->RewardList()->ChildAt(2);
    // Half a second is still inside the first fill's delay, so all three of its pops are pending
    // when the second fill arrives. The three seconds after that would let a leftover pop show the
    // third row.
    rig.Seconds(0.5f);
    rewards->SetInfo({Cell(1002, 1), Cell(1002, 2)}, false);
    rig.Seconds(3.f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(third->Visible()) << "the first fill's last row went back to the pool hidden";
}

TEST_F(PanelsFixture, OnlyOrdinaryItemRowsOpenTheirDetails) {
    VOUIItemInfo hero(1001, 1, UIItemTypeEnum::Role);
    rewards->SetInfo({hero, Cell(1002, 3)}, true);
    // The hero row is clicked first, because the details form opened by the other row would hide a
    // wrong opening here.
    rewards->OnClickItem(rewards->RewardList()->ChildAt(0));
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PropInfoForm));
    rewards->OnClickItem(rewards->RewardList()->ChildAt(1));
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::PropInfoForm));
}

TEST_F(PanelsFixture, TheTipsShowWhatTheTeamCanImproveAtMostThreeAndTakeThePlayerBack) {
    uikit::GComponent* root = form->UI->ComponentByPath("DefeateTipsPanel");
    auto kinds = [](const FinishFormDefeatTipsPanel& panel) {
        std::vector<FailTitleType> out;
        for (const FormSkipInfo& tip : panel.NowFormSkipInfoList())
            out.push_back(tip.FailTitle);
        return out;
    };
    // The panel asks the given function about each kind of tip. This one passes the real check,
    // which leaves one tip for the rig's team.
    auto none = UIPanelLogicBase::Make<FinishFormDefeatTipsPanel>(
        root, [](FailTitleType kind) { return FinishFormDefeatTipsPanel::CanImprove(kind); });
    EXPECT_EQ(kinds(*none), (std::vector<FailTitleType>{FailTitleType::GetRelic}));
    EXPECT_EQ(none->List()->ItemCount(), 1);
    EXPECT_EQ(none->NowFormSkipInfoList()[0].Icon, "ui://Ui_FinishForm/icon_zr");

    // With a yes to everything the list stops at three, taken in the panel's own order, so
    // GetRelic drops out.
    auto all = UIPanelLogicBase::Make<FinishFormDefeatTipsPanel>(root, [](FailTitleType) { return true; });
    EXPECT_EQ(kinds(*all), (std::vector<FailTitleType>{FailTitleType::UpLevel, FailTitleType::UpStar,
                                                       FailTitleType::UpSkill}));

    std::vector<std::any> params;
    rig.f.h.events->Subscribe(
        UINotifyEventArgs::EventId(),
        fw::EventHandler::Bind(&params, "notify", [&](void*, const fw::GameEventArgs& e) {
            params = static_cast<const UINotifyEventArgs&>(e).ParamList;
        }));
    // The first tip is UpLevel, and its target, the role form, travels as the notification's one
    // parameter. The finish form closes as well.
    all->OnItemClick(all->List()->ChildAt(0));
    rig.f.h.Step();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(std::any_cast<FormSkipTargetType>(params[0]), FormSkipTargetType::SkipRoleForm);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::FinishForm));
}

} // namespace
} // namespace game
