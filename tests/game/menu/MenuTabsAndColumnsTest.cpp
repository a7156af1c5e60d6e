// The main menu's bottom tabs and the home page's side columns over the shipped forms: locks, clicks and
// their refusals, the selected tab after an unlock, the head of a column and its folding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/LocalizationComponent.h"
#include "framework/SoundComponent.h"
#include "game/core/utility/DataNodeExtention.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRUISound.h"
#include "game/entry/SDKComponent.h"
#include "game/menu/MenuBottomPanel.h"
#include "game/menu/MenuFormRig.h"
#include "game/menu/MenuSidePanel.h"
#include "game/menu/StageSelection.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game::menutest {
namespace {

using Tab = MenuPanelIndexEnum;

// Adds to the menu rig what a tab click needs: the basics and sound tables, a sound component, and
// localized texts short enough to compare. It sets global pointers and unlock flags, which the
// destructor puts back before the rig member goes.
struct TabsRig {
    MenuFormRig rig;
    fw::SoundComponent* sound = nullptr;
    fw::LocalizationComponent* localization = nullptr;
    std::vector<std::string> toasts;
    // Remembers the SDK in use when the rig is built. A test may replace it only after
    // constructing the rig, otherwise the destructor would restore the replacement.
    SDKComponent* sdk = GameEntry::SDK();

    // gameBasic: the game-basics table's text instead of the shipped one.
    explicit TabsRig(const std::string& gameBasic = {}) {
        // An empty argument selects the shipped text. ParseText returns an empty string on
        // success, hence the comparison with "".
        auto* table = GameEntry::DataTable()->CreateTable<DRGameBasic>();
        EXPECT_EQ(DataTableExtension::ParseText(
                      *table, "GameBasic",
                      gameBasic.empty()
                          ? uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/GameBasic.txt")
                          : gameBasic),
                  "");
        rig.f.LoadShippedTable<DRUISound>("UISound");
        // The component's settings become an object whose "groups" is a list with one entry, the
        // UISound group with four agents.
        nlohmann::json groups = nlohmann::json::array({{{"name", "UISound"}, {"agents", 4}}});
        const nlohmann::json fields = {{"groups", groups}};
        // The root component owns the sound component; this pointer and the one in GameEntry
        // merely refer to it.
        sound = static_cast<fw::SoundComponent*>(
            &rig.f.h.root->Attach(std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
        localization = &rig.f.h.root->AddComponent<fw::LocalizationComponent>();
        // The placeholders make the arguments visible in a toast: player level 2 reads "level 2"
        // and stage 1-3 reads "clear 1-3". The text for a tab without a condition takes no
        // argument.
        localization->AddRawString("text_main_prompt_unlock1", "clear {0}");
        localization->AddRawString("text_chip_unlock", "level {0}");
        localization->AddRawString("text_main_prompt_unlock", "soon");
        GameEntry::SetLocalization(localization);
        rig.f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                                  fw::EventHandler::Of(this, &TabsRig::OnToast));
    }
    // This body runs before the members are destroyed, so the event component still exists for the
    // unsubscribe and GameEntry drops its pointers before the root frees the components.
    ~TabsRig() {
        GameEntry::SetSDK(sdk);
        rig.f.h.events->Unsubscribe(UIFlyTextEventArgs::EventId(),
                                    fw::EventHandler::Of(this, &TabsRig::OnToast));
        GameEntry::SetSound(nullptr);
        GameEntry::SetLocalization(nullptr);
        // The unlock manager is a singleton that outlives the rig. Without this reset, a tab
        // unlocked by one test or loop case would be open in the next, and the tests of locked
        // tabs would fail.
        FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
        unlock.SetIsRelicUnlock(false);
        unlock.SetIsShopUnlock(false);
        unlock.SetIsRoleUnlock(false);
        unlock.SetIsAdventureUnlock(false);
    }
    // Without the SDK no purchase page may be offered.
    static void PurchasesOff() { GameEntry::SetSDK(nullptr); }
    void OnToast(void*, const fw::GameEventArgs& e) {
        toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
    }
    MenuBottomPanel& Bottom() { return *rig.menu->BottomPanel(); }
    // A tab without a controller gives -1 instead of a null dereference.
    int Page(Tab tab) {
        uikit::Controller* c = Bottom().TabController(tab);
        return c != nullptr ? c->SelectedIndex() : -1;
    }
    // The two steps let the click's results, such as a toast or a page opening, arrive before the
    // test checks them.
    void Click(Tab tab) {
        Bottom().TabButton(tab)->FireClick();
        rig.f.h.Step(2);
    }
    // The asset of the UI sound started last ("" for none).
    std::string LastSound() const {
        // A sound may still be loading or already playing, so both lists are searched and the
        // highest serial id wins. With 4 and 5 loading and 3 playing, the answer is the asset of
        // 5.
        std::string last;
        int newest = 0;
        for (int id : sound->GetAllLoadingSoundSerialIds())
            if (id > newest) {
                newest = id;
                last = sound->FindSound(id)->assetPath;
            }
        // The newest id carries over from the first loop, so a playing sound replaces a loading
        // one only if it started later.
        for (const fw::SoundRequest* r : sound->PlayingSounds())
            if (r->serialId > newest) {
                newest = r->serialId;
                last = r->assetPath;
            }
        return last;
    }
    // FireNow runs the handlers inside the call; the step afterwards handles what they queued.
    void NotifyUnlock() {
        rig.f.h.events->FireNow(this, UINotifyEventArgs::Create(UINotifyType::UpdateMenuUnlock, {}));
        rig.f.h.Step();
    }
};

// The length check must come first: the sizes are unsigned, so a shorter s would make the
// subtraction wrap to a huge position. It also makes an empty LastSound a plain mismatch.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(MenuTabsTest, OpeningOnTheShopWithPurchasesOffSelectsTheLockedShopAndOpensTheMall) {
    TabsRig t;
    // The unlock flag is on and the SDK is gone, so any lock seen below comes from the purchases
    // and not from the flag.
    FunctionUnlockManager::Instance().SetIsShopUnlock(true);
    TabsRig::PurchasesOff();
    // A tab passed as the open argument is selected directly, without the lock check a click goes
    // through.
    t.rig.OpenMenu(std::any(Tab::Mall));
    EXPECT_EQ(t.Bottom().CurrentPanel(), Tab::Mall);
    EXPECT_EQ(t.Page(Tab::Mall), MenuBottomPanel::StatuSelected);
    EXPECT_TRUE(t.rig.IsOpen(UIFormId::MallForm));
    EXPECT_EQ(t.Page(Tab::MenuMain), MenuBottomPanel::StatuUnlocked);
    EXPECT_EQ(t.rig.menu->UI->GetController("SwitchPanel")->SelectedIndex(), 0);
    // The notification works out every tab's state again, and the shop turns from selected to
    // locked. The current panel is kept separately and stays on the shop.
    t.NotifyUnlock();
    EXPECT_EQ(t.Page(Tab::Mall), MenuBottomPanel::StatuLocked) << "without purchases the shop shows locked";
    EXPECT_EQ(t.Bottom().CurrentPanel(), Tab::Mall);
    EXPECT_TRUE(t.rig.f.h.stage->LookupMisses().empty());
}

TEST(MenuTabsTest, ALockedTabRefusesWithItsSoundAndTheToastOfItsUnlockCondition) {
    struct Case {
        Tab tab;
        const char* toast;
    };
    // The shipped conditions: the shop at player level 2, the adventure at level 5; relic and role name
    // no condition.
    const Case cases[] = {
        {Tab::Relic, "soon"}, {Tab::Mall, "level 2"}, {Tab::Role, "soon"}, {Tab::Adventure, "level 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.tab));
        // A new rig per case starts with no toasts and no sounds, so the exact comparisons below
        // see one click.
        TabsRig t;
        t.rig.OpenMenu();
        ASSERT_EQ(t.Page(c.tab), MenuBottomPanel::StatuLocked);
        t.Click(c.tab);
        EXPECT_EQ(t.toasts, std::vector<std::string>{c.toast});
        EXPECT_TRUE(EndsWith(t.LastSound(), "/Refused.ogg")) << t.LastSound();
        EXPECT_EQ(t.Bottom().CurrentPanel(), Tab::MenuMain);
        // A refused click must leave the home page open as well as the current panel unchanged.
        EXPECT_TRUE(t.rig.Home().IsOpen());
    }
}

TEST(MenuTabsTest, AStageConditionWordsTheChapterAndStage) {
    std::string basic = uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/GameBasic.txt");
    // The adventure's condition (the ninth cell of the row) becomes stage 3 of chapter 1.
    const size_t row = basic.find("\n\t10000\t");
    ASSERT_NE(row, std::string::npos);
    // Starts on the row's leading tab. The first pass moves to the id, the following nine move one
    // cell each, so the loop ends at the start of the cell nine places after the id.
    size_t at = row + 1;
    for (int cell = 0; cell < 10; ++cell)
        at = basic.find('\t', at) + 1;
    // Replaces the text up to the next tab and leaves the tab, so the later columns keep their
    // places. The last two numbers are the chapter and stage shown in the toast.
    basic.replace(at, basic.find('\t', at) - at, "1,1,3");
    TabsRig t(basic);
    t.rig.OpenMenu();
    t.Click(Tab::Adventure);
    EXPECT_EQ(t.toasts, std::vector<std::string>{"clear 1-3"});
}

TEST(MenuTabsTest, AnUnlockedTabPlaysItsSoundSelectsItselfAndOpensItsPage) {
    struct Case {
        Tab tab;
        UIFormId form;
    };
    const Case cases[] = {{Tab::Relic, UIFormId::RelicForm},
                          {Tab::Mall, UIFormId::MallForm},
                          {Tab::Role, UIFormId::RoleForm},
                          {Tab::Adventure, UIFormId::DailyMissionForm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.tab));
        TabsRig t;
        // The shop's flag is left alone, since its case opens the page through OpenPlane and not
        // through a click.
        FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
        unlock.SetIsRelicUnlock(true);
        unlock.SetIsRoleUnlock(true);
        unlock.SetIsAdventureUnlock(true);
        t.rig.OpenMenu();
        if (c.tab == Tab::Mall) {
            t.Bottom().OpenPlane(Tab::Mall); // the shop's click needs purchases on
        } else {
            t.Click(c.tab);
            EXPECT_TRUE(EndsWith(t.LastSound(), "/Click.ogg")) << t.LastSound();
        }
        EXPECT_TRUE(t.toasts.empty());
        // Gives the shop the steps that Click already ran for the other tabs.
        t.rig.f.h.Step(2);
        EXPECT_EQ(t.Bottom().CurrentPanel(), c.tab);
        EXPECT_EQ(t.Page(c.tab), MenuBottomPanel::StatuSelected);
        EXPECT_EQ(t.Page(Tab::MenuMain), MenuBottomPanel::StatuUnlocked);
        EXPECT_TRUE(t.rig.IsOpen(c.form));
        EXPECT_FALSE(t.rig.Home().IsOpen()) << "the home page closed";
        // Back home closes the tab's page.
        t.Click(Tab::MenuMain);
        EXPECT_FALSE(t.rig.IsOpen(c.form));
        EXPECT_TRUE(t.rig.Home().IsOpen());
    }
}

TEST(MenuTabsTest, TheAdventureTabSetsTheSpiderMode) {
    TabsRig t;
    FunctionUnlockManager::Instance().SetIsAdventureUnlock(true);
    t.rig.OpenMenu();
    t.Click(Tab::Adventure);
    // Besides opening its page, the click stores the battle mode as text in the data node tree,
    // where it is read back here.
    EXPECT_EQ(DataNodeExtention::GetData<std::string>(t.rig.nodes, "CurrentBattleMode", ""), "SPIDER");
}

// The SDK of a run that records the analytics click reports instead of posting them.
struct ClickRecordingSDK : SDKComponent {
    struct Click {
        int position;
        std::string name;
        int result;
        // Compares all three fields; EXPECT_EQ on two vectors of clicks needs it.
        bool operator==(const Click&) const = default;
    };
    std::vector<Click> clicks;
    // Does not call the base method, so a report ends in the list, in click order.
    void ClickBtn(int position, const std::string& name, int result) override {
        clicks.push_back({position, name, result});
    }
};

// A report holds the button's position, its name and a result of 1 for an open tab or 0 for a
// locked one. The double clicks show that a tab already selected still reports, although its page
// is not opened again.
TEST(MenuTabsTest, TheShopAndRoleTabsReportEveryClickLockedOrNotAndTheOtherTabsNone) {
    using Click = ClickRecordingSDK::Click;
    struct Case {
        const char* what;
        Tab tab;
        bool unlocked;
        int clicks; // on the tab, one after another
        std::vector<Click> reports;
    };
    const Click shopOpen{1, "主页商店按钮", 1}, roleOpen{13, "主页角色按钮", 1};
    const std::vector<Case> cases = {
        {"a locked shop", Tab::Mall, false, 1, {{1, "主页商店按钮", 0}}},
        {"an open shop, then selected", Tab::Mall, true, 2, {shopOpen, shopOpen}},
        {"a locked role tab", Tab::Role, false, 1, {{13, "主页角色按钮", 0}}},
        {"an open role tab, then selected", Tab::Role, true, 2, {roleOpen, roleOpen}},
        {"the relic tab", Tab::Relic, true, 1, {}},
        {"the adventure tab", Tab::Adventure, true, 1, {}},
        {"the home tab", Tab::MenuMain, true, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabsRig t;
        // The root owns the recorder, and the SDK is swapped after the rig has saved the old one.
        // A present SDK also counts as purchases on, which the open shop case needs.
        auto& recorder = t.rig.f.h.root->AddComponent<ClickRecordingSDK>();
        GameEntry::SetSDK(&recorder);
        FunctionUnlockManager& unlock = FunctionUnlockManager::Instance();
        // One value drives all four locks, so a case's tab is in the wanted state whichever tab it
        // is; the home tab has no flag here.
        unlock.SetIsShopUnlock(c.unlocked);
        unlock.SetIsRoleUnlock(c.unlocked);
        unlock.SetIsRelicUnlock(c.unlocked);
        unlock.SetIsAdventureUnlock(c.unlocked);
        t.rig.OpenMenu();
        for (int i = 0; i < c.clicks; ++i)
            t.Click(c.tab);
        EXPECT_EQ(recorder.clicks, c.reports);
        // The cases with two clicks are the open shop and role tabs, which must end up selected.
        if (c.clicks == 2) {
            EXPECT_EQ(t.Bottom().CurrentPanel(), c.tab);
        }
    }
}

TEST(MenuTabsTest, ASelectedTabIgnoresItsClickUntilAnUnlockNotificationShowsItUnlocked) {
    TabsRig t;
    FunctionUnlockManager::Instance().SetIsRoleUnlock(true);
    t.rig.OpenMenu();
    t.Click(Tab::Role);
    ASSERT_TRUE(t.rig.IsOpen(UIFormId::RoleForm));
    // Opened returns the forms opened since its last call, so this call discards the first opening
    // of the role page.
    t.rig.Opened();
    t.Click(Tab::Role);
    EXPECT_TRUE(t.rig.Opened().empty()) << "a selected tab's click does nothing";
    // The notification repaints the selected tab as unlocked while the current panel stays the
    // same. A click is ignored by the painted state, not by the current panel, so the next click
    // is accepted.
    t.NotifyUnlock();
    EXPECT_EQ(t.Page(Tab::Role), MenuBottomPanel::StatuUnlocked);
    EXPECT_EQ(t.Bottom().CurrentPanel(), Tab::Role);
    t.Click(Tab::Role);
    EXPECT_EQ(t.rig.Opened(), std::vector<std::string>{"RoleForm"}) << "its page opens again";
    EXPECT_EQ(t.Page(Tab::Role), MenuBottomPanel::StatuSelected);
}

TEST(MenuTabsTest, TheGuideFindsTheTabsByFunction) {
    TabsRig t;
    t.rig.OpenMenu();
    // The pointers are compared, so the guide must get the very button the tab uses. The function
    // names differ from the tabs: SpiderModel leads to the adventure tab and Weapon to the role
    // tab.
    EXPECT_EQ(t.rig.menu->GetBtnByFunctionId(FuncitonBtnEnum::SpiderModel),
              t.Bottom().TabButton(Tab::Adventure));
    EXPECT_EQ(t.rig.menu->GetBtnByFunctionId(FuncitonBtnEnum::Weapon), t.Bottom().TabButton(Tab::Role));
    EXPECT_EQ(t.rig.menu->GetBtnByFunctionId(FuncitonBtnEnum::Mall), t.Bottom().TabButton(Tab::Mall));
    EXPECT_EQ(t.rig.menu->GetBtnByFunctionId(FuncitonBtnEnum::Relic), t.Bottom().TabButton(Tab::Relic));
}

// ---- Side columns ----

VoMenuSidePanelInfo Entry(const char* icon, bool gift = false, int redTag = 0) {
    return VoMenuSidePanelInfo(icon, "", redTag, false, nullptr, gift);
}

// The column belongs to the home page, so the menu is opened before a test can reach it. These
// tests need neither the sound component nor the texts of TabsRig.
struct ColumnRig {
    MenuFormRig rig;
    ColumnRig() { rig.OpenMenu(); }
    MenuSidePanel& Column() { return *rig.Home().RightPanel(); }
    float Height() { return Column().List()->Height(); }
};

// The head is taken out of the list and the others keep their order. For a, b, c without gifts the
// head is c and the list a, b; with a and b as gifts the head is b and the list a, c.
TEST(MenuSideColumnTest, TheHeadIsTheLastGiftPackElseTheLastEntry) {
    struct Case {
        const char* name;
        std::vector<VoMenuSidePanelInfo> entries;
        const char* head;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {"no gift pack", {Entry("a"), Entry("b"), Entry("c")}, "c", {"a", "b"}},
        {"two gift packs", {Entry("a", true), Entry("b", true), Entry("c")}, "b", {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnRig r;
        r.Column().Open(c.entries, true);
        // Stops the test before the null head would be dereferenced on the next line.
        ASSERT_NE(r.Column().Head(), nullptr);
        EXPECT_EQ(r.Column().Head()->Icon, c.head);
        std::vector<std::string> listed;
        for (const VoMenuSidePanelInfo& e : r.Column().Entries())
            listed.push_back(e.Icon);
        EXPECT_EQ(listed, c.list);
        ASSERT_EQ(r.Column().List()->ItemCount(), 2);
        // A gift pack's button is named "Gift", the others after their picture.
        EXPECT_EQ(r.Column().List()->ChildAt(0)->Name(),
                  c.list[0] == "a" && c.entries[0].isShowEff ? "Gift" : "a");
        // Page 1 of "num" means there are entries below the head; a lone head gives page 0.
        EXPECT_EQ(r.Column().Root()->GetController("num")->SelectedIndex(), 1);
        // The height counts the listed entries and not the head: three entries leave two rows, 224
        // in all, so a row is 112 high.
        EXPECT_FLOAT_EQ(r.Height(), 2 * MenuSidePanel::ItemHeight);
    }
}

TEST(MenuSideColumnTest, OneEntryShowsOnlyTheHead) {
    ColumnRig r;
    r.Column().Open({Entry("a")}, true);
    EXPECT_EQ(r.Column().Head()->Icon, "a");
    EXPECT_TRUE(r.Column().Entries().empty());
    EXPECT_EQ(r.Column().Root()->GetController("num")->SelectedIndex(), 0);
    EXPECT_FLOAT_EQ(r.Height(), 0.f);
    // Opening again with an empty list is allowed without a Close in between.
    r.Column().Open({}, true);
    EXPECT_FALSE(r.Column().Root()->Visible()) << "no entries hide the column";
}

TEST(MenuSideColumnTest, ThreeEntriesFoldFrom224To0InATenthOfASecond) {
    ColumnRig r;
    r.Column().Open({Entry("a"), Entry("b"), Entry("c")}, true);
    ASSERT_FLOAT_EQ(r.Height(), 224.f);
    uikit::Button* unfold = dynamic_cast<uikit::Button*>(r.Column().Root()->Child("unfoldBtn"));
    ASSERT_NE(unfold, nullptr);
    // The column starts unfolded, with the button selected; a click flips that state and starts
    // the animation.
    ASSERT_TRUE(unfold->Selected());
    unfold->FireClick();
    EXPECT_FALSE(unfold->Selected());
    // The list is hidden at once, before its height has begun to shrink.
    EXPECT_FALSE(r.Column().List()->Visible());
    // Frames are stepped one by one to stop halfway: three of 1/60 s make 0.05 s, so the height
    // must lie strictly between the ends. Three more complete the 0.1 s.
    r.rig.f.h.engine.Frames().StepFrames(3); // 0.05 s
    EXPECT_GT(r.Height(), 0.f);
    EXPECT_LT(r.Height(), 224.f);
    r.rig.f.h.engine.Frames().StepFrames(3);
    EXPECT_FLOAT_EQ(r.Height(), 0.f);
    // Unfolding takes the same six frames and must return to the full height, with the list
    // visible again.
    unfold->FireClick();
    r.rig.f.h.engine.Frames().StepFrames(6);
    EXPECT_FLOAT_EQ(r.Height(), 224.f);
    EXPECT_TRUE(r.Column().List()->Visible());
}

TEST(MenuSideColumnTest, GuideEntriesAreRegisteredByFunctionWhileShown) {
    ColumnRig r;
    // The last entry becomes the head, so one function is found on the head button and the other
    // on the first list child. The icon "x" belongs to no function and adds nothing to the map.
    r.Column().Open({Entry("main_Icon_qiandao"), Entry("x"), Entry("main_Icon_renwu")}, true);
    std::map<FuncitonBtnEnum, uikit::GObject*> map;
    r.Column().GetFunctionBtn(map);
    // Must hold before the lookups below, because indexing a map with an absent key would insert a
    // null button.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[FuncitonBtnEnum::Task], r.Column().HeadButton());
    EXPECT_EQ(map[FuncitonBtnEnum::Signin], r.Column().List()->ChildAt(0));
    EXPECT_EQ(map[FuncitonBtnEnum::Signin]->Name(), "main_Icon_qiandao");
    r.Column().Close();
    // GetFunctionBtn adds to the map it is given, so the earlier results are cleared to show that
    // a closed column adds none.
    map.clear();
    r.Column().GetFunctionBtn(map);
    EXPECT_TRUE(map.empty());
}

// ---- Stage items ----

std::shared_ptr<uikit::GComponent> StageComponent() {
    // Builds the smallest component a stage item can work with. The names must match those the
    // item looks up, and the page order gives the indexes: "next" is 1, "locked" 0, "unlocked" 1
    // and "passed" 2.
    auto stage = std::make_shared<uikit::GComponent>();
    stage->AddController("ani", {"still", "next"});
    stage->AddController("state", {"locked", "unlocked", "passed"});
    auto icon = std::make_shared<uikit::Loader>();
    icon->SetName("stageIcon");
    stage->Add(icon);
    auto number = std::make_shared<uikit::TextField>();
    number->SetName("number");
    stage->Add(number);
    return stage;
}

TEST(StageItemTest, AStageShowsItsStateAndAnswersATapByItsLockWithoutOpeningAForm) {
    struct Case {
        int stageId;
        int state;
        bool ani;
        const char* sound;
        bool toast;
    };
    // Stage 1011 is unlocked and answers with the click sound alone; stage 1021 is locked and
    // answers with the refusal sound and one toast.
    const Case cases[] = {{1011, 1, true, "/Click.ogg", false}, {1021, 0, false, "/Refused.ogg", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stageId);
        TabsRig t;
        // Declared before the item, which is given a raw pointer to it, so the component is
        // destroyed after the item.
        auto stage = StageComponent();
        StageItem item;
        item.Init(stage.get());
        const VOStageInfo info(c.stageId, c.state);
        item.SetShow(info, c.ani);
        EXPECT_EQ(stage->GetController("ani")->SelectedIndex(), c.ani ? 1 : 0);
        EXPECT_EQ(stage->GetController("state")->SelectedIndex(), c.state);
        // Title and picture are compared with the stage info and not with fixed texts, so the test
        // follows the table. A monster id of 12 would give "icon_monster_12_01_gk".
        EXPECT_EQ(dynamic_cast<uikit::TextField*>(stage->Child("number"))->Text(), info.StageTitle);
        EXPECT_EQ(dynamic_cast<uikit::Loader*>(stage->Child("stageIcon"))->Url(),
                  "ui://Icon_Monster/icon_monster_" + std::to_string(info.MonsterExhibitID) + "_01_gk");
        // Empties the record of opened forms, so the last check covers the tap alone.
        t.rig.Opened();
        stage->FireClick();
        t.rig.f.h.Step(2);
        EXPECT_TRUE(EndsWith(t.LastSound(), c.sound)) << t.LastSound();
        EXPECT_EQ(t.toasts.size(), c.toast ? 1u : 0u);
        EXPECT_TRUE(t.rig.Opened().empty());
    }
}

} // namespace
} // namespace game::menutest
