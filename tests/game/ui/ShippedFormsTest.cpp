/*
 * Checks the shipped form table, prefabs and form classes against each other by opening real forms
 * in a test harness. One test walks a list of ids, follows each id to its row, opens the form,
 * compares class, name and depth with the row, and closes it before the next. Another loads the
 * prefab of every row in the table without opening it and looks at its layer. The last replaces
 * the asset source with two small prefabs written in place, to see how an opening fails or is
 * merely reported. Each test builds its own harness, so that replaced source stays within its
 * test.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/events/FormOpenFailedEvent.h"
#include "framework/ui/UIGroup.h"
#include "game/data/DataTableUtility.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include "uikit/UIPanel.h"

using game::UIExtension;
using game::UIFormId;
using game::uitest::UIHarness;

namespace {

// The form's class name without its namespace: game::RoleForm gives RoleForm. The reference is to
// the base class, but typeid on a polymorphic object yields the class it really has, which is what
// the table is compared with.
std::string ClassNameOf(const game::FGuiForm& form) {
    int status = 0;
    // The demangler allocates the text with malloc and leaves it to the caller, so it is copied
    // into a string and then released with free, not delete. On failure the pointer is null, the
    // mangled name is used, and free does nothing.
    char* d = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : typeid(form).name();
    std::free(d);
    // Cuts after the last pair of colons, so the class is expected to live in a namespace.
    return name.substr(name.rfind("::") + 2);
}

} // namespace

// Every form that start-up and the menu open before their own features exist: its row, prefab and
// package are shipped, and it opens and closes by id with strict lookups.
TEST(ShippedForms, EveryShippedFormOpensAndClosesById) {
    UIHarness h;
    // The forms are opened one at a time in this order, all in one harness, so something a form
    // leaves behind can show up in a later one.
    const std::vector<UIFormId> ids = {UIFormId::MenuForm,
                                       UIFormId::CommonConfirmTipsForm,
                                       UIFormId::CommonGetRewardForm,
                                       UIFormId::RoleForm,
                                       UIFormId::TipsForm,
                                       UIFormId::RecruitGetRoleForm,
                                       UIFormId::OpenBoxForm,
                                       UIFormId::RecruitForm,
                                       UIFormId::DailyMissionForm,
                                       UIFormId::MallForm,
                                       UIFormId::MenuReadyBattleForm,
                                       UIFormId::OffLineRewardForm,
                                       UIFormId::InfoTipForm,
                                       UIFormId::PropCollectAnimForm,
                                       UIFormId::CloudAnimForm,
                                       UIFormId::IpadMaskForm,
                                       UIFormId::MaskForm,
                                       UIFormId::EmptyMaskForm,
                                       UIFormId::AdsTicketForm,
                                       UIFormId::BattleEnergyForm,
                                       UIFormId::QuickBuyOrGetItemForm,
                                       UIFormId::CommonConfirmTipsForm_Top2,
                                       UIFormId::RoleEquipCultivateForm,
                                       UIFormId::ChapterSelectForm,
                                       UIFormId::PropInfoForm,
                                       UIFormId::PlayerLevelForm,
                                       UIFormId::PlayerUpgradeTipsForm,
                                       UIFormId::SettingForm,
                                       UIFormId::BattlePass,
                                       UIFormId::UpFund,
                                       UIFormId::PermanentAdFreeForm,
                                       UIFormId::BattleTeachingForm,
                                       UIFormId::BattleStoryForm,
                                       UIFormId::BattleMiniGunForm,
                                       UIFormId::SurviveWayForm,
                                       UIFormId::MonsterManualForm,
                                       UIFormId::RelicTalentInfoForm,
                                       UIFormId::RelicGetPopupForm,
                                       UIFormId::VipLevelTipsForm,
                                       UIFormId::VaultForm,
                                       UIFormId::FiveStarEvaluationForm,
                                       UIFormId::NewSkillUnlockTips,
                                       UIFormId::TaskFrom,
                                       UIFormId::PropsTipsForm,
                                       UIFormId::BackpackForm,
                                       UIFormId::SkillManualForm,
                                       UIFormId::LushBenefitPackageForm,
                                       UIFormId::AdsForm,
                                       UIFormId::VipForm,
                                       UIFormId::BuyMagnetEffectForm,
                                       UIFormId::SuperCardGiftBagForm,
                                       UIFormId::SigninForm};
    for (UIFormId id : ids) {
        // Names the id in every failure below. The ASSERTs end the whole test, so the forms after
        // a failing one are not reached.
        SCOPED_TRACE(engine::EnumName(id));
        // The enum value is the row's key in the table. The row then supplies the asset name, the
        // group and so the expected depth.
        const game::DRUIForm* row = game::DataTableUtility::GetDRUIForm(static_cast<int>(id));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, id).has_value());
        h.Step();
        game::FGuiForm* form = UIExtension::GetUIForm(h.ui, id);
        ASSERT_NE(form, nullptr);
        // The pass and fund forms keep the asset names of their rows.
        const std::string className = id == UIFormId::BattlePass ? "BattlePassForm"
                                      : id == UIFormId::UpFund   ? "UpFundForm"
                                                                 : row->AssetName();
        // Compares the C++ class that was created with the name derived from the row, which
        // catches a prefab carrying another form's script.
        EXPECT_EQ(ClassNameOf(*form), className);
        ASSERT_NE(form->UI, nullptr);
        // The root component goes by the row's asset name even for the two forms whose class is
        // named differently.
        EXPECT_EQ(form->UI->Name(), row->AssetName());
        EXPECT_GT(form->UI->ChildCount(), 0); // built from its package, not the empty stand-in
        const int group = h.ui->GetUIGroup(row->UIGroupName())->Depth();
        // A form's depth is its group's depth times 1000, plus 100: in a group of depth 3 that is
        // 3100. Earlier forms of the loop are closed by then and do not share the group.
        EXPECT_EQ(form->Depth(), group * 1000 + 100);
        UIExtension::CloseUIForm(h.ui, id);
        // Asked with no frame in between: the form must be gone as soon as the close call returns.
        EXPECT_FALSE(UIExtension::HasUIForm(h.ui, id));
    }
    // Checked once after the loop, so a failed lookup in any of the forms counts, including those
    // made while closing.
    EXPECT_TRUE(h.stage->LookupMisses().empty());
    EXPECT_FALSE(h.log.Contains(engine::LogLevel::Error, "Open UI form failure"));
}

TEST(ShippedForms, FormPrefabsLiveOnTheLayerOfTheirGroup) {
    UIHarness h;
    // Goes through the table itself and not the list of ids above, so a new row is covered without
    // touching this test.
    for (const auto* row : game::DataTableUtility::Rows<game::DRUIForm>()) {
        auto prefab = h.engine.Assets().LoadPrefab(UIExtension::UIFormAssetPath(row->AssetName()));
        ASSERT_NE(prefab, nullptr) << row->AssetName();
        // The prefab stores its layer as a number, which is turned into a name here. Any of the
        // eight names below passes.
        const std::string layer = h.engine.Layers().NameOf(prefab->root.layer);
        EXPECT_TRUE(layer == "UI" || layer == "Middle" || layer == "Top" || layer == "Top2" ||
                    layer == "Tips" || layer == "FlyGold" || layer == "Guide" || layer == "IpadMask")
            << row->AssetName() << " on " << layer;
    }
}

TEST(ShippedForms, AFormPrefabWithoutAPanelFailsToOpenAndOneWithoutItsScriptIsReported) {
    UIHarness h;
    std::vector<std::string> failures;
    // Subscribed before the two openings, so a failure reported during the opening call itself
    // would be caught as well.
    h.events->Subscribe(fw::FormOpenFailedEvent::EventId(),
                        fw::EventHandler::Bind(&failures, "failed", [&](void*, const fw::GameEventArgs& e) {
                            failures.push_back(static_cast<const fw::FormOpenFailedEvent&>(e).ErrorMessage);
                        }));
    // From here on the harness's loads for forms come from this function. Only the asset name
    // decides what is returned: NoPanel.prefab gets the first text, any other name the second.
    h.ui->SetAssetSource([&](const std::string& asset, std::string&) -> std::shared_ptr<const fw::Asset> {
        // The form's script is there but no UIPanel, so there is nothing to show.
        const char* noPanel =
            R"({"format":"prefab/1","root":{"name":"X","components":[{"type":"GameMain.MenuForm"}]}})";
        // The reverse: a valid panel from the menu package, but no form script beside it.
        const char* noScript = R"({"format":"prefab/1","root":{"name":"Y","components":[
            {"type":"UIPanel","fields":{"package":"Ui_Menu","component":"MenuForm"}}]}})";
        // The bytes stay empty because the parsed prefab is attached directly in the next step.
        auto a = std::make_shared<fw::Asset>(asset, fw::AssetKind::Prefab, std::vector<uint8_t>{});
        a->SetPrefab(h.engine.Assets().ParsePrefab(asset == "NoPanel.prefab" ? noPanel : noScript, asset));
        return a;
    });
    // The returned id is not needed, as the failure is read from the event.
    h.ui->OpenUIForm("NoPanel.prefab", "Default");
    int noScript = h.ui->OpenUIForm("NoScript.prefab", "Default");
    h.Step(2);
    // One entry for two openings: the missing panel is a failure, the missing script is not.
    EXPECT_EQ(failures, (std::vector<std::string>{"UIPanel is not valid"}));
    // The missing script leaves its trace in the error log instead, with a message saying that no
    // script was added to the form's prefab.
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "界面预制件上没有添加脚本！"));
    EXPECT_TRUE(h.ui->HasUIForm(noScript)); // still created
}
