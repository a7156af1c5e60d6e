// The battle's settlement as the finish form runs it on opening: what each mode and result grants and
// under which source text, the merge of stage rows and pickups, the VIP share, the automatic and the
// watched-ad double, the vault deposit, the nodes the menu reads on return, the guide and the reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/activities/TrialLandManager.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/Constant.h"
#include "game/data/DRGameBasic.h"
#include "game/data/DRNewGuide.h"
#include "game/data/battle/DRStageDifficulty.h"
#include "game/heroes/ItemManager.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/shop/VaultManager.h"
#include "support/AnalyticsSink.h"
#include "support/FinishRig.h"
#include "support/TableTestFixture.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"

namespace game {
namespace {

using finishtest::Cell;
using finishtest::Cells;
using finishtest::FinishRig;
using finishtest::Stage;
using Result = BattleFinishResultEnum;
using Mode = BattleModeEnum;

// Flattens the grants to their source texts in grant order, so one vector comparison checks how
// many grants were made, in which order and under which text.
std::vector<std::string> Labels(const FinishForm& form) {
    std::vector<std::string> labels;
    for (const auto& grant : form.Grants())
        labels.push_back(grant.label);
    return labels;
}

// A pickup, a victory row and a failure row are on offer in each case, so whatever is missing from
// a result was left out by the rule for that mode and result and not by a lack of input.
TEST(FinishSettlementTest, EachModeAndResultGrantsItsOwnRowsUnderItsSourceText) {
    struct Case {
        const char* name;
        Mode mode;
        Result result;
        // Item id to amount, summed over the grants the form made. Two grants of 200 of one item
        // would read 400 here.
        std::map<int, int> granted;
        // One text per grant. This tells a grant of nothing from no grant: the trial defeat has a
        // label and no items, the story defeat has neither.
        std::vector<std::string> labels;
        // "none" when the list does not exist.
        std::vector<std::string> shown;
        // The form returns an optional list. An existing empty list and a missing one are
        // different results, and this flag keeps them apart.
        bool listExists;
    };
    const Case cases[] = {
        {"a chapter give-up keeps the pickups, not the failure rows",
         Mode::CHAPTER,
         Result::GIVE_UP,
         {{1008, 7}},
         {"关卡1011失败奖励"},
         {"1008x7"},
         true},
        // The pickup carries its item's quality (3), above the plain failure cell's.
        {"a chapter defeat adds the failure rows",
         Mode::CHAPTER,
         Result::ROLE_ALL_DEAD,
         {{1002, 5}, {1008, 7}},
         {"关卡1011失败奖励"},
         {"1008x7", "1002x5"},
         true},
        {"a mini-gun victory grants the stage rows alone",
         Mode::MINIGUN,
         Result::MISSION_SUCESS,
         {{1001, 200}},
         {"关卡1011胜利奖励"},
         {"1001x200"},
         true},
        {"a trial victory grants the stage rows alone",
         Mode::ROADOFTRIAL,
         Result::MISSION_SUCESS,
         {{1001, 200}},
         {"关卡1011胜利奖励"},
         {"1001x200"},
         true},
        {"a trial defeat grants an empty list",
         Mode::ROADOFTRIAL,
         Result::TIME_OVER,
         {},
         {"试炼之路失败奖励第3层"},
         {},
         true},
        {"a story defeat grants nothing and has no list",
         Mode::STORY,
         Result::ROLE_ALL_DEAD,
         {},
         {},
         {},
         false},
        {"a spider defeat grants nothing and has no list",
         Mode::SPIDER,
         Result::TIME_OVER,
         {},
         {},
         {},
         false},
    };
    // The rig is new for each case, but the managers are singletons that outlive it, so state they
    // hold has to be reset by hand inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishRig rig;
        // The layer number ends up in the trial defeat's source text as 第3层. The other modes run
        // with the same trial started and their labels do not mention it.
        rig.StartTrialLand(3);
        // Without this the 7 pickups of an earlier case could still be in the shared list and add
        // up with the new ones.
        BattleRewardManager::Instance().Clear();
        BattleRewardManager::Instance().AddBattleRewardList({VOItemInfo(1008, 7, false, false)});
        // The first cell list holds the victory rows and the second the failure rows. The chapter
        // give-up takes neither and still gets the failure label, because the label follows the
        // result and not the rows.
        FinishForm* form = rig.Open(c.mode, c.result, Stage(1011, 3, {Cell(1001, 200)}, {Cell(1002, 5)}));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GrantedItems(), c.granted);
        EXPECT_EQ(Labels(*form), c.labels);
        // Must be an ASSERT: the check below dereferences the optional when the case expects a
        // list.
        ASSERT_EQ(form->InitRewardItemInfoList().has_value(), c.listExists);
        if (c.listExists) {
            EXPECT_EQ(Cells(*form->InitRewardItemInfoList()), c.shown);
        }
        // GrantedItems is the form's own account. This reads the player's store as well, so a
        // grant that was recorded but not carried out would show up.
        EXPECT_EQ(ItemManager::Instance().GetItemNum(1008), c.granted.contains(1008) ? 7 : 0);
    }
}

// Traced for the chapter: 200 from the stage and 50 picked up merge to 250 of item 1001, and 60 of
// item 4001 stay as they are. A tenth of each becomes a separate VIP row, 25 and 6, marked v.
TEST(FinishSettlementTest, AStageRowAndAPickupMergeAndOnlyTheFirstExperienceRowLeavesTheList) {
    FinishRig rig;
    // VIP 1 holds privilege 1: a tenth more of every chapter reward on normal difficulty, as VIP rows.
    VipManager::Instance().GetDBData()->CurrentVipId = 10002;
    // The money collected in the battle, at the stage's money multiplier of 1.
    rig.f.LoadShippedTable<DRStageDifficulty>("StageDifficulty");
    rig.nodes->SetData(Constant::ProcedureData::CurrentBattleStageId, fw::Variable(1011));
    BattleRewardManager::Instance().AddBattleRewardList({VOItemInfo(1001, 50, false, false)});
    FinishForm* form =
        rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 1, {Cell(1001, 200), Cell(4001, 60)}));
    ASSERT_NE(form, nullptr);
    // The stage rows, the pickup and the VIP share go out as one grant, not one grant per source.
    ASSERT_EQ(form->Grants().size(), 1u);
    EXPECT_EQ(Cells(form->Grants()[0].rows),
              (std::vector<std::string>{"1001x250", "4001x60", "1001x25v", "4001x6v"}));
    // The grant above has four rows and the list three. Only the plain 4001 row is taken out, so
    // the two must not be compared as if they were the same list.
    EXPECT_EQ(Cells(*form->InitRewardItemInfoList()),
              (std::vector<std::string>{"1001x250", "1001x25v", "4001x6v"}))
        << "the player experience moves to the bar; its VIP share stays";
    // 60 and not 66: the sum counts the row taken out of the list and leaves the VIP share of 6
    // aside.
    EXPECT_EQ(form->CalculateAddPlayerExp(), 60);

    // The story has no VIP privilege.
    FinishRig story;
    // Drops whatever the chapter half left in the shared reward list, so the 200 below can come
    // from the story's stage row alone.
    BattleRewardManager::Instance().Clear();
    // The same VIP id as in the chapter half, so the missing v row is due to the mode and not to a
    // player without VIP.
    VipManager::Instance().GetDBData()->CurrentVipId = 10002;
    form = story.Open(Mode::STORY, Result::MISSION_SUCESS, Stage(1011, 1, {Cell(1001, 200)}));
    EXPECT_EQ(Cells(*form->InitRewardItemInfoList()), (std::vector<std::string>{"1001x200"}));
}

// Here the double is a second grant made during opening, without a tap. The totals are 2 x 200 =
// 400 and 2 x 10 = 20, while item 4001 stays at its single 60.
TEST(FinishSettlementTest, WithAdsRemovedAnEasyVictoryGrantsEveryPlainRowTwiceAndOffersNoDouble) {
    FinishRig rig;
    // Has to come before Open, because the choice between the automatic and the offered double is
    // already made when Open returns.
    rig.f.SetAdRemoval(true);
    FinishForm* form = rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS,
                                Stage(1011, 1, {Cell(1002, 10, 4), Cell(4001, 60, 3), Cell(1001, 200, 2)}));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsFreeAd());
    EXPECT_EQ(Labels(*form), (std::vector<std::string>{"关卡1011胜利奖励", "关卡1011双倍奖励"}));
    EXPECT_EQ(form->GrantedItems(), (std::map<int, int>{{1001, 400}, {1002, 20}, {4001, 60}}))
        << "the experience is not doubled";
    // The copies from the second grant carry a star and stand directly behind the row they repeat.
    // Item 4001 is absent because its only row went to the experience.
    EXPECT_EQ(Cells(*form->InitRewardItemInfoList()),
              (std::vector<std::string>{"1002x10", "1002x10*", "1001x200", "1001x200*"}));
    // Lets the opening play before the buttons are read. Straight after Open, a hidden button
    // would not prove that the double is withheld.
    rig.Seconds(1.5f);
    EXPECT_FALSE(form->DoubleButton()->Visible());
    EXPECT_TRUE(form->UI->Child("Receive")->Visible());
    EXPECT_TRUE(form->UI->Child("VipTips")->Visible());
}

// The second grant repeats the plain 200 and leaves out the VIP share of 20, so the store ends at
// 200 + 20 + 200 = 420.
TEST(FinishSettlementTest, TheWatchedDoubleGrantsTheShownPlainRowsOnceMore) {
    FinishRig rig;
    VipManager::Instance().GetDBData()->CurrentVipId = 10002;
    FinishForm* form = rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 1, {Cell(1001, 200)}));
    ASSERT_NE(form, nullptr);
    // The page is chosen on opening, before the button appears, and is the one that offers the
    // double.
    EXPECT_EQ(form->Page(), FinishForm::PageVictoryAds);
    rig.Seconds(1.5f);
    ASSERT_TRUE(form->DoubleButton()->Visible());
    // Advertisements are off in the harness: the video succeeds at once.
    form->OnBtnDoubleClick();
    EXPECT_TRUE(form->IsGetDoubleReward());
    EXPECT_EQ(Labels(*form), (std::vector<std::string>{"关卡1011胜利奖励", "关卡1011双倍奖励"}));
    // The VIP row of the first grant is not repeated. Only rows without the v mark take part in
    // the double.
    EXPECT_EQ(Cells(form->Grants()[1].rows), (std::vector<std::string>{"1001x200"}));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 420);
    // Unlike the automatic double, the watched one adds no starred rows to the list.
    EXPECT_EQ(Cells(*form->InitRewardItemInfoList()), (std::vector<std::string>{"1001x200", "1001x20v"}))
        << "the kept list is not changed";
    EXPECT_FALSE(form->DoubleButton()->Visible());
    EXPECT_TRUE(form->UI->Child("Receive")->Visible());
    // A second click after the button is hidden. The handler is called directly, so the form
    // itself has to refuse and cannot rely on the button being out of reach.
    form->OnBtnDoubleClick();
    EXPECT_EQ(form->Grants().size(), 2u) << "the double is granted once";
}

// The same double as above, but through the platform bridge, where the video is a real request
// that can be counted.
TEST(FinishSettlementTest, WithAdsOnOverThePlatformTheDoublePlaysOneVideoAndGrantsOnce) {
    FinishRig rig;
    // Built on the rig's harness, so it has to be declared after the rig and goes away before it.
    uitest::PlatformAds ads{rig.f};
    rig.Seconds(0.5f); // the platform's video is loaded
    // The shared helper checks the double itself. The callback adds what only this setup can see:
    // the bridge was asked for exactly one rewarded video.
    finishtest::ExpectTheDoubleLandsOnce(rig, [&] {
        EXPECT_EQ(ads.platform.CallCount(DrumvelMobileAndroid::PluginClass, "showRewardedVideoAd"), 1u);
    });
}

// The target is 20 enemies, so the limit is 10 kills: 9 leave the vault at 100, 10 raise it to
// 130. With all 20 killed, difficulty 2 still deposits and difficulty 3 does not.
TEST(FinishSettlementTest, TheVaultTakesADepositOnlyWhenHalfTheTargetDiedOnAnEasyOrHardChapter) {
    struct Case {
        const char* name;
        int kills;
        int difficulty;
        // Diamonds in the vault after the settlement. 100 means no deposit was made, 130 that one
        // of 30 was.
        int diamonds;
    };
    const Case cases[] = {{"9 kills of 20", 9, 1, 100},
                          {"10 kills of 20", 10, 1, 130},
                          {"difficult chapter", 20, 2, 130},
                          {"difficulty 3", 20, 3, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishRig rig;
        // Vault 1 takes deposits from player level 1.
        auto* basic = GameEntry::DataTable()->GetDataTable<DRGameBasic>();
        // The table may or may not exist at this point, so it is fetched first and made only when
        // missing. Emptying it then leaves row 10000 as its single row.
        if (basic == nullptr) basic = GameEntry::DataTable()->CreateTable<DRGameBasic>();
        basic->RemoveAllRows();
        ASSERT_TRUE(
            basic->AddRowText(tabletest::RowText<DRGameBasic>(10000, {{"Safeunlock1", "1"}}), nullptr));
        // The unlock flag and the table row are both in place before the vault manager's Init,
        // which must not start from the state of the previous case.
        FunctionUnlockManager::Instance().SetIsVaultUnlock1(true);
        VaultManager::Instance().Init();
        BattleUIManager::Instance().SetTargetEnemyNumber(20);
        // Both numbers live in a singleton, so each case has to write them again before it opens
        // the form.
        BattleUIManager::Instance().KillEnemyNum = c.kills;
        // A defeat on purpose of the check: the deposit depends on the kills and the difficulty
        // and needs no victory.
        FinishForm* form = rig.Open(Mode::CHAPTER, Result::ROLE_ALL_DEAD, Stage(1011, c.difficulty, {}));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(VaultManager::Instance().GetCurrentDiamondNum(), c.diamonds);
        // With a deposit this is 100, the amount held before the 30 went in. Without one it stays
        // 0.
        EXPECT_EQ(form->VaultMinValue(), c.diamonds == 100 ? 0 : 100);
        // The flag belongs to a singleton and would otherwise keep the vault unlocked for tests
        // that run later.
        FunctionUnlockManager::Instance().SetIsVaultUnlock1(false);
    }
}

// Stage 1021 has forms to open and stage 1011 has none. That gives three outcomes for the node: a
// name is written, the old text is overwritten with none, or the node is not touched.
TEST(FinishSettlementTest, TheStagesFormsToOpenWriteTheFirstQualifyingNameOrNone) {
    struct Case {
        const char* name;
        int stageId;
        bool adsRemoved;
        std::string node;
    };
    const Case cases[] = {{"the ad-removal offer qualifies", 1021, false, "PermanentAdFreeForm"},
                          {"nothing qualifies: none overwrites", 1021, true, ""},
                          {"an empty list writes nothing", 1011, false, "earlier"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishRig rig;
        rig.f.SetAdRemoval(c.adsRemoved);
        // A text from before the battle makes the last two outcomes differ. Without it, a node
        // overwritten with none and a node left alone could not be told apart.
        rig.nodes->SetData("FormSkipId", fw::Variable(std::string("earlier")));
        ASSERT_NE(rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(c.stageId, 1, {})), nullptr);
        EXPECT_EQ(rig.Node("FormSkipId"), c.node);
        // Written in all three cases, so it does not depend on whether a form was found.
        EXPECT_EQ(rig.nodes->TryGetData<bool>("IsCheckOpenUnlockSkillTips"), std::optional<bool>(true));
    }
}

// Both runs start from the same waiting step 9999. The win moves it to 20001 and marks 20000
// complete, the defeat moves it to 8000 and completes nothing.
TEST(FinishSettlementTest, ADefeatOnTheFirstStageSendsTheGuideBackToItsResetStepAndAWinDoesNot) {
    // The movement lesson waits to start. A defeat sends it back to its reset step, the first battle; a
    // win completes the first stage's guide and the next step after it waits.
    constexpr int MovementLesson = 9999, FirstBattle = 8000, FirstStageGuide = 20000, AfterFirstStage = 20001;
    struct Case {
        Result result;
        bool completed;
        int willGuide;
    };
    for (const Case& c : {Case{Result::MISSION_SUCESS, true, AfterFirstStage},
                          Case{Result::ROLE_ALL_DEAD, false, FirstBattle}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        FinishRig rig;
        rig.f.LoadShippedTable<DRNewGuide>("NewGuide");
        NewGuideManager& guide = NewGuideManager::Instance();
        // Init comes before the two settings below, so that the waiting step set by the test is
        // the one the settlement finds.
        guide.Init();
        guide.IsEnableGuide = true;
        guide.m_WillGuideId = MovementLesson;
        // No guide is running, only one waiting. The test is about the waiting id and its premise
        // fails if a guide has already started.
        ASSERT_EQ(guide.CurrentGuideId(), 0);
        ASSERT_NE(rig.Open(Mode::CHAPTER, c.result, Stage(1011, 1, {})), nullptr);
        EXPECT_EQ(guide.IsComplete(FirstStageGuide), c.completed);
        EXPECT_EQ(guide.m_WillGuideId, c.willGuide);
        // The guide manager outlives the rig, so the waiting step and the switch are put back
        // before the next round and the next test.
        guide.m_WillGuideId = 0;
        guide.IsEnableGuide = false;
    }
    // The hooks are static on the form class and outlast the rig. An empty set takes them off
    // again for later tests.
    FGuiForm::SetGuideHooks({});
}

TEST(FinishSettlementTest, AWinOnTheFirstStageCompletesItsGuideAndOnlyEarlyStagesSendTheLevelEvent) {
    FinishRig rig;
    rig.f.LoadShippedTable<DRNewGuide>("NewGuide");
    NewGuideManager& guide = NewGuideManager::Instance();
    guide.Init();
    guide.IsEnableGuide = true;
    ASSERT_NE(rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 1, {})), nullptr);
    EXPECT_TRUE(guide.IsComplete(20000));
    // Stops here when nothing was sent, since back() on an empty vector is undefined.
    ASSERT_FALSE(rig.f.sdk->GuideEvents().empty());
    // Only the last event is compared, so earlier guide events on the way do not disturb the
    // check.
    EXPECT_EQ(rig.f.sdk->GuideEvents().back().guideId, 11004);
    EXPECT_EQ(rig.f.sdk->GuideEvents().back().name, "Level_1_1_战斗成功");

    // Two story defeats one stage apart: 1101 sends one level event, 1102 sends none. The result
    // is not a victory, so the event follows the stage and not the win.
    for (int stageId : {1101, 1102}) {
        SCOPED_TRACE(stageId);
        // A new rig brings its own recording SDK, so the count starts from zero for each stage.
        FinishRig other;
        ASSERT_NE(other.Open(Mode::STORY, Result::ROLE_ALL_DEAD, Stage(stageId, 1, {})), nullptr);
        EXPECT_EQ(other.f.sdk->GuideEvents().size(), stageId == 1101 ? 1u : 0u);
    }
    FGuiForm::SetGuideHooks({});
}

// The text is built from squad level, kills and the list of revive times. Each revive is numbered
// from 1 and followed by a comma, the last one too, and no comma stands between the kills and the
// revive part.
TEST(FinishSettlementTest, TheReportsExtraTextListsEveryReviveAfterTheKills) {
    EXPECT_EQ(FinishForm::ReportExtraText(3, 45, {}), "{小队等级:3,击杀数量:45复活:}");
    EXPECT_EQ(FinishForm::ReportExtraText(3, 45, {"t"}), "{小队等级:3,击杀数量:45复活:[第1次复活,时间:t],}");
    FinishRig rig;
    rig.f.sdk->IsEnableAPI = true;
    // The sink has to listen before the form opens, because the report is sent by the settlement
    // during opening.
    test::AnalyticsSink sink(rig.f.h.engine, *rig.f.sdk, "http://sink.test");
    ASSERT_NE(rig.Open(Mode::CHAPTER, Result::MISSION_SUCESS, Stage(1011, 1, {})), nullptr);
    const auto posts = sink.Posts();
    const auto end = std::find_if(posts.begin(), posts.end(),
                                  [](const auto& post) { return post.url.ends_with("/endplay"); });
    ASSERT_NE(end, posts.end());
    EXPECT_EQ(end->Field("mission_id"), "1011");
    // Only the end of the field is compared, as other data stands before the extra text. Level and
    // kills are 0 because this test sets neither.
    EXPECT_TRUE(end->Field("data").ends_with("{小队等级:0,击杀数量:0复活:}")) << end->Field("data");
    EXPECT_EQ(end->Field("result"), "挑战成功");
}

} // namespace
} // namespace game
