// The relic page: the box it opens on, the box level bar, opening boxes without keys, claiming level
// rewards or showing the box levels, the hero list's filter, and the box-level pop-up's reward tip; then
// the wear form with the relic widgets it shares, the relic result pop-up and the codex.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include <algorithm>
#include <map>

#include "RelicFormsRig.h"
#include "engine/ParticleSystem.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DRUIEffect.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRRelicBoxLevelLib.h"
#include "game/data/meta/DRRelicGridLib.h"
#include "game/data/meta/DRRelicStarLevelLib.h"
#include "game/data/meta/DRRelicTalentLib.h"
#include "game/relics/RelicManager.h"
#include "game/relics/ui/RelicForm.h"
#include "game/ui/RedTagBinding.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

using relicui::RelicFormRig;

// Rarity decides and not the number of keys: three keys of 6001 lose to a single 6002. With no
// keys at all the page falls back to box 6001. The key icon's page follows the box, from 0 for
// 6001 to 2 for 6003.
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
        // Each case gets its own rig, so keys given in one case cannot change which box the next
        // one opens on.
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
    // The full bar is 292 wide, and 30 of 120 experience is a quarter of it: 292 x 30 / 120 = 73.
    EXPECT_FLOAT_EQ(RelicFormRig::At(box, "progress.bar")->Width(), 73.f);
    EXPECT_EQ(RelicFormRig::Text(box, "progress.text"), "[color=#f9d856]30[/color]/120");

    RelicManager::Instance().AddRelicBoxExp(1000);
    // The form is already open when the experience is added, so the panel is refreshed by hand
    // before it is read again.
    form->BoxPanel().Refresh();
    EXPECT_FLOAT_EQ(RelicFormRig::At(box, "progress.bar")->Width(), 292.f);
    EXPECT_EQ(RelicFormRig::Text(box, "progress.text"), "text_relics_upperlimit");
    // At the top level there is no next goal to divide by, so the bar is full and the limit text
    // replaces the numbers.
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
    // Each of the two buttons answers with its own toast, which shows that both handlers ran and
    // were refused and did not simply do nothing.
    EXPECT_EQ(std::count(rig.toasts.begin(), rig.toasts.end(), "text_relics_insufficient"), 2);
}

TEST(RelicFormTest, ReceiveClaimsEveryLevelRewardOrOpensTheBoxLevelsWhenNoneIsClaimable) {
    RelicFormRig rig;
    // 400 experience reaches levels 2 and 3, so two rewards wait. The same button then claims them
    // on the first press and opens the level list on the second.
    RelicManager::Instance().AddRelicBoxExp(400);
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(RelicManager::Instance().HasBoxLevelReward());
    form->BoxPanel().OpenBoxLevelReward();
    rig.f.h.Step(3);
    EXPECT_FALSE(RelicManager::Instance().HasBoxLevelReward()) << "levels 2 and 3 claimed at once";
    // Claiming must not open the pop-up as well; only a press with nothing left to claim leads
    // there.
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RelicBoxLevelPopupForm));

    form->BoxPanel().OpenBoxLevelReward();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RelicBoxLevelPopupForm));
}

TEST(RelicFormTest, AFilteredHeroListOpensTheWearFormWithEveryHero) {
    RelicFormRig rig;
    // A second hero makes the list longer than one, so a filter has something to leave out.
    NewRoleManager::Instance().RoleUnlock(1002, "测试");
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnPanelSwitch(1);
    ASSERT_EQ(form->CurrentPanelIndex(), 1);
    const size_t all = form->RolePanel().Shown().size();
    ASSERT_EQ(all, 2u);
    const int profession = form->RolePanel().Shown().front().RoleProfession;
    form->RolePanel().RoleTypeSwitch(profession);
    // The filtered list may be as long as the full one, because the two heroes can share a
    // profession, but it must not grow.
    ASSERT_LT(form->RolePanel().Shown().size(), all + 1);
    form->RolePanel().OnItemClick(form->RolePanel().Shown().front().RoleId);
    rig.f.h.Step(3);
    ASSERT_EQ(rig.wearData.size(), 1u);
    const auto* data = std::any_cast<RelicWearFormData>(&rig.wearData.front());
    ASSERT_NE(data, nullptr);
    // The wear form gets the full list and not the filtered one, so the player can still reach
    // every hero from there.
    EXPECT_EQ(data->RoleIdList.size(), all);
}

TEST(RelicFormTest, OnlyALevelNotReachedOpensTheRewardTipSizedToItsRewards) {
    RelicFormRig rig;
    // 120 experience reaches level 2, so of the three entries the first two count as reached and
    // the third does not.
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
    // The tip is placed from the clicked entry: the list's own position plus the entry's position
    // in it plus a fixed 44. Its height on the form does not depend on the entry.
    EXPECT_FLOAT_EQ(tip->X(), list->X() + list->ChildAt(2)->X() + 44.f);
    EXPECT_FLOAT_EQ(tip->Y(), 289.f);
    popup->CloseRewardTip();
    EXPECT_FALSE(tip->Visible());
}

// Records what the forms bind to red dots, in place of the red-dot component.
struct RedTagRecorder {
    // Keeps the object last bound to each id; unbinding erases the id, so an empty map means that
    // nothing is left bound.
    std::map<int, uikit::GObject*> bound;
    RedTagRecorder() {
        // Both handlers capture this recorder, so they must not outlive it; the destructor takes
        // them out again.
        RedTagBinding::SetHandlers(
            {[this](int id, uikit::GObject* obj) { bound[id] = obj; }, [this](int id) { bound.erase(id); }});
    }
    ~RedTagRecorder() { RedTagBinding::SetHandlers({}); }
    // An id that is not bound and one bound to a null object both give an empty path, so either
    // makes a path check fail.
    std::string PathOf(int id) const {
        const auto it = bound.find(id);
        return it == bound.end() || it->second == nullptr ? "" : it->second->Path();
    }
};

TEST(RelicFormTest, TheBottomBarAndEachShownHeroEntryShowTheirRedDots) {
    RelicFormRig rig;
    RedTagRecorder dots;
    NewRoleManager::Instance().RoleUnlock(1002, "测试");
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(dots.PathOf(2018), "RelicForm.switch.getRelicRedtag.effect");
    EXPECT_EQ(dots.PathOf(2017), "RelicForm.switch.wearRelicRedtag.effect");

    // Each hero's dot id comes from its place among all heroes.
    const std::vector<int>& all = NewRoleManager::Instance().GetAllRoleId();
    // The place counts from 1, so the first hero has dot 10402 and the second 20402. The full hero
    // list is used because the place in a filtered list would give a different id.
    auto heroDot = [&all](int roleId) {
        return static_cast<int>(std::find(all.begin(), all.end(), roleId) - all.begin() + 1) * 10000 + 402;
    };
    form->OnPanelSwitch(1);
    for (const VORelicRoleInfo& role : form->RolePanel().Shown()) {
        SCOPED_TRACE(role.RoleId);
        const std::string path = dots.PathOf(heroDot(role.RoleId));
        EXPECT_NE(path.find("role_" + std::to_string(role.RoleId) + ".redtag.effect"), std::string::npos)
            << path;
    }
    // A filter binds only the heroes it shows.
    const int profession = form->RolePanel().Shown().front().RoleProfession;
    // Remembered before the filter is applied, because the filter rebuilds the list it is read
    // from.
    const int kept = form->RolePanel().Shown().front().RoleId;
    form->RolePanel().RoleTypeSwitch(profession);
    for (const int roleId : {1001, 1002}) {
        const bool shown = std::any_of(form->RolePanel().Shown().begin(), form->RolePanel().Shown().end(),
                                       [roleId](const VORelicRoleInfo& r) { return r.RoleId == roleId; });
        // Hidden heroes must lose their dot, as their entries are reused or gone; shown ones must
        // still have theirs. The expectation follows the list, since both heroes may pass the
        // filter.
        EXPECT_EQ(dots.bound.count(heroDot(roleId)), shown ? 1u : 0u) << roleId;
    }
    // This hero was bound before the filter and again after it, so it also catches an unbind that
    // runs too late and removes the new binding.
    EXPECT_EQ(dots.bound.count(heroDot(kept)), 1u);

    form->Close();
    rig.f.h.Step(2);
    EXPECT_TRUE(dots.bound.empty()) << "closing unbinds every dot";
}

TEST(RelicFormTest, ABoxOpeningBlocksInputWhileItsBurstPlaysThenShowsTheResult) {
    RelicFormRig rig;
    // The mask and the effect component are added before InitCustomComponents, so that they are
    // present when the custom components are set up.
    auto& mask = rig.f.h.root->AddComponent<MenueReadyMaskComponent>();
    rig.f.h.root->AddComponent<UIEffectComponent>();
    GameEntry::InitCustomComponents();
    rig.f.LoadShippedTable<DRUIEffect>("UIEffect");
    RelicFormRig::Give(6001, 1);
    RelicForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    rig.f.h.Step(3);
    uikit::GComponent* box = form->BoxPanel().Root()->ComponentByPath("box");
    for (const char* glow : {"effect_0", "effect_1"})
        EXPECT_NE(dynamic_cast<uikit::GGraph*>(box->FindByPath(glow))->NativeObject(), nullptr) << glow;
    engine::ParticleSystem* burst = form->BoxPanel().OpenParticle();
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->IsPlaying()) << "the burst waits for an opening";
    // Read before the opening, so the later comparison counts the clearing that ends this burst
    // and not any earlier one.
    const int clears = burst->ClearCount();

    form->BoxPanel().OnOpenBox1();
    // Two steps are enough to start the opening but not to finish it: input is blocked, the burst
    // plays and the result is not shown yet.
    rig.f.h.Step(2);
    EXPECT_TRUE(mask.IsStaticMaskShown());
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RelicGetPopupForm)) << "not before the box has opened";

    // Long enough for the whole opening. The mask must be gone by now, or the player could not use
    // the result pop-up.
    rig.f.h.Step(40);
    EXPECT_FALSE(mask.IsStaticMaskShown());
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_GT(burst->ClearCount(), clears);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RelicGetPopupForm));
}

} // namespace
} // namespace game

// ---- the wear form and the relic widgets

// The wear form and the relic widgets it shares: wearing from the bag onto a grid with the combat
// power's tip, redrawing after a replace and a level-up, a hero without open grids, a short grid
// purchase, and the widget, detail and level-up pop-ups.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "RelicFormsRig.h"
#include "game/entry/SDKComponent.h"
#include "game/relics/ui/RelicWearForm.h"
#include "game/ui/IGetWayTargets.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Stage.h"

namespace game {
namespace {

using relicui::RelicFormRig;

// Stands in for the game's targets of a "get more" button. Every function counts as unlocked and
// the other calls do nothing; the mall target is recorded, and -1 means that it was not set.
struct WearTargets : IGetWayTargets {
    bool IsUnlocked(GetWayFunction) const override { return true; }
    int DailyMissionState(int) const override { return 0; }
    bool OpenChapterBattle(int) override { return false; }
    void OpenDailyMissionDetails(int) override {}
    void SetMallTarget(int showTarget, int) override { mallTarget = showTarget; }
    void OpenMenuPage(MenuPanelIndexEnum) override {}
    int mallTarget = -1;
};

struct WearRig : RelicFormRig {
    // Opens the form on one hero but passes all heroes' relic info, as the relic page does. The
    // extra step lets the form settle before a test clicks in it.
    RelicWearForm* Open(int roleId) {
        auto* form = f.Open<RelicWearForm>(
            UIFormId::RelicWearForm,
            std::any(RelicWearFormData(roleId, RelicManager::Instance().GetRelicRoleInfo())));
        f.h.Step();
        return form;
    }
    // Clicks go through the stage by path, so a hidden or blocked button makes them fail, unlike a
    // direct call of the handler. ClickForm is for the pop-ups, which lie outside the main panel.
    bool Click(const std::string& path) { return f.h.stage->Click("RelicWearForm.mainPanel." + path); }
    bool ClickForm(const std::string& path) { return f.h.stage->Click("RelicWearForm." + path); }
    // Gives the icon's URL only while the entry is on page 1, the page of a filled grid. An
    // emptied grid may still hold the old icon in its loader, and that must not count as a relic.
    static std::string GridRelic(RelicWearForm* form, int grid) {
        auto* entry = form->MainPanel().GridList()->ChildAt(grid);
        const auto* item = entry != nullptr ? entry->AsCom()->FindByPath("relicItem.icon") : nullptr;
        const auto* loader = dynamic_cast<const uikit::Loader*>(item);
        return loader != nullptr && entry->AsCom()->ControllerAt(0)->SelectedIndex() == 1 ? loader->Url()
                                                                                          : "";
    }
};

// The hero starts with a power of 140. The first relic has a combat power of 50, which adds 0.05:
// 140 x 1.05 = 147, so the tip shows a rise of 7.
TEST(RelicWearFormTest, WearingFromTheBagOntoAnOpenGridShowsTheCombatPowerRisingOverOneSecond) {
    WearRig rig;
    RelicWearForm* form = rig.Open(1001);
    ASSERT_NE(form, nullptr);
    RelicWearMainPanel& main = form->MainPanel();
    ASSERT_EQ(main.OriginalCombatPower(), 140);
    // The path a player takes: click the relic in the bag, choose wear in its pop-up, then pick a
    // grid. The pop-up closes before the selection starts, so it does not cover the grids.
    ASSERT_TRUE(rig.Click("bagList.relic_0"));
    EXPECT_TRUE(form->InfoPopup().IsShown());
    EXPECT_EQ(form->InfoPopup().BtnStatus(), 0) << "an unworn relic offers wear";
    ASSERT_TRUE(rig.ClickForm("reilcInfoPanel.panel.wear"));
    EXPECT_FALSE(form->InfoPopup().IsShown());
    EXPECT_TRUE(main.InSelection());
    // Only the open grid offers its wear button.
    EXPECT_TRUE(rig.f.h.stage->CanClick("RelicWearForm.mainPanel.gridList.grid_0.wearBtn"));
    EXPECT_FALSE(rig.f.h.stage->CanClick("RelicWearForm.mainPanel.gridList.grid_1.wearBtn"));
    ASSERT_TRUE(rig.Click("gridList.grid_0.wearBtn"));
    rig.f.h.Step();
    EXPECT_FALSE(main.InSelection());
    EXPECT_TRUE(RelicManager::Instance().IsWearRelic(21601));
    EXPECT_EQ(main.CombatTipPage(), 1);
    EXPECT_EQ(main.CombatChange()->Text(), "7");
    rig.Seconds(0.5f);
    // After half a second the number must lie strictly between the two powers, which tells a
    // running count from a jump at the start or the end.
    const int halfway = std::stoi(main.CombatTotal()->Text());
    EXPECT_GT(halfway, 140);
    EXPECT_LT(halfway, 147);
    // 0.5 and 0.6 seconds together pass the one-second mark, so the count has ended on the exact
    // value.
    rig.Seconds(0.6f);
    EXPECT_EQ(main.CombatTotal()->Text(), "147");
    EXPECT_EQ(main.OriginalCombatPower(), 147);
    EXPECT_EQ(WearRig::GridRelic(form, 0), "ui://Ui_RelicWear/relicicon_1");
    // The worn copy comes first in the bag, marked, and its pop-up offers take-off.
    ASSERT_TRUE(rig.Click("bagList.relic_0"));
    EXPECT_EQ(form->InfoPopup().BtnStatus(), 1);
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(RelicWearFormTest, AReplacedRelicAndALevelledOneRedrawTheBagAndTheGrids) {
    WearRig rig;
    RelicManager& relics = RelicManager::Instance();
    // Worn before the form opens, so grid 0 is already filled when the next relic is placed on it.
    ASSERT_TRUE(relics.RelicWear(VORelicItemInfo(21601), 1));
    // Three copies are what the later level-up uses up.
    relics.AddRelic(60101, 3, false);
    RelicWearForm* form = rig.Open(1001);
    ASSERT_NE(form, nullptr);
    RelicWearMainPanel& main = form->MainPanel();
    const size_t bagBefore = main.Bag().size();

    // Starts the selection directly, without the bag and the detail pop-up, which the test above
    // already goes through.
    ASSERT_TRUE(main.OpenSelectRelicPanel(VORelicItemInfo(60101)));
    ASSERT_TRUE(rig.Click("gridList.grid_0.wearBtn"));
    rig.f.h.Step();
    EXPECT_TRUE(relics.IsWearRelic(60101));
    EXPECT_FALSE(relics.IsWearRelic(21601));
    ASSERT_FALSE(main.Bag().empty());
    EXPECT_EQ(main.Bag().front().RelicItem.Id, 60101);
    EXPECT_TRUE(main.Bag().front().ShowWearTip);
    EXPECT_EQ(main.CombatTipPage(), 1) << "relic 60101 gives more than the first relic";

    // The pop-up gets fresh data read after the replace, so it shows the relic as worn.
    form->OpenRelicLevelUpPopupPanel(relics.GetRelicPopupInfo(VORelicItemInfo(60101)));
    ASSERT_TRUE(form->LevelUpPopup().IsShown());
    ASSERT_TRUE(rig.ClickForm("relicLevelUpPanel.panel.levelUp"));
    rig.f.h.Step();
    EXPECT_FALSE(form->LevelUpPopup().IsShown());
    EXPECT_TRUE(relics.IsWearRelic(60102)) << "the worn relic keeps its grid with the next star";
    EXPECT_EQ(main.Bag().front().RelicItem.Id, 60102);
    // The bag held the first relic and three copies of 60101, four entries; now it holds the first
    // relic and one 60102, two entries.
    EXPECT_EQ(main.Bag().size(), bagBefore - 2) << "three copies became one";
    EXPECT_EQ(main.GridList()
                  ->ChildAt(0)
                  ->AsCom()
                  ->FindByPath("relicItem")
                  ->AsCom()
                  ->ControllerAt(0)
                  ->SelectedIndex(),
              2)
        << "the grid's widget shows star 2";
}

TEST(RelicWearFormTest, AHeroWhoseGridsAreAllLockedCannotPlaceARelic) {
    WearRig rig;
    // A hero unlocked in play has its three grids locked until the next start, which is just the
    // state this test needs.
    NewRoleManager::Instance().RoleUnlock(1002, "测试");
    RelicWearForm* form = rig.Open(1002);
    ASSERT_NE(form, nullptr);
    // The refusal comes before the selection begins, so the form does not get stuck in a mode
    // where no grid can be picked.
    EXPECT_FALSE(form->MainPanel().OpenSelectRelicPanel(VORelicItemInfo(21601)));
    EXPECT_FALSE(form->MainPanel().InSelection());
    rig.f.h.Step();
    EXPECT_EQ(rig.toasts, (std::vector<std::string>{"text_equip_hint"}));
}

TEST(RelicWearFormTest, AShortGridPurchaseLeadsToTheMallOnlyWithThePurchaseSwitchOn) {
    for (const bool switchOn : {true, false}) {
        SCOPED_TRACE(switchOn ? "switch on" : "switch off");
        WearRig rig;
        WearTargets targets;
        // The forms' SDK component answers with the switch on; without one the switch reads off.
        ASSERT_NE(GameEntry::SDKCalls(), nullptr);
        if (!switchOn) GameEntry::SetSDK(nullptr);
        const int diamonds = ItemManager::Instance().GetItemNum(1002);
        // Takes away every diamond, so the price of the second grid cannot be met; the guard
        // avoids removing a count of 0.
        if (diamonds > 0) ItemManager::Instance().RemoveItem(1002, diamonds, "测试");
        RelicWearForm* form = rig.Open(1001);
        ASSERT_NE(form, nullptr);
        // Forgets the forms opened so far, so what is found below comes from the click on the buy
        // button.
        rig.openedWith.clear();
        ASSERT_TRUE(rig.Click("gridList.grid_1.buyBtn"));
        rig.f.h.Step(2);
        // Stays empty unless a PropsTipsForm was opened, and an empty function tests as false;
        // both branches below read it that way.
        std::function<void()> confirm;
        for (const auto& [name, data] : rig.openedWith)
            if (name == "PropsTipsForm") confirm = std::any_cast<std::function<void()>>(data);
        if (!switchOn) {
            EXPECT_FALSE(confirm) << "nothing opens";
            EXPECT_TRUE(rig.f.IsOpen(UIFormId::RelicWearForm));
            // Puts the component back before the rig is destroyed, since the entry point is shared
            // by all tests.
            GameEntry::SetSDK(rig.f.sdk);
            continue;
        }
        ASSERT_TRUE(confirm);
        // Runs what the tip's confirm button would run: it sets the mall target, opens the menu on
        // the mall page and closes the wear form.
        confirm();
        rig.f.h.Step(2);
        EXPECT_EQ(targets.mallTarget, 3);
        bool menuOnMall = false;
        for (const auto& [name, data] : rig.openedWith)
            if (name == "MenuForm")
                menuOnMall = std::any_cast<MenuPanelIndexEnum>(data) == MenuPanelIndexEnum::Mall;
        EXPECT_TRUE(menuOnMall);
        EXPECT_FALSE(rig.f.IsOpen(UIFormId::RelicWearForm));
    }
}

TEST(RelicWidgetsTest, ARelicWithoutTalentsShowsTheNoneTipAndTheHerosIconAlone) {
    WearRig rig;
    RelicManager::Instance().AddRelic(60101, 1, false);
    RelicWearForm* form = rig.Open(1001);
    ASSERT_NE(form, nullptr);
    // 21601 carries one talent, 60101 one as well; a row without talents needs a hand-made view.
    VORelicItemInfo bare(60101);
    // The list starts with the hero's id and the talents follow, so a single element means a relic
    // without talents.
    bare.RoleAndTalentId = {1001};
    RelicItem widget;
    uikit::GComponent* entry =
        form->MainPanel().BagList()->ChildAt(0)->AsCom()->FindByPath("relicItem")->AsCom();
    // The test's own widget takes over a bag entry that is already built. The flag decides whether
    // the hero's icon is shown: with true one item is left, with false none.
    widget.Init(entry, true);
    widget.Show(bare);
    auto* talents = dynamic_cast<uikit::ListView*>(entry->FindByPath("talent"));
    ASSERT_EQ(talents->ItemCount(), 1) << "only the hero's icon";
    EXPECT_EQ(talents->ChildAt(0)->AsCom()->ChildAt(0)->AsCom()->ControllerAt(0)->SelectedIndex(), 1);
    widget.Init(entry, false);
    widget.Show(bare);
    EXPECT_EQ(talents->ItemCount(), 0);

    // The detail pop-up's tip follows the relic's talents: none here, one on the first relic.
    struct Popup : RelicInfoPopupPanelBase {
        // Derives from the pop-up's base to set its data and read its tip page, which are not
        // reachable from outside.
        void Show(const VORelicPropertyInfo& info) {
            m_PropertyData = info;
            Refresh();
        }
        int TipPage() const { return m_TipCtrl->SelectedIndex(); }
    } popup;
    popup.Init(form->UI->FindByPath("reilcInfoPanel")->AsCom());
    VORelicPropertyInfo info = RelicManager::Instance().GetRelicPopupInfo(VORelicItemInfo(60101));
    // Keeps the real properties of 60101 and swaps the relic alone, so the tip can only change
    // because of the talents.
    info.RelicItem = bare;
    popup.Show(info);
    EXPECT_EQ(popup.TipPage(), 0);
    popup.Show(RelicManager::Instance().GetRelicPopupInfo(VORelicItemInfo(21601)));
    EXPECT_EQ(popup.TipPage(), 1);
}

TEST(RelicWidgetsTest, TwoOfThreeCopiesShowThreeEntriesTheThirdGreyedAndTheButtonOnlyPlaysItsSound) {
    WearRig rig;
    // One copy short of the three a level-up takes.
    RelicManager::Instance().AddRelic(60101, 2, false);
    RelicWearForm* form = rig.Open(1001);
    ASSERT_NE(form, nullptr);
    RelicLevelUpPopupPanel& levelUp = form->LevelUpPopup();
    form->OpenRelicLevelUpPopupPanel(RelicManager::Instance().GetRelicPopupInfo(VORelicItemInfo(60101)));
    ASSERT_TRUE(levelUp.IsShown());
    uikit::ListView* copies = levelUp.ResList();
    // The list shows what is needed and not what is held: three entries, with the missing copy
    // greyed.
    ASSERT_EQ(copies->ItemCount(), 3);
    EXPECT_FALSE(copies->ChildAt(0)->Grayed());
    EXPECT_FALSE(copies->ChildAt(1)->Grayed());
    EXPECT_TRUE(copies->ChildAt(2)->Grayed());
    EXPECT_EQ(levelUp.TipPage(), 0);
    levelUp.OnLevelUpBtn();
    rig.f.h.Step();
    // The two copies are still there and the pop-up is still open, so the press neither spent
    // anything nor closed it.
    EXPECT_EQ(RelicManager::Instance().GetHaveRelicNumber(60101), 2) << "nothing levelled";
    EXPECT_TRUE(levelUp.IsShown());
}

} // namespace
} // namespace game

// ---- the relic result pop-up and the codex

// The relic result pop-up (the open buttons' counts, the pages, the one-by-one reveal with its
// scrolling, the buttons locked until a failure) and the codex (its tabs, rows read once, the star
// pop-up).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "RelicFormsRig.h"
#include "game/relics/ui/RelicPokedexForm.h"
#include "game/relics/ui/RelicPopupForms.h"
#include "uikit/Button.h"
#include "uikit/ListView.h"

namespace game {
namespace {

using relicui::RelicFormRig;

// Makes equal relics, because the pop-up tests look at the number of entries and not at their
// kinds. The count must not be negative, as the cast would turn it into a huge size.
std::vector<VORelicItemInfo> RelicsOf(int count) {
    return std::vector<VORelicItemInfo>(static_cast<size_t>(count), VORelicItemInfo(60101));
}

struct ResultRig : RelicFormRig {
    // Returns without a further step, so the reveal can be timed by the test from its start.
    RelicGetPopupForm* Open(int key, int count, int status) {
        auto* form = f.Open<RelicGetPopupForm>(UIFormId::RelicGetPopupForm,
                                               std::any(VORelicGetPopupInfo(key, RelicsOf(count), status)));
        return form;
    }
    // Small frames, so that each pop is seen.
    void Advance(float seconds) {
        // Adding 0.5 rounds to the nearest frame count: 0.07 / 0.01 can come out just below 7 in
        // float, and plain truncation would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i)
            f.h.engine.Frames().Step(0.01f);
    }
    // The reveal shows and scales the first child inside the entry, not the entry itself, so this
    // is the object to watch.
    static uikit::GObject* Shown(RelicGetPopupForm* form, int index) {
        return form->List()->ChildAt(index)->AsCom()->ChildAt(0);
    }
};

TEST(RelicResultTest, TheOpenButtonsOfferMoreOfTheSameKeyAndALevelUpHidesThem) {
    struct Case {
        const char* name;
        int relics, status, page, small, big;
    };
    // The smaller button repeats the size of the last opening and the bigger one goes beyond it: 1
    // and 10 after one relic, 10 and 20 after ten. The level-up fills in the same counts as one
    // relic but hides the buttons.
    const Case cases[] = {
        {"one relic from a box", 1, VORelicGetPopupInfo::BoxOpened, 0, 1, 10},
        {"ten relics from a box", 10, VORelicGetPopupInfo::BoxOpened, 1, 10, 20},
        {"a level-up", 1, VORelicGetPopupInfo::LevelledUp, 2, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRig rig;
        RelicFormRig::Give(6002, 10);
        RelicGetPopupForm* form = rig.Open(6002, c.relics, c.status);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->PanelPage(), c.page);
        EXPECT_EQ(std::any_cast<int>(form->OpenBtn(0)->Data()), c.small);
        EXPECT_EQ(std::any_cast<int>(form->OpenBtn(1)->Data()), c.big);
        const bool levelUp = c.status == VORelicGetPopupInfo::LevelledUp;
        EXPECT_EQ(RelicFormRig::Text(form->UI, "panel.title.TitleText"),
                  levelUp ? "text_equip_Upgradesuccessful" : "text_Activity_hint");
        EXPECT_EQ(form->OpenBtn(0)->IsShown(), !levelUp);
        // Ten keys are held: enough for the smaller button's count, short of twenty.
        EXPECT_EQ(form->UI->ComponentByPath("panel.btn_0.keyIcon")->ControllerAt(0)->SelectedIndex(), 1);
        // Ten held keys cover a bigger button of 10 but not of 20, and the key icon's page changes
        // with that.
        EXPECT_EQ(form->UI->ComponentByPath("panel.btn_1.keyIcon")->ControllerAt(0)->SelectedIndex(),
                  c.big <= 10 ? 1 : 0);
    }
}

TEST(RelicResultTest, RelicsPopInOneByOneAfterTheDelayAndTheListScrollsEveryElevenRelics) {
    ResultRig rig;
    RelicGetPopupForm* form = rig.Open(6001, 12, VORelicGetPopupInfo::BoxOpened);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->List()->ItemCount(), 12);
    rig.Advance(0.15f);
    EXPECT_FALSE(ResultRig::Shown(form, 0)->Visible()) << "nothing before 0.2 s";
    // Brings the time to 0.22 seconds, just past the delay, when the first relic has appeared and
    // is still changing size.
    rig.Advance(0.07f);
    uikit::GObject* first = ResultRig::Shown(form, 0);
    EXPECT_TRUE(first->Visible());
    EXPECT_GT(first->ScaleX(), 0.88f);
    EXPECT_LE(first->ScaleX(), 1.2f);
    EXPECT_EQ(form->List()->ScrolledTo(), 0);
    EXPECT_FALSE(ResultRig::Shown(form, 1)->Visible());
    rig.Advance(0.1f);
    // The pop swells to at most 1.2 and settles at 0.88. At 0.32 seconds the first relic has come
    // to rest while the second is already visible.
    EXPECT_FLOAT_EQ(first->ScaleX(), 0.88f);
    EXPECT_TRUE(ResultRig::Shown(form, 1)->Visible());
    rig.Advance(1.2f);
    EXPECT_TRUE(ResultRig::Shown(form, 11)->Visible());
    // Index 11 is the twelfth relic, the first one after eleven; until then the list stays at the
    // top so that the first rows can be seen.
    EXPECT_EQ(form->List()->ScrolledTo(), 11);
}

TEST(RelicResultTest, TheOpenButtonsStayLockedUntilAFailureAnswers) {
    ResultRig rig;
    RelicGetPopupForm* form = rig.Open(6001, 1, VORelicGetPopupInfo::BoxOpened);
    ASSERT_NE(form, nullptr);
    // No keys are held, so this opening fails. Without the unlock that follows, the player would
    // be left with two dead buttons.
    form->OnOpenBtn(10);
    rig.f.h.Step(2);
    EXPECT_TRUE(form->OpenBtn(0)->Touchable()) << "no keys: the failure unlocks both";
    EXPECT_TRUE(form->OpenBtn(1)->Touchable());
    // One key lets the next opening succeed, and the lock then stays, so a second click cannot
    // open another box before the result arrives.
    RelicFormRig::Give(6001, 1);
    form->OnOpenBtn(1);
    rig.f.h.Step(2);
    EXPECT_FALSE(form->OpenBtn(0)->Touchable()) << "a success waits for the next result";
}

// Opens the codex without any data; the form gets its rows by itself.
struct CodexRig : RelicFormRig {
    RelicPokedexForm* Open() {
        auto* form = f.Open<RelicPokedexForm>(UIFormId::RelicPokedexForm);
        f.h.Step();
        return form;
    }
};

TEST(RelicCodexTest, ATabShowsOnlyItsQualityAndAllShowsEveryRowAgain) {
    CodexRig rig;
    RelicPokedexForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const size_t all = form->MainPanel().Shown().size();
    // With a single row the filter below would prove nothing, since the full and the filtered list
    // would have the same size.
    ASSERT_GT(all, 1u);
    // The number is the quality to show, not a position in the list; 0 stands for all of them.
    form->OnTypeBtn(3);
    ASSERT_EQ(form->MainPanel().Shown().size(), 1u);
    EXPECT_EQ(form->MainPanel().Shown().front().Quality, 3);
    EXPECT_EQ(form->MainPanel().List()->ItemCount(), 1);
    form->OnTypeBtn(0);
    EXPECT_EQ(form->MainPanel().Shown().size(), all);
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(RelicCodexTest, TheRowsAreReadOnceAndASecondOpenShowsTheSameRows) {
    CodexRig rig;
    RelicPokedexForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const std::vector<VORelicPokedexInfo> first = form->MainPanel().Shown();
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RelicPokedexForm);
    rig.f.h.Step();
    // Without the relic table a new read would find nothing.
    GameEntry::DataTable()->DestroyTable<DRRelicStarLevelLib>();
    RelicPokedexForm* again = rig.Open();
    // The closed form is used again as the same object, which is why rows kept in its panel are
    // still there.
    ASSERT_EQ(again, form);
    ASSERT_EQ(again->MainPanel().Shown().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(again->MainPanel().Shown()[i].RelicList, first[i].RelicList);
}

TEST(RelicCodexTest, ThePopupStartsOnStarThreeAndItsStarButtonsShowEachStar) {
    CodexRig rig;
    RelicPokedexForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnRelicClick(VORelicItemInfo(60123));
    RelicPokedexItemPopupPanel& popup = form->Popup();
    ASSERT_TRUE(popup.IsShown());
    // Pages count from 0, so page 2 is star three. The relic ids follow the page: 60121, 60122 and
    // 60123 for stars one to three.
    EXPECT_EQ(popup.StarPage(), 2);
    EXPECT_EQ(popup.PropertyData()->RelicItem.Id, 60123);
    // Pressing the star already shown must leave the relic as it is.
    popup.OnStarBtn(2);
    EXPECT_EQ(popup.PropertyData()->RelicItem.Id, 60123);
    popup.OnStarBtn(0);
    EXPECT_EQ(popup.StarPage(), 0);
    EXPECT_EQ(popup.PropertyData()->RelicItem.Id, 60121);
    popup.OnStarBtn(1);
    EXPECT_EQ(popup.PropertyData()->RelicItem.Id, 60122);
}

} // namespace
} // namespace game
