// The shared small forms: the toast keeps one message on screen, the confirmation dialog answers with
// one callback in its order, the cloud cover covers and uncovers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/BattleTipEventArgs.h"
#include "game/ui/BattleTipPanel.h"
#include "game/ui/CloudAnimForm.h"
#include "game/ui/CommonConfirmTipsForm.h"
#include "game/ui/InfoTipForm.h"
#include "game/ui/TipsForm.h"
#include "game/ui/UICloudAnimEventArgs.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"

namespace game {
namespace {

struct SharedFormsFixture : ::testing::Test {
    uitest::UIHarness h;

    template <class T> T* Open(UIFormId id, const std::any& data = {}) {
        EXPECT_TRUE(UIExtension::OpenUIForm(h.ui, id, data).has_value());
        h.Step();
        return dynamic_cast<T*>(UIExtension::GetUIForm(h.ui, id));
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10); ++i)
            h.engine.Frames().Step(0.1f);
    }
    void Toast(const std::string& text, bool active = true) {
        h.events->Fire(nullptr, UIFlyTextEventArgs::Create(text, active));
        h.Step();
    }
};

TEST_F(SharedFormsFixture, ASecondToastWhileOneShowsIsDroppedAndTheFirstHidesWhenItsEffectEnds) {
    auto* tips = Open<TipsForm>(UIFormId::TipsForm);
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->IsToastShown());
    Toast("first");
    EXPECT_TRUE(tips->IsToastShown());
    Toast("second");
    EXPECT_EQ(tips->ToastText(), "first");
    Seconds(2.f);
    EXPECT_FALSE(tips->IsToastShown());
    Toast("");
    EXPECT_FALSE(tips->IsToastShown()) << "an empty toast shows nothing";
    Toast("third");
    EXPECT_EQ(tips->ToastText(), "third");
    Toast("", false);
    EXPECT_FALSE(tips->IsToastShown()) << "an inactive event hides the toast";
}

TEST_F(SharedFormsFixture, TheDialogShowsItsDataWithDefaultLabelsForEmptyTexts) {
    ConfirmTipsFormData data;
    data.Title = "Title";
    data.Content = "Body";
    data.PanelStatus = 1;
    data.CancelText = "No";
    auto* dialog = Open<CommonConfirmTipsForm>(UIFormId::CommonConfirmTipsForm, std::any(data));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleText(), "Title");
    EXPECT_EQ(dialog->ContentText(), "Body");
    EXPECT_EQ(dialog->LayoutPage(), 1);
    EXPECT_EQ(dialog->CancelLabel(), "No");
    // Without a localization table the default label is its key.
    EXPECT_EQ(dialog->OkLabel(), CommonConfirmTipsForm::DefaultOkKey);
    EXPECT_TRUE(h.stage->LookupMisses().empty());
}

TEST_F(SharedFormsFixture, CancelRunsBeforeTheCloseAndConfirmAfterIt) {
    std::vector<std::string> journal;
    auto isOpen = [&] { return UIExtension::HasUIForm(h.ui, UIFormId::CommonConfirmTipsForm); };
    ConfirmTipsFormData data;
    data.CancelCallback = [&] { journal.push_back(isOpen() ? "cancel while open" : "cancel after close"); };
    data.ConfirmCallBack = [&] {
        journal.push_back(isOpen() ? "confirm while open" : "confirm after close");
    };
    int opened = 0;
    data.OpenCompleteCallback = [&] { ++opened; };

    auto* dialog = Open<CommonConfirmTipsForm>(UIFormId::CommonConfirmTipsForm, std::any(data));
    ASSERT_NE(dialog, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(opened, 1);
    dialog->OnCancelClick();
    h.Step();
    dialog = Open<CommonConfirmTipsForm>(UIFormId::CommonConfirmTipsForm, std::any(data));
    ASSERT_NE(dialog, nullptr);
    dialog->OnConfirmClick();
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"cancel while open", "confirm after close"}));
}

TEST_F(SharedFormsFixture, TheCloudCoversOnOneAndUncoversAndHidesOnAnyOtherValue) {
    auto* cloud = Open<CloudAnimForm>(UIFormId::CloudAnimForm);
    ASSERT_NE(cloud, nullptr);
    EXPECT_FALSE(cloud->IsCloudShown()) << "the clouds start away";
    int covered = 0;
    h.events->Fire(nullptr, UICloudAnimEventArgs::Create(1, [&] { ++covered; }));
    h.Step();
    EXPECT_TRUE(cloud->IsCloudShown());
    Seconds(1.f);
    EXPECT_EQ(covered, 1);
    h.events->Fire(nullptr, UICloudAnimEventArgs::Create(0, nullptr));
    h.Step();
    Seconds(1.f);
    EXPECT_FALSE(cloud->IsCloudShown());
    EXPECT_TRUE(h.stage->LookupMisses().empty());
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(SharedFormsFixture, TheBattleTipShowsItsTextForItsTimeAtItsHeight) {
    auto* info = Open<InfoTipForm>(UIFormId::InfoTipForm);
    ASSERT_NE(info, nullptr);
    BattleTipPanel* tip = info->Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->IsShown());
    const float baseY = tip->Root()->Y();
    h.events->Fire(nullptr, BattleTipEventArgs::Create("Guard the car", 1.f, 120.f));
    h.Step();
    EXPECT_TRUE(tip->IsShown());
    EXPECT_EQ(tip->Text(), "Guard the car");
    EXPECT_FLOAT_EQ(tip->Root()->Y(), baseY - 120.f);
    Seconds(0.8f);
    EXPECT_TRUE(tip->IsShown());
    Seconds(0.3f);
    EXPECT_FALSE(tip->IsShown());
}

} // namespace
} // namespace game
