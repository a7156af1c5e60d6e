// The chapter battle: its phases from the data preload to the battle, victory by targets or by the boss,
// defeat, the test stage that never ends, the timed drops and the boss's entry paths.
#include <gtest/gtest.h>

#include "game/data/heroes/DRItem.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"
#include "engine/physics/BoxCollider.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleModeChapter.h"
#include "game/battle/BattlePhaseChapter.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleEnemyManagerChapter.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRAirDropStrategy.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entry/SDKComponent.h"
#include "game/entry/TestComponent.h"
#include "game/heroes/NewRoleManager.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"
#include "support/HeroesHarness.h"

namespace game {
namespace {

// Runs whole chapter battles in a small world built in memory and checks what the phases, waves,
// drops, boss and finish do over time. A test describes its battle row to the rig, whose
// constructor fills the tables and the scene; Start then hands a scripted mode to the battle
// manager, and ToBattle steps frames until the fight begins. After that a test steps on, fires
// events or calls the mode, and reads the enemy manager, the UI manager and the battle clock.
// Table rows, stage fields and born groups must be set before Start. The timings assume about 60
// frames a second.
constexpr int kStage = 7011;
constexpr int kBossId = 10040;
using V3 = engine::Vector3;

// Replaces just the two reads of outside data, so the phases, waves and finish rules under test
// are those of BattleModeChapter itself.
class ScriptedChapterMode : public BattleModeChapter {
public:
    // The stage and configuration are stored after the base is constructed, and virtual calls made
    // during base construction do not reach the overrides. They can therefore serve reads only
    // once the object is complete.
    ScriptedChapterMode(VOStageInfo stage, SaveBaseConfigInfo config)
        : BattleModeChapter([] { return std::make_unique<battletest::TestRoleGroup>(); }),
          m_Stage(std::move(stage)), m_Config(std::move(config)) {}

protected:
    VOStageInfo ReadStage() const override { return m_Stage; }
    // The id is ignored: whatever scene is asked for, the test's own configuration comes back.
    SaveBaseConfigInfo ReadSceneConfig(int) const override { return m_Config; }

private:
    VOStageInfo m_Stage;
    SaveBaseConfigInfo m_Config;
};

// The natural waves of a battle row: their start times and counts, and the wave's monsters.
struct Waves {
    // One bracket per wave, beginning with its start second; the fourth number, where given, caps
    // the enemies on the field. "[0,0,2,30][3,0]" starts waves at 0 s and 3 s. Left empty, no
    // natural wave starts and the rig builds no born points.
    std::string refreshTimeNode;
    // Each bracket begins with the normal count, the elite count and the seconds the wave is
    // spread over. The fourth number names an air-drop strategy and the last is the code for
    // clearing the previous wave. The default asks for 3 + 1 and 2 + 0 enemies, hence a target of
    // 6 even when no wave starts.
    std::string naturalRefresh = "[3,1,0,0,0,0,2,100,0][2,0,0,0,0,0,2,100,0]";
    // Libraries are separated by "*", one per wave in order, and each entry begins with a monster
    // id: "[10010,100]*[10020,100]" gives the first wave 10010 and the second 10020.
    std::string libNormal;
    std::string libElite;
    std::string triggerRefresh;
    std::string triggerRefreshLib;
};

struct ChapterRig {
    // Comes before the configuration fixture, which is built on its root and must be destroyed
    // before it.
    battletest::BattleHarness h;
    test::ConfigFixture config;
    // Not owned: the battle manager holds the mode. Null until Start, and replaced by each further
    // Start, so methods that go through it need a started battle.
    ScriptedChapterMode* mode = nullptr;
    // Stage fields of the next Start.
    int stageType = 0;
    // The scene configuration of the next Start names the boss group "BossBorn" (else none).
    bool bossGroup = true;

    // A battle row with the boss (0: none), the timed drops and the waves (none start by default).
    explicit ChapterRig(int bossId = 0, const std::string& drops = "", const Waves& waves = Waves(),
                        const std::function<void(nlohmann::json&)>& configPatch = {})
        : config(*h.root, configPatch) {
        // The row is stored under kStage, and Start sets that as the battle id whatever stage id
        // it is given. Stages such as 1011 or 900001 thus share this row.
        h.tables.Add<DRBattleBase>(kStage, {{"RefreshTimeNode", waves.refreshTimeNode},
                                            {"NaturalRefresh", waves.naturalRefresh},
                                            {"NaturalRefreshLibNormal", waves.libNormal},
                                            {"NaturalRefreshLibElite", waves.libElite},
                                            {"NaturalRefreshLibBoss", std::to_string(bossId)},
                                            {"TriggerRefresh", waves.triggerRefresh},
                                            {"TriggerRefreshLib", waves.triggerRefreshLib},
                                            {"BattleItemRefresh", drops}});
        engine::SceneTemplate scene;
        scene.name = "ChapterTest";
        // The walkable ground is a flat square from -50 to 50 on both axes. Positions beyond it
        // have no navigation mesh, which the drop test uses to leave a drop without a spot.
        scene.navigation = nlohmann::json::parse(R"({"cellSize":0.25,"agentRadius":0,"areas":[
            {"area":0,"y":0,"polygon":[[-50,-50],[50,-50],[50,50],[-50,50]]}]})");
        h.engine.GetWorld().LoadScene(scene);
        // The names of these objects must match the ones Start writes into the scene
        // configuration, as that is how the born positions are referred to.
        h.engine.GetWorld().CreateObject("Born_0").GetTransform().SetPosition({1.f, 0.f, 1.f});
        h.engine.GetWorld().CreateObject("BossBorn").GetTransform().SetPosition({0.f, 0.f, 10.f});
        // Born points are made only for battles with wave times. Without them m_BornGroups stays
        // empty and the scene lists no group.
        if (!waves.refreshTimeNode.empty()) {
            engine::GameObject& root = h.engine.GetWorld().CreateObject("BornPosRoot");
            engine::GameObject& group = h.engine.GetWorld().CreateObject("Group_0");
            group.GetTransform().SetParent(&root.GetTransform());
            for (int i = 0; i < 3; ++i) {
                engine::GameObject& point = h.engine.GetWorld().CreateObject("Point_" + std::to_string(i));
                point.GetTransform().SetParent(&group.GetTransform());
                // Three points in a row at x = 3, 4 and 5, all with z = 3, close to the squad and
                // well inside the mesh.
                point.GetTransform().SetPosition({3.f + static_cast<float>(i), 0.f, 3.f});
            }
            h.engine.GetWorld().CreateObject("PlayerBornPos1").GetTransform().SetPosition({2.f, 0.f, 2.f});
            m_BornGroups = {"Group_0"};
        }
    }
    // The time scale is global. Tests that set it to 0 would otherwise leave the next test's clock
    // standing still.
    ~ChapterRig() { engine::Time::SetTimeScale(1.f); }

    void Start(int stageId = kStage) {
        VOStageInfo stage;
        stage.StageId = stageId;
        // The battle id stays fixed while the stage id varies, so a test can pick a stage for its
        // rules and keep the rig's battle row.
        stage.BattleId = kStage;
        stage.ChapterIndex = 1;
        stage.StageType = stageType;
        SaveBaseConfigInfo scene;
        scene.playerBornPosNameList = {"Born_0"};
        if (bossGroup) scene.bossWarInfo.bossBornPosNameList = {"BossBorn"};
        // Read at this moment, which is why a test that wants no starting enemy clears
        // m_BornGroups between building the rig and calling Start.
        for (const std::string& group : m_BornGroups) {
            SaveMonsterBornInfo born;
            born.bornGroupName = group;
            scene.bornInfoList.push_back(born);
        }
        auto made = std::make_unique<ScriptedChapterMode>(stage, scene);
        // Taken before the move below empties the unique_ptr.
        mode = made.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(made));
    }
    // Frames of the game with the battle manager's update, as the battle procedure runs them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.Step();
            // Read after the step, so the manager gets the deltas of the frame just run. With a
            // time scale of 0 the first is 0 while the unscaled one keeps counting.
            const auto& t = h.engine.Frames().Time();
            BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        }
    }
    std::string Phase() const {
        auto* machine = mode->PhaseMachine();
        // Gives an empty string when there is no machine, no current state or a state that is not
        // a battle phase, so comparing names needs no null check.
        auto* phase = machine ? dynamic_cast<BattlePhaseBase*>(machine->CurrentState()) : nullptr;
        return phase ? phase->PhaseName() : "";
    }
    // Frames of the game without the battle manager's update: the phases and the battle clock run, the
    // mode's own update (the timed drops) does not.
    void PhaseFrames(int n) { h.Step(n); }
    // Runs until the battle phase.
    void ToBattle() {
        // Bounded to 400 frames, nearly seven seconds, so a battle stuck in an earlier phase fails
        // instead of hanging.
        for (int i = 0; i < 400 && Phase() != "章节模式-战斗中阶段"; ++i)
            Frames(1);
        // A fatal assertion leaves only this method; the calling test still goes on to its next
        // line.
        ASSERT_EQ(Phase(), "章节模式-战斗中阶段");
    }
    BattleEnemyManagerChapter& Enemies() { return *mode->ChapterEnemyManager(); }
    // Shows a triggered enemy of the kind (100 HP) at (3, 0, 3) and hands it to the chapter's enemies.
    Enemy* AddTriggered(EnemyType type) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        data->m_EnemyType = type;
        // The trigger mark sets these enemies apart from those of the natural waves.
        data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        data->Position = V3(3.f, 0.f, 3.f);
        Enemy* enemy = h.Show<NormalEnemy>(data);
        // The result may be null when nothing was shown. Callers assert on it before using it.
        if (enemy != nullptr) Enemies().AddEnemy(enemy);
        return enemy;
    }

    std::vector<std::string> m_BornGroups;
};

TEST(ChapterBattleTest, ThePhasesRunFromTheDataPreloadToTheBattleWithTheStagesTarget) {
    ChapterRig rig;
    rig.Start();
    // A single frame is enough to leave the data preload, and the target is already known then,
    // long before any enemy exists.
    rig.Frames(1);
    EXPECT_EQ(rig.Phase(), "章节模式-预加载阶段");
    EXPECT_EQ(rig.Enemies().TargetEnemyNumber(), 6) << "normal plus elite of each wave";
    EXPECT_EQ(BattleUIManager::Instance().GetTargetEnemyNumber(), 6);
    rig.ToBattle();
    EXPECT_NE(BattleManager::Instance().GetMainRole(), nullptr);
    EXPECT_TRUE(rig.Enemies().IsCanCreateEnemy);
    EXPECT_TRUE(BattleUIManager::Instance().IsBattleFormRequested());
    EXPECT_TRUE(BattleTimerManager::Instance().IsStarted());
}

TEST(ChapterBattleTest, NaturalWavesStartAtTheirSecondsAndTheBattleEndsOnceTheLastIsCleared) {
    // The first wave has 3 normals and 1 elite spread over one second from 0 s, the second 2
    // normals at 3 s, so the target is 4 + 2 = 6.
    ChapterRig rig(0, "",
                   {"[0,0,2,30][3,0]", "[3,1,1,0,0,0,0,100,0][2,0,0,0,0,0,0,100,0]",
                    "[10010,100]*[10020,100]", "[10030,100]*[10030,100]", "", ""});
    rig.Start();
    rig.ToBattle();
    BattleEnemyManagerChapter& enemies = rig.Enemies();
    EXPECT_EQ(enemies.TargetEnemyNumber(), 6);
    rig.Frames(2);
    EXPECT_EQ(enemies.StartedWaves(), 1) << "the first wave at 0 s";
    // Together with the two frames above this is about 1.5 s: past the second in which the first
    // wave is made, well short of the next wave.
    rig.Frames(90);
    EXPECT_TRUE(enemies.IsCurWaveRefreshComplete()) << "four enemies over one second, all shown";
    EXPECT_EQ(enemies.StartedWaves(), 1) << "the second wave waits for 3 s";
    int elites = 0;
    for (Enemy* enemy : enemies.GetAllEnemy()) {
        if (enemy->GetEnemyType() == EnemyType::ELITE) ++elites;
        // The starting enemy stands in the same list but belongs to no wave, so its batch number
        // is not checked.
        if (enemy->GetEnemyData()->MonsterId() != BattlePhaseChapterPreload::StartEnemyId) {
            EXPECT_EQ(enemy->GetEnemyData()->BatchNum, 1) << "a wave enemy knows its wave";
        }
    }
    EXPECT_EQ(elites, 1);
    EXPECT_EQ(enemies.EnemyCreateBatchs().at(1), 4);
    EXPECT_EQ(enemies.EnemyBatchEntitys().at(1), 4);
    // Cleared every half second, the enemies die; the battle holds until the last wave was made.
    for (int i = 0; i < 300 && !rig.mode->IsBattleFinish(); ++i) {
        rig.Frames(1);
        // Emptying the field every 30 frames gives the battle repeated chances to end too early,
        // which the assertion below would catch while the second wave is still to come.
        if (i % 30 == 0) enemies.ClearAllActiveEnemy();
        if (enemies.StartedWaves() < 2) {
            ASSERT_FALSE(rig.mode->IsBattleFinish());
        }
    }
    EXPECT_EQ(enemies.StartedWaves(), 2);
    ASSERT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
    EXPECT_GE(BattleTimerManager::Instance().BattlePassedTime(), 3.f);
    EXPECT_GE(enemies.KillCounts().Size(), 1u);
}

TEST(ChapterBattleTest, TheBattleStartAndEachMinuteOfAnEarlyStageAreReportedToTheAnalytics) {
    ChapterRig rig;
    SDKComponent& sdk = rig.h.root->AddComponent<SDKComponent>();
    // Set before Start because the challenge start is reported on the way into the battle.
    GameEntry::SetSDK(&sdk);
    rig.Start(1011);
    rig.ToBattle();
    ASSERT_EQ(sdk.ChallengeStarts().size(), 1u);
    EXPECT_EQ(sdk.ChallengeStarts()[0].stageId, 1011);
    EXPECT_EQ(sdk.ChallengeStarts()[0].stageMode, 0);
    // About 61 s of battle time: past the first minute but not the second, so exactly one report
    // is due. Only the phases and the clock are needed here.
    rig.PhaseFrames(60 * 61);
    ASSERT_EQ(sdk.GuideEvents().size(), 1u) << "once at the first minute";
    EXPECT_EQ(sdk.GuideEvents()[0].guideId, 10013);
    EXPECT_EQ(sdk.GuideEvents()[0].guideType, "1");
    EXPECT_EQ(sdk.GuideEvents()[0].name, "Level_1_0_1min");
    // The component belongs to this rig's root, so the global entry must not keep pointing at it
    // once the rig is gone.
    GameEntry::SetSDK(nullptr);
}

TEST(ChapterBattleTest, AHardStageUsesTeamThreeAndEachTrialHeroNotOwnedJoinsOnce) {
    ChapterRig rig;
    // The two stages differ only in difficulty: 2 selects team 3, while 1 selects team 0.
    rig.h.tables.Add<DRChapterStage>(7012, {{"StageDifficulty", "2"}})
        .Add<DRChapterStage>(kStage, {{"StageDifficulty", "1"}});
    rig.Start(7012);
    rig.Frames(1);
    EXPECT_EQ(NewRoleManager::Instance().currentTeamIndex, 3);
    // The first battle has to end before the second Start, which must then bring the team index
    // back from 3 to 0.
    BattleManager::Instance().ClearBattle();
    rig.Start(kStage);
    rig.Frames(1);
    EXPECT_EQ(NewRoleManager::Instance().currentTeamIndex, 0);

    // Building hero records needs the hero, weapon and item tables. They are loaded only now
    // because the team check above does not use them.
    heroestest::LoadShipped<DRNewRoleBase>(rig.h.tables, "NewRoleBase");
    heroestest::LoadShipped<DRNewRoleLevel>(rig.h.tables, "NewRoleLevel");
    heroestest::LoadShipped<DRNewRoleStar>(rig.h.tables, "NewRoleStar");
    heroestest::LoadShipped<DRNewWeaponBase>(rig.h.tables, "NewWeaponBase");
    heroestest::LoadShipped<DRNewWeaponLevel>(rig.h.tables, "NewWeaponLevel");
    heroestest::LoadShipped<DRNewWeaponStar>(rig.h.tables, "NewWeaponStar");
    heroestest::LoadShipped<DRItem>(rig.h.tables, "Item"); // the records' costs are items
    NewRoleManager::Instance().RoleUnlock(1001, "test");
    ASSERT_TRUE(NewRoleManager::Instance().IsRoleUnLock(1001));
    VOStageInfo stage;
    stage.StageId = kStage;
    // A full row has six numbers, beginning with hero id, level and star. The list holds a valid
    // row for 1002, a second one for the same hero, one for the owned hero 1001 and two rows that
    // are too short.
    stage.TryRole = {{1002, 3, 2, 0, 0, 0}, {1002, 5, 5, 0, 0, 0}, {1001, 9, 9, 0, 0, 0}, {1004, 1}, {0}};
    const std::vector<VONewRoleInfo> list = BattlePhaseChapterDataPreload::BuildRoleList(stage, 0);
    const auto count = [&](int id) {
        return std::count_if(list.begin(), list.end(),
                             [id](const VONewRoleInfo& r) { return r.RoleId == id; });
    };
    EXPECT_EQ(count(1002), 1) << "listed twice, added once";
    EXPECT_EQ(count(1001), 0) << "an owned hero is no trial hero";
    EXPECT_EQ(count(1004), 0) << "a row of the wrong length is refused";
    const auto trial =
        std::find_if(list.begin(), list.end(), [](const VONewRoleInfo& r) { return r.RoleId == 1002; });
    ASSERT_NE(trial, list.end());
    // Level 3 and star 2 come from the first row for 1002, so a later duplicate neither adds a
    // hero nor overwrites the values with 5 and 5.
    EXPECT_EQ(trial->RoleLevel, 3);
    EXPECT_EQ(trial->RoleStar, 2);
}

TEST(ChapterBattleTest, TheEntranceTimelineOfAListedStagePlaysInItsFirstBattleOnly) {
    ChapterRig rig(0, "", Waves(),
                   [](nlohmann::json& c) { c["BATTLE_CHAPTER_CAMERA_ENTRANCE_STAGE_ID_LIST"] = {kStage}; });
    fw::SettingComponent& setting = rig.h.root->AddComponent<fw::SettingComponent>();
    // The process id in the name keeps test processes running side by side from sharing the stored
    // flag; the file is removed at the end.
    setting.SetFilePath(std::filesystem::temp_directory_path() /
                        ("chapter-entrance-" + std::to_string(::getpid()) + ".json"));
    GameEntry::SetSetting(&setting);
    engine::GameObject& timeline = rig.h.engine.GetWorld().CreateObject("TimeLine");
    engine::GameObject& entrance = rig.h.engine.GetWorld().CreateObject("Entrance");
    entrance.GetTransform().SetParent(&timeline.GetTransform());
    auto& player = entrance.AddComponent<engine::TimelinePlayer>();
    player.SetDuration(0.5f);
    int plays = 0;
    // Plays are counted by their stops, so a play that started but did not finish would not count.
    player.OnStopped([&](engine::TimelinePlayer&) { ++plays; });
    for (int battle = 0; battle < 2; ++battle) {
        // Switched on again for each battle, so the missing second play cannot be put down to an
        // object left inactive by the first.
        entrance.SetActive(true);
        rig.Start();
        rig.ToBattle();
        BattleManager::Instance().ClearBattle();
    }
    EXPECT_EQ(plays, 1);
    // This stored flag per stage is what tells the second battle that the entrance has been seen.
    EXPECT_TRUE(setting.GetBool(BattlePhaseChapterEntrance::SettingKey(kStage), false));
    GameEntry::SetSetting(nullptr);
    std::filesystem::remove(setting.FilePath());
}

TEST(ChapterBattleTest, TheFinishOfABossStageWaitsFourUnscaledSecondsAfterTheCamera) {
    ChapterRig rig;
    // Stage type 2 makes this a boss stage, whose wait is 4 s instead of the 2 s of an ordinary
    // one. Start copies the field, so it has to be set first.
    rig.stageType = 2;
    rig.Start();
    rig.ToBattle();
    FireGameEvent(nullptr, BattleRoleAllDeadResponseEventArgs::Create());
    // The event is queued: it is delivered in a frame's step, and the phase moves on from its own
    // update after that.
    rig.Frames(2);
    // With scaled time standing still, only waits that count unscaled time can run out.
    engine::Time::SetTimeScale(0.f);
    // 0.01 + 1 + 1 s of camera, then 4 s: about 6 s in all, unscaled.
    rig.Frames(60 * 6 - 10);
    // About 350 frames, or 5.8 s, is just under the 6.01 s of camera and wait; the 20 frames below
    // carry it to about 6.2 s.
    EXPECT_TRUE(BattleUIManager::Instance().FinishRequests().empty());
    rig.Frames(20);
    EXPECT_EQ(BattleUIManager::Instance().FinishRequests().size(), 1u);
}

TEST(ChapterBattleTest, ScriptedBattlesEndAsTheirStageSays) {
    struct Case {
        const char* what;
        int bossId;
        int stageId;
        bool finishes;
        size_t warnings;
    };
    const Case cases[] = {
        {"no boss: success at the first zero", 0, kStage, true, 0},
        {"a boss: one warning, then success on its death", kBossId, kStage, true, 1},
        {"the test stage never finishes", 0, 900001, false, 0},
    };
    for (const Case& c : cases) {
        ChapterRig rig(c.bossId);
        TestComponent& test = rig.h.root->AddComponent<TestComponent>();
        // The component is registered for all the cases, so the stage id, not its presence, tells
        // the test stage from the others.
        GameEntry::SetTest(&test);
        rig.Start(c.stageId);
        rig.ToBattle();
        rig.mode->OnTargetEnemyUpdate(3);
        EXPECT_FALSE(rig.mode->IsBattleFinish()) << c.what << ": targets left";
        // The first zero ends a battle without a boss. With one it only raises the warning and
        // starts the boss's delay, and the pause button goes.
        rig.mode->OnTargetEnemyUpdate(0);
        if (c.bossId > 0) {
            EXPECT_FALSE(rig.mode->IsBattleFinish()) << c.what;
            EXPECT_FALSE(BattleUIManager::Instance().IsPauseButtonShown()) << c.what;
            rig.Frames(20);
            EXPECT_EQ(rig.Enemies().Boss(), nullptr) << c.what << ": not before 0.5 s";
            // Reported again while the boss is on its way: this must neither end the battle nor
            // add a second warning, as the count of 1 below confirms.
            rig.mode->OnTargetEnemyUpdate(0);
            // Forty frames in all, about 0.67 s, so the delay of 0.5 s is over and the boss must
            // stand.
            rig.Frames(20);
            ASSERT_NE(rig.Enemies().Boss(), nullptr) << c.what;
            rig.mode->OnTargetEnemyUpdate(0);
            EXPECT_FALSE(rig.mode->IsBattleFinish()) << c.what << ": the boss lives";
            rig.Enemies().Boss()->EnemyDie();
            // The death alone is not what is checked: the finish is decided when the target count
            // is reported as zero with the boss dead.
            rig.mode->OnTargetEnemyUpdate(0);
        }
        EXPECT_EQ(BattleUIManager::Instance().BossWarnings().size(), c.warnings) << c.what;
        EXPECT_EQ(rig.mode->IsBattleFinish(), c.finishes) << c.what;
        GameEntry::SetTest(nullptr);
        // The remaining checks concern a finished battle, so the test stage skips them.
        if (!c.finishes) continue;
        EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS) << c.what;
        // BattleFinish only records the result; the phase changes in the battle phase's next
        // update.
        rig.Frames(1);
        EXPECT_EQ(rig.Phase(), "章节模式-结算阶段") << c.what;
    }
}

TEST(ChapterBattleTest, AllHeroesDeadIsADefeatAndTheFinishWaitsTwoUnscaledSecondsAfterTheCamera) {
    ChapterRig rig;
    rig.Start();
    rig.ToBattle();
    FireGameEvent(nullptr, BattleRoleAllDeadResponseEventArgs::Create());
    // One frame delivers the queued event and the next leaves room for the phase change it leads
    // to.
    rig.Frames(2);
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::ROLE_ALL_DEAD);
    EXPECT_EQ(rig.Phase(), "章节模式-结算阶段");
    engine::Time::SetTimeScale(0.f);
    // 0.01 + 1 + 1 s of camera, then 2 s: about 4 s in all, unscaled.
    rig.Frames(60 * 4 - 10);
    // About 230 frames, or 3.8 s, is short of the 4.01 s needed; 20 more make about 4.2 s.
    EXPECT_TRUE(BattleUIManager::Instance().FinishRequests().empty());
    rig.Frames(20);
    ASSERT_EQ(BattleUIManager::Instance().FinishRequests().size(), 1u);
    EXPECT_EQ(BattleUIManager::Instance().FinishRequests()[0].result, BattleFinishResultEnum::ROLE_ALL_DEAD);
}

TEST(ChapterBattleTest, TwoDueDropsFireOnTwoFramesAndNoneWhilePaused) {
    // Two groups separated by "*", both due at second 1, so the two drops compete for the same
    // frame.
    ChapterRig rig(0, "[1][1,50][2,50]*[1][3,100]");
    rig.Start();
    rig.ToBattle();
    // The clock passes 1 s while the mode's own update does not run. Both drops are therefore due,
    // yet neither has been made.
    rig.PhaseFrames(70);
    ASSERT_GE(BattleTimerManager::Instance().BattlePassedTime(), 1.f);
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    const int before = props->PropCount();
    // A scaled delta of 0 counts as a pause even though unscaled time goes on.
    rig.mode->Update(0.f, 0.016f);
    EXPECT_EQ(props->PropCount(), before) << "paused";
    rig.mode->Update(0.016f, 0.016f);
    EXPECT_EQ(props->PropCount(), before + 1);
    rig.mode->Update(0.016f, 0.016f);
    EXPECT_EQ(props->PropCount(), before + 2);
    // A third update adds nothing: each drop fires once, and at most one fires per update.
    rig.mode->Update(0.016f, 0.016f);
    EXPECT_EQ(props->PropCount(), before + 2);
}

TEST(ChapterBattleTest, ADropWithNoFreeSpotWaitsInsteadOfLandingAtTheOrigin) {
    ChapterRig rig(0, "[1][1,100]");
    rig.Start();
    rig.ToBattle();
    rig.PhaseFrames(70);
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    squad->CachedTransform().SetPosition({500.f, 0.f, 500.f}); // off the navigation mesh
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    const int before = props->PropCount();
    rig.mode->Update(0.016f, 0.016f);
    EXPECT_EQ(props->PropCount(), before);
    // The flag is set only when a drop was really placed, so a failed search for a spot is tried
    // again in a later update.
    EXPECT_FALSE(rig.mode->DropItemRefreshData()[0].second) << "still due";
    squad->CachedTransform().SetPosition({0.f, 0.f, 0.f});
    rig.mode->Update(0.016f, 0.016f);
    EXPECT_EQ(props->PropCount(), before + 1);
}

TEST(ChapterBattleTest, ABossEntryWithoutATimelineShowsThePauseButtonAndTheCooldownDisplayAgain) {
    ChapterRig rig(kBossId);
    rig.Start();
    rig.ToBattle();
    rig.mode->OnTargetEnemyUpdate(0);
    // About 0.67 s, enough for the boss's 0.5 s delay.
    rig.Frames(40);
    ASSERT_NE(rig.Enemies().Boss(), nullptr);
    BattleUIManager& ui = BattleUIManager::Instance();
    // Both displays are switched off by hand first, so that finding them on afterwards shows the
    // boss entry did it.
    ui.HideBtnPause();
    ui.CloseSkilCDPanel();
    // The show event takes a SkillEnemy, so the boss must be of that kind and not just any enemy.
    auto* boss = dynamic_cast<SkillEnemy*>(rig.Enemies().Boss());
    ASSERT_NE(boss, nullptr);
    FireGameEvent(nullptr, BattleBossShowRequestEventArgs::Create(BossExhibitEnum::ENTER, boss));
    rig.Frames(1);
    EXPECT_TRUE(rig.mode->IsShowBossEnd());
    EXPECT_TRUE(ui.IsPauseButtonShown());
    EXPECT_TRUE(ui.IsSkillCDRunning());
    EXPECT_FALSE(BattleManager::Instance().CDISPause);

    ui.HideBtnPause();
    // The entry kind that asks for no timeline has to end the same way as ENTER with no timeline
    // in the scene.
    FireGameEvent(nullptr, BattleBossShowRequestEventArgs::Create(BossExhibitEnum::ENTER_NO_TIMELINE, boss));
    rig.Frames(1);
    EXPECT_TRUE(ui.IsPauseButtonShown());
}

TEST(ChapterBattleTest, TheWeightedDrawTakesTheFirstIndexWhoseWeightCoversTheDraw) {
    // The draw is random, hence the repeats: the entries of weight 0 on either side must not be
    // picked in any of them.
    for (int i = 0; i < 50; ++i) {
        const int index = BattleModeChapter::GetWeightIndex({0, 30, 0});
        EXPECT_EQ(index, 1);
    }
    EXPECT_EQ(BattleModeChapter::GetWeightIndex({5}), 0);
}

TEST(ChapterBattleTest, AWaveIsAsLargeAsTheRoomUnderTheEnemyLimitAndFiveWithoutRoom) {
    struct Case {
        int alive, limit, wanted, showType, expected;
    };
    const Case cases[] = {
        {30, 40, 25, 0, 10}, // only the room is created
        {40, 40, 25, 0, 5},  // no room: five all the same
        {30, 40, 25, 2, 25}, // show types 2 and 3 take the whole limit as their room
        {0, 40, 25, 1, 25},
    };
    // The case lists alive before limit, while the method takes the limit first. Case one: room 40
    // - 30 = 10, less than the 25 wanted, so 10. Case three ignores the 30 alive, has room for 40
    // and gives all 25.
    for (const Case& c : cases)
        EXPECT_EQ(BattleEnemyManagerChapter::CreateNumber(c.limit, c.alive, c.wanted, c.showType), c.expected)
            << c.alive << " alive, limit " << c.limit << ", show type " << c.showType;
}

TEST(ChapterBattleTest, TwentyEnemiesOverTenSecondsInStepsOfFiveComeOneThenFiveAfterEachHalfSecond) {
    // Twenty enemies over 10 s give an interval of 10 / 20 = 0.5 s. One comes first and then five
    // per interval: 1, 6, 11, 16, and 20 in place of 21. The wave is thus complete after about 2
    // s, not 10. The second wave is put at 900 s to stay out of the way.
    ChapterRig rig(0, "",
                   {"[0,0,5,60][900,0]", "[20,0,10,0,0,0,0,100,0][1,0,0,0,0,0,0,100,0]",
                    "[10010,100]*[10010,100]", "", "", ""});
    rig.Start();
    rig.ToBattle();
    BattleEnemyManagerChapter& enemies = rig.Enemies();
    // The wave's enemies asked for (shown a frame later) by the battle time.
    std::vector<std::pair<float, int>> shown;
    for (int i = 0; i < 150; ++i) {
        rig.Frames(1);
        // The batch has no entry until its first enemy is shown, so a missing one counts as 0.
        const auto it = enemies.EnemyBatchEntitys().find(1);
        shown.emplace_back(BattleTimerManager::Instance().BattlePassedTime(),
                           it != enemies.EnemyBatchEntitys().end() ? it->second : 0);
    }
    // Gives the count of the last sample not later than t. The samples are in time order, and the
    // times asked for lie between the half-second steps, so a frame's delay does not matter.
    const auto at = [&](float t) {
        int count = 0;
        for (const auto& [time, n] : shown)
            if (time <= t) count = n;
        return count;
    };
    EXPECT_EQ(at(0.4f), 1);
    EXPECT_EQ(at(0.9f), 6);
    EXPECT_EQ(at(1.4f), 11);
    EXPECT_EQ(at(1.9f), 16);
    EXPECT_EQ(at(2.4f), 20);
    EXPECT_EQ(enemies.EnemyCreateBatchs().at(1), 20);
}

// The enemies waiting and alive of the manager.
int OnTheField(BattleEnemyManagerChapter& enemies) {
    // Created enemies that still wait and enemies in play are kept in separate lists, so both
    // sizes are needed for the whole field.
    return static_cast<int>(enemies.CreatedEnemies().size() + enemies.ActiveEnemyCount());
}

// An empty map gives 0, so the tally can be read before the first kill.
int Sum(const std::map<int, int>& counts) {
    int sum = 0;
    for (const auto& [id, n] : counts)
        sum += n;
    return sum;
}

// A first wave of `first` normal enemies under a cap of 60, the second far off; no enemy is put into
// play, so the field is what the waves made.
TEST(ChapterBattleTest, AFieldTwentyBelowItsCapOfSixtyIsToppedUpByTenOverATenthOfASecondButNotFifteenBelow) {
    struct Case {
        int first;
        int toppedUp;
    };
    // With 40 enemies the field is 60 - 40 = 20 short and gets 10 more. With 45 it is only 15
    // short and stays as it is.
    for (const Case c : {Case{40, 10}, Case{45, 0}}) {
        const std::string wave = "[" + std::to_string(c.first) + ",0,0,0,0,0,0,100,0]";
        ChapterRig rig(
            0, "",
            {"[0,0,60,60][900,0]", wave + "[1,0,0,0,0,0,0,100,0]", "[10010,100]*[10010,100]", "", "", ""},
            [](nlohmann::json& config) {
                config["BATTLE_REPLENISH_TIME"] = 0;
                config["BATTLE_ENEMY_MAX_LIMIT"] = 100;
                // An active count of 0 keeps the whole wave waiting, so no fighting changes the
                // number on the field.
                config["BATTLE_ENEMY_ACTIVE_COUNT"] = 0;
            });
        rig.m_BornGroups.clear(); // no starting enemy
        rig.Start();
        rig.ToBattle();
        BattleEnemyManagerChapter& enemies = rig.Enemies();
        BattleTimerManager& clock = BattleTimerManager::Instance();
        float complete = -1.f, firstMore = -1.f, lastMore = -1.f;
        int before = 0;
        while (clock.BattlePassedTime() < 8.f) {
            rig.Frames(1);
            // Compared with the previous frame's count, so a rise after the wave is complete can
            // only come from topping up.
            const int now = OnTheField(enemies);
            if (complete < 0.f) {
                // The wave made and shown whole.
                if (enemies.IsCurWaveRefreshComplete() && now == c.first) complete = clock.BattlePassedTime();
            } else if (now > before) {
                // Overwritten at each rise, so it ends as the time of the last added enemy while
                // firstMore keeps the first.
                lastMore = clock.BattlePassedTime();
                if (firstMore < 0.f) firstMore = lastMore;
            }
            before = now;
        }
        ASSERT_GE(complete, 0.f);
        EXPECT_EQ(OnTheField(enemies), c.first + c.toppedUp) << c.first << " on the field";
        EXPECT_EQ(enemies.EnemyBatchEntitys().at(1), c.first + c.toppedUp) << "counted into the wave";
        if (c.toppedUp > 0) {
            // The tolerance covers the frame in which the times are sampled.
            EXPECT_GE(firstMore - complete, 2.f - 0.05f) << "once the protection time is over";
            EXPECT_LE(lastMore - firstMore, 0.1f + 0.02f) << "over a tenth of a second";
            EXPECT_TRUE(rig.h.log.Contains("低于60怪,继续刷新第1波怪"));
        }
    }
}

// The battle camera looking down on the origin from behind the squad.
void AddBattleCamera(ChapterRig& rig) {
    engine::GameObject& cameraObject = rig.h.engine.GetWorld().CreateObject("Main Camera");
    // From 18 up and tilted 50 degrees down, the middle of the view meets the ground 18 / tan 50°
    // = 15.1 ahead, at z = 1.1, close to the origin.
    cameraObject.GetTransform().SetPosition({0.f, 18.f, -14.f});
    cameraObject.GetTransform().SetEulerAngles({50.f, 0.f, 0.f});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(40.f);
    // A portrait size; it sets the aspect ratio and so how wide the view is on the ground, which
    // decides the corners and who counts as in view.
    camera.SetPixelSize(1080, 1920);
}

// Wave 1 (cap 3) leaves some enemies alive (one activation run) and the rest waiting; wave 2 of code 21 at 4
// s brings four enemies 0.5 s apart.
TEST(ChapterBattleTest, AWaveOfCodeTwentyOneClearsTheLastWaveAndComesInAtTheFourCornersOnceAllAreShown) {
    // The first wave asks for 6 with a cap of 3, so some enemies are still waiting when it is
    // cleared. The second spreads 4 over 2 s, one at a time, 0.5 s apart.
    ChapterRig rig(0, "",
                   {"[0,0,1,3][4,0,1,60]", "[6,0,0,0,0,0,0,100,0][4,0,2,0,0,0,0,100,21]",
                    "[10010,100]*[10010,100]", "", "", ""});
    AddBattleCamera(rig);
    // The ground the view's corners are found on.
    engine::GameObject& ground = rig.h.engine.GetWorld().CreateObject("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, level with the
    // navigation mesh.
    ground.GetTransform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<engine::BoxCollider>().SetSize({100.f, 1.f, 100.f});
    rig.Start();
    rig.ToBattle();
    BattleEnemyManagerChapter& enemies = rig.Enemies();
    ASSERT_EQ(enemies.RectangleVertices().size(), 4u);
    // Handles rather than plain pointers: these enemies may be gone after the frame, and a handle
    // then gives null instead of a dangling address.
    std::vector<fw::EntityHandle<Enemy>> waiting, alive;
    while (enemies.StartedWaves() < 2) {
        // The snapshot is taken anew before every frame, so when the second wave starts it holds
        // the field exactly as it was one frame earlier.
        waiting.clear();
        alive.clear();
        for (Enemy* enemy : enemies.CreatedEnemies())
            waiting.emplace_back(enemy);
        for (Enemy* enemy : enemies.ActiveEnemies())
            alive.emplace_back(enemy);
        const int killed = Sum(enemies.Tallies().killed);
        rig.Frames(1);
        if (enemies.StartedWaves() == 2) {
            ASSERT_FALSE(waiting.empty());
            ASSERT_FALSE(alive.empty());
            for (const auto& handle : waiting)
                EXPECT_EQ(handle.Get(), nullptr) << "a waiting enemy of the last wave vanishes";
            // Deaths reach the tally over the following frames. The difference then equals the
            // live enemies alone, which shows that the waiting ones were removed without counting
            // as kills.
            rig.Frames(2);
            EXPECT_EQ(Sum(enemies.Tallies().killed) - killed, static_cast<int>(alive.size()))
                << "its live enemies die; the waiting do not";
        }
    }
    // The new wave: none comes into play before all four are shown, then all at once at the corners.
    const auto newWave = [&] {
        std::vector<Enemy*> out;
        // The batch number tells the new wave from leftovers of the first.
        for (Enemy* enemy : enemies.ActiveEnemies())
            if (enemy->GetEnemyData()->BatchNum == 2) out.push_back(enemy);
        return out;
    };
    int firstFrame = -1, lastFrame = -1;
    size_t activeBefore = 0;
    // Stops as soon as all four are in play; the limit of 300 frames, about 5 s, leaves ample time
    // beyond the 1.5 s in which they are shown.
    for (int frame = 0; frame < 300 && newWave().size() < 4; ++frame) {
        rig.Frames(1);
        const auto shown = enemies.EnemyBatchEntitys().find(2);
        const std::vector<Enemy*> active = newWave();
        if (shown == enemies.EnemyBatchEntitys().end() || shown->second < 4) {
            ASSERT_TRUE(active.empty()) << "before the wave is shown whole";
        }
        // Positions are checked only in a frame that brings somebody in, since enemies may walk
        // away from their corner afterwards.
        if (active.size() > activeBefore) {
            if (firstFrame < 0) firstFrame = frame;
            lastFrame = frame;
            std::vector<V3> corners;
            for (const auto& corner : enemies.RectangleVertices())
                corners.push_back(corner.Get()->Position());
            for (Enemy* enemy : active) {
                float nearest = 1e9f;
                for (const V3& corner : corners)
                    nearest = std::min(nearest, (enemy->CachedTransform().Position() - corner).Magnitude());
                EXPECT_LE(nearest, 2.51f) << "at one of the four corners";
            }
        }
        activeBefore = active.size();
    }
    ASSERT_EQ(newWave().size(), 4u);
    // The frames are those in which the active count grew, so a difference of at most 1 means the
    // wave entered together and not one by one as it was made.
    EXPECT_LE(lastFrame - firstFrame, 1) << "one activation run: one, then the rest the next frame";
}

TEST(ChapterBattleTest, AnEnclosureOfTwoElitesEndsAtItsSecondElitePlusRemovalAndAgainAtAThird) {
    // The first wave asks for two elites under code 11, which makes it an enclosure with a count
    // of 2. The monster libraries are empty, so the test supplies the elites itself.
    ChapterRig rig(0, "",
                   {"[0,0,5,60][900,0]", "[0,2,0,0,0,0,0,100,11][1,0,0,0,0,0,0,100,0]", "", "", "", ""});
    int ended = 0;
    rig.h.events->Subscribe(BattleStopTimeCountRequestEventArgs::EventId(),
                            fw::EventHandler::Bind(&rig, "enclosure", [&](void*, const fw::GameEventArgs& e) {
                                // The same event both holds and releases the clock. Only the
                                // releases are counted, as they mark the end of the enclosure.
                                if (!static_cast<const BattleStopTimeCountRequestEventArgs&>(e).IsAwaysPause)
                                    ++ended;
                            }));
    rig.Start();
    rig.ToBattle();
    BattleEnemyManagerChapter& enemies = rig.Enemies();
    rig.Frames(3);
    ASSERT_TRUE(enemies.IsSpecialBatchWar());
    ASSERT_EQ(enemies.SpecialBatch(), 2);
    std::vector<Enemy*> elites;
    for (int i = 0; i < 3; ++i) {
        Enemy* elite = rig.AddTriggered(EnemyType::ELITE_PLUSE);
        ASSERT_NE(elite, nullptr);
        elites.push_back(elite);
    }
    rig.Frames(2);
    struct Step {
        int left;
        int ended;
    };
    // The count goes 2, 1, 0 and stays at 0 for the third removal, yet that removal releases the
    // clock once more. Two releases are thus expected from three deaths.
    const Step steps[] = {{1, 0}, {0, 1}, {0, 2}};
    for (size_t i = 0; i < 3; ++i) {
        elites[i]->EnemyDie();
        // Two frames, because the death is reported by one event and the release it causes is sent
        // by another.
        rig.Frames(2);
        EXPECT_EQ(enemies.SpecialBatch(), steps[i].left) << "after removal " << i + 1;
        EXPECT_EQ(ended, steps[i].ended) << "after removal " << i + 1;
    }
}

// Two waves without enemies, at 0 and 5 s: the first wave's protection (the three seconds from the start)
// is long over when the last wave comes, so only the two seconds after the last wave hold the end back.
TEST(ChapterBattleTest, TheEndIsNotReportedWithinTwoSecondsOfTheLastWaveEvenWithNoEnemyLeft) {
    ChapterRig rig(0, "",
                   {"[0,0,5,60][5,0,5,60]", "[0,0,0,0,0,0,0,100,0][0,0,0,0,0,0,0,100,0]",
                    "[10010,100]*[10010,100]", "", "", ""});
    rig.m_BornGroups.clear(); // no starting enemy
    rig.Start();
    rig.ToBattle();
    BattleEnemyManagerChapter& enemies = rig.Enemies();
    BattleTimerManager& clock = BattleTimerManager::Instance();
    while (clock.BattlePassedTime() < 4.5f)
        rig.Frames(1);
    ASSERT_EQ(enemies.StartedWaves(), 1);
    // With the earlier protection at 0, any delay measured below belongs to the last wave alone.
    ASSERT_EQ(enemies.NoCheckTime(), 0.f) << "the first wave's protection is over";
    for (int i = 0; i < 120 && enemies.StartedWaves() < 2; ++i)
        rig.Frames(1);
    ASSERT_EQ(enemies.StartedWaves(), 2);
    ASSERT_TRUE(enemies.IsCurWaveRefreshComplete()) << "a wave without enemies is made at once";
    const float done = clock.BattlePassedTime();
    float finished = -1.f;
    // The four extra seconds bound the loop, so a battle that does not end fails at the assertion
    // below.
    while (finished < 0.f && clock.BattlePassedTime() < done + 4.f) {
        rig.Frames(1);
        if (rig.mode->IsBattleFinish()) finished = clock.BattlePassedTime();
    }
    ASSERT_GE(finished, 0.f) << "once the protection time is over";
    // The bounds sit slightly around 2 s because both times are read at the end of a frame.
    EXPECT_GE(finished - done, 1.95f) << "not within the protection time";
    EXPECT_LE(finished - done, 2.1f);
}

// A wave with born points warns of a horde as it starts (type 2, no monster), and a wave with an
// air-drop strategy starts that strategy's drops; a wave with neither does neither.
TEST(ChapterBattleTest, AWaveWithBornPointsWarnsOfAHordeAndOneWithAnAirDropStrategyStartsIt) {
    struct Case {
        const char* wave;
        bool horde;
        std::vector<int> drops;
    };
    // The wave texts differ only in the fourth number, the strategy (0 or 7), and the seventh, the
    // born points (0 or 2). All four combinations are tried, so neither effect can depend on the
    // other.
    const Case cases[] = {
        {"[1,0,0,0,0,0,0,100,0]", false, {}},
        {"[1,0,0,0,0,0,2,100,0]", true, {}},
        {"[1,0,0,7,0,0,0,100,0]", false, {7}},
        {"[1,0,0,7,0,0,2,100,0]", true, {7}},
    };
    for (const Case& c : cases) {
        ChapterRig rig(0, "", {"[1,0,5,60]", c.wave, "[10010,100]", "", "", ""});
        // Its first drop is far off.
        rig.h.tables.Add<DRAirDropStrategy>(
            7, {{"AirDropRefreshLib", "[1,100]"}, {"IntervalTime", "900"}, {"DropDistance", "5,10"}});
        rig.Start();
        rig.ToBattle();
        for (int i = 0; i < 120 && rig.Enemies().StartedWaves() < 1; ++i)
            rig.Frames(1);
        rig.Frames(2);
        std::vector<BattleUIManager::BossWarning> hordes;
        // Other warnings share this list, so only those of type 2 are taken as horde warnings.
        for (const auto& warning : BattleUIManager::Instance().BossWarnings())
            if (warning.type == 2) hordes.push_back(warning);
        ASSERT_EQ(hordes.size(), c.horde ? 1u : 0u) << c.wave;
        if (c.horde) {
            EXPECT_EQ(hordes[0].bossId, 0) << c.wave;
            EXPECT_TRUE(rig.h.log.Contains("Horde warning")) << c.wave;
        }
        // The list must match exactly: the strategy starts once for its wave and no other is
        // started.
        EXPECT_EQ(BattleAirDropManager::Instance().StartedStrategies, c.drops) << c.wave;
    }
}

// The second wave's code clears the first: 1 kills every enemy of it, 2 only its normal enemies out of the
// camera's view, 0 nothing; enemies that were still waiting vanish under 1 and 2.
TEST(ChapterBattleTest, AClearingCodeOfTwoKillsOnlyTheNormalEnemiesOutOfView) {
    struct Case {
        int code;
        bool inViewDies, outOfViewDies, eliteDies, waitingVanishes;
    };
    const Case cases[] = {
        {1, true, true, true, true},
        {2, false, true, false, true},
        {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The code stands on the second wave but acts on the first, so only this last number
        // changes between the cases.
        const std::string second = "[1,0,0,0,0,0,0,100," + std::to_string(c.code) + "]";
        // The first wave's cap of two keeps a third of its enemies waiting.
        ChapterRig rig(
            0, "",
            {"[0,0,5,2][3,0,5,60]", "[2,0,0,0,0,0,0,100,0]" + second, "[10010,100]*[10010,100]", "", "", ""});
        AddBattleCamera(rig);
        rig.m_BornGroups.clear(); // no starting enemy
        rig.Start();
        rig.ToBattle();
        BattleEnemyManagerChapter& enemies = rig.Enemies();
        for (int i = 0; i < 150 && enemies.ActiveEnemyCount() < 2; ++i)
            rig.Frames(1);
        ASSERT_EQ(enemies.ActiveEnemyCount(), 2u) << "the first wave is in play";
        // A copy, so the two chosen enemies stay the same while the manager's own list changes.
        const std::vector<Enemy*> normals = enemies.ActiveEnemies();
        auto eliteData = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        eliteData->m_EnemyType = EnemyType::ELITE;
        eliteData->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        // Marked as part of wave 1, so that it counts among the enemies the second wave clears.
        eliteData->BatchNum = 1;
        Enemy* elite = rig.h.Show<NormalEnemy>(eliteData);
        ASSERT_NE(elite, nullptr);
        enemies.AddEnemy(elite);
        // One more of the first wave that never comes into play.
        auto waitingData = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        // Belongs to wave 1 as well but lacks the trigger mark given to the elite, and stays among
        // the waiting.
        waitingData->BatchNum = 1;
        Enemy* waiting = rig.h.Show<NormalEnemy>(waitingData);
        ASSERT_NE(waiting, nullptr);
        enemies.AddEnemy(waiting);
        rig.Frames(1);
        const fw::EntityHandle<Enemy> inView(normals[0]), outOfView(normals[1]), eliteHandle(elite),
            waitingHandle(waiting);
        while (enemies.StartedWaves() < 2) {
            // Where they stand when the second wave starts.
            normals[0]->CachedTransform().SetPosition({0.f, 0.f, 2.f});
            // The corners at 45 are far out of the camera's view yet inside the mesh, which ends
            // at 50. The positions are set before every frame so that movement cannot carry an
            // enemy across the edge of the view before the wave starts.
            normals[1]->CachedTransform().SetPosition({45.f, 0.f, 45.f});
            elite->CachedTransform().SetPosition({-45.f, 0.f, 45.f});
            rig.Frames(1);
        }
        rig.Frames(3);
        const auto dead = [](const fw::EntityHandle<Enemy>& h) {
            // A killed enemy may still exist as dead or be gone already, and both count. For the
            // waiting one below only being gone will do, since it has to vanish.
            return h.Get() == nullptr || h.Get()->IsDead();
        };
        EXPECT_EQ(dead(inView), c.inViewDies) << "code " << c.code << ": the normal enemy in view";
        EXPECT_EQ(dead(outOfView), c.outOfViewDies) << "code " << c.code << ": the normal enemy out of view";
        EXPECT_EQ(dead(eliteHandle), c.eliteDies) << "code " << c.code << ": the elite out of view";
        EXPECT_EQ(waitingHandle.Get() == nullptr, c.waitingVanishes)
            << "code " << c.code << ": the waiting one";
    }
}

// An elite drops a box while waves are still to come, none once the last wave has started.
TEST(ChapterBattleTest, AnEliteDropsABoxOnlyBeforeTheLastWaveStarts) {
    for (const bool lastWaveStarted : {false, true}) {
        // The waves start at 0 s and 1 s, so one wave started means another is still to come and
        // two means the last has begun.
        ChapterRig rig(0, "",
                       {"[0,0,5,60][1,0,5,60]", "[1,0,0,0,0,0,0,100,0][1,0,0,0,0,0,0,100,0]",
                        "[10010,100]*[10010,100]", "", "", ""});
        rig.Start();
        rig.ToBattle();
        BattleEnemyManagerChapter& enemies = rig.Enemies();
        const int waves = lastWaveStarted ? 2 : 1;
        for (int i = 0; i < 120 && enemies.StartedWaves() < waves; ++i)
            rig.Frames(1);
        ASSERT_EQ(enemies.StartedWaves(), waves);
        Enemy* elite = rig.AddTriggered(EnemyType::ELITE);
        ASSERT_NE(elite, nullptr);
        rig.Frames(1);
        elite->EnemyDie();
        rig.Frames(2);
        const auto* boxes =
            BattleManager::Instance().GetPropSystem()->GetPropByType()->Find(DropItemTypeEnum::宝箱);
        // With no box ever made the type has no entry and Find gives null, which counts as 0.
        const size_t count = boxes != nullptr ? boxes->size() : 0;
        EXPECT_EQ(count, lastWaveStarted ? 0u : 1u)
            << (lastWaveStarted ? "after" : "before") << " the last wave";
    }
}

TEST(ChapterBattleTest, ABossWithoutABossGroupStandsNearTheSquadAndKillingItWins) {
    ChapterRig rig(kBossId);
    // Leaves the boss's born group out of the scene configuration, although the object still
    // stands in the world. The position must then come from the squad's.
    rig.bossGroup = false;
    rig.Start();
    rig.ToBattle();
    rig.mode->OnTargetEnemyUpdate(0);
    rig.Frames(40);
    Enemy* boss = rig.Enemies().Boss();
    ASSERT_NE(boss, nullptr) << "the mode would otherwise wait for a boss that never comes";
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    // The boss may be placed up to 15 away from the squad; the extra 0.01 absorbs rounding.
    EXPECT_LE((boss->CachedTransform().Position() - squad->CachedTransform().Position()).Magnitude(), 15.01f);
    boss->EnemyDie();
    rig.mode->OnTargetEnemyUpdate(0);
    EXPECT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
}

TEST(ChapterBattleTest, TwoTriggerLibrariesAndAnAllowanceOfTwoRunBothTriggerWaves) {
    // The only natural wave is at 900 s and does not interfere, but a non-empty time still makes
    // the rig build Group_0, which the trigger uses.
    Waves waves{"[900,0]", "[1,0,0,0,0,0,0,100,0]", "[10010,100]", "", "", ""};
    waves.triggerRefresh = "[T1,2,0]";
    waves.triggerRefreshLib = "[10010,100]*[10020,100]";
    ChapterRig rig(0, "", waves);
    rig.Start();
    rig.ToBattle();
    BattleEnemyManagerChapter& enemies = rig.Enemies();
    const int before = enemies.TargetEnemyNumber();
    MonsterBornRelatedInfo born;
    born.bornGroupName = "Group_0";
    for (int i = 0; i < 3; ++i) {
        // Each event names the trigger point T1 and hands over one born group. It is sent three
        // times although only two waves are allowed.
        FireGameEvent(nullptr, BattleEnemyTriggerCreateRequestEventArgs::Create(
                                   "T1", std::make_shared<std::vector<MonsterBornRelatedInfo>>(1, born)));
        // Ten frames let the queued request arrive and its enemies be made and shown before the
        // next one.
        rig.Frames(10);
    }
    EXPECT_EQ(enemies.TriggerTime(), 3) << "counted even when refused";
    // Enemies of a trigger wave add to the target when they are granted: 2 + 2 = 4, and a refused
    // request adds nothing.
    EXPECT_EQ(enemies.TargetEnemyNumber() - before, 4) << "two waves of two; the third is past the allowance";
    int fromSecondLibrary = 0;
    for (Enemy* enemy : enemies.ActiveEnemies())
        if (enemy->GetEnemyData()->MonsterId() == 10020) ++fromSecondLibrary;
    // The second wave draws from the second library, so both of its enemies are 10020 while the
    // first wave brought 10010.
    EXPECT_EQ(fromSecondLibrary, 2) << "the last library is used too";
    EXPECT_EQ(enemies.TriggerWaveEnemies(), (std::map<std::string, int>{{"T1", 4}}))
        << "the enemies the trigger point's waves made";
}

TEST(ChapterBattleTest, AChapterManagerDroppedWithoutClearLeavesNoHandlerOfItsOwnSubscribed) {
    battletest::BattleHarness h;
    const int ids[] = {BattleEnemyDeadResponseEventArgs::EventId(),
                       BattleEnemyTriggerCreateRequestEventArgs::EventId(),
                       BattleEnemyTargetNumUpdateRequestEventArgs::EventId()};
    // The harness may have handlers of its own, so the counts are compared with this baseline and
    // not with 0.
    std::map<int, int> before;
    for (int id : ids)
        before[id] = h.events->HandlerCount(id);
    {
        // Leaves the scope without Clear, so its destruction has to take the handlers off. One
        // left behind would be called on an object that no longer exists.
        BattleEnemyManagerChapter enemies;
        enemies.Init();
        // Shows that Init really subscribed to each event; without this the comparison after the
        // scope would pass for a manager that subscribes to nothing.
        for (int id : ids)
            EXPECT_GT(h.events->HandlerCount(id), before[id]) << "event " << id;
    }
    for (int id : ids)
        EXPECT_EQ(h.events->HandlerCount(id), before[id]) << "event " << id;
}

} // namespace
} // namespace game
