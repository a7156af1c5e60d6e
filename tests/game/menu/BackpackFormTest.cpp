// The backpack and its choice-box pop-ups over the shipped forms and item rows: what the grid lists and
// in which order, what a tap opens, sharing boxes among the choices, and the exchange's outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/events/FormOpenedEvent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/menu/BackpackForm.h"
#include "game/ui/ChildViews.h"
#include "support/ConfigFixture.h"
#include "support/FormsHarness.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Both ids are rows of the shipped item table. The tests rely on a tap on the first opening the
// information form and a tap on the second opening the choice pop-up.
constexpr int RandomBox = 8101;
constexpr int ChoiceBox = 8102;

// One rig is built per test or per case. Members are constructed in the order they are declared,
// so f has to stand before config, whose initialiser already uses the harness's root.
struct BackpackRig {
    uitest::FormsHarness f;
    test::ConfigFixture config{*f.h.root};
    // Names of the forms opened since the last clear, oldest first, without folder or extension.
    std::vector<std::string> opened;

    BackpackRig() {
        GameEntry::InitBuiltinComponents();
        // The copper key shares the silver key's place in the backpack order.
        std::string items = uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/Item.txt");
        // The search text is the whole row with its tabs and line end, and the replacement differs
        // in the last column alone, 30 becoming 31. An edit to the shipped copper row therefore
        // makes the search fail and this text has to follow it.
        const std::string copper = "\t6001\t铜钥匙\t1\t2\t0\t0\t0\t[1,10]\t\t3\t0\t1\t30\n";
        const size_t at = items.find(copper);
        EXPECT_NE(at, std::string::npos);
        // EXPECT_NE records a failure but lets the constructor go on, and replace throws
        // std::out_of_range when it is given npos, so the guard keeps the report readable.
        if (at != std::string::npos)
            items.replace(at, copper.size(), "\t6001\t铜钥匙\t1\t2\t0\t0\t0\t[1,10]\t\t3\t0\t1\t31\n");
        auto* table = GameEntry::DataTable()->CreateTable<DRItem>();
        EXPECT_EQ(DataTableExtension::ParseText(*table, "Item", items), "");
        f.LoadShippedHeroTables();
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        // The managers are started after the tables are filled. They are singletons that outlive a
        // rig, so each new rig runs their Init again.
        ItemManager::Instance().Init();
        PlayerManager::Instance().Init();
        NewRoleManager::Instance().Init();
        f.h.Step();
        // The handler captures this, so a rig must stay at its address for as long as the harness
        // can still deliver events.
        f.h.events->Subscribe(
            fw::FormOpenedEvent::EventId(),
            fw::EventHandler::Bind(this, "opened", [this](void*, const fw::GameEventArgs& e) {
                // The stem drops the folder and the extension, so an asset named
                // Some/Folder/PropInfoForm.ext would be recorded as PropInfoForm, the short name
                // the tests compare with.
                std::filesystem::path asset = static_cast<const fw::FormOpenedEvent&>(e).UIFormAssetName;
                opened.push_back(asset.stem().string());
            }));
    }
    // The order of the calls matters to the tests: it is the arrival order that decides between
    // two items sharing a place in the backpack.
    void Give(int id, int count) { ItemManager::Instance().AddItem(id, count, "测试"); }
    BackpackForm* Open() {
        auto* form = f.Open<BackpackForm>(UIFormId::BackpackForm);
        // ASSERT_NE can't be used here, since it returns without a value and this helper returns a
        // pointer. Callers repeat the null check with ASSERT_NE to end the test.
        EXPECT_NE(form, nullptr);
        f.h.Step();
        // The backpack's own opening would otherwise be the first name in the record, and tests
        // that expect a single form or none would fail.
        opened.clear();
        return form;
    }
    // Reads the form's data and not the cells on screen. Cell depends on both running in the same
    // order.
    static std::vector<int> Listed(const BackpackForm& form) {
        std::vector<int> ids;
        for (const VOItemInfo& item : form.Items())
            ids.push_back(item.Id);
        return ids;
    }
    // Turns an item id into the cell that shows it through its position in the data: with 1001,
    // 6001 and 6002 listed, 6002 is at index 2, so the third child is returned. The result is null
    // for an item the grid doesn't list.
    static uikit::GComponent* Cell(const BackpackForm& form, int id) {
        const std::vector<int> ids = Listed(form);
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end()) return nullptr;
        return form.List()->ChildAt(static_cast<int>(at - ids.begin()))->AsCom();
    }
    // Opens the choice pop-up of the choice box by a tap on its cell.
    SelectBoxPopup* OpenChoices(BackpackForm& form) {
        uikit::GComponent* cell = Cell(form, ChoiceBox);
        EXPECT_NE(cell, nullptr);
        if (cell == nullptr) return nullptr;
        cell->FireClick();
        // The pop-up belongs to the form, so the returned pointer must not be used after the form
        // is gone.
        return &form.Popup();
    }
    // The choice is a position in the pop-up's list, starting at 0, and not an item id. The button
    // is the name of a child inside that entry.
    static void Tap(SelectBoxPopup& popup, int choice, const char* button) {
        popup.ItemList()->ChildAt(choice)->AsCom()->FindByPath(button)->FireClick();
    }
    // Reduces the items to pairs of id and count, so one comparison checks which rewards there
    // are, how many of each and in which order.
    static std::vector<std::pair<int, int>> Rewards(const std::vector<VOItemInfo>& items) {
        std::vector<std::pair<int, int>> out;
        for (const VOItemInfo& item : items)
            out.emplace_back(item.Id, item.Num);
        return out;
    }
};

TEST(BackpackFormTest, OpensWithEveryAuthoredChildAndListsBackpackItemsInBackpackOrderThenArrival) {
    struct Case {
        const char* name;
        std::vector<int> given;
        std::vector<int> listed;
    };
    // VIP experience (1009) is never shown; gold goes first by its place; the two keys share theirs and
    // keep the order in which they entered the store.
    for (const Case& c : {Case{"copper first", {6001, 1009, 6002, 1001}, {1001, 6001, 6002}},
                          Case{"silver first", {6002, 6001}, {6002, 6001}}}) {
        SCOPED_TRACE(c.name);
        // A new rig per case keeps the arrival order of one case from reaching the next.
        BackpackRig rig;
        for (int id : c.given)
            rig.Give(id, 3);
        BackpackForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        // One second takes the form past its opening delay and the pop-in of the cells before
        // their contents are read.
        rig.f.Seconds(1.f);
        // A child that was looked up by name but is absent from the shipped layout would be
        // counted here, which ties the code to the authored names.
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
        EXPECT_EQ(BackpackRig::Listed(*form), c.listed);
        EXPECT_EQ(form->List()->ItemCount(), static_cast<int>(c.listed.size()));
        EXPECT_EQ(childviews::TextOf(BackpackRig::Cell(*form, c.listed[0]), "number"), "3");
        EXPECT_FALSE(form->Popup().IsShown());
    }
}

// Three items give a first, a middle and a last cell, enough to tell a staggered pop-in from one
// where the cells appear together.
TEST(BackpackFormTest, TheCellsPopInOneAfterAnotherWhenTheFormOpens) {
    BackpackRig rig;
    for (int id : {1001, 1002, 1003})
        rig.Give(id, 1);
    // Opens through the harness and not through the rig's Open, which runs one more frame and
    // would shift the time measured below.
    auto* form = rig.f.Open<BackpackForm>(UIFormId::BackpackForm);
    ASSERT_NE(form, nullptr);
    uikit::GObject* first = form->List()->ChildAt(0);
    uikit::GObject* last = form->List()->ChildAt(2);
    EXPECT_FALSE(first->Visible());
    // The first pops in after the form's delay, each next one as the one before has shrunk.
    rig.f.Seconds(BackpackForm::OpenDelay);
    EXPECT_TRUE(first->Visible());
    EXPECT_FALSE(last->Visible());
    // Half a second has to cover the remaining pops. A scale of exactly 1 then shows that the last
    // cell has finished its animation and not merely become visible.
    rig.f.Seconds(0.5f);
    EXPECT_TRUE(last->Visible());
    EXPECT_FLOAT_EQ(last->ScaleX(), 1.f);
}

TEST(BackpackFormTest, ARandomBoxOrAnyItemOtherThanAChoiceBoxOpensItsInformation) {
    for (int id : {RandomBox, 1001}) {
        SCOPED_TRACE(id);
        BackpackRig rig;
        rig.Give(id, 2);
        BackpackForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        rig.opened.clear();
        BackpackRig::Cell(*form, id)->FireClick();
        rig.f.h.Step(2);
        EXPECT_EQ(rig.opened, std::vector<std::string>{"PropInfoForm"});
        EXPECT_FALSE(form->Popup().IsShown());
    }
}

TEST(BackpackFormTest, AChoiceBoxListsItsChoicesButALockedSpecialHerosFragment) {
    BackpackRig rig;
    rig.Give(ChoiceBox, 1);
    BackpackForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    SelectBoxPopup* popup = rig.OpenChoices(*form);
    rig.f.h.Step(2);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(rig.opened.empty()) << "the pop-up is part of the backpack, no form of its own";
    // 10040 is the fragment of hero 1004, special and still locked.
    EXPECT_EQ(BackpackRig::Rewards([&] {
                  // The choices carry a share count next to their reward, so the lambda first
                  // strips them down to plain items that Rewards accepts.
                  std::vector<VOItemInfo> r;
                  for (const VOSelectBoxItemInfo& c : popup->Data()->AllReward)
                      r.push_back(c.Reward);
                  return r;
              }()),
              (std::vector<std::pair<int, int>>{{10010, 5}, {10020, 5}}));
    EXPECT_EQ(popup->ItemList()->ItemCount(), 2);
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(BackpackFormTest, OneBoxShowsThePickPageAndAPickOpensTheConfirmationAtOnce) {
    BackpackRig rig;
    rig.Give(ChoiceBox, 1);
    BackpackForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    SelectBoxPopup* popup = rig.OpenChoices(*form);
    uikit::GComponent* panel = popup->Root()->FindByPath("panel")->AsCom();
    // The page follows the number of boxes held: a single box gets the pick page, while the tests
    // with several boxes expect the sharing page.
    EXPECT_EQ(panel->GetController("status")->SelectedIndex(), SelectBoxPopup::PageSingle);
    // The text reads boxes assigned over boxes held, so one box with no pick yet gives 0/1.
    EXPECT_EQ(childviews::TextOf(panel, "box.number"), "0/1");
    EXPECT_FALSE(popup->ConfirmPopup().IsShown());

    BackpackRig::Tap(*popup, 1, "selectBtn");
    ASSERT_TRUE(popup->ConfirmPopup().IsShown());
    // Index 1 is the second choice, 10020, and one box yields its 5 pieces once.
    EXPECT_EQ(BackpackRig::Rewards(popup->ConfirmPopup().Reward()),
              (std::vector<std::pair<int, int>>{{10020, 5}}));
}

TEST(BackpackFormTest, FiveBoxesSharedThreeAndTwoFillTheCountAndConfirmThreeAndTwoTimesTheChoices) {
    BackpackRig rig;
    rig.Give(ChoiceBox, 5);
    BackpackForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    SelectBoxPopup* popup = rig.OpenChoices(*form);
    uikit::GComponent* panel = popup->Root()->FindByPath("panel")->AsCom();
    EXPECT_EQ(panel->GetController("status")->SelectedIndex(), SelectBoxPopup::PageShare);

    BackpackRig::Tap(*popup, 1, "reduce"); // nothing to take back
    EXPECT_EQ(popup->Data()->SelectNum, 0);
    EXPECT_EQ(popup->Data()->AllReward[1].SelectNum, 0);
    for (int i = 0; i < 3; ++i)
        BackpackRig::Tap(*popup, 0, "add");
    for (int i = 0; i < 2; ++i)
        BackpackRig::Tap(*popup, 1, "add");
    // Three and two already make five, so these two extra taps must change neither the total nor
    // the share of their own choice.
    BackpackRig::Tap(*popup, 0, "add"); // all five are shared out
    BackpackRig::Tap(*popup, 1, "add");
    EXPECT_EQ(popup->Data()->SelectNum, 5);
    EXPECT_EQ(popup->Data()->AllReward[0].SelectNum, 3);
    EXPECT_EQ(popup->Data()->AllReward[1].SelectNum, 2);
    EXPECT_EQ(childviews::TextOf(panel, "box.number"), "5/5");
    EXPECT_EQ(childviews::TextOf(popup->ItemList()->ChildAt(0), "num"), "3");

    panel->FindByPath("use")->FireClick();
    ASSERT_TRUE(popup->ConfirmPopup().IsShown());
    // Each share multiplies its choice's count: 3 boxes times 5 pieces give 15 of 10010, and 2
    // times 5 give 10 of 10020.
    EXPECT_EQ(BackpackRig::Rewards(popup->ConfirmPopup().Reward()),
              (std::vector<std::pair<int, int>>{{10010, 15}, {10020, 10}}));
    // Cancelling goes back to the choices as they were.
    popup->ConfirmPopup().Root()->FindByPath("panel.cancel")->FireClick();
    EXPECT_FALSE(popup->ConfirmPopup().IsShown());
    EXPECT_EQ(popup->Data()->SelectNum, 5);
}

TEST(BackpackFormTest, ConfirmingPartOfTheBoxesKeepsThePanelWithTheRestAndConfirmingAllClosesIt) {
    BackpackRig rig;
    rig.Give(ChoiceBox, 3);
    BackpackForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    SelectBoxPopup* popup = rig.OpenChoices(*form);
    BackpackRig::Tap(*popup, 1, "add");
    BackpackRig::Tap(*popup, 1, "add");
    popup->Root()->FindByPath("panel.use")->FireClick();
    // Emptied just before the confirmation, so the record holds what the exchange itself opens.
    rig.opened.clear();
    popup->ConfirmPopup().Root()->FindByPath("panel.confirm")->FireClick();
    rig.f.h.Step(3);
    // Two of the three boxes were assigned to the second choice, so 3 - 2 = 1 box is left and 2 ×
    // 5 = 10 fragments arrive.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(ChoiceBox), 1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(10020), 10);
    EXPECT_EQ(rig.opened, std::vector<std::string>{"CommonGetRewardForm"});
    EXPECT_TRUE(popup->IsShown());
    EXPECT_FALSE(popup->ConfirmPopup().IsShown());
    EXPECT_EQ(popup->Data()->BoxNum, 1);
    EXPECT_EQ(popup->Data()->SelectNum, 0);
    for (const VOSelectBoxItemInfo& choice : popup->Data()->AllReward)
        EXPECT_EQ(choice.SelectNum, 0);
    // With a single box left, the panel that stayed open must also switch from the sharing page to
    // the pick page.
    EXPECT_EQ(popup->Root()->FindByPath("panel")->AsCom()->GetController("status")->SelectedIndex(),
              SelectBoxPopup::PageSingle);
    // The reward form of the first exchange is closed before the second one, so that the same form
    // can be seen opening a second time.
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::CommonGetRewardForm);
    rig.f.h.Step(2);
    rig.opened.clear();

    // The last box: the panel closes as the reward shows, and the box leaves the grid.
    BackpackRig::Tap(*popup, 0, "selectBtn");
    popup->ConfirmPopup().Root()->FindByPath("panel.confirm")->FireClick();
    rig.f.h.Step(3);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(ChoiceBox), 0);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(10010), 5);
    EXPECT_EQ(rig.opened, std::vector<std::string>{"CommonGetRewardForm"});
    EXPECT_FALSE(popup->IsShown());
    // The id must be gone from the data, and the grid must have as many cells as the data has
    // items, so no stale cell remains.
    const std::vector<int> listed = BackpackRig::Listed(*form);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), ChoiceBox), 0);
    EXPECT_EQ(form->List()->ItemCount(), static_cast<int>(listed.size()));
}

TEST(BackpackFormTest, UsingWithNoBoxAssignedConfirmsNothingAndSpendsNothing) {
    BackpackRig rig;
    rig.Give(ChoiceBox, 2);
    BackpackForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    SelectBoxPopup* popup = rig.OpenChoices(*form);
    popup->Root()->FindByPath("panel.use")->FireClick();
    // The confirmation does open with an empty reward. It is the confirm step that has to leave
    // the boxes, the fragments and the panel untouched.
    ASSERT_TRUE(popup->ConfirmPopup().IsShown());
    EXPECT_TRUE(popup->ConfirmPopup().Reward().empty());
    rig.opened.clear();
    popup->ConfirmPopup().Root()->FindByPath("panel.confirm")->FireClick();
    rig.f.h.Step(3);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(ChoiceBox), 2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(10010), 0);
    EXPECT_TRUE(rig.opened.empty());
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->Data()->BoxNum, 2);
}

TEST(BackpackFormTest, ReopeningStartsTheCountersAfreshAndTheBackgroundCloses) {
    BackpackRig rig;
    rig.Give(ChoiceBox, 4);
    BackpackForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    SelectBoxPopup* popup = rig.OpenChoices(*form);
    // Leaves one box assigned on purpose, so that the zero counts after the next opening prove a
    // reset and not just an untouched pop-up.
    BackpackRig::Tap(*popup, 0, "add");
    popup->Root()->FindByPath("bg")->FireClick();
    EXPECT_FALSE(popup->IsShown());
    popup = rig.OpenChoices(*form);
    EXPECT_EQ(popup->Data()->SelectNum, 0);
    EXPECT_EQ(popup->Data()->AllReward[0].SelectNum, 0);

    form->UI->FindByPath("main.close")->FireClick();
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::BackpackForm));
    // Open again: the pop-up starts closed.
    form = rig.Open();
    ASSERT_NE(form, nullptr);
    // The earlier pop-up was still showing when the form was closed, so this checks that its shown
    // state isn't carried over to the next opening.
    EXPECT_FALSE(form->Popup().IsShown());
}

} // namespace
} // namespace game
