#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Layers.h"
#include "engine/Time.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "game/core/CameraComponent.h"
#include "game/data/DataTableException.h"
#include "game/menu/MenuForm.h"
#include "game/shop/CommonGetRewardForm.h"
#include "game/ui/TipsForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include "uikit/UIPanel.h"

using game::FGuiForm;
using game::UIExtension;
using game::UIFormId;
using game::uitest::UIHarness;

namespace {

struct Recorder {
    std::vector<int> opened;
    std::vector<std::pair<std::string, bool>> toasts;
    void Watch(fw::EventComponent& events) {
        events.Subscribe(fw::FormOpenedEvent::EventId(),
                         fw::EventHandler::Bind(this, "opened", [this](void*, const fw::GameEventArgs& e) {
                             opened.push_back(static_cast<const fw::FormOpenedEvent&>(e).SerialId);
                         }));
        events.Subscribe(game::UIFlyTextEventArgs::EventId(),
                         fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                             const auto& t = static_cast<const game::UIFlyTextEventArgs&>(e);
                             toasts.emplace_back(t.Content, t.FlyActive);
                         }));
    }
};

} // namespace

TEST(UIExtension, FormsOpenByIdAtGroupTimesThousandPlusDepthTimesHundred) {
    UIHarness h;
    struct Case {
        UIFormId id;
        int order;
        const char* camera; // the layer camera the form renders through
    };
    // Opened in this order; Default is group 0, Top 2, Tips 4.
    const std::vector<Case> cases = {
        {UIFormId::MenuForm, 100, "MiddleCamera"},
        {UIFormId::CommonGetRewardForm, 2100, "TopCamera"},
        {UIFormId::OffLineRewardForm, 2200, "TopCamera"},
        {UIFormId::TipsForm, 4100, "TipsCamera"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, c.id).has_value());
        h.Step();
    }
    for (const Case& c : cases) {
        FGuiForm* form = UIExtension::GetUIForm(h.ui, c.id);
        ASSERT_NE(form, nullptr) << engine::EnumName(c.id);
        EXPECT_EQ(form->Depth(), c.order) << engine::EnumName(c.id);
        EXPECT_EQ(form->OriginalDepth, c.order);
        ASSERT_NE(form->UIPanel->RenderCamera(), nullptr);
        EXPECT_EQ(form->UIPanel->RenderCamera()->GetGameObject().Name(), c.camera) << engine::EnumName(c.id);
    }
    EXPECT_NE(dynamic_cast<game::MenuForm*>(UIExtension::GetUIForm(h.ui, UIFormId::MenuForm)), nullptr);
    EXPECT_TRUE(h.stage->EnhancedTextOutline());
}

TEST(UIExtension, ReopeningAnOpenSingleInstanceFormRerunsItsOpenOnTheSameInstance) {
    UIHarness h;
    Recorder rec;
    rec.Watch(*h.events);
    std::optional<int> first =
        UIExtension::OpenUIForm(h.ui, UIFormId::CommonGetRewardForm, std::string("first"));
    // Still loading: a second request is dropped.
    EXPECT_FALSE(UIExtension::OpenUIForm(h.ui, UIFormId::CommonGetRewardForm).has_value());
    h.Step(2);
    ASSERT_EQ(rec.opened, (std::vector<int>{*first}));
    FGuiForm* form = UIExtension::GetUIForm(h.ui, UIFormId::CommonGetRewardForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(h.ui->GetUIForms(UIExtension::UIFormAssetPath("CommonGetRewardForm")).size(), 1u);

    form->Close();
    EXPECT_TRUE(form->IsCloseRequested());
    ASSERT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::CommonGetRewardForm));
    std::optional<int> second = UIExtension::OpenUIForm(h.ui, UIFormId::CommonGetRewardForm);
    h.Step(2);
    ASSERT_TRUE(second.has_value());
    FGuiForm* again = UIExtension::GetUIForm(h.ui, UIFormId::CommonGetRewardForm);
    EXPECT_EQ(again, form); // the pooled instance
    EXPECT_FALSE(again->IsCloseRequested());
    const int depth = again->Depth();

    std::optional<int> reopened =
        UIExtension::OpenUIForm(h.ui, UIFormId::CommonGetRewardForm, std::string("PreLoad"));
    EXPECT_EQ(reopened, second);
    EXPECT_TRUE(again->IsPreLoadUI); // the open code ran on the same instance, at once
    h.Step(2);
    EXPECT_EQ(rec.opened.size(), 2u); // no open event for the re-open
    EXPECT_EQ(again->Depth(), depth);
    EXPECT_EQ(h.ui->GetUIForms(UIExtension::UIFormAssetPath("CommonGetRewardForm")).size(), 1u);
}

TEST(UIExtension, PreloadMarksTheFormAndKeepsItsCloseFlagAndFlash) {
    UIHarness h;
    int flashes = 0;
    FGuiForm::SetUIFlashRestart([&] { ++flashes; });
    UIExtension::OpenUIForm(h.ui, UIFormId::MenuForm);
    h.Step();
    FGuiForm* form = UIExtension::GetUIForm(h.ui, UIFormId::MenuForm);
    EXPECT_EQ(flashes, 1);
    EXPECT_FALSE(form->IsPreLoadUI);
    form->Close();
    UIExtension::OpenUIForm(h.ui, UIFormId::MenuForm, "PreLoad");
    h.Step();
    EXPECT_TRUE(form->IsPreLoadUI);
    EXPECT_TRUE(form->IsCloseRequested()); // a preload open does not clear it
    EXPECT_EQ(flashes, 1);
    UIExtension::CloseUIForm(h.ui, UIFormId::MenuForm);
    UIExtension::OpenUIForm(h.ui, UIFormId::MenuForm);
    h.Step();
    EXPECT_FALSE(form->IsPreLoadUI);
    EXPECT_FALSE(form->IsCloseRequested());
    EXPECT_EQ(flashes, 2);
}

TEST(UIExtension, CloseRunsOncePerOpenAndClosingAnyFormButTheToastHidesTheToast) {
    UIHarness h;
    Recorder rec;
    rec.Watch(*h.events);
    UIExtension::OpenUIForm(h.ui, UIFormId::RoleForm);
    UIExtension::OpenUIForm(h.ui, UIFormId::TipsForm);
    h.Step();
    FGuiForm* role = UIExtension::GetUIForm(h.ui, UIFormId::RoleForm);
    role->Close();
    role->Close();
    UIExtension::CloseUIForm(h.ui, UIFormId::TipsForm);
    UIExtension::CloseUIForm(h.ui, UIFormId::TipsForm); // not open any more: nothing
    h.Step();
    EXPECT_EQ(rec.toasts, (std::vector<std::pair<std::string, bool>>{{"", false}}));
    EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::RoleForm));

    UIExtension::OpenUIForm(h.ui, UIFormId::RoleForm);
    h.Step();
    role->Close();
    EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::RoleForm));
}

TEST(UIExtension, HideAndShowToggleTheFormsRootAndAClosingFormShowsItsHiddenList) {
    UIHarness h;
    UIExtension::HideUIForm(h.ui, UIFormId::MenuForm);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Debug, "界面未打开不用隐藏：MenuForm"));
    UIExtension::OpenUIForm(h.ui, UIFormId::MenuForm);
    UIExtension::OpenUIForm(h.ui, UIFormId::MallForm);
    h.Step();
    FGuiForm* menu = UIExtension::GetUIForm(h.ui, UIFormId::MenuForm);
    UIExtension::HideUIForm(h.ui, UIFormId::MenuForm);
    EXPECT_FALSE(menu->UI->Visible());
    FGuiForm* mall = UIExtension::GetUIForm(h.ui, UIFormId::MallForm);
    mall->HideUIForms = {UIFormId::MenuForm, UIFormId::RoleForm}; // the second one is not open
    mall->Close();
    EXPECT_TRUE(menu->UI->Visible());
    UIExtension::ShowUIForm(h.ui, UIFormId::RoleForm); // not open: nothing
}

TEST(UIExtension, WithoutTheFormTableNothingOpensAndAMissingRowThrows) {
    {
        UIHarness h(/*loadTable=*/false);
        EXPECT_FALSE(UIExtension::OpenUIForm(h.ui, UIFormId::MenuForm).has_value());
        EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "Can not load UI form '1' from data table."));
        EXPECT_EQ(UIExtension::GetUIForm(h.ui, UIFormId::MenuForm), nullptr);
        EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::MenuForm));
    }
    UIHarness h;
    EXPECT_THROW(UIExtension::OpenUIForm(h.ui, UIFormId::CommonBuyTimeForm), game::DataTableException);
    h.Step();
    EXPECT_TRUE(h.ui->GetAllLoadedUIForms().empty());
}

TEST(UIExtension, ARowNamingAGroupThatDoesNotExistIsNeverFound) {
    UIHarness h(/*loadTable=*/false);
    h.LoadFormTable(game::uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIForm.txt") +
                    "\t112\t无组\tRoleForm\tNoSuchGroup\tFalse\tFalse\n");
    UIExtension::OpenUIForm(h.ui, UIFormId::RoleForm);
    h.Step();
    EXPECT_TRUE(UIExtension::HasUIForm(h.ui, UIFormId::RoleForm));
    EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::CommonBuyTimeForm)); // same asset, missing group
    EXPECT_EQ(UIExtension::GetUIForm(h.ui, UIFormId::CommonBuyTimeForm), nullptr);
}

TEST(UIExtension, TheSecondOverloadOpensInTheGivenGroup) {
    UIHarness h;
    UIExtension::OpenUIForm(h.ui, UIFormId::InfoTipForm, std::string("Top"), std::any{});
    h.Step();
    fw::UIForm* form = h.ui->GetUIForm(UIExtension::UIFormAssetPath("InfoTipForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetUIGroup()->Name(), "Top");
    EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::InfoTipForm)); // its row names the Tips group
}

TEST(UIExtension, CloseLoadingFormRunsItsCallbackAfterFourTenthsOfUnscaledTime) {
    UIHarness h;
    float handOver = -1;
    UIExtension::SetLoadingPage({nullptr, nullptr, [&](float d) { handOver = d; }});
    engine::Time::SetTimeScale(0.f);
    int done = 0;
    UIExtension::CloseLoadingForm(h.ui, [&] { ++done; });
    EXPECT_FLOAT_EQ(handOver, 0.4f);
    h.Step(20); // 0.33 s
    EXPECT_EQ(done, 0);
    h.Step(10);
    EXPECT_EQ(done, 1);
    engine::Time::SetTimeScale(1.f);
    UIExtension::SetLoadingPage({});
}

TEST(UICameras, LayerNamesMapToTheirCamerasAndTheOneBelow) {
    UIHarness h(false, false);
    game::CameraComponent* cameras = game::GameEntry::Camera();
    ASSERT_NE(cameras, nullptr);
    struct Case {
        const char* layer;
        const char* camera;
        const char* lower;
    };
    const std::vector<Case> cases = {
        {"UI", "MiddleCamera", "StageCamera"},       {"Middle", "MiddleCamera", "StageCamera"},
        {"Top", "TopCamera", "MiddleCamera"},        {"Top2", "TopCamera2", "TopCamera"},
        {"Tips", "TipsCamera", "TopCamera2"},        {"FlyGold", "FlyGoldCamera", "TipsCamera"},
        {"Guide", "GuideCamera", "FlyGoldCamera"},   {"IpadMask", "IpadMaskCamera", "GuideCamera"},
        {"Whatever", "MiddleCamera", "StageCamera"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cameras->GetLayerCameraByName(c.layer)->GetGameObject().Name(), c.camera) << c.layer;
        EXPECT_EQ(cameras->GetLowerLevelCamera(c.layer)->GetGameObject().Name(), c.lower) << c.layer;
    }
    // Closing disables the stage camera and deactivates the layer cameras from middle to guide; the
    // iPad-mask camera stays on. Opening undoes exactly that.
    const std::vector<engine::Camera*> deactivated = {cameras->MiddleCamera(),  cameras->TopCamera(),
                                                      cameras->TopCamera2(),    cameras->TipsCamera(),
                                                      cameras->FlyGoldCamera(), cameras->GuideCamera()};
    cameras->CloseAllCamera();
    EXPECT_FALSE(cameras->StageCamera()->Enabled());
    EXPECT_TRUE(cameras->StageCamera()->GetGameObject().ActiveSelf());
    for (engine::Camera* camera : deactivated) {
        EXPECT_FALSE(camera->GetGameObject().ActiveSelf()) << camera->GetGameObject().Name();
        EXPECT_TRUE(camera->Enabled()) << camera->GetGameObject().Name();
    }
    EXPECT_TRUE(cameras->IpadMaskCamera()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cameras->IpadMaskCamera()->Enabled());
    cameras->OpenAllCamera();
    EXPECT_TRUE(cameras->StageCamera()->Enabled());
    for (engine::Camera* camera : deactivated)
        EXPECT_TRUE(camera->GetGameObject().ActiveSelf()) << camera->GetGameObject().Name();
}

TEST(UIExtension, AMultiInstanceFormOpensANewInstanceEveryTime) {
    UIHarness h(/*loadTable=*/false);
    h.LoadFormTable(game::uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/UIForm.txt") +
                    "\t112\t多实例\tInfoTipForm\tTips\tTrue\tFalse\n");
    std::optional<int> first = UIExtension::OpenUIForm(h.ui, UIFormId::CommonBuyTimeForm);
    std::optional<int> second =
        UIExtension::OpenUIForm(h.ui, UIFormId::CommonBuyTimeForm); // while loading too
    h.Step();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    auto forms = h.ui->GetUIForms(UIExtension::UIFormAssetPath("InfoTipForm"));
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_NE(forms[0], forms[1]);
}

TEST(FGuiFormDepth, TheSortingOrderIsGroupTimesThousandPlusDepthTimesHundredOnceSettled) {
    UIHarness h;
    struct Step {
        int group, depth, expected;
    };
    struct Case {
        int authoredOrder;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {0, {{2, 3, 2300}, {1, 1, 1100}, {2, 3, 2300}}},
        // A panel authored at another order is off by it at the first change only.
        {7, {{2, 3, 2293}, {2, 3, 2300}, {0, 1, 100}}},
    };
    for (const Case& c : cases) {
        engine::GameObject& obj = h.engine.GetWorld().CreateObject("DepthProbe");
        auto& panel = obj.AddComponent<uikit::UIPanel>();
        panel.SetSource("Ui_Menu", "MenuForm");
        panel.SetSortingOrder(c.authoredOrder, false);
        auto& form = obj.AddComponent<game::MenuForm>();
        form.OnInit({});
        for (const Step& s : c.steps) {
            form.OnDepthChanged(s.group, s.depth);
            EXPECT_EQ(panel.SortingOrder(), s.expected)
                << c.authoredOrder << ": " << s.group << "/" << s.depth;
            EXPECT_EQ(form.OriginalDepth, s.expected);
        }
    }
}
