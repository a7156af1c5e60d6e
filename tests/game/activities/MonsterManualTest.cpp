// The monster manual over the shipped entries, stages and package: entries claimable from the rebuild
// after their stage passes, one claim per monster, the monsters announced in battle once, and the form's
// track of five nodes (the first at the bottom), its scroll to the entry to claim and its entrance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/activities/MonsterManualManager.h"
#include "game/activities/ui/MonsterManualForm.h"
#include "game/campaign/ChapterManager.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRMonsterManual.h"
#include "game/data/heroes/DRItem.h"
#include "game/database/MonsterManualService.h"
#include "game/database/events/DBMonsterManualEvent.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "support/ShopTestParts.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ScrollArea.h"
#include "uikit/TextField.h"

namespace game {
namespace {

struct ManualEvent {
    DBResponseResultEnum result;
    std::string message;
    // Compares member by member, so a list of events can be checked against literals in one go.
    bool operator==(const ManualEvent&) const = default;
};

struct MonsterManualRig {
    uitest::FormsHarness f;
    std::vector<shoptest::Shown> shown;
    std::vector<ManualEvent> events;
    std::vector<std::string> flown;

    MonsterManualRig() {
        GameEntry::InitBuiltinComponents();
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedHeroTables();
        f.LoadShippedTable<DRChapterBase>("ChapterBase");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        f.LoadShippedTable<DRMonsterManual>("MonsterManual");
        // Rewards are recorded in shown in place of opening their form. The hero reveal shows
        // nothing and runs its callback at once, if there is one, so that a flow waiting for it
        // goes on.
        CommonUtilityUI::SetRewardFormOpeners(
            {.openCommonReward = shoptest::RecordRewardForms(shown),
             .openHeroReveal = [](CommonUtilityUI::HeroRevealRequest request) {
                 if (request.CallBack) request.CallBack();
             }});
        f.h.events->Subscribe(
            DBMonsterManualEvent::EventId(),
            fw::EventHandler::Bind(this, "manual", [this](void*, const fw::GameEventArgs& e) {
                const auto& manual = static_cast<const DBMonsterManualEvent&>(e);
                // Copies the two values, so the checks do not need the event after its handler has
                // returned.
                events.push_back({manual.ResponseResult, manual.Message});
            }));
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        // ChapterManager is set up before the manual, whose entries depend on passed stages.
        ChapterManager::Instance().Init();
        ChapterManager::Instance().ChapterUnlock(1001, 1);
        MonsterManualManager::Instance().Init();
        f.h.Step();
    }
    // The openers are global and the recorder writes into this rig's list, so they are reset
    // before that list is destroyed.
    ~MonsterManualRig() { CommonUtilityUI::ResetRewardFormOpeners(); }
    // The event handlers hold the address of this object, so a copy would not receive their
    // events.
    MonsterManualRig(const MonsterManualRig&) = delete;
    MonsterManualRig& operator=(const MonsterManualRig&) = delete;

    static MonsterManualManager& Manual() { return MonsterManualManager::Instance(); }
    // The states come in the order of GetAllInfo: 0 is locked, 1 claimable, 2 claimed.
    static std::vector<int> States() {
        std::vector<int> states;
        for (const DRMonsterManual* row : Manual().GetAllInfo())
            states.push_back(Manual().GetManualState(row->Id()));
        return states;
    }
    // Passes the stages and delivers their events, but does not rebuild the manual; a test calls
    // UpdateReceivedData or opens the form for that.
    void Pass(const std::vector<int>& stages) {
        for (int stage : stages)
            ChapterManager::Instance().StagePass(stage);
        f.h.Step();
    }
    MonsterManualForm* Open() {
        auto* form = f.Open<MonsterManualForm>(UIFormId::MonsterManualForm);
        EXPECT_NE(form, nullptr);
        return form;
    }
};

TEST(MonsterManualTest, AnEntryTurnsClaimableAtTheRebuildAfterItsStageAndEachMonsterIsClaimedOnce) {
    MonsterManualRig rig;
    MonsterManualManager& manual = MonsterManualRig::Manual();
    ASSERT_EQ(manual.GetAllInfo().size(), 5u);
    EXPECT_EQ(MonsterManualRig::States(), (std::vector<int>{0, 0, 0, 0, 0}));

    rig.Pass({1011});
    EXPECT_FALSE(manual.HasRedTagForManualBtn()) << "only the next rebuild sees the pass";
    manual.UpdateReceivedData();
    EXPECT_EQ(MonsterManualRig::States(), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(manual.HasRedTagForManualBtn());

    manual.ReceiveManualReward(*manual.GetAllInfo()[0]);
    rig.f.h.Step();
    EXPECT_EQ(rig.events, (std::vector<ManualEvent>{{DBResponseResultEnum::SUCCESS, "奖励领取成功！"}}));
    EXPECT_EQ(rig.shown, (std::vector<shoptest::Shown>{{{1002, 10}}}));
    // Entry 4 shows the same monster: claimed with it.
    EXPECT_EQ(MonsterManualRig::States(), (std::vector<int>{2, 0, 0, 2, 0}));
    EXPECT_FALSE(manual.HasRedTagForManualBtn());

    // A claim through the other entry of the same monster must be refused, with a message and
    // without a second reward.
    manual.ReceiveManualReward(*manual.GetAllInfo()[3]);
    rig.f.h.Step();
    EXPECT_EQ(rig.events.back(), (ManualEvent{DBResponseResultEnum::FAILURE, "奖励已领取了"}));
    EXPECT_EQ(rig.shown.size(), 1u);

    // The claim is on disk.
    manual.Init();
    EXPECT_EQ(MonsterManualRig::States(), (std::vector<int>{2, 0, 0, 2, 0}));
}

TEST(MonsterManualTest, AClaimWhoseRewardCannotBeGrantedLeavesTheEntryToClaim) {
    MonsterManualRig rig;
    // The shipped table is replaced by one with the same rows and one more.
    GameEntry::DataTable()->DestroyTable<DRMonsterManual>();
    auto* table = GameEntry::DataTable()->CreateTable<DRMonsterManual>();
    // Row 6 hangs on stage 1011, shows monster 19999 and pays item 999999, which cannot be
    // granted. ParseText returns an empty string on success.
    ASSERT_EQ(DataTableExtension::ParseText(
                  *table, "MonsterManual",
                  uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/MonsterManual.txt") +
                      "\t6\t测试\t1011\t19999\t[1,999999,1]\n"),
              "");
    MonsterManualManager& manual = MonsterManualRig::Manual();
    // Run again so that the manager takes its rows from the new table, as those of the first one
    // are gone.
    manual.Init();
    rig.Pass({1011});
    manual.UpdateReceivedData();
    const DRMonsterManual& broken = *manual.GetAllInfo().back();
    ASSERT_EQ(manual.GetManualState(broken.Id()), MonsterManualManager::Claimable);
    manual.ReceiveManualReward(broken);
    rig.f.h.Step();
    // Neither success nor failure is reported. The monster is not entered in the claimed list, so
    // the entry can still be claimed, and the error log names the row.
    EXPECT_TRUE(rig.events.empty());
    EXPECT_TRUE(rig.shown.empty());
    EXPECT_EQ(manual.GetManualState(broken.Id()), MonsterManualManager::Claimable);
    EXPECT_TRUE(manual.GetDBData()->ReceivedMonsterList.empty());
    EXPECT_TRUE(rig.f.h.log.Contains(engine::LogLevel::Error, "MonsterManual row 6"));
}

TEST(MonsterManualTest, AMonsterIsAnnouncedOnlyAtItsFirstAppearanceEvenAfterARestart) {
    MonsterManualRig rig;
    MonsterManualManager& manual = MonsterManualRig::Manual();
    // The call tells whether the monster was shown before and records it as shown in the same go,
    // so asking twice gives false, then true.
    EXPECT_FALSE(manual.IsCheckShowMonster(10020));
    EXPECT_TRUE(manual.IsCheckShowMonster(10020));
    EXPECT_FALSE(manual.IsCheckShowMonster(10030));
    // Init loads the saved record again, as a restart would.
    manual.Init();
    EXPECT_TRUE(manual.IsCheckShowMonster(10020));
    EXPECT_TRUE(manual.IsCheckShowMonster(10030));
}

TEST(MonsterManualTest, TheFirstOpeningMarksTheManualOpenedOnce) {
    MonsterManualRig rig;
    MonsterManualManager& manual = MonsterManualRig::Manual();
    EXPECT_FALSE(manual.GetDBData()->IsUnlock);
    manual.CheckUnLockMonsterManual();
    EXPECT_TRUE(manual.GetDBData()->IsUnlock);
    // This entry is a marker: had the second call built a new record, the list would come back
    // empty.
    manual.GetDBData()->ReceivedMonsterList.push_back(10010);
    manual.CheckUnLockMonsterManual();
    EXPECT_EQ(manual.GetDBData()->ReceivedMonsterList, (DBList<int>{10010}));
}

TEST(MonsterManualTest, TheFormLaysItsEntriesBottomFirstAndShowsThemOneByOne) {
    MonsterManualRig rig;
    MonsterManualForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* list = form->List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->FindByPath("progressBg")->Height(), 1480.f);
    // Five nodes at 240 each make 1200; the background is 280 longer.
    EXPECT_EQ(list->FindByPath("progress")->Height(), 1200.f);
    ASSERT_EQ(form->Nodes().size(), 5u);
    std::vector<float> ys;
    for (const auto& node : form->Nodes())
        ys.push_back(node->Root()->Y());
    // Y grows downwards, so the first entry has the largest value. Each node sits in the middle of
    // its 240: 1200 - 120 = 1080 for the first, then 240 less each time, down to 120.
    EXPECT_EQ(ys, (std::vector<float>{1080.f, 840.f, 600.f, 360.f, 120.f}));
    EXPECT_EQ(form->Nodes()[0]->Root()->X(), 540.f);
    uikit::GComponent* first = form->Nodes()[0]->Root();
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(first->FindByPath("LevelNum"))->Text(), "1-1");
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(first->FindByPath("RewardNum"))->Text(), "10");
    EXPECT_EQ(dynamic_cast<uikit::TextField*>(form->Nodes()[4]->Root()->FindByPath("LevelNum"))->Text(),
              "2-1");

    // The entrance: hidden at the opening, then one node each 0.035 s from the bottom.
    EXPECT_FALSE(first->Visible());
    // At 0.04 s one interval of 0.035 has run out, and the second node is due at 0.07. The further
    // 0.2 s go past the fifth, due at 0.175.
    rig.f.Seconds(0.04f);
    EXPECT_TRUE(first->Visible());
    EXPECT_FALSE(form->Nodes()[1]->Root()->Visible());
    rig.f.Seconds(0.2f);
    for (const auto& node : form->Nodes())
        EXPECT_TRUE(node->Root()->Visible());
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(MonsterManualTest, OpeningScrollsToTheLastEntryToClaimElseTheFirstLockedElseNowhere) {
    struct Case {
        const char* name;
        std::vector<int> passed;
        std::vector<int> claimed; // monsters
        int target;               // entry id, 0 for none
        // The third node stands at 600 and the view is expected at 480, 120 above it. The same
        // distance from the first node, at 1080, would be 960, beyond the limit of 680.
        float scroll;
    };
    // The track is 1480 high in a view of 800: at most 680 can be scrolled.
    const Case cases[] = {
        {"nothing claimable", {}, {}, 1, 680.f},
        {"three claimable", {1011, 1021, 1031}, {}, 3, 480.f},
        {"everything claimed", {}, {10010, 10020, 10030, 10040}, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonsterManualRig rig;
        rig.Pass(c.passed);
        // Written straight into the record with no stage passed, so a claimed monster counts as
        // claimed even where its stage is still open. Four monsters cover the five entries, since
        // entries 1 and 4 share one.
        for (int monster : c.claimed)
            MonsterManualRig::Manual().GetDBData()->ReceivedMonsterList.push_back(monster);
        // Opening the form rebuilds the states, so the passed stages count without a call to
        // UpdateReceivedData.
        MonsterManualForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        // A null target means there is nothing to scroll to, and is compared as id 0.
        EXPECT_EQ(form->ScrollTarget() != nullptr ? form->ScrollTarget()->Id() : 0, c.target);
        EXPECT_EQ(form->List()->Scroll().PosY(), c.scroll);
    }
}

TEST(MonsterManualTest, ANodesCollectClaimsItsEntryAndARefusedClaimIsToasted) {
    MonsterManualRig rig;
    rig.Pass({1011});
    MonsterManualForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* first = form->Nodes()[0]->Root();
    // The controller's pages follow the entry's states: 1 claimable, 2 claimed.
    EXPECT_EQ(first->GetController("status")->SelectedIndex(), 1);
    EXPECT_FALSE(first->FindByPath("collect")->HiddenByGear());
    // Goes through the node's own click, so the way from button to manager is tested along with
    // the claim.
    first->FindByPath("collect")->FireClick();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.shown.size(), 1u);
    EXPECT_EQ(first->GetController("status")->SelectedIndex(), 2);
    EXPECT_TRUE(first->FindByPath("collect")->HiddenByGear()) << "collect shows only while claimable";
    // The fourth node shows the same monster and turns claimed too, without reopening the form.
    EXPECT_EQ(form->Nodes()[3]->Root()->GetController("status")->SelectedIndex(), 2);
    EXPECT_TRUE(rig.flown.empty());

    // The button is hidden by now, so the refused claim is made through the manager. The toast
    // appears while the form is open, and the successful claim before it raised none.
    MonsterManualRig::Manual().ReceiveManualReward(*MonsterManualRig::Manual().GetAllInfo()[0]);
    rig.f.h.Step(2);
    EXPECT_EQ(rig.flown, (std::vector<std::string>{"奖励已领取了"}));
}

} // namespace
} // namespace game
