// The go-to buttons of the task rows, a row per task kind, over the open menu and task form: which menu
// page or form each opens (the forms it asks for stay loading, so that only the ask is seen), which
// locked feature it names instead, which mall tab it picks when purchases are on, and whether the task
// form closes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MenuFormRig.h"
#include "framework/LocalizationComponent.h"
#include "game/activities/TaskManager.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/data/DRGameBasic.h"
#include "game/data/meta/DRTaskDaily.h"
#include "game/data/meta/DRTaskLib.h"
#include "game/entry/SDKComponent.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIFlyTextEventArgs.h"

namespace game {
namespace {

// The SDK with its adapter's purchase switch as a test sets it.
struct JumpPurchaseSwitchSDK : SDKComponent {
    bool GetInpSwitch() const override { return on; }
    bool on = true;
};

enum class Lock { None, HardMode, TrialLandShop, Recruit };

struct JumpCase {
    std::vector<int> kinds;
    // The menu page asked for; none leaves the menu on the mall page it shows before each case.
    std::optional<MenuPanelIndexEnum> page = std::nullopt;
    // A form asked for besides the menu's pages.
    const char* form = nullptr;
    bool taskStays = false;
    int mallTab = -1;
    int difficulty = 0; // the chapter difficulty switched to, 0 for none
    Lock locked = Lock::None;
    bool purchasesOff = false;
};

TEST(TaskJumpTest, EachKindOpensItsPageOrFormNamesItsLockOrDoesNothing) {
    menutest::MenuFormRig rig;
    if (GameEntry::DataTable()->GetDataTable<DRGameBasic>() == nullptr)
        rig.f.LoadShippedTable<DRGameBasic>("GameBasic");
    rig.f.LoadShippedTable<DRTaskLib>("TaskLib");
    rig.f.LoadShippedTable<DRTaskDaily>("TaskDaily");
    rig.f.h.root->AddComponent<MenueReadyMaskComponent>();
    SDKComponent* shippedSdk = GameEntry::SDK();
    auto* sdk = &rig.f.h.root->AddComponent<JumpPurchaseSwitchSDK>();
    GameEntry::InitCustomComponents();
    GameEntry::SetSDK(sdk);
    TaskManager::Instance().Init();
    // The locked-feature toasts read their texts.
    auto& texts = rig.f.h.root->AddComponent<fw::LocalizationComponent>();
    for (const char* key : {"text_main_prompt_unlock", "text_chip_unlock", "text_main_prompt_unlock1"})
        texts.AddRawString(key, std::string(key) + " {0}");
    GameEntry::SetLocalization(&texts);
    std::vector<std::string> toasts;
    rig.f.h.events->Subscribe(
        UIFlyTextEventArgs::EventId(),
        fw::EventHandler::Bind(&toasts, "toast", [&](void*, const fw::GameEventArgs& e) {
            // A closing form clears the toasts with an empty one.
            const std::string& text = static_cast<const UIFlyTextEventArgs&>(e).Content;
            if (!text.empty()) toasts.push_back(text);
        }));
    rig.OpenMenu();
    const DRGameBasic& basic = DataTableUtility::GetDRGameBasic();
    FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
    const int diffBefore = ChapterManager::Instance().GetSelectDiff();

    using P = MenuPanelIndexEnum;
    const JumpCase cases[] = {
        {.kinds = {1}, .page = P::Mall, .mallTab = 2},
        {.kinds = {18}, .page = P::Mall, .mallTab = 3},
        {.kinds = {37}, .page = P::Mall, .mallTab = 1},
        {.kinds = {38}, .page = P::Mall, .mallTab = 0},
        {.kinds = {39}, .page = P::Mall, .mallTab = 4},
        {.kinds = {1, 18, 37, 38, 39}, .taskStays = true, .purchasesOff = true},
        {.kinds = {2, 3, 4, 5, 19, 45}, .page = P::Role},
        {.kinds = {7, 8, 9, 12, 41}, .page = P::MenuMain, .difficulty = 1},
        {.kinds = {42}, .taskStays = true, .locked = Lock::HardMode},
        {.kinds = {42}, .page = P::MenuMain, .difficulty = 2},
        {.kinds = {10}, .page = P::Relic, .taskStays = true, .locked = Lock::Recruit},
        {.kinds = {11, 32, 33, 34, 35, 36, 40}, .page = P::Adventure},
        {.kinds = {13, 14}, .form = "OffLineRewardForm", .taskStays = true},
        {.kinds = {16}, .form = "SigninForm"},
        {.kinds = {43, 44}, .taskStays = true, .locked = Lock::TrialLandShop},
        {.kinds = {43, 44}, .form = "TrialLandForm"},
        {.kinds = {46, 47, 48, 49, 50, 51, 52}, .taskStays = true, .locked = Lock::Recruit},
        {.kinds = {46, 47, 48, 49, 50, 51, 52}, .page = P::Relic},
        {.kinds = {0, 6, 15, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 53}, .taskStays = true},
    };
    for (const JumpCase& c : cases) {
        for (int kind : c.kinds) {
            SCOPED_TRACE("kind " + std::to_string(kind));
            // The task form over the menu on its mall page; the forms asked for from here stay loading.
            rig.f.h.ui->SetLoadDelay(1);
            if (!rig.IsOpen(UIFormId::TaskFrom)) {
                UIExtension::OpenUIForm(rig.f.h.ui, UIFormId::TaskFrom);
                rig.f.h.Step(2);
            }
            ASSERT_TRUE(rig.IsOpen(UIFormId::TaskFrom));
            rig.f.h.ui->SetLoadDelay(1000000);
            UIExtension::OpenUIForm(rig.f.h.ui, UIFormId::MenuForm, std::any(P::Mall));
            rig.f.h.ui->CloseAllLoadingUIForms();
            ASSERT_EQ(rig.menu->CurrentPanel(), P::Mall);
            MallManager::Instance().ShowTarget = -1;
            const int diff = c.difficulty == 1 ? 2 : 1; // another than the one a case switches to
            ChapterManager::Instance().SwitchDiff(diff);
            sdk->on = !c.purchasesOff;
            unlock.SetIsHardModeUnlock(c.locked != Lock::HardMode);
            unlock.SetIsTrialLandShopUnlock(c.locked != Lock::TrialLandShop);
            unlock.SetIsRelicUnlock(c.locked != Lock::Recruit);
            rig.f.h.Step(); // what the menu's opening fires lands before the jump
            toasts.clear();

            TaskManager::Instance().JumpUI(kind);
            rig.f.Seconds(c.form != nullptr && std::string(c.form) == "OffLineRewardForm" ? 3.0f : 0.05f);

            EXPECT_EQ(rig.menu->CurrentPanel(), c.page.value_or(P::Mall));
            EXPECT_EQ(MallManager::Instance().ShowTarget, c.mallTab);
            EXPECT_EQ(ChapterManager::Instance().GetSelectDiff(), c.difficulty != 0 ? c.difficulty : diff);
            for (const char* form : {"OffLineRewardForm", "SigninForm", "TrialLandForm"})
                EXPECT_EQ(rig.f.h.ui->IsLoadingUIForm(UIExtension::UIFormAssetPath(form)),
                          c.form != nullptr && std::string(c.form) == form)
                    << form;
            EXPECT_EQ(rig.IsOpen(UIFormId::TaskFrom), c.taskStays);
            std::vector<std::string> wanted;
            if (c.locked == Lock::HardMode)
                wanted.push_back(CommonUtilityUI::UnLockText(basic.HardModeUnlock()));
            if (c.locked == Lock::TrialLandShop && kind != 10)
                wanted.push_back(CommonUtilityUI::UnLockText(basic.TrialLandShopUnLock()));
            if (c.locked == Lock::Recruit && kind != 10)
                wanted.push_back(CommonUtilityUI::UnLockText(basic.RecruitUnlock()));
            EXPECT_EQ(toasts, wanted);
            for (const std::string& text : wanted)
                EXPECT_FALSE(text.empty()) << "the toast names its condition";
            rig.f.h.ui->CloseAllLoadingUIForms();
        }
    }
    rig.f.h.ui->SetLoadDelay(1);
    unlock.SetIsTrialLandShopUnlock(false);
    unlock.SetIsRelicUnlock(false);
    ChapterManager::Instance().SwitchDiff(diffBefore);
    TaskManager::Instance().Clear();
    GameEntry::SetSDK(shippedSdk);
    GameEntry::SetLocalization(nullptr);
}

} // namespace
} // namespace game
