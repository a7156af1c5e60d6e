// The relic page: the box it opens on, the box level bar, opening boxes without keys, claiming level
// rewards or showing the box levels, the hero list's filter, and the box-level pop-up's reward tip.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../ui/GrowthFormsRig.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRelicBoxLevelLib.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/relics/RelicManager.h"
#include "game/relics/ui/RelicForm.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

struct RelicFormRig : uitest::GrowthFormsRig {
    std::vector<std::any> wearData;

    RelicFormRig() {
        f.LoadShippedTable<DRRelicStarLevelLib>("RelicStarLevelLib");
        f.LoadShippedTable<DRRelicTalentLib>("RelicTalentLib");
        f.LoadShippedTable<DRRelicGridLib>("RelicGridLib");
        f.LoadShippedTable<DRCardPool>("CardPool");
        // Levels 1 to 3: 120 experience to level 2, 200 more to level 3.
        auto* levels = GameEntry::DataTable()->CreateTable<DRRelicBoxLevelLib>();
        const std::string header =
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RelicBoxLevelLib.txt")
                .substr(0, HeaderLength());
        EXPECT_EQ(DataTableExtension::ParseText(*levels, "RelicBoxLevelLib",
                                                header + "\t1\t\t1\t\t0\n\t2\t\t2\t[1,1002,50]\t120\n"
                                                         "\t3\t\t3\t[1,1002,100]\t200\n"),
                  "");
        RelicManager::Instance().Init();
        f.h.events->Subscribe(fw::FormOpenedEvent::EventId(),
                              fw::EventHandler::Bind(this, "wear", [this](void*, const fw::GameEventArgs& e) {
                                  const auto& opened = static_cast<const fw::FormOpenedEvent&>(e);
                                  if (opened.UIFormAssetName.find("RelicWearForm") != std::string::npos)
                                      wearData.push_back(opened.UserData);
                              }));
        f.h.Step();
    }
    ~RelicFormRig() { RelicManager::Instance().Clear(); }
    static size_t HeaderLength() {
        const std::string text =
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RelicBoxLevelLib.txt");
        size_t at = 0;
        for (int line = 0; line < 4; ++line)
            at = text.find('\n', at) + 1;
        return at;
    }
    RelicForm* Open() {
        RelicForm* form = f.Open<RelicForm>(UIFormId::RelicForm);
        f.h.Step();
        return form;
    }
    static void Give(int item, int count) { ItemManager::Instance().AddItem(item, count, "测试"); }
    static uikit::GObject* At(uikit::GComponent* root, const char* path) { return root->FindByPath(path); }
    static std::string Text(uikit::GComponent* root, const char* path) {
        auto* text = dynamic_cast<uikit::TextField*>(root->FindByPath(path));
        return text != nullptr ? text->Text() : "<none>";
    }
};

TEST(RelicFormTest, ItOpensOnTheBoxPanelWithTheRarestKeyHeld) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> keys;
        int box, page;
    };
    const Case cases[] = {
        {"no keys", {}, 6001, 0},
        {"a silver key", {{6001, 3}, {6002, 1}}, 6002, 1},
        {"a gold key", {{6002, 2}, {6003, 1}}, 6003, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelicFormRig rig;
        for (const auto& [key, count] : c.keys)
            RelicFormRig::Give(key, count);
        RelicForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->CurrentPanelIndex(), 0);
        EXPECT_TRUE(form->BoxPanel().Root()->Visible());
        EXPECT_FALSE(form->RolePanel().Root()->Visible());
        EXPECT_EQ(form->BoxPanel().SelectedBox(), c.box);
        EXPECT_EQ(form->BoxPanel().Root()->ComponentByPath("boxKey")->ControllerAt(0)->SelectedIndex(),
                  c.page);
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

TEST(RelicFormTest, TheLevelBarShowsTheExperienceOrIsFullAtTheTopLevel) {
    RelicFormRig rig;
    RelicManager::Instance().AddRelicBoxExp(30);
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* box = form->BoxPanel().Root();
    EXPECT_FLOAT_EQ(RelicFormRig::At(box, "progress.bar")->Width(), 73.f);
    EXPECT_EQ(RelicFormRig::Text(box, "progress.text"), "[color=#f9d856]30[/color]/120");

    RelicManager::Instance().AddRelicBoxExp(1000);
    form->BoxPanel().Refresh();
    EXPECT_FLOAT_EQ(RelicFormRig::At(box, "progress.bar")->Width(), 292.f);
    EXPECT_EQ(RelicFormRig::Text(box, "progress.text"), "text_relics_upperlimit");
    EXPECT_EQ(RelicFormRig::Text(box, "progress.level"), "3");
}

TEST(RelicFormTest, WithoutKeysTheOpenButtonsOpenNothing) {
    RelicFormRig rig;
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->BoxPanel().OnOpenBox1();
    form->BoxPanel().OnOpenBox10();
    rig.f.h.Step(3);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RelicGetPopupForm));
}

TEST(RelicFormTest, ReceiveClaimsEveryLevelRewardOrOpensTheBoxLevelsWhenNoneIsClaimable) {
    RelicFormRig rig;
    RelicManager::Instance().AddRelicBoxExp(400);
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(RelicManager::Instance().HasBoxLevelReward());
    form->BoxPanel().OpenBoxLevelReward();
    rig.f.h.Step(3);
    EXPECT_FALSE(RelicManager::Instance().HasBoxLevelReward()) << "levels 2 and 3 claimed at once";
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RelicBoxLevelPopupForm));

    form->BoxPanel().OpenBoxLevelReward();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RelicBoxLevelPopupForm));
}

TEST(RelicFormTest, AFilteredHeroListOpensTheWearFormWithEveryHero) {
    RelicFormRig rig;
    NewRoleManager::Instance().RoleUnlock(1002, "测试");
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnPanelSwitch(1);
    ASSERT_EQ(form->CurrentPanelIndex(), 1);
    const size_t all = form->RolePanel().Shown().size();
    ASSERT_EQ(all, 2u);
    const int profession = form->RolePanel().Shown().front().RoleProfession;
    form->RolePanel().RoleTypeSwitch(profession);
    ASSERT_LT(form->RolePanel().Shown().size(), all + 1);
    form->RolePanel().OnItemClick(form->RolePanel().Shown().front().RoleId);
    rig.f.h.Step(3);
    ASSERT_EQ(rig.wearData.size(), 1u);
    const auto* data = std::any_cast<RelicWearFormData>(&rig.wearData.front());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->RoleIdList.size(), all);
}

TEST(RelicFormTest, OnlyALevelNotReachedOpensTheRewardTipSizedToItsRewards) {
    RelicFormRig rig;
    RelicManager::Instance().AddRelicBoxExp(120);
    auto* popup = rig.f.Open<RelicBoxLevelPopupForm>(UIFormId::RelicBoxLevelPopupForm);
    ASSERT_NE(popup, nullptr);
    uikit::ListView* list = popup->BoxList();
    ASSERT_EQ(list->ItemCount(), 3);
    const std::vector<VORelicBoxLevelRewardInfo> levels = RelicManager::Instance().GetBoxLevelList();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(levels[static_cast<size_t>(i)].RewardStatus, VORelicBoxLevelRewardInfo::NotReached);
        popup->OnBoxBtn(levels[static_cast<size_t>(i)], list->ChildAt(i));
        EXPECT_FALSE(popup->RewardTip()->Visible());
    }
    ASSERT_EQ(levels[2].RewardStatus, VORelicBoxLevelRewardInfo::NotReached);
    popup->OnBoxBtn(levels[2], list->ChildAt(2));
    uikit::GComponent* tip = popup->RewardTip();
    EXPECT_TRUE(tip->Visible());
    EXPECT_FLOAT_EQ(tip->Width(), 63.f) << "one reward: 1 x 62 + 1";
    EXPECT_FLOAT_EQ(tip->Height(), 70.f);
    EXPECT_FLOAT_EQ(tip->X(), list->X() + list->ChildAt(2)->X() + 44.f);
    EXPECT_FLOAT_EQ(tip->Y(), 289.f);
    popup->CloseRewardTip();
    EXPECT_FALSE(tip->Visible());
}

} // namespace
} // namespace game
