// The menu's battle entry of the six modes, a configuration that cannot be loaded, the two first-run
// paths and the road-of-trial reconnect dialog, on the shipped content.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "FlowHarness.h"
#include "framework/EventHandler.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/data/sceneconfig/SceneConfigLoadSuccessEventArgs.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/heroes/ItemManager.h"

namespace game::flowtest {
namespace {

using Request = std::tuple<int, BattleModeEnum, int>;

// Records every scene configuration that loaded: id, mode, sub type.
struct ConfigRecorder {
    // Loads are kept in arrival order and duplicates are not merged, so comparing the whole vector
    // catches a missing, repeated or reordered load.
    std::vector<Request> loaded;
    void OnSuccess(void*, const fw::GameEventArgs& e) {
        // The cast is unchecked. It holds because this handler is subscribed only under
        // SceneConfigLoadSuccessEventArgs::EventId().
        const auto& args = static_cast<const SceneConfigLoadSuccessEventArgs&>(e);
        loaded.emplace_back(args.SceneConfigId(), args.BattleMode(), args.SubType());
    }
};

// Builds the daily stage the menu reads when a non-chapter mode is entered. The mission id is the
// same for every stage, so tests tell stages apart by stage id, mode and configuration list; an
// empty list stands for a stage that has nothing to load.
VODailyMissionStageInfo DailyStage(int stageId, DailyMissionType mode, std::vector<int> configs) {
    VODailyMissionStageInfo stage;
    stage.StageId = stageId;
    stage.StageMode = mode;
    stage.DailyMissionId = 10005;
    stage.SceneConfigIdList = std::move(configs);
    return stage;
}

// Writes the smallest configuration these tests need: a class name and the scene to change to. For
// "SpiderMode" and 701 the file is SpiderMode/SceneConfig_701.asset. The last literal ends the
// scene name and closes commonInfo, baseInfo and the root object, so the braces must stay matched
// when a field is added.
void WriteConfig(FlowHarness& h, const std::string& subDir, int id, const std::string& cls,
                 const std::string& sceneName) {
    h.WriteResource("Assets/GameMain/Configs/SceneConfig/" + subDir + "/SceneConfig_" + std::to_string(id) +
                        ".asset",
                    R"({"format":"sceneconfig/1","class":")" + cls +
                        R"(","baseInfo":{"commonInfo":{"sceneName":")" + sceneName + "\"}}}");
}

TEST(MenuBattleEntry, EachModeWritesTheDataNodeAndRequestsItsConfigurationAndSubType) {
    FlowHarness h;
    // The ids 701 to 705 follow the positions of the daily modes in the case table below, which
    // asks for 700 plus the index. Chapter is at index 0 and gets no file here; it loads
    // configuration 1011 from the content.
    WriteConfig(h, "SpiderMode", 701, "SpiderModeSceneConfigInfo", "SpiderScene");
    WriteConfig(h, "StoryMode", 702, "GuardModeSceneConfigInfo", "GuardScene");
    WriteConfig(h, "MiniGunMode", 703, "MiniGunModeSceneConfigInfo", "MiniGunScene");
    WriteConfig(h, "RunawayMode", 704, "RunawayModeSceneConfigInfo", "RunawayScene");
    WriteConfig(h, "RoadOfTrialMode", 705, "RoadOfTrialModeSceneConfigInfo", "TrialScene");
    ASSERT_TRUE(h.StartToMenu());
    ConfigRecorder recorder;
    // Subscribed only once the menu is up, so configurations loaded during the start-up could not
    // enter the record.
    GameEntry::Event()->Subscribe(SceneConfigLoadSuccessEventArgs::EventId(),
                                  fw::EventHandler::Of(&recorder, &ConfigRecorder::OnSuccess));

    struct Case {
        BattleModeEnum mode;
        DailyMissionType daily;
        int stageId;
        const char* line;
    };
    // The order of the rows matters: the index picks the configuration id, and the expected loads
    // further down are listed in the same order.
    const std::vector<Case> cases = {
        {BattleModeEnum::CHAPTER, DailyMissionType::NONE, 1011, "进入章节模式~~ StageId=1011"},
        {BattleModeEnum::SPIDER, DailyMissionType::SPIDER, 9001, "进入蜘蛛领地模式~~ StageId=9001"},
        {BattleModeEnum::STORY, DailyMissionType::STORY, 9002, "进入剧情副本模式~~ StageId=9002"},
        {BattleModeEnum::MINIGUN, DailyMissionType::MINIGUN, 9003, "进入机枪模式~~ StageId=9003"},
        {BattleModeEnum::RUNAWAY, DailyMissionType::RUNAWAy, 9004, "进入逃亡模式~~ StageId=9004"},
        {BattleModeEnum::ROADOFTRIAL, DailyMissionType::ROADOFTRIAL, 9005, "进入试炼之路~~ StageId=9005"},
    };
    // No frame is stepped inside this loop, so all six entries reach the menu before it can change
    // scene. Each entry overwrites the data node values of the one before, which is why they are
    // checked within the same pass.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(engine::EnumName(c.mode));
        // Chapter takes its stage from ChapterManager, the daily modes from the current daily
        // stage. Two configurations are listed to show that the first is requested: index 3 gives
        // {703, 799}, and only 703 may appear among the loads.
        if (c.mode == BattleModeEnum::CHAPTER)
            ChapterManager::Instance().m_CurrentStageId = c.stageId;
        else
            DailyMissionManager::Instance().m_CurDailyMissionStageInfo =
                DailyStage(c.stageId, c.daily, {700 + static_cast<int>(i), 799});
        // Delivered at once rather than queued, so the data node and the log can be checked on the
        // next lines without running a frame.
        h.NotifyNow(UINotifyType::EnterToBattle, {std::any(c.mode)});
        EXPECT_EQ(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode), engine::EnumName(c.mode));
        EXPECT_EQ(h.Node<int>(Constant::ProcedureData::CurrentBattleStageId), c.stageId);
        EXPECT_TRUE(h.Logged(engine::LogLevel::Info, c.line));
    }
    // The loads finish in later frames. Waiting for the count first makes the comparison below run
    // on a full list.
    ASSERT_TRUE(h.RunUntil([&] { return recorder.loaded.size() == cases.size(); }, 60));
    // For chapter the stage id is also the configuration id, while the daily modes report the id
    // from their list. Story is the one mode expected with sub type 1.
    EXPECT_EQ(recorder.loaded, (std::vector<Request>{{1011, BattleModeEnum::CHAPTER, 0},
                                                     {701, BattleModeEnum::SPIDER, 0},
                                                     {702, BattleModeEnum::STORY, 1},
                                                     {703, BattleModeEnum::MINIGUN, 0},
                                                     {704, BattleModeEnum::RUNAWAY, 0},
                                                     {705, BattleModeEnum::ROADOFTRIAL, 0}}));
    // The last configuration in names the battle scene, and the menu moves on.
    EXPECT_EQ(h.ProcedureData<std::string>(Constant::ProcedureData::NextSceneName), "TrialScene");
    EXPECT_TRUE(h.RunUntilIn(MenuToBattle, 5));
    // The handler is built again from the same object and method, which is how the earlier
    // subscription is found. The recorder is a local and must not stay subscribed after the test.
    GameEntry::Event()->Unsubscribe(SceneConfigLoadSuccessEventArgs::EventId(),
                                    fw::EventHandler::Of(&recorder, &ConfigRecorder::OnSuccess));
}

TEST(MenuBattleEntry, NothingStartsWithoutABattleModeParameterOrWithAnEmptyDailyList) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    // A usable chapter stage is set first, so that the refusals below come from the notification
    // itself and not from a missing stage.
    ChapterManager::Instance().m_CurrentStageId = 1011;
    // The any holds a plain int here, not a BattleModeEnum, so it does not count as a battle mode
    // even though a parameter is present.
    h.NotifyNow(UINotifyType::EnterToBattle, {std::any(0)});
    h.NotifyNow(UINotifyType::EnterToBattle, {});
    // A valid mode under another notification type must not start a battle from the menu either.
    h.NotifyNow(UINotifyType::Rechallenge, {std::any(BattleModeEnum::CHAPTER)});
    DailyMissionManager::Instance().m_CurDailyMissionStageInfo =
        DailyStage(9100, DailyMissionType::SPIDER, {});
    h.NotifyNow(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::SPIDER)});

    EXPECT_FALSE(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode).has_value());
    EXPECT_FALSE(h.Node<int>(Constant::ProcedureData::CurrentBattleStageId).has_value());
    EXPECT_FALSE(h.MenuProcedure()->IsEnteringBattle());
    // Two seconds of frames, so that a battle started late would show up as a change of procedure.
    h.Step(120);
    EXPECT_EQ(h.Current(), Menu);
    EXPECT_FALSE(h.Logged(engine::LogLevel::Info, "进入章节模式"));
}

// A configuration that cannot be loaded starts no battle and leaves the data node as it was before.
TEST(MenuBattleEntry, AFailedConfigurationLoadIsLoggedWithItsIdAndModeAndRestoresTheDataNode) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    GameEntry::DataNode()->SetData(Constant::ProcedureData::CurrentBattleMode,
                                   fw::Variable(std::string("SPIDER")));
    GameEntry::DataNode()->SetData(Constant::ProcedureData::CurrentBattleStageId, fw::Variable(77));
    DailyMissionManager::Instance().m_CurDailyMissionStageInfo =
        DailyStage(9200, DailyMissionType::MINIGUN, {4242});
    h.NotifyNow(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::MINIGUN)});
    // The entry writes the data node before its configuration has loaded, which is why a failure
    // has to put the old values back.
    EXPECT_EQ(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode), "MINIGUN");
    EXPECT_TRUE(h.MenuProcedure()->IsEnteringBattle());
    h.Step(30);

    EXPECT_EQ(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode), "SPIDER");
    EXPECT_EQ(h.Node<int>(Constant::ProcedureData::CurrentBattleStageId), 77);
    EXPECT_FALSE(h.MenuProcedure()->IsEnteringBattle());
    bool named = false;
    // The id and the mode must stand in the same error line; two lines naming one each would not
    // do.
    for (const std::string& line : h.ErrorLines())
        named =
            named || (line.find("4242") != std::string::npos && line.find("MINIGUN") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_EQ(h.Current(), Menu);

    // Without values before the entry, the failed entry leaves none behind.
    GameEntry::DataNode()->RemoveNode(Constant::ProcedureData::CurrentBattleMode);
    GameEntry::DataNode()->RemoveNode(Constant::ProcedureData::CurrentBattleStageId);
    // The daily stage set above is still current, so this repeats the same failing load, now with
    // no earlier values to restore.
    h.NotifyNow(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::MINIGUN)});
    h.Step(30);
    EXPECT_FALSE(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode).has_value());
    EXPECT_FALSE(h.Node<int>(Constant::ProcedureData::CurrentBattleStageId).has_value());
}

// The guide is switched on for this run once the start-up has set it from the install settings.
struct GuideOn {
    GuideOn() { NewGuideManager::Instance().IsEnableGuide = true; }
    // The manager outlives the harness, so the flag is cleared here, also when a failed assertion
    // leaves the test early.
    ~GuideOn() { NewGuideManager::Instance().IsEnableGuide = false; }
};

TEST(FirstRun, WithTheGuideOnTheMenuGoesStraightIntoStage1011BehindTheLaunchPage) {
    FlowHarness h;
    h.LoadStartScene();
    // Stops between the start-up's own setting of the guide flag and the menu's entry: switched on
    // earlier the flag would be overwritten, later the menu would already have decided.
    ASSERT_TRUE(h.RunUntilIn(PrepareToMenu, StartFrames));
    GuideOn guide;
    ASSERT_FALSE(NewGuideManager::Instance().IsComplete(ProcedureMenu::FirstBattleGuideId));
    // No notification is posted in this test; the menu must start the battle by itself.
    ASSERT_TRUE(h.RunUntilIn(MenuToBattle, StartFrames));
    // The launch page was never let go while the menu was up.
    EXPECT_FALSE(GameEntry::LaunchPage()->m_LoadOv2);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "将执行的引导id:"));
    EXPECT_EQ(ChapterManager::Instance().m_CurrentStageId, 1011);
    EXPECT_EQ(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode), "CHAPTER");
    EXPECT_EQ(h.Node<int>(Constant::ProcedureData::CurrentBattleStageId), 1011);
    ASSERT_TRUE(h.RunUntilIn(Battle, ChangeFrames));
    EXPECT_TRUE(GameEntry::LaunchPage()->m_LoadOv2);
}

TEST(FirstRun, WithTheGuideOffTheMenuStaysAndTheLaunchPageIsLetGo) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    ASSERT_FALSE(NewGuideManager::Instance().IsEnableGuide);
    h.Step(120);
    EXPECT_EQ(h.Current(), Menu);
    EXPECT_TRUE(GameEntry::LaunchPage()->m_LoadOv2);
    EXPECT_FALSE(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode).has_value());
}

// An interrupted road-of-trial run is offered again when the menu form opens.
struct ReconnectHarness : FlowHarness {
    // Points at data held by the menu procedure, so it is not owned here and is null until the
    // helper below has succeeded.
    const ConfirmTipsFormData* dialog = nullptr;
    // A failed assertion in here returns only from this helper, not from the test that called it.
    // Each test therefore checks the dialog again before using it.
    void StartWithAnInterruptedRun() {
        LoadStartScene();
        ASSERT_TRUE(RunUntilIn(PrepareToMenu, StartFrames));
        // The interrupted run must be marked before the menu form opens, since that is when the
        // dialog is offered.
        TrialLandManager::Instance().UpdateCheckReConnect(true, true);
        ASSERT_TRUE(RunUntil([&] { return MenuIsUp(); }, StartFrames));
        Step(2);
        dialog = MenuProcedure()->LastReconnectDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm));
    }
};

TEST(ReconnectDialog, OffersToContinueTheLayerAndConfirmEntersTheTrialStage) {
    ReconnectHarness h;
    h.StartWithAnInterruptedRun();
    ASSERT_NE(h.dialog, nullptr);
    const std::string layer = std::to_string(TrialLandManager::Instance().GetCurrentLayer());
    EXPECT_NE(h.dialog->Content.find(layer), std::string::npos);
    EXPECT_NE(h.dialog->Content.find("\n\n"), std::string::npos);
    EXPECT_EQ(h.dialog->Title.find("<NoKey>"), std::string::npos);
    EXPECT_EQ(h.dialog->OkText.find("<NoKey>"), std::string::npos);
    EXPECT_EQ(h.dialog->CancelText.find("<NoKey>"), std::string::npos);
    ASSERT_TRUE(h.dialog->ConfirmCallBack);
    // The callback is called directly instead of through the form's button, and no frame runs
    // before the checks, so its effects must be immediate.
    h.dialog->ConfirmCallBack();
    const VODailyMissionStageInfo& stage = DailyMissionManager::Instance().m_CurDailyMissionStageInfo;
    EXPECT_EQ(stage.StageId, ProcedureMenu::TrialStageId);
    EXPECT_EQ(stage.DailyMissionId, ProcedureMenu::TrialMissionId);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "进入试炼之路~~ StageId=500001"));
    // The reconnect state is the battle's to settle.
    EXPECT_TRUE(TrialLandManager::Instance().IsReConnectBattle());
}

TEST(ReconnectDialog, CancelDropsTheRunResetsTheLayerAndGrantsTheStoredReward) {
    ReconnectHarness h;
    h.StartWithAnInterruptedRun();
    ASSERT_NE(h.dialog, nullptr);
    ASSERT_TRUE(h.dialog->CancelCallback);
    // The interrupted run had climbed two layers and gathered 50 gold.
    TrialLandManager& trial = TrialLandManager::Instance();
    const int firstLayer = trial.GetCurrentLayer();
    // The progress is added after the dialog has opened, so cancelling must work from the state at
    // the time of the click. The layer rises by 2 and 50 is stored as the reward.
    trial.UpdateDbData(2, 50, true);
    ASSERT_EQ(trial.GetCurrentLayer(), firstLayer + 2);
    // Gold and the challenge count are read before the cancel and compared as differences, so the
    // test does not depend on what the player starts with.
    const long long gold = ItemManager::Instance().GetItemNum(1008);
    const int challenges = trial.GetDBData()->ChallengeNum;
    h.dialog->CancelCallback();
    h.Step(2);
    EXPECT_EQ(trial.GetDBData()->ChallengeNum, challenges + 1) << "the interrupted run counts as a challenge";
    EXPECT_FALSE(trial.IsReConnectBattle());
    EXPECT_EQ(trial.GetCurrentLayer(), firstLayer);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1008), gold + 50);
    // The stored reward is emptied once granted, so the same 50 gold cannot be paid out again.
    EXPECT_EQ(trial.GetRewardInfoNotNull().Number(), 0);
    EXPECT_TRUE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::CommonGetRewardForm));
    EXPECT_FALSE(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode).has_value());
    EXPECT_EQ(h.Current(), Menu);
}

// After a daily battle the menu comes back on the adventure page and re-opens that mission's page.
TEST(MenuAfterADailyBattle, TheTrialLandFormOpensAfterARoadOfTrialBattleAndTheMissionDetailsAfterAnother) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    fw::UIComponent* ui = GameEntry::UI();
    struct Case {
        DailyMissionType mode;
        UIFormId opens;
        UIFormId notOpened;
    };
    for (const Case& c :
         {Case{DailyMissionType::ROADOFTRIAL, UIFormId::TrialLandForm, UIFormId::DailyMissionDetailsForm},
          Case{DailyMissionType::SPIDER, UIFormId::DailyMissionDetailsForm, UIFormId::TrialLandForm}}) {
        SCOPED_TRACE(engine::EnumName(c.opens));
        // All three forms are closed on each pass. Otherwise the trial form opened by the first
        // pass would still be there in the second, which expects it absent.
        UIExtension::CloseUIForm(ui, UIFormId::MenuForm);
        UIExtension::CloseUIForm(ui, UIFormId::TrialLandForm);
        UIExtension::CloseUIForm(ui, UIFormId::DailyMissionDetailsForm);
        h.Step();
        // Both passes use the same stage id and an empty list, so the mode alone decides which
        // form opens.
        DailyMissionManager::Instance().m_CurDailyMissionStageInfo = DailyStage(500001, c.mode, {});
        // The page index must be in the machine's data before the state change, because entering
        // the menu is what reads it. The change goes from the menu to itself, which runs its entry
        // again.
        h.Machine().SetData(Constant::ProcedureData::MenuBottomIndex, fw::Variable(1));
        h.Machine().ChangeState<ProcedureMenu>();
        ASSERT_TRUE(h.RunUntil([&] { return UIExtension::HasUIForm(ui, c.opens); }, 30));
        EXPECT_FALSE(UIExtension::HasUIForm(ui, c.notOpened));
    }
}

} // namespace
} // namespace game::flowtest
