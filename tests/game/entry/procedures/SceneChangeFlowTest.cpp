// The loop from start-up through the menu into a battle and back, on the shipped content: the scene
// changes, the battle procedure, the return pages and the re-challenge.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FlowHarness.h"
#include "framework/SceneComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/LoadingPageComponent.h"
#include "game/entry/procedures/ProcedureChangeSceneBattleToMenu.h"
#include "game/scene_art/loading/LoadSceneResCompleteArgs.h"
#include "game/ui/FormSkipTargetType.h"
#include "game/ui/UIExtension.h"

namespace game::flowtest {
namespace {

TEST(BackToMenuPage, EachSkipOpensItsPageTheRelicSkipTheRelicPageAndNoSkipFollowsTheMode) {
    struct Case {
        int skip;
        const char* mode;
        std::optional<int> page;
    };
    const std::vector<Case> cases = {
        {3, "CHAPTER", 2},
        {3, "SPIDER", 2},
        {1, "CHAPTER", 3},
        {1, "RUNAWAY", 3},
        {2, "CHAPTER", 0},
        {2, "STORY", 0},
        {-1, "CHAPTER", 2},
        {-1, "SPIDER", 1},
        {-1, "STORY", 1},
        {-1, "MINIGUN", 1},
        {-1, "RUNAWAY", 1},
        {-1, "ROADOFTRIAL", 1},
        {7, "CHAPTER", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skip) + " " + c.mode);
        EXPECT_EQ(ProcedureChangeSceneBattleToMenu::MenuPageFor(c.skip, c.mode), c.page);
    }
}

// Runs the whole loop with the test pilot: the menu, one chapter battle of stage 1011, and back.
TEST(GameLoop, StartMenuBattleAndBackToTheMenuOnTheShippedContent) {
    FlowHarness h;
    TestPilot pilot({BattleModeEnum::CHAPTER, 1011, 1.f, false, std::nullopt, std::nullopt});
    h.afterFrame = [&](float dt) { pilot.Update(dt); };
    ASSERT_TRUE(h.StartToMenu());
    const size_t menuUp = h.LogSize();
    ASSERT_TRUE(h.RunUntil([&] { return pilot.BattlesSentBack() == 1 && h.MenuIsUp(); }, 3 * ChangeFrames));

    EXPECT_EQ(
        h.EnteredFrom("准备流程"),
        (std::vector<std::string>{"准备流程", "从准备到主页过渡流程", "主页流程", "从主页切换战斗过渡流程",
                                  "战斗流程", "从战斗回到主页过渡流程", "主页流程"}));
    EXPECT_EQ(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode), "CHAPTER");
    EXPECT_EQ(h.Node<int>(Constant::ProcedureData::CurrentBattleStageId), 1011);
    EXPECT_EQ(h.Node<int>(Constant::ProcedureData::FormSkipType), -1);
    EXPECT_EQ(h.ProcedureData<std::string>(Constant::ProcedureData::NextSceneName), "Chapter01");
    EXPECT_EQ(h.ProcedureData<int>(Constant::ProcedureData::MenuBottomIndex), 2);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "进入章节模式~~ StageId=1011"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "Assets/GameMain/Scenes/Chapter01.scene 战斗场景开始加载"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "Chapter01 场景内预制件资源加载----完成"));
    // Back in the menu scene, the battle scene gone.
    const auto loaded = GameEntry::Scene()->GetLoadedSceneAssetNames();
    EXPECT_EQ(loaded, std::vector<std::string>{"Assets/GameMain/Scenes/MainUIAnimTest.scene"});
    // The loop itself logs no error.
    EXPECT_EQ(h.ErrorLines(menuUp), std::vector<std::string>{});
    // The player's progress and settings were written to the data folder.
    EXPECT_TRUE(std::filesystem::exists(h.data / "settings.json"));
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(h.data))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_GT(files, 1);
}

// The poison overlay a battle left on screen, or switched off, is hidden and switched on again when
// the battle ends.
TEST(GameLoop, LeavingABattleHidesThePoisonOverlayAndEnablesItAgain) {
    FlowHarness h;
    TestPilot pilot({BattleModeEnum::CHAPTER, 1011, 1.f, false, std::nullopt, std::nullopt});
    h.afterFrame = [&](float dt) { pilot.Update(dt); };
    ASSERT_TRUE(h.StartToMenu());
    engine::GameObject& overlay = h.engine->GetWorld().CreateObject("PoisonOverlay");
    h.engine->GetWorld().KeepAcrossSceneLoads(overlay);
    ScreenEffectComponent* screenEffect = GameEntry::ScreenEffect();
    ASSERT_NE(screenEffect, nullptr);
    screenEffect->SetPoisonEffectObject(engine::Ref<engine::GameObject>(&overlay));
    ASSERT_TRUE(h.RunUntilIn(Battle, 2 * ChangeFrames));
    screenEffect->ShowPoisonEffect(true);
    EXPECT_TRUE(screenEffect->IsPoisonShown());
    screenEffect->SetEnablePoison(false);
    screenEffect->ShowPoisonEffect(false);
    EXPECT_TRUE(screenEffect->IsPoisonShown()) << "a disabled overlay does not change";

    ASSERT_TRUE(h.RunUntil([&] { return pilot.BattlesSentBack() == 1 && h.MenuIsUp(); }, 3 * ChangeFrames));
    EXPECT_TRUE(screenEffect->IsEnablePoison());
    EXPECT_FALSE(screenEffect->IsPoisonShown());
}

TEST(GameLoop, ARechallengeReloadsTheSameStageAndKeepsTheBattleEntry) {
    FlowHarness h;
    TestPilot pilot({BattleModeEnum::CHAPTER, 1011, 1.f, true, std::nullopt, std::nullopt});
    h.afterFrame = [&](float dt) { pilot.Update(dt); };
    ASSERT_TRUE(h.StartToMenu());
    const size_t menuUp = h.LogSize();
    ASSERT_TRUE(h.RunUntil([&] { return pilot.BattlesSentBack() == 1 && h.MenuIsUp(); }, 4 * ChangeFrames));

    EXPECT_TRUE(pilot.HasRechallenged());
    EXPECT_EQ(h.EnteredFrom("从主页切换战斗过渡流程"),
              (std::vector<std::string>{"从主页切换战斗过渡流程", "战斗流程", "从主页切换战斗过渡流程",
                                        "战斗流程", "从战斗回到主页过渡流程", "主页流程"}));
    EXPECT_EQ(h.CountLogged(engine::LogLevel::Info, "Chapter01.scene 战斗场景开始加载"), 2);
    // One entry from the menu only: the re-challenge went straight back into the battle scene.
    EXPECT_EQ(h.CountLogged(engine::LogLevel::Info, "进入章节模式~~ StageId=1011"), 1);
    EXPECT_EQ(h.Node<std::string>(Constant::ProcedureData::CurrentBattleMode), "CHAPTER");
    EXPECT_EQ(h.Node<int>(Constant::ProcedureData::CurrentBattleStageId), 1011);
    EXPECT_EQ(h.ProcedureData<std::string>(Constant::ProcedureData::NextSceneName), "Chapter01");
    // The loop itself logs no error.
    EXPECT_EQ(h.ErrorLines(menuUp), std::vector<std::string>{});
}

// The relic skip opens the relic page; every return leaves "FormSkipType" at -1, and a return without
// a parameter keeps it so.
// The pilot's test actions run on battle time: a clear every period of a visit, the squad killed once.
TEST(GameLoop, ThePilotClearsTheEnemiesEveryPeriodAndKillsTheSquadOnce) {
    FlowHarness h;
    TestPilot::Plan plan{BattleModeEnum::CHAPTER, 1011, std::nullopt, false, 1.f, 1.5f};
    TestPilot pilot(plan);
    h.afterFrame = [&](float dt) { pilot.Update(dt); };
    ASSERT_TRUE(h.StartToMenu());
    ASSERT_TRUE(h.RunUntilIn(Battle, 2 * ChangeFrames));
    h.Step(20);
    EXPECT_EQ(pilot.EnemyClears(), 0);
    EXPECT_FALSE(pilot.HasKilledSquad());
    ASSERT_TRUE(h.RunUntil([&] { return pilot.EnemyClears() == 3; }, 4 * 60));
    EXPECT_TRUE(pilot.HasKilledSquad());
    EXPECT_EQ(h.CountLogged(engine::LogLevel::Info, "TestPilot: killing the squad after 1.5 s of battle."),
              1);
}

// The kill's time counts from the first battle's start, not from the game's (the way to the menu and
// the scene change take longer than the kill's 1.5 s), and a later battle is left alone.
TEST(GameLoop, ThePilotKillsTheSquadItsSecondsIntoTheFirstBattleAndInNoLaterOne) {
    FlowHarness h;
    TestPilot::Plan plan{BattleModeEnum::CHAPTER, 1011, std::nullopt, false, std::nullopt, 1.5f};
    TestPilot pilot(plan);
    int frames = 0;
    h.afterFrame = [&](float dt) {
        ++frames;
        pilot.Update(dt);
    };
    ASSERT_TRUE(h.StartToMenu());
    ASSERT_TRUE(h.RunUntilIn(Battle, 2 * ChangeFrames));
    ASSERT_GT(frames, 90) << "the battle starts later than the kill's time after the game's start";
    EXPECT_FALSE(pilot.HasKilledSquad());
    const int battleStart = frames;
    ASSERT_TRUE(h.RunUntil([&] { return pilot.HasKilledSquad(); }, 4 * 60));
    EXPECT_NEAR(static_cast<float>(frames - battleStart) / 60.f, 1.5f, 1.5f / 60.f);

    // A second pilot, set off at the menu, whose first battle ends before the kill's time: its next
    // battle keeps its squad.
    h.afterFrame = nullptr;
    h.Notify(UINotifyType::BackToMenu);
    ASSERT_TRUE(h.RunUntil([&] { return h.MenuIsUp(); }, 2 * ChangeFrames));
    TestPilot early(plan);
    h.afterFrame = [&](float dt) { early.Update(dt); };
    ASSERT_TRUE(h.RunUntilIn(Battle, 2 * ChangeFrames)) << "the second pilot enters its battle";
    h.Step(60);
    EXPECT_FALSE(early.HasKilledSquad());
    h.Notify(UINotifyType::BackToMenu);
    ASSERT_TRUE(h.RunUntil([&] { return h.MenuIsUp(); }, 2 * ChangeFrames));
    ChapterManager::Instance().m_CurrentStageId = 1011;
    h.Notify(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::CHAPTER)});
    ASSERT_TRUE(h.RunUntilIn(Battle, 2 * ChangeFrames));
    h.Step(3 * 60);
    EXPECT_FALSE(early.HasKilledSquad()) << "killed in a later battle";
    EXPECT_EQ(h.CountLogged(engine::LogLevel::Info, "TestPilot: killing the squad after 1.5 s of battle."),
              1);
}

TEST(GameLoop, BackToMenuWithASkipOpensItsPageAndFormSkipTypeIsMinusOneAfterEveryReturn) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    const size_t menuUp = h.LogSize();
    struct Return {
        std::vector<std::any> params;
        int page;
    };
    const std::vector<Return> returns = {{{std::any(FormSkipTargetType::SkipRelicForm)}, 0},
                                         {{std::any(FormSkipTargetType::SkipRoleForm)}, 3},
                                         {{}, 2},
                                         {{std::any(FormSkipTargetType::SkipMenuReadyBattleForm)}, 2}};
    for (const Return& r : returns) {
        SCOPED_TRACE(r.page);
        ChapterManager::Instance().m_CurrentStageId = 1011;
        h.Notify(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::CHAPTER)});
        ASSERT_TRUE(h.RunUntilIn(Battle, ChangeFrames));
        h.Notify(UINotifyType::BackToMenu, r.params);
        ASSERT_TRUE(h.RunUntilIn(BattleToMenu, 10));
        if (!r.params.empty()) {
            EXPECT_EQ(h.Node<int>(Constant::ProcedureData::FormSkipType),
                      static_cast<int>(std::any_cast<FormSkipTargetType>(r.params[0])));
        }
        ASSERT_TRUE(h.RunUntil([&] { return h.MenuIsUp(); }, ChangeFrames));
        EXPECT_EQ(h.ProcedureData<int>(Constant::ProcedureData::MenuBottomIndex), r.page);
        EXPECT_EQ(h.Node<int>(Constant::ProcedureData::FormSkipType), -1);
    }
    // The loop itself logs no error.
    EXPECT_EQ(h.ErrorLines(menuUp), std::vector<std::string>{});
}

// The chapter's first stage opens the loading page without its progress group, any other stage with it.
TEST(MenuToBattle, TheLoadingPageHidesItsProgressForTheFirstStageOnly) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    LoadingPageComponent* page = GameEntry::LoadingPage();
    ASSERT_NE(page, nullptr);
    for (const auto& [stage, progress] : {std::pair{1011, false}, std::pair{1021, true}}) {
        SCOPED_TRACE(stage);
        ChapterManager::Instance().m_CurrentStageId = stage;
        h.Notify(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::CHAPTER)});
        ASSERT_TRUE(h.RunUntilIn(MenuToBattle, ChangeFrames));
        ASSERT_TRUE(h.RunUntil([&] { return page->m_Update; }, ChangeFrames)) << "the page opened";
        EXPECT_EQ(page->m_ProgressComShown, progress);
        ASSERT_TRUE(h.RunUntilIn(Battle, ChangeFrames));
        h.Notify(UINotifyType::BackToMenu);
        ASSERT_TRUE(h.RunUntil([&] { return h.MenuIsUp(); }, 2 * ChangeFrames));
    }
}

TEST(MenuToBattle, NeverMovesOnBeforeTheLoadingPageHasCoveredTheScreen) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    std::function<void()> covered;
    UIExtension::SetLoadingPage(
        {[&](std::function<void()> callback) { covered = std::move(callback); }, nullptr, nullptr});
    ChapterManager::Instance().m_CurrentStageId = 1011;
    h.Notify(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::CHAPTER)});
    ASSERT_TRUE(h.RunUntilIn(MenuToBattle, ChangeFrames));
    h.Step(300);
    EXPECT_EQ(h.Current(), MenuToBattle);
    EXPECT_FALSE(h.Logged(engine::LogLevel::Info, "战斗场景开始加载"));
    // The menu is still there behind the page.
    EXPECT_TRUE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MenuForm));
    ASSERT_TRUE(covered);
    covered();
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MenuForm));
    EXPECT_TRUE(h.RunUntilIn(Battle, ChangeFrames));
}

// A battle scene whose extra objects fail to load does not start its battle: the change logs the
// scene and the missing assets and holds, reporting what it still waits for.
TEST(MenuToBattle, AFailedExtraObjectLoadHoldsWithAnErrorNamingTheSceneAndTheAssets) {
    FlowHarness h;
    std::string scene = ReadSourceContent("Assets/GameMain/Scenes/Chapter01.scene");
    const std::string shipped = "\"assetNames\": [\"Chapter01_Props\"]";
    ASSERT_NE(scene.find(shipped), std::string::npos);
    scene.replace(
        scene.find(shipped), shipped.size(),
        "\"assetNames\": [\"Chapter01_Props\", \"Assets/GameMain/Prefabs/NoSuchDecoration.prefab\"]");
    h.WriteResource("Assets/GameMain/Scenes/Chapter01.scene", scene);
    ASSERT_TRUE(h.StartToMenu());
    ChapterManager::Instance().m_CurrentStageId = 1011;
    h.Notify(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::CHAPTER)});
    ASSERT_TRUE(h.RunUntilIn(MenuToBattle, ChangeFrames));
    h.Step(60 * 11);

    EXPECT_EQ(h.Current(), MenuToBattle);
    bool named = false;
    for (const std::string& line : h.ErrorLines())
        named = named || (line.find("Chapter01") != std::string::npos &&
                          line.find("Assets/GameMain/Prefabs/NoSuchDecoration.prefab") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_TRUE(
        h.Logged(engine::LogLevel::Warning, "从主页切换战斗过渡流程: still waiting for Chapter01_Res"));
    EXPECT_FALSE(h.Logged(engine::LogLevel::Info, "Chapter01 场景内预制件资源加载----完成"));
}

// The extra-object report completes the "_Res" flag of the scene being loaded, whatever name it carries.
TEST(MenuToBattle, AnExtraObjectReportCompletesTheFlagOfTheSceneBeingLoaded) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    std::function<void()> covered;
    UIExtension::SetLoadingPage(
        {[&](std::function<void()> callback) { covered = std::move(callback); }, nullptr, nullptr});
    ChapterManager::Instance().m_CurrentStageId = 1011;
    h.Notify(UINotifyType::EnterToBattle, {std::any(BattleModeEnum::CHAPTER)});
    ASSERT_TRUE(h.RunUntilIn(MenuToBattle, ChangeFrames));
    ASSERT_TRUE(covered);
    covered();
    ASSERT_TRUE(
        h.RunUntil([&] { return h.Logged(engine::LogLevel::Info, "战斗场景开始加载"); }, ChangeFrames));
    EXPECT_FALSE(h.Logged(engine::LogLevel::Info, "场景内预制件资源加载----完成"));
    GameEntry::Event()->FireNow(nullptr, LoadSceneResCompleteArgs::Create("Chapter02_Res", true));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "Chapter01 场景内预制件资源加载----完成"));
    EXPECT_TRUE(h.RunUntilIn(Battle, ChangeFrames));
}

} // namespace
} // namespace game::flowtest
