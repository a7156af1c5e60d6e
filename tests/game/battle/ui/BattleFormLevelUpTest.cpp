// The battle form's level-up chain: one choice per level in a row with the game paused between them, a
// lucky chest picked up during a choice opened after it, experience ignored while the chest shows, no
// choice outside the chapter and the road of trial, and autoplay's taps on the path a player takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/BaseComponent.h"
#include "framework/DataNodeComponent.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleCollectRewardEventArgs.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleFormLuckChestPanel.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/entry/AutoplayPolicy.h"
#include "game/heroes/ItemManager.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/FormsHarness.h"
#include "support/SkillChoiceTables.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Stage.h"
#include <memory>

namespace game {
namespace {

// Two groups of tests share this code: one runs the whole battle form with a live battle behind
// it, the other runs the lucky chest panel alone, with callbacks in place of the form. In the
// first, experience raises levels, the form pauses and shows a choice, and a tap fires the skill
// event that the rig records. In the second, the test steps the clock itself, so spin, fly-out and
// result page can be checked to the frame before Claim hands out the rewards. Both use
// process-wide managers, so a rig sets them up before opening its screen. Ordinary skill ids are
// sign * 1000 + level: sign 4000 at level 1 is 4000001.
VOGlobalSkillInfo Level(int sign, int level) {
    return VOGlobalSkillInfo(sign * 1000 + level, sign, level, 0, 0);
}

struct LevelUpRig {
    // The order matters: the tables and components come first, InitBattle precedes InitExp because
    // the prop system is taken from the battle, and the form opens last, when the mode, the
    // experience and the card draw are in place.
    explicit LevelUpRig(BattleModeEnum mode = BattleModeEnum::CHAPTER) {
        uitest::LoadSkillChoiceTables(f);
        nodes = &f.h.root->AddComponent<fw::DataNodeComponent>();
        GameEntry::SetDataNode(nodes);
        f.h.root->AddComponent<fw::SettingComponent>();
        GameEntry::InitBuiltinComponents();
        // The mode is also stored by name in the data node, so it has to agree with the one passed
        // to InitBattle.
        nodes->SetData("CurrentBattleMode", fw::Variable(std::string(engine::EnumName(mode))));
        BattleManager::Instance().InitBattle(mode, nullptr);
        BattleManager::Instance().GetPropSystem()->InitExp();
        BattleUIManager::Instance().Init();
        // A fixed draw replaces the random one, so the first card is known to be 4000001.
        BattleForm::SetSkillDraw([] {
            return std::vector<VOGlobalSkillInfo>{Level(4000, 1), Level(4001, 1)};
        });
        f.h.events->Subscribe(
            BattleSelectSkillEventArgs::EventId(),
            fw::EventHandler::Bind(&taken, "taken", [this](void*, const fw::GameEventArgs& e) {
                taken.push_back(static_cast<const BattleSelectSkillEventArgs&>(e).skillInfo->SkillId);
            }));
        VOStageInfo stage;
        stage.StageId = 1011;
        form = f.Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{stage}));
        f.h.Step();
    }
    // The draw hook and the managers outlive the rig and would carry over into the next test. The
    // data node is detached from GameEntry because the component goes away with the harness.
    ~LevelUpRig() {
        BattleForm::SetSkillDraw(nullptr);
        BattleUIManager::Instance().Clear();
        BattleManager::Instance().ClearBattle();
        GameEntry::SetDataNode(nullptr);
    }

    BattleFormSelectSkillPanel& Choice() const { return *form->Panel<BattleFormSelectSkillPanel>(); }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
    // The battle gains experience for this many levels at once (one pickup).
    void GainLevels(int levels) {
        PropSystem& props = *BattleManager::Instance().GetPropSystem();
        // This is what the current level still lacks; the loop adds the full need of each further
        // level.
        int exp = props.MaxExp() - props.NowExp();
        // Table rows count from zero, so level L is at index L - 1. From level 1 a gain of three
        // levels adds the rows at indexes 1 and 2, the needs of levels 2 and 3, and ends at level
        // 4.
        for (int i = 1; i < levels; ++i)
            exp +=
                DataTableUtility::GetAllExpData()[static_cast<size_t>(props.GetNowLevel() + i - 1)]->MaxExp();
        // One call carries the whole sum, so several levels come due together.
        props.AddExp(exp);
    }
    // Steps frames until the choice shows (at most a few).
    bool WaitForChoice() {
        // A choice that already shows costs no frame. After five frames without one the result is
        // false.
        for (int i = 0; i < 5 && !Choice().IsVisible(); ++i)
            f.h.Step();
        return Choice().IsVisible();
    }
    // A player's tap on what autoplay would tap.
    void TapAsAutoplay(bool iconChosen = false) {
        // The path is clicked through the stage, so the tap takes the same way as a player's touch
        // and also fails if the target cannot be hit.
        auto path = AutoplayPolicy::NextTap(Choice(), iconChosen);
        ASSERT_TRUE(path.has_value());
        ASSERT_TRUE(f.h.stage->Click(*path)) << *path;
        f.h.Step();
    }

    uitest::FormsHarness f;
    fw::DataNodeComponent* nodes = nullptr;
    BattleForm* form = nullptr;
    std::vector<int> taken;
};

TEST(BattleFormLevelUp, ThreeLevelsFromOnePickupGiveThreeChoicesInARowPausedBetweenAndResumedAfterTheLast) {
    LevelUpRig rig;
    rig.GainLevels(3);
    std::vector<int> levels;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.WaitForChoice()) << "choice " << i;
        EXPECT_TRUE(rig.Paused()) << "choice " << i;
        // The level is read before the tap, since the tap moves on to the next choice.
        levels.push_back(rig.Choice().Level());
        rig.TapAsAutoplay();
        // The game may resume only after the last choice; that is checked after the loop.
        if (i < 2) {
            EXPECT_TRUE(rig.Paused()) << "more levels pending after choice " << i;
        }
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(rig.Paused());
    // A few more frames show that no fourth choice follows.
    rig.f.h.Step(3);
    EXPECT_FALSE(rig.Choice().IsVisible());
    EXPECT_EQ(rig.taken, (std::vector<int>{4000001, 4000001, 4000001})) << "the first card each time";
}

TEST(BattleFormLevelUp, AChestPickedUpDuringAChoiceOpensAfterItAndExperienceWaitsWhileAChestShows) {
    LevelUpRig rig;
    rig.GainLevels(1);
    ASSERT_TRUE(rig.WaitForChoice());
    auto* chest = rig.form->Panel<BattleFormLuckChestPanel>();
    // The choice is still open, so the chest is only counted for later and not shown.
    rig.f.h.events->Fire(nullptr, UINotifyEventArgs::Create(UINotifyType::OpenBattleChest, {}));
    rig.f.h.Step();
    EXPECT_EQ(rig.form->OpenBattleChestCount(), 1);
    EXPECT_EQ(chest->ChestsShown(), 0);
    rig.TapAsAutoplay();
    EXPECT_EQ(chest->ChestsShown(), 1) << "opened once the choice closed";
    EXPECT_EQ(rig.form->OpenBattleChestCount(), 0);

    // While a chest shows, experience neither refreshes the bar nor raises a level.
    chest->SetVisible(true);
    rig.GainLevels(1);
    rig.f.h.Step(3);
    EXPECT_FALSE(rig.Choice().IsVisible());
    chest->SetVisible(false);
    // The panel was hidden by hand, so the request for the next pending screen, which Claim
    // otherwise makes, is made by hand too.
    rig.form->CheckNextOpen();
    EXPECT_TRUE(rig.WaitForChoice()) << "the pending level is raised when the chest closes";
}

TEST(BattleFormLevelUp, OutsideTheChapterAndTheRoadOfTrialALevelUpShowsNoChoice) {
    for (BattleModeEnum mode : {BattleModeEnum::SPIDER, BattleModeEnum::STORY, BattleModeEnum::MINIGUN}) {
        LevelUpRig rig(mode);
        // The call skips the experience system, so it is the form itself that has to decline in
        // these modes. It must not pause either, as there would be no choice whose end resumes the
        // game.
        rig.form->ShowSelectSkill(2);
        rig.f.h.Step();
        EXPECT_FALSE(rig.Choice().IsVisible()) << engine::EnumName(mode);
        EXPECT_FALSE(rig.Paused()) << engine::EnumName(mode);
    }
}

} // namespace
} // namespace game

// The lucky chest: the spin stopping on each winner, the fly-out and the result page on real time, Skip,
// and what Claim grants (the best level of a skill, evolutions, bills, nothing for an empty chest), and
// the player's sound setting around it.
namespace game {
namespace {

// 1/64 has an exact binary form, so 64 frames add up to exactly 1 s and a deadline can be checked
// to the frame.
constexpr float ChestFrame = 1.f / 64.f;

// A filler does not set IsReward; that flag is what tells a winner from it.
ChestItemInfo ChestFiller() {
    ChestItemInfo info;
    info.ChestItemType = ChestItemType::OtherItem;
    info.ChestItemId = 1002;
    info.ChestItemNum = 5;
    return info;
}

// It starts from a filler and so keeps the type OtherItem.
ChestItemInfo ChestPrize(int id, int count) {
    ChestItemInfo info = ChestFiller();
    info.IsReward = true;
    info.ChestItemId = id;
    info.ChestItemNum = count;
    return info;
}

// Level 100 is used by the tests for an evolution; lower levels are ordinary skill levels. Sign
// 1016 at level 2 gives item id 1016002.
ChestItemInfo ChestSkill(int sign, int level) {
    ChestItemInfo info;
    info.IsReward = true;
    info.ChestItemType = ChestItemType::Skill;
    info.SkillType = 0;
    info.SkillSignId = sign;
    info.SkillLevel = level;
    info.ChestItemId = sign * 1000 + level;
    return info;
}

// Sixteen slots: the winners at the given indexes, fillers elsewhere.
std::vector<ChestItemInfo> ChestSlots(const std::vector<std::pair<int, ChestItemInfo>>& winners) {
    // Indexes must lie in 0 to 15, as the access is unchecked. If an index is given twice, the
    // later winner replaces the earlier.
    std::vector<ChestItemInfo> slots(16, ChestFiller());
    for (const auto& [index, info] : winners)
        slots[static_cast<size_t>(index)] = info;
    return slots;
}

// The panel's logic is attached to the chest part of a bare battle form object. Members initialise
// in the order declared, so the harness has to come before form, and form before panel;
// destruction runs the other way round.
struct LuckChestRig {
    uitest::FormsHarness f;
    std::shared_ptr<uikit::GObject> form = f.h.stage->Packages().CreateObject("Ui_Battle", "BattleForm");
    std::unique_ptr<BattleFormLuckChestPanel> panel =
        UIPanelLogicBase::Make<BattleFormLuckChestPanel>(form->AsCom()->ComponentByPath("LuckChestPanel"));
    std::vector<std::shared_ptr<VOGlobalSkillInfo>> granted;
    std::vector<int> bills;
    std::vector<std::vector<int>> choices;
    int nextOpen = 0;
    float clock = 0.f;

    LuckChestRig() {
        fw::SettingComponent* setting = &f.h.root->AddComponent<fw::SettingComponent>();
        // The settings file lies in the harness's data folder, and its path is set before the
        // component is handed to GameEntry.
        setting->SetFilePath(f.h.data / "settings.json");
        GameEntry::SetSetting(setting);
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRNewSkillPPF>("NewSkillPPF");
        f.LoadShippedTable<DRNewMaxSkillPPF>("NewMaxSkillPPF");
        f.h.events->Subscribe(
            BattleSelectSkillEventArgs::EventId(),
            fw::EventHandler::Bind(&granted, "g", [this](void*, const fw::GameEventArgs& e) {
                granted.push_back(static_cast<const BattleSelectSkillEventArgs&>(e).skillInfo);
            }));
        f.h.events->Subscribe(BattleCollectRewardEventArgs::EventId(),
                              fw::EventHandler::Bind(&bills, "b", [this](void*, const fw::GameEventArgs& e) {
                                  const auto& got = static_cast<const BattleCollectRewardEventArgs&>(e);
                                  bills.push_back(got.ItemNum);
                              }));
        // These two callbacks take the place of the battle form: one counts requests for the next
        // screen, the other keeps the signs offered for an evolution choice. They are bound before
        // OnOpen.
        panel->BindCallback("CheckNextOpen", [this] { ++nextOpen; });
        panel->BindCallbackWithObject("OpenSelectMaxSkill", [this](const std::any& signs) {
            choices.push_back(std::any_cast<std::vector<int>>(signs));
        });
        panel->OnOpen();
    }
    // OnClose runs in the destructor body, while the panel, its form object and the harness still
    // exist.
    ~LuckChestRig() { panel->OnClose(); }

    // The engine steps first, then the panel is updated by hand because no open form drives it
    // here. The clock adds the same frame time, so it tells the real time since the rig was built.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            f.h.engine.Frames().Step(ChestFrame);
            panel->OnUpdate(ChestFrame);
            clock += ChestFrame;
        }
    }
    // Frames until the condition holds (at most 20 s); false when it never does.
    template <class F> bool Until(F done) {
        // 64 * 20 is 1280 frames. The condition is tested before each frame, so the clock stops on
        // the very frame that fulfils it.
        for (int i = 0; i < 64 * 20 && !done(); ++i)
            Frames(1);
        return done();
    }
    // Page 1 of a slot's first controller marks it as won.
    bool Won(int slot) const { return panel->Slot(slot)->ControllerAt(0)->SelectedIndex() == 1; }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
    // It waits out whatever is left of the fly-out and result page, then gives the reward events a
    // frame to arrive.
    void Claim() {
        ASSERT_TRUE(Until([this] { return panel->IsClaimShown(); }));
        panel->OnClaimBtn();
        f.h.Step();
    }
};

TEST(LuckChest, ThreeWinnersStopThreeTimesThenTheFlyOutAfterOneSecondAndTheResultPageAfterTwoPointOne) {
    LuckChestRig rig;
    rig.panel->ShowChest(
        ChestSlots({{3, ChestPrize(1010, 1)}, {7, ChestPrize(1003, 2)}, {12, ChestPrize(1004, 1)}}), 3);
    // The game stays paused from here to the claim, and the spin still advances because it runs on
    // real time.
    EXPECT_TRUE(rig.Paused());
    EXPECT_EQ(rig.panel->Page(), 0);
    rig.panel->OnStartBtn();
    // Until returns on the frame of the last stop, so the frame counts below are measured from it.
    ASSERT_TRUE(rig.Until([&] { return rig.panel->Stops().size() == 3; }));
    EXPECT_EQ(rig.panel->Stops(), (std::vector<int>{3, 7, 12}));
    EXPECT_TRUE(rig.Won(3) && rig.Won(7) && rig.Won(12));
    EXPECT_FALSE(rig.Won(4));
    EXPECT_TRUE(rig.panel->IsFlyingOut());
    uikit::GComponent* select = rig.panel->Root()->ComponentByPath("SelectChestPanel");
    // 63 frames are 0.984 s, one frame short of the second.
    rig.Frames(63);
    EXPECT_EQ(select->FindChild("moveItem3"), nullptr) << "the winners fly 1 s after the last stop";
    rig.Frames(1);
    EXPECT_NE(select->FindChild("moveItem3"), nullptr);
    EXPECT_FALSE(rig.panel->Slot(3)->Visible());
    // This makes 133 frames, or 2.078 s, still before 2.1 s. The next two bring 135 frames, or
    // 2.109 s, just past it.
    rig.Frames(64 + 5);
    EXPECT_EQ(rig.panel->Page(), 0);
    rig.Frames(2);
    EXPECT_EQ(rig.panel->Page(), 1) << "the result page 2.1 s after the last stop";
    EXPECT_EQ(rig.panel->Rewards().size(), 3u);
    rig.Claim();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1003), 2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 1);
    EXPECT_EQ(rig.nextOpen, 1);
    EXPECT_FALSE(rig.panel->IsVisible());
    EXPECT_FALSE(rig.Paused());
    ASSERT_EQ(rig.panel->ShownChests().size(), 1u);
    EXPECT_EQ(rig.panel->ShownChests()[0].winners, 3);
    EXPECT_EQ(rig.panel->ShownChests()[0].claimed.size(), 3u);
}

TEST(LuckChest, StartDuringASpinChangesNothingAndSkipShowsEveryWinnerButDoesNothingInTheFlyOut) {
    LuckChestRig rig;
    rig.panel->ShowChest(ChestSlots({{5, ChestPrize(1010, 1)}, {9, ChestPrize(1003, 1)}}), 2);
    rig.panel->OnStartBtn();
    rig.Frames(20);
    // The halo position is kept for comparison: a restarted spin would fall back behind it.
    const int halo = rig.panel->HaloIndex();
    rig.panel->OnStartBtn();
    rig.Frames(1);
    EXPECT_TRUE(rig.panel->IsSpinning());
    EXPECT_GE(rig.panel->HaloIndex(), halo) << "the spin goes on from where it was";

    LuckChestRig skipped;
    skipped.panel->ShowChest(ChestSlots({{5, ChestPrize(1010, 1)}, {9, ChestPrize(1003, 1)}}), 2);
    // Skip works without a Start. No spin ran, so Stops stays empty to the end of the test.
    skipped.panel->OnSkipBtn();
    EXPECT_TRUE(skipped.Won(5) && skipped.Won(9));
    EXPECT_FALSE(skipped.Won(0));
    EXPECT_TRUE(skipped.panel->IsFlyingOut());
    skipped.Frames(30);
    // 30 frames are about 0.47 s into the fly-out. A restart here would bring the result page at
    // about 2.57 s, far outside the tolerance of two frames.
    skipped.panel->OnSkipBtn();
    skipped.panel->OnStartBtn();
    EXPECT_TRUE(skipped.Until([&] { return skipped.panel->Page() == 1; }));
    // No frame ran before the first Skip, so the clock is also the time since that Skip.
    EXPECT_NEAR(skipped.clock, 2.1f, 2 * ChestFrame) << "the second Skip did not start the fly-out again";
    EXPECT_TRUE(skipped.panel->Stops().empty());
}

// Another wait of the battle screens on their shared routine host, as a talk bubble's countdown.
engine::Routine MarkAfter(float seconds, const float* clock, float* at) {
    // The routine keeps both pointers across the wait and reads the clock only when it resumes, so
    // their targets have to outlive it.
    co_await engine::WaitRealSeconds{seconds};
    *at = *clock;
}

TEST(LuckChest, SkipStopsOnlyItsOwnSpinAndAnotherWaitOfTheBattleScreensEndsOnTime) {
    LuckChestRig rig;
    // The manager is touched once and given a frame before its routine host is fetched.
    CoroutineManager::Instance();
    rig.Frames(1);
    CoroutineMono* host = CoroutineManager::Instance()->BattleUiCoroutineMgr();
    ASSERT_NE(host, nullptr);
    // A negative value means the wait has not ended yet.
    float closedAt = -1.f;
    const float started = rig.clock;
    // This wait starts before the spin and runs on the shared host. If Skip stopped all routines
    // there, closedAt would stay at -1 and Until would give up after 20 s.
    host->StartRoutine(MarkAfter(1.f, &rig.clock, &closedAt));
    rig.panel->ShowChest(ChestSlots({{5, ChestPrize(1010, 1)}}), 1);
    rig.panel->OnStartBtn();
    rig.Frames(10);
    rig.panel->OnSkipBtn();
    ASSERT_TRUE(rig.Until([&] { return closedAt >= 0.f; }));
    // The clock was already running, so the wait is measured from its own start.
    EXPECT_NEAR(closedAt - started, 1.f, 2 * ChestFrame);
}

TEST(LuckChest, ClaimGrantsEachSkillsBestLevelEvolutionsAndBillsAsCollectedBills) {
    LuckChestRig rig;
    const int billsBefore = ItemManager::Instance().GetItemNum(1001);
    // One chest mixes the kinds of reward: two levels of one sign, a sign with several evolutions,
    // a plain skill, bills and an ordinary item. Skill sign 1001 and item 1001 share a number but
    // not a meaning.
    rig.panel->ShowChest(ChestSlots({{0, ChestSkill(1016, 2)},
                                     {1, ChestSkill(1016, 3)},
                                     {2, ChestSkill(1005, 100)},
                                     {3, ChestSkill(1001, 1)},
                                     {4, ChestPrize(1001, 300)},
                                     {5, ChestPrize(1003, 1)}}),
                         6);
    rig.panel->OnSkipBtn();
    rig.Claim();
    // Six winners give two grants: the levels of 1016 merge and 1005 waits for a choice. Sign 1001
    // comes first although its slot lies behind those of 1016.
    ASSERT_EQ(rig.granted.size(), 2u);
    EXPECT_EQ(rig.granted[0]->SignSkillId, 1001);
    EXPECT_EQ(rig.granted[1]->SkillId, 1016003) << "levels 2 and 3 of one sign grant level 3";
    EXPECT_EQ(rig.choices, (std::vector<std::vector<int>>{{1005}})) << "three evolutions to choose from";
    // The evolution choice takes over, so the chest does not ask for the next screen itself.
    EXPECT_EQ(rig.nextOpen, 0);
    // Bills travel as a collected-reward event that carries the amount.
    EXPECT_EQ(rig.bills, std::vector<int>{300});
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), billsBefore) << "bills stay out of the inventory";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1003), 1);

    LuckChestRig one;
    // With a single evolution there is nothing to choose: the id 1016100 of the slot is replaced
    // by the evolved skill 10162 of type 1, and the chest asks for the next screen at once.
    one.panel->ShowChest(ChestSlots({{6, ChestSkill(1016, 100)}}), 1);
    one.panel->OnSkipBtn();
    one.Claim();
    ASSERT_EQ(one.granted.size(), 1u);
    EXPECT_EQ(one.granted[0]->SkillId, 10162) << "the one evolution is granted at once";
    EXPECT_EQ(one.granted[0]->SkillType, 1);
    EXPECT_TRUE(one.choices.empty());
    EXPECT_EQ(one.nextOpen, 1);
}

TEST(LuckChest, AChestWithoutWinnersStopsOnTheFirstSlotAndClaimGrantsNothing) {
    LuckChestRig rig;
    rig.panel->ShowChest(ChestSlots({}), 1);
    rig.panel->OnStartBtn();
    ASSERT_TRUE(rig.Until([&] { return !rig.panel->Stops().empty(); }));
    // Without a winner the spin still needs a place to end, and slot 0 is marked as won although
    // it holds a filler that Claim does not grant.
    EXPECT_EQ(rig.panel->Stops(), std::vector<int>{0});
    EXPECT_TRUE(rig.Won(0));
    rig.Claim();
    EXPECT_TRUE(rig.granted.empty());
    EXPECT_TRUE(rig.bills.empty());
    EXPECT_EQ(rig.nextOpen, 1);
}

TEST(LuckChest, TheChestQuietsTheGameAndLeavesTheSoundSettingAsThePlayerHadIt) {
    // Both settings are tried, since a chest that simply switched sound on or off at the end would
    // pass with one of them.
    for (bool muted : {true, false}) {
        SCOPED_TRACE(muted);
        LuckChestRig rig;
        GameEntry::Setting()->SetBool(Constant::Setting::SoundMuted, muted);
        rig.panel->ShowChest(ChestSlots({{2, ChestPrize(1010, 1)}}), 1);
        rig.panel->OnSkipBtn();
        rig.Claim();
        // The default is the opposite value, so a setting that was lost from the store fails the
        // check too.
        EXPECT_EQ(GameEntry::Setting()->GetBool(Constant::Setting::SoundMuted, !muted), muted);
    }
}

} // namespace
} // namespace game
