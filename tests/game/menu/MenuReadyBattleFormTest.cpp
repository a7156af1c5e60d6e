// The ready-battle form over the shipped package, stages, heroes (1001, 1002 and 1004) and energy row
// (cap 30, a battle costs 5): the team of each stage, the stage's hero limit, the library and its
// carousel, the battle button's refusals and suggestion, and the entry's energy.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/data/DataTableExtension.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/sceneconfig/SceneConfigLoadFailureEventArgs.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/menu/MenuReadyBattleForm.h"
#include "game/ui/CommonConfirmTipsForm.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/FormsHarness.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"

namespace game {
namespace {

constexpr int EnergyItem = 7003;

// Holds a harness with the real tables, the three managers and the form under test, and records
// what the form sends out. The harness is the first member, so it is destroyed last and its event
// component is still alive when the destructor unsubscribes.
struct ReadyRig {
    uitest::FormsHarness f;
    MenuReadyBattleForm* form = nullptr;
    std::vector<std::string> toasts;
    int entries = 0;

    // limit1011: the hero limit of stage 1011 for this test (the shipped row says 3).
    explicit ReadyRig(int limit1011 = 3) {
        // The tables are in place before the managers' Init runs below; keep that order when
        // adding one.
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedHeroTables();
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        LoadStages(limit1011);
        f.LoadShippedTable<DRMonsterBase>("MonsterBase");
        f.LoadShippedTable<DRBattleEnergy>("BattleEnergy");
        PlayerManager::Instance().Init();
        NewRoleManager::Instance().Init();
        BattleEnergyManager::Instance().Init();
        // A new player: hero 1001 alone, in the main team.
        NewRoleManager& roles = NewRoleManager::Instance();
        // The managers are singletons, so both checks let this setup work whether or not hero 1001
        // is already unlocked or placed after Init.
        if (!roles.IsRoleUnlock(1001)) roles.RoleUnlock(1001, "测试");
        if (roles.IsTeamEmpty(0)) roles.AddToTeam(1001, 0);
        // The step comes before the subscriptions, so events queued by the setup are handled
        // before toasts and entries begin to record.
        f.h.Step();
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(), fw::EventHandler::Of(this, &ReadyRig::OnToast));
        f.h.events->Subscribe(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &ReadyRig::OnNotify));
    }
    ~ReadyRig() {
        // The handler is built again from the same object and method, which is how it matches the
        // one subscribed in the constructor.
        f.h.events->Unsubscribe(UIFlyTextEventArgs::EventId(),
                                fw::EventHandler::Of(this, &ReadyRig::OnToast));
        f.h.events->Unsubscribe(UINotifyEventArgs::EventId(),
                                fw::EventHandler::Of(this, &ReadyRig::OnNotify));
    }
    // Changes one cell in the text of the stage table and parses the result, so every other row
    // and column keeps its shipped value. If no header line names the column, the text goes
    // through unchanged.
    void LoadStages(int limit1011) {
        std::string text = uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/ChapterStage.txt");
        std::string line;
        std::istringstream in(text);
        int column = -1;
        std::string out;
        while (std::getline(in, line)) {
            std::vector<std::string> cells; // every cell, the empty last ones too
            // Cuts at each tab and keeps empty cells: "a, tab, tab, b, tab" gives "a", "", "b",
            // "". Dropping the empty ones would shift the later columns away from the index found
            // in the header.
            for (size_t start = 0;;) {
                const size_t tab = line.find('\t', start);
                cells.push_back(
                    line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
                if (tab == std::string::npos) break;
                start = tab + 1;
            }
            // The search stops once a header line has given the column, so later lines starting
            // with # are not examined.
            if (column < 0 && line.rfind("#", 0) == 0)
                for (size_t i = 0; i < cells.size(); ++i)
                    if (cells[i] == "BattleRoleLimited") column = static_cast<int>(i);
            // The row's id is in the second cell, because rows start with a tab and the first cell
            // is empty. The size check protects that index; the row must also reach the limit's
            // column.
            if (cells.size() > 1 && cells[1] == "1011" && column > 0) {
                cells[static_cast<size_t>(column)] = std::to_string(limit1011);
                line.clear();
                // The tab goes before every cell but the first, so the joined line has as many
                // cells as the one that was split.
                for (size_t i = 0; i < cells.size(); ++i)
                    line += (i ? "\t" : "") + cells[i];
            }
            // getline removed the line break, so it is put back for the parser.
            out += line + "\n";
        }
        auto* table = GameEntry::DataTable()->CreateTable<DRChapterStage>();
        const std::string error = DataTableExtension::ParseText(*table, "ChapterStage", out);
        // An empty string means the parse succeeded. ASSERT_ macros return from a void function,
        // so this check could not stand in the constructor itself, and a failure here leaves the
        // constructor running.
        ASSERT_TRUE(error.empty()) << error;
    }
    void OnToast(void*, const fw::GameEventArgs& e) {
        toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
    }
    void OnNotify(void*, const fw::GameEventArgs& e) {
        // Other notification types share this event id, so the type is compared before counting.
        if (static_cast<const UINotifyEventArgs&>(e).NotifyType == UINotifyType::EnterToBattle) ++entries;
    }

    // A form that is still open is closed first, and the step lets the closing finish, so the new
    // data arrives through a fresh opening. The form pointer is replaced on each call; don't keep
    // an old copy across it.
    void Open(int stageId, BattleModeEnum mode = BattleModeEnum::CHAPTER) {
        MenuReadyBattleFormData data;
        data.BattleMode = mode;
        data.StageInfo = VOStageInfo(stageId, 1);
        if (f.IsOpen(UIFormId::MenuReadyBattleForm)) {
            UIExtension::CloseUIForm(f.h.ui, UIFormId::MenuReadyBattleForm);
            f.h.Step();
        }
        form = f.Open<MenuReadyBattleForm>(UIFormId::MenuReadyBattleForm, std::any(data));
        ASSERT_NE(form, nullptr);
    }
    // The team comes back as five slots, with 0 for a free one.
    static std::vector<int> Team(int index) { return NewRoleManager::Instance().GetTeam(index); }
    static int Energy() { return BattleEnergyManager::Instance().GetCurrentEnergyNum(); }
    // Unlocks the two other heroes without placing them, so they land in the library unless a test
    // adds them to a team.
    static void UnlockAll() {
        for (int id : {1002, 1004})
            if (!NewRoleManager::Instance().IsRoleUnlock(id))
                NewRoleManager::Instance().RoleUnlock(id, "测试");
    }
};

// With a limit of 2, slots 0 and 1 stay usable and slots 2 to 4 are locked. Hero 1004 stood in
// slot 2, so opening the form moves it from the team to the library.
TEST(MenuReadyBattleForm, AStageLimitEmptiesTheSlotsPastItLocksThemAndRefusesOneHeroMore) {
    ReadyRig rig(2);
    ReadyRig::UnlockAll();
    NewRoleManager& roles = NewRoleManager::Instance();
    for (int id : {1002, 1004})
        roles.AddToTeam(id, 0);
    rig.f.h.Step();
    // Checks the starting point: without a third hero in the team, the trimming below would prove
    // nothing.
    ASSERT_EQ(ReadyRig::Team(0), (std::vector<int>{1001, 1002, 1004, 0, 0}));
    rig.Open(1011);
    EXPECT_EQ(rig.form->BattleRoleLimited(), 2);
    EXPECT_EQ(ReadyRig::Team(0), (std::vector<int>{1001, 1002, 0, 0, 0})) << "saved without the third";
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        MenuReadyBattleFormRoleItem* cell = rig.form->TeamPanel()->Cell(slot);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->m_IsCanSelect, slot < 2);
        EXPECT_EQ(cell->m_IsDisable, slot >= 2);
    }
    EXPECT_EQ(rig.form->TeamPanel()->Cell(0)->m_TopMode, 0) << "the first slot is the captain";
    EXPECT_TRUE(rig.form->TeamPanel()->Cell(0)->m_IsRecommend) << "1001 is the stage's recommended hero";
    // This must stop the test on failure, since the next line reads element 0.
    ASSERT_EQ(rig.form->RoleLibPanel()->m_RoleInfoList.size(), 1u);
    EXPECT_EQ(rig.form->RoleLibPanel()->m_RoleInfoList[0].RoleId, 1004);

    // Two of two slots are taken, so this add has to be refused and leave the team as it was.
    rig.form->RoleAddToTeam(1004);
    rig.f.h.Step(2); // the refusal, then its toast
    EXPECT_EQ(rig.toasts, std::vector<std::string>{"text_chapter_2_prompt_reachlimit"});
    EXPECT_EQ(ReadyRig::Team(0), (std::vector<int>{1001, 1002, 0, 0, 0}));
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(MenuReadyBattleForm, TheTeamFollowsTheModeAndDifficultyAndOnlyNormalStagesCostEnergy) {
    ReadyRig rig;
    // Difficult stages use team 3, which starts without a hero here; pressing battle with an empty
    // team would be refused.
    NewRoleManager::Instance().AddToTeam(1001, 3);
    rig.f.h.Step();
    rig.Open(1012); // difficult 1-1
    EXPECT_EQ(rig.form->CurTeamIndex(), 3);
    const int before = ReadyRig::Energy();
    rig.form->OnBottomBtnBattleClick();
    // The flag is set during the click itself, while the entry notification is counted only after
    // the next step.
    EXPECT_TRUE(rig.form->IsEnterBattle());
    EXPECT_EQ(ReadyRig::Energy(), before) << "difficult stages are free";
    EXPECT_EQ(ChapterManager::Instance().GetCurrentStageId(), 1012);
    rig.f.h.Step();
    EXPECT_EQ(rig.entries, 1);
    EXPECT_EQ(ReadyRig::Team(0), (std::vector<int>{1001, 0, 0, 0, 0})) << "the main team is untouched";

    // The stage stays 1011 and only the mode changes, so the differing team index comes from the
    // mode: 1 for STORY, 0 for SPIDER.
    rig.Open(1011, BattleModeEnum::STORY);
    EXPECT_EQ(rig.form->CurTeamIndex(), 1);
    rig.Open(1011, BattleModeEnum::SPIDER);
    EXPECT_EQ(rig.form->CurTeamIndex(), 0);
}

TEST(MenuReadyBattleForm, TwoPressesEnterOnceAndChargeOnceAndAFailedLoadGivesTheChargeBack) {
    ReadyRig rig;
    ASSERT_EQ(ReadyRig::Energy(), 30);
    rig.Open(1011); // one hero, an empty library: no suggestion
    rig.form->OnBottomBtnBattleClick();
    // No step lies between the presses, so the second comes before the first one's notification is
    // delivered. It must neither charge nor notify again: 30 - 5 = 25, not 20.
    rig.form->OnBottomBtnBattleClick();
    rig.f.h.Step();
    EXPECT_EQ(rig.entries, 1);
    EXPECT_EQ(ReadyRig::Energy(), 25);

    // The failed load returns the 5 energy, 25 to 30, and clears the entering flag; while that
    // flag stays set a press does nothing.
    rig.f.h.events->Fire(nullptr, SceneConfigLoadFailureEventArgs::Create(1011, "broken"));
    rig.f.h.Step();
    EXPECT_EQ(ReadyRig::Energy(), 30);
    EXPECT_FALSE(rig.form->IsEnterBattle());
    rig.form->OnBottomBtnBattleClick();
    rig.f.h.Step();
    EXPECT_EQ(rig.entries, 2) << "a second press enters";
    EXPECT_EQ(ReadyRig::Energy(), 25);
}

TEST(MenuReadyBattleForm, AnEmptyTeamIsRefusedAndAFreeSlotWithHeroesLeftAsksFirst) {
    ReadyRig rig;
    ReadyRig::UnlockAll();
    rig.Open(1011);
    // The hero is removed while the form is open, so the click must judge the current team and not
    // the one seen at opening.
    NewRoleManager::Instance().RemoveFromTeam(1001, 0);
    rig.f.h.Step();
    rig.form->OnBottomBtnBattleClick();
    rig.f.h.Step();
    EXPECT_EQ(rig.toasts, std::vector<std::string>{"text_chapter_1_prompt_notenough"});
    EXPECT_FALSE(rig.form->IsEnterBattle());

    NewRoleManager::Instance().AddToTeam(1001, 0);
    rig.f.h.Step();
    // One of three slots is filled and two heroes wait in the library, so the form asks before
    // entering.
    rig.form->OnBottomBtnBattleClick();
    rig.f.h.Step();
    EXPECT_FALSE(rig.form->IsEnterBattle()) << "1002 and 1004 could still join";
    auto* dialog = dynamic_cast<CommonConfirmTipsForm*>(
        UIExtension::GetUIForm(rig.f.h.ui, UIFormId::CommonConfirmTipsForm));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ContentText(), "text_Notenough_1");
    dialog->OnCancelClick();
    EXPECT_TRUE(rig.form->IsEnterBattle()) << "cancel enters the battle";
    // One charge in total, 30 - 5: neither the refusal nor the question took energy.
    EXPECT_EQ(ReadyRig::Energy(), 25);
}

TEST(MenuReadyBattleForm, WrongOpenDataIsLoggedAndShowsNothing) {
    ReadyRig rig;
    // The harness is called directly because the rig's Open wraps the right data type. An int
    // inside the any cannot be read as the form's data.
    rig.f.Open<MenuReadyBattleForm>(UIFormId::MenuReadyBattleForm, std::any(42));
    EXPECT_TRUE(rig.f.h.log.Contains(engine::LogLevel::Error, "界面数据为空！"));
    auto* form =
        dynamic_cast<MenuReadyBattleForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::MenuReadyBattleForm));
    // The form object still exists after the error; it just holds no data.
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->FormData().has_value());
}

// Sets the two fields that the ordering tests compare and leaves the rest at their defaults.
VONewRoleInfo Hero(int id, int level) {
    VONewRoleInfo role;
    role.RoleId = id;
    role.RoleLevel = level;
    return role;
}

TEST(MenuReadyBattleForm, TheLibraryPutsRecommendedThenUsableHeroesFirstThenByLevelKeepingTies) {
    ReadyRig rig;
    rig.Open(1011);
    MenuReadyBattleFormRoleLibPanel& lib = *rig.form->RoleLibPanel();
    // Hero 4 is recommended and leads despite level 1; hero 2 is listed as not usable and goes
    // last despite level 9. Between them 5 has level 9, then 1 and 3 tie at level 5 and keep their
    // input order.
    lib.SetInfo({Hero(1, 5), Hero(2, 9), Hero(3, 5), Hero(4, 1), Hero(5, 9)}, std::vector<int>{2},
                [](int id) { return id == 4; });
    std::vector<int> order;
    for (const VONewRoleInfo& role : lib.m_RoleInfoList)
        order.push_back(role.RoleId);
    EXPECT_EQ(order, (std::vector<int>{4, 5, 1, 3, 2}));
}

TEST(MenuReadyBattleForm, TheCarouselGrowsTheHeroNearestTheFocusLine) {
    ReadyRig rig;
    rig.Open(1011);
    MenuReadyBattleFormRoleLibPanel& lib = *rig.form->RoleLibPanel();
    // The levels already fall from 4 to 1, so sorting keeps the heroes in place and child i is
    // hero i + 1. No unusable list and no recommendation test are given.
    lib.SetInfo({Hero(1, 4), Hero(2, 3), Hero(3, 2), Hero(4, 1)}, std::nullopt, nullptr);
    uikit::ListView* list = lib.List();
    ASSERT_EQ(list->ChildCount(), 4);
    ASSERT_EQ(list->ViewWidth(), 900.f);
    // Expected values by distance from the first child: at 0, 200, 400 and 600 the scale falls
    // from 1.14 to 1. The positions stay 200 apart, so growing a hero does not push its
    // neighbours.
    const float scales[] = {1.14f, 1.1f, 1.04f, 1.f};
    const int masks[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        uikit::GObject* child = list->ChildAt(i);
        EXPECT_FLOAT_EQ(child->X(), 200.f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(child->ScaleX(), scales[i]);
        EXPECT_EQ(child->AsCom()->ComponentByPath("ShowRole")->GetController("ShowMaskCtrl")->SelectedIndex(),
                  masks[i]);
    }
    EXPECT_EQ(list->ApexIndex(), 0);

    lib.SetInfo({}, std::nullopt, nullptr);
    EXPECT_EQ(lib.Root()->GetController("TipsCtrl")->SelectedIndex(), 1) << "an empty library shows its tips";
}

} // namespace
} // namespace game
