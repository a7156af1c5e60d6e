// The main menu form over the shipped forms and tables: the tab it opens on, the pop-up sequence and the
// player level-up tips.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DRNewGuide.h"
#include "game/data/DRUIEffect.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DRVip.h"
#include "game/database/DBRecordClock.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/VOPlayerUpgradeReward.h"
#include "game/heroes/VOPlayerUpgradeTipData.h"
#include "game/menu/MenuBottomPanel.h"
#include "game/menu/MenuFormRig.h"
#include "game/menu/PlayerUpgradeTipsForm.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/FGuiForm.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GGraph.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game::menutest {
namespace {

// Drives the main menu through a MenuFormRig: a test usually plants what the menu looks at when it
// opens (data nodes, settings, unlock flags, the tips held by PlayerManager), opens it, steps
// frames and compares the form names the rig recorded in order. Much of that state lives in
// singletons, so it is planted after the rig is built and before OpenMenu. The helpers each
// prepare one trigger of the pop-up sequence, and the later tests follow the level-up tips from
// their layout to the way they close.
std::shared_ptr<VOPlayerUpgradeReward> Reward(int type, int id) {
    auto r = std::make_shared<VOPlayerUpgradeReward>();
    r->LevelId = 2;
    r->RewardType = type;
    r->RewardId = id;
    return r;
}

// Leaves tips for a rise from level 1 to 2 where the menu finds them at its next opening. The menu
// sets this pointer to null once it has taken them, so the tests read a pointer that is not null
// as tips still waiting.
void HoldTips(std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards = {}) {
    PlayerManager::Instance().VoPlayerUpgradeTipData =
        std::make_shared<VOPlayerUpgradeTipData>(1, 2, std::move(rewards), nullptr);
}

// Steps two frames as well, so that what the closing sets off, such as the sign-in form after the
// tips, has opened before the caller looks.
void CloseForm(MenuFormRig& rig, UIFormId id) {
    UIExtension::CloseUIForm(rig.f.h.ui, id);
    rig.f.h.Step(2);
}

// The skills the first stage unlocks, as the new-skill tips receive them.
constexpr const char* FirstStageSkills = "[10001,1]";

// A VIP level gained outside the menu, waiting for its tips.
void GainVipLevel(MenuFormRig& rig) {
    // The shipped table decides whether 400 points make a level; the assert at the end catches a
    // change there before it shows up as a missing form in the sequence.
    rig.f.LoadShippedTable<DRVip>("Vip");
    VipManager::Instance().Init();
    VipManager::Instance().CollectExp(400);
    rig.f.h.Step();
    ASSERT_TRUE(VipManager::Instance().HasPendingLevelUp());
}

// The first-purchase pack due (its time long past), and the Rosalia pack due once it has been bought.
void DuePacks(MenuFormRig& rig) {
    FunctionUnlockManager::Instance().SetIsFirstChargeUnlock(true);
    rig.settings->SetString("FirstAwardTime", "01/01/2020 00:00:00");
    rig.settings->SetBool("FirstAwardBuy", true);
    // Up to here the recharge table that the rig created holds only the three first-charge rows;
    // this adds the hero pack and the Daric gift.
    rig.OfferPacks();
}

// The shipped guide rows and one more: an automatic step without a previous step or a condition, so it
// is ready to start as soon as it is the next step.
void LoadGuides(bool ready) {
    std::string text = uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/NewGuide.txt");
    // The line break and the tabs on both sides match the id cell as a whole, so neither a longer
    // number nor a 10000 in a later column is found. This row serves as the template of the extra
    // one.
    const size_t line = text.find("\n\t10000\t");
    ASSERT_NE(line, std::string::npos);
    const size_t at = line + 1;
    std::string row = text.substr(at, text.find('\n', at) - at);
    std::vector<std::string> cells;
    // The row begins with a tab, so reading starts at 1 and cells[0] is the id. After the last tab
    // the find gives npos, but from <= row.size() still admits the last cell, even an empty one,
    // and the break leaves before npos + 1 would wrap to 0. For "\tA\tB" (size 4): from 1 gives A,
    // from 3 gives B, then the break.
    for (size_t from = 1, tab; (tab = row.find('\t', from)) != std::string::npos || from <= row.size();
         from = tab + 1) {
        cells.push_back(row.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) break;
    }
    cells[0] = "90000";
    cells[4] = "0"; // no previous step
    cells[7] = "";  // and no start condition: ready at once
    std::string extra;
    // Each cell gets its tab back in front, so the joined row starts with a tab as the shipped
    // rows do.
    for (const std::string& c : cells)
        extra += "\t" + c;
    auto* table = GameEntry::DataTable()->CreateTable<DRNewGuide>();
    ASSERT_EQ(DataTableExtension::ParseText(*table, "NewGuide", text + extra + "\n"), "");
    // The extra row is in the table in both cases; only this id makes it the next step. The rig's
    // destructor sets it back to 0, so a ready guide does not reach the next test.
    NewGuideManager::Instance().m_WillGuideId = ready ? 90000 : 0;
}

TEST(MenuFormTest, TheMenuOpensOnTheTabOfItsDataAndOnTheHomePageWithout) {
    MenuFormRig rig;
    rig.OpenMenu();
    EXPECT_EQ(rig.menu->CurrentPanel(), MenuPanelIndexEnum::MenuMain);
    // Page 1 of SwitchPanel goes with the MenuMain tab and page 0 with the Role tab, as the second
    // opening shows.
    EXPECT_EQ(rig.menu->UI->GetController("SwitchPanel")->SelectedIndex(), 1);
    EXPECT_TRUE(rig.Home().IsOpen());
    CloseForm(rig, UIFormId::MenuForm);
    EXPECT_FALSE(rig.Home().IsOpen()) << "closing the menu closes its page";

    rig.OpenMenu(std::any(MenuPanelIndexEnum::Role));
    EXPECT_EQ(rig.menu->CurrentPanel(), MenuPanelIndexEnum::Role);
    EXPECT_EQ(rig.menu->UI->GetController("SwitchPanel")->SelectedIndex(), 0);
    EXPECT_FALSE(rig.Home().IsOpen());
    // The page must open within the click itself, as no frame is stepped before the check.
    rig.menu->BottomPanel()->TabButton(MenuPanelIndexEnum::MenuMain)->FireClick();
    EXPECT_TRUE(rig.Home().IsOpen());
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(MenuFormTest,
     ThePopUpSequenceOpensTheBattlesFormThenTheWaitingTipsThenGiftsAndSignInThenNewSkillsAndVip) {
    MenuFormRig rig(FirstStageSkills);
    FunctionUnlockManager::Instance().SetIsSigninUnlock(true);
    // With this still false, sign-in would not open beside the held tips but wait until they
    // close, which SignInFirstShowsWhenTheSequencesTipsClose checks.
    rig.settings->SetBool("IsUnlockSign", true);
    rig.nodes->SetData("FormSkipId", fw::Variable(std::string("BattlePass")));
    rig.nodes->SetData("IsCheckOpenUnlockSkillTips", fw::Variable(true));
    DuePacks(rig);
    GainVipLevel(rig);
    HoldTips();
    rig.OpenMenu();
    // OpenMenu has stepped two frames already; these four give the sequence time to run through
    // its waits.
    rig.f.h.Step(4);
    // The order must come from the sequence and not from the setup: the tips are held last, yet
    // they open right after the battle's form. DuePacks makes two packs due, but only the
    // first-purchase one opens here.
    EXPECT_EQ(rig.Opened(),
              (std::vector<std::string>{"MenuForm", "BattlePass", "PlayerUpgradeTipsForm", "FirstImpulseForm",
                                        "SigninForm", "NewSkillUnlockTips", "VipLevelTipsForm"}));
    // Each trigger is used up by its form; one left standing would bring the same tips back at the
    // next opening.
    EXPECT_FALSE(*rig.nodes->TryGetData<bool>("IsCheckOpenUnlockSkillTips"));
    EXPECT_FALSE(VipManager::Instance().HasPendingLevelUp());
    EXPECT_EQ(*rig.nodes->TryGetData<std::string>("FormSkipId"), "") << "the battle's form is taken once";
    EXPECT_EQ(PlayerManager::Instance().VoPlayerUpgradeTipData, nullptr);
}

// Whether the form is open or on its way: an open asked for this frame is still loading.
bool Requested(MenuFormRig& rig, UIFormId id) {
    // The loading check goes by asset path, so the path is built from the form's table row; an id
    // without a row counts as not asked for.
    const DRUIForm* row = DataTableUtility::GetDRUIForm(static_cast<int>(id));
    return row != nullptr &&
           (rig.IsOpen(id) || rig.f.h.ui->IsLoadingUIForm(UIExtension::UIFormAssetPath(row->AssetName())));
}

TEST(MenuFormTest, TheWaitingTipsAreAskedForAtTheEndOfTheFrameTheBattlesFormWasAskedForIn) {
    MenuFormRig rig;
    rig.nodes->SetData("FormSkipId", fw::Variable(std::string("BattlePass")));
    HoldTips();
    // What has been asked for late in each frame, before the frame's end.
    std::vector<std::pair<bool, bool>> late;
    // Adds one pair for each frame: first the battle's form, second the tips.
    const auto probe = rig.f.h.engine.Frames().OnPhase(engine::Phase::Late, [&] {
        late.emplace_back(Requested(rig, UIFormId::BattlePass),
                          Requested(rig, UIFormId::PlayerUpgradeTipsForm));
    });
    rig.OpenMenu();
    rig.f.h.Step(2);
    // The handler refers to the locals rig and late, so it is taken off while both still exist.
    rig.f.h.engine.Frames().RemovePhaseHandler(probe);
    // Finds the first frame that asked for the battle's form; the entry after it is the following
    // frame. The expected run is {true, false}, then {true, true}.
    const auto first = std::ranges::find_if(late, [](const auto& seen) { return seen.first; });
    ASSERT_NE(first, late.end());
    EXPECT_FALSE(first->second) << "the tips wait for the end of the frame";
    // The iterator is compared with the end before it is read, in case no later frame was sampled.
    ASSERT_NE(first + 1, late.end());
    EXPECT_TRUE((first + 1)->second) << "and are asked for by the next frame";
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"MenuForm", "BattlePass", "PlayerUpgradeTipsForm"}));
}

TEST(MenuFormTest, ClosingTheMenuWhileItsSequenceWaitsStopsTheSequence) {
    MenuFormRig rig;
    rig.nodes->SetData("FormSkipId", fw::Variable(std::string("BattlePass")));
    HoldTips();
    // Closes the menu late in the frame it opened in: its sequence has opened the battle's form and
    // waits for the end of that frame.
    bool closed = false;
    const auto probe = rig.f.h.engine.Frames().OnPhase(engine::Phase::Late, [&] {
        // The menu is not there yet in the frames before it opens, so the probe lets them pass;
        // the flag makes it act only once.
        if (closed || UIExtension::GetUIForm(rig.f.h.ui, UIFormId::MenuForm) == nullptr) return;
        closed = true;
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::MenuForm);
    });
    // OpenMenu of the rig will not do here: it asserts that the menu is still there after two
    // frames, and this one is closed in the frame it opens.
    ASSERT_TRUE(UIExtension::OpenUIForm(rig.f.h.ui, UIFormId::MenuForm).has_value());
    rig.f.h.Step(5);
    rig.f.h.engine.Frames().RemovePhaseHandler(probe);
    ASSERT_TRUE(closed);
    // The battle's form was asked for before the close and still opens; only the part of the
    // sequence behind the wait is dropped.
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"MenuForm", "BattlePass"}));
    EXPECT_NE(PlayerManager::Instance().VoPlayerUpgradeTipData, nullptr)
        << "the tips wait for the next opening";
}

TEST(MenuFormTest, AFormNameThatNamesNoFormIsReportedAndTheRestOfTheSequenceRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> opened;
        bool warned;
    };
    // Both names open nothing, are cleared from the node and let the tips follow; the difference
    // is the warning, which only the unknown name causes.
    const Case cases[] = {
        {"Undefined", {"MenuForm", "PlayerUpgradeTipsForm"}, false},
        {"NoSuchForm", {"MenuForm", "PlayerUpgradeTipsForm"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFormRig rig;
        rig.nodes->SetData("FormSkipId", fw::Variable(std::string(c.name)));
        HoldTips();
        rig.OpenMenu();
        rig.f.h.Step(2);
        EXPECT_EQ(rig.Opened(), c.opened);
        EXPECT_EQ(rig.f.h.log.Contains(engine::LogLevel::Warning, "NoSuchForm"), c.warned);
        EXPECT_EQ(*rig.nodes->TryGetData<std::string>("FormSkipId"), "");
    }
}

TEST(MenuFormTest, SignInFirstShowsWhenTheSequencesTipsCloseThenOncePerLaunch) {
    MenuFormRig rig;
    FunctionUnlockManager::Instance().SetIsSigninUnlock(true);
    HoldTips();
    rig.OpenMenu();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"MenuForm", "PlayerUpgradeTipsForm"}));
    EXPECT_TRUE(rig.menu->HasPlayerLv()) << "the guide check waits while the tips show";
    // The setting is written when sign-in first shows: still false while the tips are open, true
    // after they close.
    EXPECT_FALSE(rig.settings->GetBool("IsUnlockSign", false));

    CloseForm(rig, UIFormId::PlayerUpgradeTipsForm);
    EXPECT_FALSE(rig.menu->HasPlayerLv());
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"SigninForm"}));
    EXPECT_TRUE(rig.settings->GetBool("IsUnlockSign", false));

    CloseForm(rig, UIFormId::SigninForm);
    CloseForm(rig, UIFormId::MenuForm);
    rig.OpenMenu();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"MenuForm"})) << "shown once since the launch";
}

TEST(MenuFormTest, ALevelUpInTheMenuShowsItsTipsOnceAndNotAgainAtTheNextOpening) {
    MenuFormRig rig;
    rig.OpenMenu();
    // Empties the record, so that MenuForm does not turn up in the comparison below.
    rig.Opened();
    // A level-up as the player manager announces it: the tips kept for a later opening, and the event.
    HoldTips();
    rig.f.h.events->Fire(
        nullptr, DBPlayerLevelUpEvent::Create(1, 2, std::vector<std::shared_ptr<VOPlayerUpgradeReward>>{},
                                              DBResponseResultEnum::SUCCESS, std::string()));
    rig.f.h.Step(3);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"PlayerUpgradeTipsForm"}));
    // The level-up reaches the menu on two roads, the event and the held tips. Showing them for
    // the event must clear the held ones too, or the reopened menu would show them again.
    EXPECT_EQ(PlayerManager::Instance().VoPlayerUpgradeTipData, nullptr);
    CloseForm(rig, UIFormId::PlayerUpgradeTipsForm);
    CloseForm(rig, UIFormId::MenuForm);
    rig.OpenMenu();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"MenuForm"}));
}

TEST(MenuFormTest, TheTipsHideTheButtonOfAFunctionTheyUnlockAndNothingForARaisedFunctionLevel) {
    struct Case {
        const char* name;
        int lastType;
        bool offLineShown;
    };
    // In these cases reward type 2 is a function unlock and type 4 a raised function level; only
    // the unlock may hide the button.
    for (const Case& c : {Case{"unlock", 2, false}, Case{"level raised", 4, true}}) {
        SCOPED_TRACE(c.name);
        MenuFormRig rig;
        // The reward of type 3 is the same in both cases, so the difference in the button comes
        // from the last reward alone.
        HoldTips({Reward(3, 1001), Reward(c.lastType, static_cast<int>(FuncitonBtnEnum::OffLneReward))});
        rig.OpenMenu();
        rig.f.h.Step(2);
        EXPECT_TRUE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm));
        EXPECT_EQ(rig.Home().m_OffLineBtn->Visible(), c.offLineShown);
        auto* tips = dynamic_cast<PlayerUpgradeTipsForm*>(
            UIExtension::GetUIForm(rig.f.h.ui, UIFormId::PlayerUpgradeTipsForm));
        ASSERT_NE(tips, nullptr);
        ASSERT_NE(tips->Data(), nullptr);
        EXPECT_EQ(tips->Data()->Rewards.size(), 2u);
        CloseForm(rig, UIFormId::PlayerUpgradeTipsForm);
        EXPECT_FALSE(rig.menu->HasPlayerLv());
        EXPECT_TRUE(rig.Home().m_OffLineBtn->Visible())
            << "closed tips leave the unlocked function's button shown";
    }
}

TEST(MenuFormTest, TheFirstPurchasePackPopsUpOncePerLaunchWhileItsDaysLastAndItsTimeHasCome) {
    MenuFormRig rig;
    // The clock stands half a second past ten, between the two close cases: 09:59:59 lies 1.5
    // seconds back, 10:00:01 half a second ahead.
    fw::DateTime now = fw::DateTime(2026, 3, 2, 10, 0, 0).AddMilliseconds(500);
    // Clears the clock sources however the test ends, also when an assert returns early. The
    // source refers to the local now; the guard is declared after it and so is destroyed first,
    // before that reference could dangle.
    struct ClockGuard {
        ~ClockGuard() { DBRecordClock::SetSources({}, {}); }
    } clockGuard;
    DBRecordClock::SetSources([&now] { return now; }, {});
    FunctionUnlockManager::Instance().SetIsFirstChargeUnlock(true);
    struct Case {
        const char* name;
        int days;
        const char* due; // "FirstAwardTime"; null: not set
        bool opens;
    };
    // Both conditions must hold: fewer than three days claimed, and a due time that has passed or
    // was never set. The last case has a time long past and still stays shut, because its count is
    // 3.
    const Case cases[] = {
        {"never claimed, no time set", 0, nullptr, true},
        {"a day left, its time come", 2, "03/02/2026 09:59:59", true},
        {"a day left, its time to come", 2, "03/02/2026 10:00:01", false},
        {"every day claimed", 3, "03/01/2026 10:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One rig serves all the cases, so each sets the launch flag, the day count and the due
        // time itself and inherits nothing from the one before.
        rig.nodes->SetData("IsAutoShowFirstCharge", fw::Variable(false)); // a new launch
        rig.settings->SetInt("FirstAwardDay", c.days);
        if (c.due != nullptr)
            rig.settings->SetString("FirstAwardTime", c.due);
        else
            rig.settings->Remove("FirstAwardTime");
        rig.OpenMenu();
        rig.f.h.Step(2);
        EXPECT_EQ(rig.IsOpen(UIFormId::FirstImpulseForm), c.opens);
        if (c.opens) {
            // Pack and menu are both closed, so the second opening starts like the first and only
            // the launch flag can hold the pack back.
            CloseForm(rig, UIFormId::FirstImpulseForm);
            CloseForm(rig, UIFormId::MenuForm);
            rig.OpenMenu();
            rig.f.h.Step(2);
            EXPECT_FALSE(rig.IsOpen(UIFormId::FirstImpulseForm)) << "once per launch";
        }
        CloseForm(rig, UIFormId::MenuForm);
    }
    FunctionUnlockManager::Instance().SetIsFirstChargeUnlock(false);
}

TEST(MenuFormTest, AGuideReadyToStartHoldsBackTheGiftAndSignInPopUpsButNotTheNewSkillAndVipTips) {
    struct Case {
        const char* name;
        bool guideReady;
        bool firstPackShown; // since the launch
        std::vector<UIFormId> opened;
    };
    using enum UIFormId;
    // Without a guide the first-purchase pack comes up, or the Rosalia pack in its place once the
    // first has been shown; the Daric gift and sign-in follow either way. A ready guide drops all
    // of these and leaves the two tips.
    const Case cases[] = {
        {"no guide",
         false,
         false,
         {FirstImpulseForm, RoleDaricGiftForm, SigninForm, NewSkillUnlockTips, VipLevelTipsForm}},
        {"no guide, the first-purchase pack shown",
         false,
         true,
         {RosaliaGiftForm, RoleDaricGiftForm, SigninForm, NewSkillUnlockTips, VipLevelTipsForm}},
        {"a guide is ready", true, false, {NewSkillUnlockTips, VipLevelTipsForm}},
        {"a guide is ready, the first-purchase pack shown",
         true,
         true,
         {NewSkillUnlockTips, VipLevelTipsForm}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFormRig rig(FirstStageSkills);
        // Comes after the rig, whose constructor sets up the components that the new guide table
        // is created in.
        LoadGuides(c.guideReady);
        DuePacks(rig);
        rig.nodes->SetData("IsAutoShowFirstCharge", fw::Variable(c.firstPackShown));
        FunctionUnlockManager::Instance().SetIsDaricGiftUnlock(true);
        FunctionUnlockManager::Instance().SetIsSigninUnlock(true);
        rig.settings->SetBool("IsUnlockSign", true);
        rig.nodes->SetData("IsCheckOpenUnlockSkillTips", fw::Variable(true));
        GainVipLevel(rig);
        rig.OpenMenu();
        rig.f.h.Step(4);
        // Checks all six forms in each case, so a form that opens unasked fails just like one that
        // is missing. The order is not compared here.
        for (UIFormId id : {FirstImpulseForm, RosaliaGiftForm, RoleDaricGiftForm, SigninForm,
                            NewSkillUnlockTips, VipLevelTipsForm}) {
            SCOPED_TRACE(static_cast<int>(id));
            EXPECT_EQ(rig.IsOpen(id), std::ranges::find(c.opened, id) != c.opened.end());
        }
    }
}

TEST(MenuFormTest, TheFirstPurchasePackComesFirstAndTheRosaliaPackAtTheNextOpeningEachOncePerLaunch) {
    MenuFormRig rig;
    DuePacks(rig);
    // Three openings in one rig count as one launch: the first pack, then the Rosalia pack, then
    // neither.
    const std::vector<std::string> openings[] = {
        {"MenuForm", "FirstImpulseForm"}, {"MenuForm", "RosaliaGiftForm"}, {"MenuForm"}};
    for (const std::vector<std::string>& opened : openings) {
        rig.OpenMenu();
        rig.f.h.Step(2);
        EXPECT_EQ(rig.Opened(), opened);
        // Both packs are closed by id whichever of them opened, so none stays open into the next
        // round; CloseForm then steps the frames for all of these closes.
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::FirstImpulseForm);
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RosaliaGiftForm);
        CloseForm(rig, UIFormId::MenuForm);
    }
}

TEST(MenuFormTest, TheMenuLeavesTheGuideCheckAloneWhileTheLevelUpTipsShow) {
    int checks = 0;
    // The hooks are static and would outlast the test with a reference to the local checks. Locals
    // are destroyed in reverse order: first the rig with its menu, then this guard, then the
    // counter.
    struct HooksGuard {
        ~HooksGuard() { FGuiForm::SetGuideHooks({}); }
    } hooksGuard;
    // Answers false each time, as only the number of questions matters here.
    FGuiForm::SetGuideHooks({.canCheck =
                                 [&checks] {
                                     ++checks;
                                     return false;
                                 },
                             .check = {}});
    MenuFormRig rig;
    HoldTips();
    rig.OpenMenu();
    rig.f.h.Step(2);
    ASSERT_TRUE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm));
    // Starts the count again, because the menu may have asked in the frames before the tips came
    // up.
    checks = 0;
    rig.f.h.Step(5);
    EXPECT_EQ(checks, 0);
    CloseForm(rig, UIFormId::PlayerUpgradeTipsForm);
    checks = 0;
    rig.f.h.Step(3);
    EXPECT_GT(checks, 0) << "the check runs every frame again";
}

// ---- The level-up pop-up ----

PlayerUpgradeTipsForm* OpenTips(MenuFormRig& rig) {
    rig.OpenMenu();
    rig.f.h.Step(2);
    auto* tips = dynamic_cast<PlayerUpgradeTipsForm*>(
        UIExtension::GetUIForm(rig.f.h.ui, UIFormId::PlayerUpgradeTipsForm));
    // EXPECT and not ASSERT, because a gtest ASSERT can only stand in a function returning void.
    // Callers therefore assert the returned pointer themselves before they use it.
    EXPECT_NE(tips, nullptr);
    return tips;
}

TEST(MenuFormTest, APlainLevelUpShowsTheOldLevelCountsUpToTheNewOneAndItsCloseButtonClosesIt) {
    MenuFormRig rig;
    PlayerManager::Instance().VoPlayerUpgradeTipData = std::make_shared<VOPlayerUpgradeTipData>(
        3, 5, std::vector<std::shared_ptr<VOPlayerUpgradeReward>>{Reward(1, 1001)}, nullptr);
    PlayerUpgradeTipsForm* tips = OpenTips(rig);
    ASSERT_NE(tips, nullptr);
    auto* panel = tips->UI->ComponentByPath("mainPanel");
    ASSERT_NE(panel, nullptr);
    // Page 0 is the layout without a function unlock; the test of the flying icon finds page 1.
    EXPECT_EQ(panel->GetController("statu")->SelectedIndex(), 0);
    EXPECT_EQ(static_cast<uikit::TextField*>(panel->FindByPath("normal.lv1"))->Text(), "3");
    // The count starts at 0, not at the old level 3, and has reached 5 after a second and a half.
    EXPECT_EQ(tips->ShownLevel(), 0);
    rig.f.Seconds(1.5f);
    EXPECT_EQ(tips->ShownLevel(), 5);
    EXPECT_EQ(static_cast<uikit::TextField*>(panel->FindByPath("normal.lv2"))->Text(), "5");
    rig.Opened();

    panel->FindByPath("close")->FireClick();
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm));
    EXPECT_FALSE(rig.menu->HasPlayerLv()) << "the menu's close callback ran";
    EXPECT_EQ(rig.Opened(), std::vector<std::string>{}) << "a level of items only grants nothing on closing";
}

TEST(MenuFormTest, AFunctionUnlockFliesItsIconToTheMenuButtonThenTheTipsClose) {
    MenuFormRig rig;
    // Added before InitCustomComponents, in the same order as the rig adds its own components
    // before InitBuiltinComponents.
    rig.f.h.root->AddComponent<UIEffectComponent>();
    GameEntry::InitCustomComponents();
    rig.f.LoadShippedTable<DRUIEffect>("UIEffect");
    HoldTips({Reward(2, static_cast<int>(FuncitonBtnEnum::Role))});
    PlayerUpgradeTipsForm* tips = OpenTips(rig);
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->UnlockItems().size(), 1u);
    EXPECT_EQ(tips->UI->ComponentByPath("mainPanel")->GetController("statu")->SelectedIndex(), 1);
    EXPECT_FALSE(tips->CheckCanOpenUnFold()) << "the hero tab is not on the side panel";
    uikit::GObject* button = rig.menu->GetBtnByFunctionId(FuncitonBtnEnum::Role);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Visible()) << "hidden until the flight reaches it";

    rig.f.h.Step(2);
    EXPECT_NE(dynamic_cast<uikit::GGraph*>(tips->UI->FindByPath("mainPanel.effect"))->NativeObject(),
              nullptr);
    engine::ParticleSystem* burst = tips->UnlockParticle(0);
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->IsPlaying()) << "the burst waits for the icon";
    tips->UI->FindByPath("mainPanel.close")->FireClick();
    // With an unlock the close button does not close at once: it hides the panel, keeps the mask
    // and sends the loader of the first unlock flying. The form goes only after the flight.
    EXPECT_TRUE(tips->IsAnimating());
    EXPECT_FALSE(tips->UI->FindByPath("mainPanel")->Visible());
    EXPECT_TRUE(tips->UI->FindByPath("mask")->Visible());
    auto* flier = tips->UI->FindByPath("Loader0");
    EXPECT_TRUE(flier->Visible());
    rig.f.Seconds(0.8f);
    // The flier and the button's icon have different parents, so both origins are taken to global
    // and then into the tips form's coordinates before they are compared.
    const engine::Vector2 at = tips->UI->ToLocal(flier->ToGlobal({0.f, 0.f}));
    const engine::Vector2 target =
        tips->UI->ToLocal(button->AsCom()->FindByPath("com.normal")->ToGlobal({0.f, 0.f}));
    EXPECT_NEAR(at.x, target.x, 0.5f);
    EXPECT_NEAR(at.y, target.y, 0.5f);
    EXPECT_FALSE(flier->Visible()) << "hidden on arrival";
    EXPECT_TRUE(burst->IsPlaying()) << "bursting where it landed";
    EXPECT_TRUE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm));
    // Counted from the click, the clock stands at 0.8 s for the arrival, 2.4 s here and 3.0 s for
    // the last check, which lies beyond the two seconds that the tips stay after the landing.
    rig.f.Seconds(1.6f);
    EXPECT_TRUE(button->Visible());
    rig.f.Seconds(0.6f);
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm)) << "closed two seconds after the arrival";
    EXPECT_FALSE(rig.menu->HasPlayerLv());
}

TEST(MenuFormTest, TheTipsShowTheLevelsGrantedHeroesOnlyWhenClosedWithoutAnUnlock) {
    struct Case {
        const char* name;
        bool withUnlock;
        bool rewardFormShown;
    };
    for (const Case& c : {Case{"plain", false, true}, Case{"with an unlock", true, false}}) {
        SCOPED_TRACE(c.name);
        MenuFormRig rig;
        std::vector<std::shared_ptr<VOPlayerUpgradeReward>> rewards{Reward(3, 1001)};
        // A reward of type 2 turns the closing into the icon flight, and on that road the reward
        // form must not open.
        if (c.withUnlock) rewards.push_back(Reward(2, static_cast<int>(FuncitonBtnEnum::Mall)));
        HoldTips(rewards);
        auto granted = std::make_shared<CommonGetRewardFormData>();
        // Set on the held tips before the menu opens and takes them; HoldTips itself builds them
        // with a null in its last argument.
        PlayerManager::Instance().VoPlayerUpgradeTipData->RoleRewardFormData = granted;
        PlayerUpgradeTipsForm* tips = OpenTips(rig);
        ASSERT_NE(tips, nullptr);
        rig.Opened();
        tips->CloseBtn();
        // Long enough for the slower road, the flight and the two seconds after it, so both cases
        // can share the wait.
        rig.f.Seconds(3.f);
        rig.f.h.Step(2);
        EXPECT_FALSE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm));
        const std::vector<std::string> opened = rig.Opened();
        // Counts this one name instead of comparing the whole list, so other forms opening in
        // these three seconds do not matter.
        EXPECT_EQ(std::ranges::count(opened, std::string("CommonGetRewardForm")), c.rewardFormShown ? 1 : 0);
    }
}

TEST(MenuFormTest, AHeroOfALevelUpIsOwnedOnceWhateverRoadItsTipsCloseByAndTheyShowOnce) {
    MenuFormRig rig;
    rig.f.LoadShippedHeroTables();
    NewRoleManager& roles = NewRoleManager::Instance();
    roles.Init();
    ASSERT_FALSE(roles.IsRoleUnlock(1004));
    // Level 2 unlocks the hero screen and level 5 gives hero 1004: the tips fly the unlock and close.
    PlayerManager::Instance().AddPlayerExp(100 + 200 + 300 + 400);
    // The four costs add up to 1000 points, so a single call carries the player from level 1 over
    // four levels to 5.
    ASSERT_EQ(PlayerManager::Instance().GetPlayerLevel(), 5);
    EXPECT_TRUE(roles.IsRoleUnlock(1004)) << "granted with the level";
    // Counted after the grant, so a larger number later would mean that closing the tips or
    // reopening the menu had granted the hero a second time.
    const size_t owned = roles.GetUnlockRoleInfoList().size();
    PlayerUpgradeTipsForm* tips = OpenTips(rig);
    ASSERT_NE(tips, nullptr);
    rig.Opened();
    tips->CloseBtn();
    EXPECT_TRUE(tips->IsAnimating()) << "the unlock's road";
    rig.f.Seconds(3.f);
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm));
    EXPECT_EQ(roles.GetUnlockRoleInfoList().size(), owned);
    const std::vector<std::string> opened = rig.Opened();
    EXPECT_EQ(std::ranges::count(opened, std::string("CommonGetRewardForm")), 0);

    CloseForm(rig, UIFormId::MenuForm);
    rig.OpenMenu();
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.IsOpen(UIFormId::PlayerUpgradeTipsForm)) << "shown once";
    EXPECT_EQ(roles.GetUnlockRoleInfoList().size(), owned);
}

} // namespace
} // namespace game::menutest
