// The item icons, the item information form (214) and its panels, the diamond dialog (260) and the
// get-way jumps over the shipped forms and tables: counts as the icons write them, the page an item
// opens on, the go-to entries' labels and reveal, the level-up offer's button, a paid step, and where
// each get-way code leads.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GrowthFormsRig.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VORewardInfo.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/ItemGetWay.h"
#include "game/ui/PropInfoForm.h"
#include "game/ui/PropItem.h"
#include "game/ui/PropsTipsForm.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/TableTestFixture.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {
namespace {

VOUIItemInfo UiItem(int id, int count) {
    return RewardUtility::VOItemInfoToVOUIItemInfo(VOItemInfo(id, count));
}

// Adds to the shared rig a record of the toasts and a supply of loose reward icons.
struct InfoRig : uitest::GrowthFormsRig {
    std::vector<std::string> toasts;
    std::map<std::string, std::any> data;

    InfoRig() {
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
    }
    // Tests call this again without closing the form first, and go on with the pointer it returns.
    PropInfoForm* OpenInfo(const PropInfoFormData& info) {
        return f.Open<PropInfoForm>(UIFormId::PropInfoForm, std::any(info));
    }
    uikit::GComponent* Cell() {
        // A free reward icon of the shipped reward package.
        cells.push_back(f.h.stage->Packages().CreateObject("Ui_Common", "RewardItem"));
        return cells.back()->AsCom();
    }
    // Owns the icons handed out by Cell, which returns a bare pointer; without this list an icon
    // would have no owner left once Cell returned.
    std::vector<std::shared_ptr<uikit::GObject>> cells;
};

TEST(ItemIcons, CountsFramesStarsAndTheChangeARefreshRemembers) {
    InfoRig rig;
    PropItem item;
    item.Init(rig.Cell());
    // Item 1001 is shortened, 1250000 / 1000 giving 1250K, while the same count of item 1002 below
    // keeps its digits.
    item.Refresh(UiItem(1001, 1250000), nullptr, 0);
    EXPECT_EQ(item.m_Amount->Text(), "1250K");
    EXPECT_EQ(item.m_IconBG->Url(), "ui://Icon_Common/bg_prop_2");
    item.Refresh(UiItem(1002, 1250000), nullptr, VOUIItemInfo::DoubledSituation);
    EXPECT_EQ(item.m_Amount->Text(), "1250000") << "diamonds in plain digits";
    EXPECT_EQ(item.m_IsFarst->SelectedIndex(), 3) << "a doubled reward";
    item.Refresh(UiItem(1007, 2), nullptr, 0);
    EXPECT_EQ(item.m_Amount->Text(), "") << "a free-advertisement pass shows no count";

    // The second argument is the state to change to, and HasChange tells whether it differs from
    // the first. Here 10 against 10 is no change, and further down 10 against 20 is one.
    const VOUIItemInfo coins = UiItem(1001, 10);
    VOUIItemInfo same = coins;
    item.Refresh(coins, &same, 0);
    EXPECT_FALSE(item.HasChange()) << "the same id, type and count";
    const VOUIItemInfo more = UiItem(1001, 20);
    item.Refresh(coins, &more, 0);
    EXPECT_TRUE(item.HasChange());
    // Once the effect has played, the amount reads 20, the count of the second record.
    item.PlayEffect();
    EXPECT_EQ(item.m_Amount->Text(), "20");

    VOUIItemInfo hero = RewardUtility::VORoleInfoToVOUIItemInfo(VONewRoleInfo(1001));
    // Only the quality changes between the two refreshes: 3 gives no stars and 5 gives three. The
    // number is therefore not the quality itself, and the list has to follow each refresh of the
    // same icon.
    hero.Quality = 3;
    item.Refresh(hero, nullptr, 0);
    EXPECT_EQ(item.m_RoleStr->ItemCount(), 0) << "quality 3 shows no star";
    hero.Quality = 5;
    item.Refresh(hero, nullptr, 0);
    EXPECT_EQ(item.m_RoleStr->ItemCount(), 3);
}

TEST(ItemIcons, ATapOpensTheItemOrTheHeroAndRewardsShowTheSame) {
    InfoRig rig;
    PropItem item;
    item.Init(rig.Cell());
    item.Refresh(UiItem(2001, 10), nullptr, 0);
    item.OnClickItem();
    // The tap asks for the form and the steps let it open, so the lookup has to come after them.
    rig.f.h.Step(2);
    auto* info = dynamic_cast<PropInfoForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::PropInfoForm));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Page(), PropInfoForm::PagePlain) << "a tap never opens the ways to get it";
    EXPECT_EQ(info->NormalPanel().ItemData().ID, 2001);

    ItemGetWay::ShowReward(VORewardInfo(VONewRoleInfo(1001)));
    rig.f.h.Step(2);
    EXPECT_EQ(rig.opened, (std::vector<std::string>{"PropInfoForm", "RoleEquipCultivateForm"}));
    ItemGetWay::ShowReward(VORewardInfo(VOItemInfo(1002, 5)));
    rig.f.h.Step(2);
    // The pointer was taken before this reward was shown, so the form already open has been given
    // the new item.
    EXPECT_EQ(info->NormalPanel().ItemData().ID, 1002);
}

TEST(PropInfoFormPages, ASelectBoxListsItsChoicesAndTheWaysNeedEntriesAndPurchases) {
    InfoRig rig;
    PropInfoForm* form = rig.OpenInfo(PropInfoFormData::Plain(UiItem(8102, 1)));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Page(), PropInfoForm::PageBox);
    EXPECT_EQ(form->BoxPanel().BoxReward().size(), 3u);
    EXPECT_EQ(form->BoxPanel().m_List->ItemCount(), 3);

    // Item 2001 is requested here with the ways to get it. The next opening has the same item
    // without them, so the different page comes from the request and not from the item.
    const PropInfoFormData shortage{.ItemInfo = UiItem(2001, 10),
                                    .HasGoToPanel = true,
                                    .CloseForms = {UIFormId::RoleEquipCultivateForm},
                                    .LevelType = 1,
                                    .LevelUpId = 1001};
    form = rig.OpenInfo(shortage);
    EXPECT_EQ(form->Page(), PropInfoForm::PageGoTo);
    form = rig.OpenInfo(PropInfoFormData::Plain(UiItem(2001, 10)));
    EXPECT_EQ(form->Page(), PropInfoForm::PagePlain) << "opened without the ways";
    // The number is the key with the held count behind it, 0 here, and not the 10 of the record.
    EXPECT_EQ(form->NormalPanel().m_Number->Text(), "text_item_own0");
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(PropInfoFormPages, GoToEntriesNameTheirLabelAndSlideInOneAfterAnother) {
    InfoRig rig;
    // The row is added under an id of its own, so the expected entries do not depend on the ways
    // listed in the shipped table. Each bracket is one entry, label number first and jump code
    // second: [12,13] gives text_access_12 and 13.
    auto* items = GameEntry::DataTable()->GetDataTable<DRItem>();
    ASSERT_TRUE(
        items->AddRowText(tabletest::RowText<DRItem>(
                              99001, {{"ItemType", "3"}, {"ItemQuality", "2"}, {"GetWay", "[12,13][2,1]"}}),
                          nullptr));
    PropInfoForm* form = rig.OpenInfo({.ItemInfo = UiItem(99001, 4),
                                       .HasGoToPanel = true,
                                       .CloseForms = {},
                                       .LevelType = 1,
                                       .LevelUpId = 1001});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Page(), PropInfoForm::PageGoTo);
    uikit::ListView* list = form->GoToPanel().m_GoToList;
    ASSERT_EQ(list->ItemCount(), 2);
    auto* first = list->ChildAt(0)->AsCom();
    auto* second = list->ChildAt(1)->AsCom();
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(first->FindChild("title"))->Text(), "text_access_12");
    // The jump code sits in the entry's data as an int; an any_cast to another type would throw.
    EXPECT_EQ(std::any_cast<int>(first->FindChild("goto")->Data()), 13);
    EXPECT_FLOAT_EQ(second->X(), -80.f);
    EXPECT_FLOAT_EQ(second->Alpha(), 0.f);
    rig.Seconds(0.35f);
    EXPECT_FLOAT_EQ(second->X(), -80.f) << "the second entry starts at 0.4 s";
    rig.Seconds(0.3f);
    EXPECT_FLOAT_EQ(first->X(), 0.f);
    EXPECT_FLOAT_EQ(second->X(), 0.f);
    // The position is checked before this wait and the opacity after it, so the fade may end later
    // than the slide.
    rig.Seconds(0.2f);
    EXPECT_FLOAT_EQ(second->Alpha(), 1.f);
}

TEST(PropInfoFormPages, TheOfferButtonFollowsTheLevelUpWatchesAndAPaidStepLevelsTheHero) {
    InfoRig rig;
    const PropInfoFormData shortage{.ItemInfo = UiItem(2001, 10),
                                    .HasGoToPanel = true,
                                    .CloseForms = {UIFormId::RoleEquipCultivateForm},
                                    .LevelType = 1,
                                    .LevelUpId = 1001};
    // Offer gives a reference to the live record, so setting the count before the form opens is
    // enough for the panel to come up with its advertisement button disabled.
    rig.Offer(QuickType::LevelUp).Remaining_Ads_Count = 0;
    PropInfoForm* form = rig.OpenInfo(shortage);
    ASSERT_NE(form, nullptr);
    PropInfoGoToPanel& panel = form->GoToPanel();
    EXPECT_EQ(panel.AdBtn->ControllerAt(0)->SelectedIndex(), PropInfoGoToPanel::AdPageNoneLeft);
    EXPECT_FALSE(panel.AdBtn->Touchable());
    EXPECT_EQ(panel.ProductId(), 13001);
    EXPECT_EQ(panel.BuyBtn->Title(), "$13001");
    EXPECT_EQ(panel.Tips2->Text(), "text_insufficient_frequency:0");

    rig.Offer(QuickType::LevelUp).Remaining_Ads_Count = 5;
    // The handler is called directly instead of through the button, which was found untouchable
    // just above and has not been set up again since.
    panel.OnAdBtn();
    rig.f.h.Step(2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(2001), 10) << "a watch gives what is missing";
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PropInfoForm));

    // The watch closed the form, so it is opened again and the panel is taken from the new
    // pointer.
    form = rig.OpenInfo(shortage);
    form->GoToPanel().OnBuyBtn();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.shop.paid, (std::vector<int>{13001}));
    EXPECT_EQ(NewRoleManager::Instance().GetRoleInfo(1001).RoleLevel, 2);
    EXPECT_FALSE(rig.settings->Has(QuickBuyOrGetItemManager::PendingLevelUpKey)) << "the step was made";
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PropInfoForm));
}

TEST(PropsTipsFormDialog, ShowsTheDiamondsAndRunsItsActionOnConfirmOnly) {
    InfoRig rig;
    ItemManager::Instance().AddItem(1002, 1250000, "测试");
    int confirmed = 0;
    // The lambda is first turned into std::function<void()>, because std::any keeps the exact type
    // and a cast to the function type would not match a bare lambda.
    auto* tips = rig.f.Open<PropsTipsForm>(UIFormId::PropsTipsForm,
                                           std::any(std::function<void()>([&] { ++confirmed; })));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->OwnedNum()->Text(), "1250000");
    tips->OnCancel();
    rig.f.h.Step(2);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PropsTipsForm));
    tips = rig.f.Open<PropsTipsForm>(UIFormId::PropsTipsForm,
                                     std::any(std::function<void()>([&] { ++confirmed; })));
    tips->OnConfirm();
    rig.f.h.Step(2);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PropsTipsForm));
    // An int takes the place of the action, so the form has to check the type: a failed any_cast
    // by value throws.
    tips = rig.f.Open<PropsTipsForm>(UIFormId::PropsTipsForm, std::any(7));
    tips->OnConfirm(); // data that is no action: nothing to run
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

// The features behind the jumps, as a test sets them.
struct TargetsStandIn : IGetWayTargets {
    // A function not in the set counts as locked, so a test names only what it opens.
    bool IsUnlocked(GetWayFunction function) const override { return unlocked.contains(function); }
    int DailyMissionState(int missionId) const override { return openMissions.contains(missionId) ? 1 : 0; }
    bool OpenChapterBattle(int difficulty) override {
        // The call is recorded even when chapterOk makes it fail.
        chapters.push_back(difficulty);
        return chapterOk;
    }
    void OpenDailyMissionDetails(int missionId) override { details.push_back(missionId); }
    void SetMallTarget(int showTarget, int rolePanelTarget) override { mall = {showTarget, rolePanelTarget}; }
    void OpenMenuPage(MenuPanelIndexEnum page) override { pages.push_back(static_cast<int>(page)); }

    std::set<GetWayFunction> unlocked;
    std::set<int> openMissions;
    bool chapterOk = true;
    std::vector<int> chapters;
    std::vector<int> details;
    // The starting pair differs from a real target such as (0, 3), so finding it unchanged shows
    // that the mall was not given one.
    std::pair<int, int> mall{-1, -1};
    std::vector<int> pages;
};

TEST(GetWayJumps, EachCodeOpensItsTargetAndThenItsMenuPageOrSaysWhyNot) {
    InfoRig rig;
    TargetsStandIn targets;
    targets.unlocked = {GetWayFunction::Task, GetWayFunction::Sidebar, GetWayFunction::Shop};
    targets.openMissions = {10001};
    struct Case {
        int code;
        bool jumped;
        std::vector<std::string> forms;
        int page; // the menu page opened after, -1 none
    };
    const std::vector<Case> cases = {
        {1, true, {}, 2},
        {28, true, {"TaskFrom"}, 2},
        {13, true, {"BackpackForm"}, 2},
        {24, true, {"BattleEnergyForm"}, 2},
        {26, true, {}, 1},
        {5, true, {}, 2},
        {14, true, {}, 4},
        {27, true, {"RoleEquipCultivateForm"}, 3},
        {3, false, {}, -1},
        {23, false, {}, -1},
        {9, false, {}, -1},
        {0, false, {}, -1},
        {30, false, {}, -1},
        {-1, false, {}, -1},
    };
    for (const Case& c : cases) {
        // These two lists are emptied for each code; chapters, details, mall and toasts go on
        // collecting and are checked once after the loop.
        rig.opened.clear();
        targets.pages.clear();
        EXPECT_EQ(ItemGetWay::GoToForm(c.code), c.jumped) << "code " << c.code;
        rig.f.h.Step(2);
        EXPECT_EQ(rig.opened, c.forms) << "code " << c.code;
        EXPECT_EQ(targets.pages, c.page < 0 ? std::vector<int>{} : std::vector<int>{c.page})
            << "code " << c.code;
    }
    // One entry in each list over the whole run: a single chapter start, with difficulty 1, and a
    // single opening of mission details.
    EXPECT_EQ(targets.chapters, (std::vector<int>{1}));
    EXPECT_EQ(targets.details, (std::vector<int>{10001}));
    EXPECT_EQ(targets.mall, (std::pair<int, int>(0, 3)));
    // The locked offline rewards and benefit package and the trial land's closed mission each said why.
    EXPECT_EQ(rig.toasts.size(), 3u);
}

TEST(GetWayJumps, ASuccessfulJumpClosesTheFormsGivenThenTheItemInformation) {
    InfoRig rig;
    TargetsStandIn targets;
    targets.unlocked = {GetWayFunction::Sidebar};
    rig.OpenInfo(PropInfoFormData::Plain(UiItem(2001, 10)));
    rig.f.Open<UIFormBase>(UIFormId::RoleEquipCultivateForm);
    const std::vector<UIFormId> close = {UIFormId::RoleEquipCultivateForm};
    // A refused jump must leave both forms alone. The later jump is not told about PropInfoForm
    // and closes it all the same.
    EXPECT_FALSE(ItemGetWay::GoToForm(29, &close)) << "the offline rewards are locked";
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::PropInfoForm));
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm));
    EXPECT_TRUE(ItemGetWay::GoToForm(13, &close));
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PropInfoForm));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm));
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::BackpackForm));
}

// The SDK front with its adapter's purchase switch off: pages that sell are not offered.
struct PurchasesOffSDK : SDKComponent {
    bool GetInpSwitch() const override { return false; }
};

// Swaps the SDK front for as long as it lives and puts the old one back in its destructor. The rig
// must outlive it, since the replacement is a component of the rig's root.
struct PurchasesSwitchedOff {
    explicit PurchasesSwitchedOff(InfoRig& rig)
        : before(GameEntry::SDK()), off(&rig.f.h.root->AddComponent<PurchasesOffSDK>()) {
        GameEntry::SetSDK(off);
    }
    ~PurchasesSwitchedOff() { GameEntry::SetSDK(before); }
    PurchasesSwitchedOff(const PurchasesSwitchedOff&) = delete;
    PurchasesSwitchedOff& operator=(const PurchasesSwitchedOff&) = delete;
    // Members are initialised in the order they are declared, so this one must stay first to hold
    // the SDK front from before the replacement was added.
    SDKComponent* before;
    PurchasesOffSDK* off;
};

TEST(PurchaseSwitchOff, TheItemInformationShowsNoWaysToGetAndTheMallJumpFailsWithoutAWord) {
    InfoRig rig;
    TargetsStandIn targets;
    targets.unlocked = {GetWayFunction::Shop};
    PurchasesSwitchedOff off(rig);
    // With purchases on, the same request leads to the page with the ways to get the item, as in
    // the tests above, so the switch alone makes the difference.
    const PropInfoFormData shortage{.ItemInfo = UiItem(2001, 10),
                                    .HasGoToPanel = true,
                                    .CloseForms = {UIFormId::RoleEquipCultivateForm},
                                    .LevelType = 1,
                                    .LevelUpId = 1001};
    PropInfoForm* form = rig.OpenInfo(shortage);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Page(), PropInfoForm::PagePlain) << "entries, but nothing may be sold";

    // The shop is unlocked, and code 14 opened menu page 4 in the jump test, so the refusal comes
    // from the switch. It has to come before the mall target is set, which therefore stays at (-1,
    // -1).
    EXPECT_FALSE(ItemGetWay::GoToForm(14));
    rig.f.h.Step(2);
    EXPECT_TRUE(targets.pages.empty());
    EXPECT_EQ(targets.mall, (std::pair<int, int>(-1, -1)));
    EXPECT_TRUE(rig.toasts.empty()) << "the mall is not locked, only switched off";
}

} // namespace
} // namespace game
