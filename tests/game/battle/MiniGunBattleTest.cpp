// The mini-gun battle on a small scene: the turret's row from the team's levels (the highest row not
// above it), the target set by the data preload, the test stage that never ends, the defence's revive
// and fall, the entrance once per installation, the touch guide, and the battles that go back to the
// menu for a missing turret row or start object.
#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"
#include "engine/TouchJoystick.h"
#include "framework/SettingComponent.h"
#include "game/battle/events/BusinessToUIEvent.h"
#include "game/battle/minigun/BattleModeMiniGun.h"
#include "game/battle/minigun/BattlePhaseMiniGun.h"
#include "game/battle/spawn/BattleEnemyManagerMiniGun.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEventFire.h"
#include "game/core/InputManager.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"
#include "game/data/battle/DRMiniGun.h"
#include "game/entity/BattleMiniGunRelateEventArgs.h"
#include "game/entity/DamageControl.h"
#include "game/entity/MiniGun.h"
#include "game/entry/TestComponent.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"
#include "support/ScriptedDailyMode.h"

namespace game {
namespace {

// Runs whole mini-gun battles frame by frame against a scene, tables and a settings store built in
// code. MiniGunRig builds these in its constructor, Start hands a scripted mode to BattleManager,
// and Frames or RunTo then drive the engine and the manager together until the phase under test is
// reached. What the battle does is read back from the mode, from the log lines and from the two
// events the rig records in notes and lives. BattleManager, GameEntry and the time scale are
// shared by the whole process, so the rig's destructor has to put them back before the next rig is
// built.
constexpr int kBattleId = 900;
using V3 = engine::Vector3;

// Its team: one hero of each level given.
class ScriptedMiniGunMode
    : public battletest::ScriptedDailyMode<BattleModeMiniGun, MiniGunModeSceneConfigInfo> {
public:
    ScriptedMiniGunMode(VODailyMissionStageInfo stage, MiniGunModeSceneConfigInfo config,
                        std::vector<int> levels)
        : ScriptedDailyMode(std::move(stage), std::move(config)), m_Levels(std::move(levels)) {}

    // The turret id follows from the sum of these levels: levels 3 and 4 give 7, and the battle
    // then asks for turret 10007.
    std::vector<VONewRoleInfo> ReadTeam() const override {
        std::vector<VONewRoleInfo> team;
        for (int level : m_Levels) {
            VONewRoleInfo hero;
            hero.SetRoleLevel(level);
            team.push_back(hero);
        }
        return team;
    }

private:
    std::vector<int> m_Levels;
};

// The scene: the turret's start point at the origin, the defence 3 ahead with two obstruction points,
// the entrance timeline, the look-at point, and the head, left and right born groups.
struct MiniGunRig {
    // Declared first because config is built from h.root; members are destroyed in reverse order,
    // so the harness also outlives the fixture.
    battletest::BattleHarness h;
    test::ConfigFixture config;
    fw::SettingComponent* settings = nullptr;
    ScriptedMiniGunMode* mode = nullptr;
    DamageControl* defence = nullptr;
    engine::TouchJoystick* stick = nullptr;
    InputManager* input = nullptr;
    std::vector<std::string> notes;
    std::vector<float> lives;

    // The defaults give a battle that can be played: a start object, two waves, and turret rows
    // 10003 and 10010 with a gap between them, so that a total level of 7 has to fall back to the
    // lower row.
    explicit MiniGunRig(const std::string& waves = "[2,0,0,0,0,0][1,0,1,0,0,0]",
                        const std::vector<int>& turretRows = {10003, 10010}, bool withStart = true)
        : config(*h.root) {
        CoroutineManager::Instance();
        // A store of this test alone: nothing read from or written to the data folder.
        settings = &h.root->AddComponent<fw::SettingComponent>();
        settings->SetFilePath(StorePath());
        // Rigs of one process share the same path, so the store is emptied here; a remembered
        // entrance from an earlier test would otherwise change which phases run.
        settings->RemoveAll();
        GameEntry::SetSetting(settings);
        // The row id has to be the one Start puts in BattleIdList. ObstructionsHp of 100 lets the
        // defence test read damage directly as hundredths of its life.
        h.tables.Add<DRBattleBaseMiniGun>(kBattleId, {{"NaturalRefresh", waves},
                                                      {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]"},
                                                      {"NaturalRefreshLibElite", "[10010,100]*[10010,100]"},
                                                      {"ObstructionsHp", "100"}});
        for (int id : turretRows)
            h.tables.Add<DRMiniGun>(id, {{"Attack", "50"}, {"AttackSpeed", "0.2"}, {"Hp", "500"}});
        engine::SceneTemplate scene;
        scene.name = "MiniGunTest";
        h.engine.GetWorld().LoadScene(scene);
        // Left out on request, so that a test can start a battle whose scene lacks the name listed
        // in playerBornPosNameList.
        if (withStart) Object("TurretPoint", {});
        engine::GameObject& wall = Object("Defence", {0.f, 0.f, 3.f});
        defence = &wall.AddComponent<DamageControl>();
        for (float x : {-1.f, 1.f}) {
            engine::GameObject& part = Object("Obstruction", {x, 0.f, 3.f}, &wall);
            part.SetTag("Obstructions");
        }
        engine::GameObject& timeline = Object("TimeLine", {});
        engine::GameObject& entrance = Object("Entrance", {}, &timeline);
        // Half a second keeps the entrance short in frames.
        entrance.AddComponent<engine::TimelinePlayer>().SetDuration(0.5f);
        Object("LookatPoint", {0.f, 0.f, 1.f});
        engine::GameObject& born = Object(BattleEnemyManagerBase::BORN_POS_ROOT, {});
        // The group names have to match the bornGroupName values that Start lists, and each group
        // gets a single child point at the group's own place.
        for (const auto& [name, at] :
             {std::pair{"Head", V3{0.f, 0.f, 20.f}}, std::pair{"Left", V3{-10.f, 0.f, 12.f}},
              std::pair{"Right", V3{10.f, 0.f, 12.f}}}) {
            engine::GameObject& group = Object(name, at, &born);
            Object("P0", at, &group);
        }
        engine::GameObject& inputObject = Object("InputManager", {});
        stick = &inputObject.AddComponent<engine::TouchJoystick>();
        input = &inputObject.AddComponent<InputManager>();
        input->SetJoystick(stick);
        h.events->Subscribe(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &MiniGunRig::OnNotify));
        h.events->Subscribe(BusinessToUIEvent::EventId(), fw::EventHandler::Of(this, &MiniGunRig::OnLife));
    }
    // Both handlers go first, so that nothing fired while the battle is cleared reaches a rig that
    // is being destroyed. The setting pointer is reset because the component belongs to the
    // harness's root, which goes after this body. The error code form of remove keeps a failed
    // deletion from throwing out of a destructor.
    ~MiniGunRig() {
        h.events->Unsubscribe(UINotifyEventArgs::EventId(),
                              fw::EventHandler::Of(this, &MiniGunRig::OnNotify));
        h.events->Unsubscribe(BusinessToUIEvent::EventId(), fw::EventHandler::Of(this, &MiniGunRig::OnLife));
        BattleManager::Instance().ClearBattle();
        GameEntry::SetSetting(nullptr);
        engine::Time::SetTimeScale(1.f);
        std::error_code ignored;
        std::filesystem::remove(StorePath(), ignored);
    }
    // The process id keeps test processes running side by side from sharing a file; within one
    // process the path stays the same, so the destructor finds what the constructor named.
    static std::filesystem::path StorePath() {
        return std::filesystem::temp_directory_path() /
               ("minigun-battle-settings-" + std::to_string(::getpid()) + ".json");
    }
    // The cast is unchecked and holds because this handler is subscribed under UINotifyEventArgs's
    // id alone. Names are kept instead of enum values so that a failed comparison prints readable
    // text.
    void OnNotify(void*, const fw::GameEventArgs& e) {
        notes.push_back(engine::EnumName(static_cast<const UINotifyEventArgs&>(e).NotifyType));
    }
    // BusinessToUIEvent carries many kinds of message, so the type is tested before the parameters
    // are touched: at(0) throws on an empty list and any_cast throws if the value is not a float.
    // The newest life is lives.back(), a fraction from 0 to 1.
    void OnLife(void*, const fw::GameEventArgs& e) {
        const auto& business = static_cast<const BusinessToUIEvent&>(e);
        if (business.EventType == BusinessToUIEventType::UpdateMiniGunLife)
            lives.push_back(std::any_cast<float>(business.ParamList.at(0)));
    }

    engine::GameObject& Object(const std::string& name, const V3& at, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject(name);
        // The parent is set before the position, so whatever attaching does to the object's place
        // is overwritten by the wanted one.
        if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform());
        object.GetTransform().SetPosition(at);
        return object;
    }

    // Fills in the least a battle needs: the stage names battle 900, and the scene config names
    // the start object and the three born groups built by the constructor. May be called again on
    // the same rig once the previous battle has been cleared.
    void Start(std::vector<int> levels = {3, 4}, int stageId = 20001) {
        VODailyMissionStageInfo stage;
        stage.StageId = stageId;
        stage.DailyMissionId = 10001;
        stage.BattleIdList = {kBattleId};
        stage.SceneConfigIdList = {1};
        MiniGunModeSceneConfigInfo scene;
        SaveBaseConfigInfo& common = scene.baseInfo.commonInfo;
        common.sceneName = "MiniGun01";
        common.playerBornPosNameList = {"TurretPoint"};
        for (const char* group : {"Head", "Left", "Right"}) {
            SaveMonsterBornInfo info;
            info.bornGroupName = group;
            info.bornType = EnemyBronType::STANDOUT;
            common.bornInfoList.push_back(info);
        }
        auto made = std::make_unique<ScriptedMiniGunMode>(stage, scene, std::move(levels));
        // The raw pointer is taken before the move, after which BattleManager owns the mode. The
        // rig only borrows it, so it must not be used once the battle is cleared.
        mode = made.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::MINIGUN, std::move(made));
    }
    // The engine steps first, then the manager is updated with the times of that same frame, so
    // both run on one clock. Stepping the harness alone would leave this explicit manager update
    // out.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.Step();
            const auto& t = h.engine.Frames().Time();
            BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        }
    }
    // Null while there is no phase machine or no current state, since dynamic_cast passes a null
    // through; Phase turns that into an empty string, so tests can compare names without checking
    // first.
    BattlePhaseBase* Current() const {
        auto* machine = mode->PhaseMachine();
        return machine ? dynamic_cast<BattlePhaseBase*>(machine->CurrentState()) : nullptr;
    }
    std::string Phase() const { return Current() ? Current()->PhaseName() : ""; }
    // Looks at the phase before stepping, so it costs no frames if the phase is already current,
    // and gives up after the given number instead of hanging. The phase is sampled between whole
    // frames, so one that began and ended inside a single frame would be missed.
    bool RunTo(const std::string& phase, int frames = 900) {
        for (int i = 0; i < frames && Phase() != phase; ++i)
            Frames(1);
        return Phase() == phase;
    }
    // Counts lines and not occurrences: a line holding the fragment twice adds one. Lines of all
    // log levels are searched.
    int Lines(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : h.log.Lines())
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    // The error lines of the battle itself (the test scene has no camera rig or triggers to set up).
    int ErrorsOfTheMode() const {
        int n = 0;
        for (const std::string& text : h.log.TextsAt(engine::LogLevel::Error))
            if (text.find("机枪") != std::string::npos) ++n;
        return n;
    }
    // Collects the loaded entities whose logic is a T or derives from it; other logics, and
    // entities without one, give null in the cast and are passed over.
    template <class T> std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic())) out.push_back(logic);
        return out;
    }
};

TEST(MiniGunBattleTest, TheTurretWorksTheHighestRowNotAboveTheTeamsTotalLevel) {
    struct Case {
        std::vector<int> levels;
        int wanted;
        int row;
        bool warned;
    };
    // The wanted id is 10000 plus the total level. 3 + 4 asks for 10007 and falls back to 10003, 6
    // + 4 hits row 10010 exactly and so logs no warning, and 20 asks for 10020, above the last
    // row, and gets 10010.
    for (const Case& c : {Case{{3, 4}, 10007, 10003, true}, Case{{6, 4}, 10010, 10010, false},
                          Case{{20}, 10020, 10010, true}}) {
        MiniGunRig rig;
        rig.Start(c.levels);
        ASSERT_TRUE(rig.RunTo("机枪模式-镜头入场阶段")) << c.wanted;
        EXPECT_EQ(rig.Lines("miniGunId:" + std::to_string(c.wanted)), 1) << c.wanted;
        ASSERT_NE(rig.mode->GetMiniGun(), nullptr) << c.wanted;
        EXPECT_EQ(rig.mode->GetMiniGun()->TurretId(), c.row) << c.wanted;
        EXPECT_EQ(rig.Lines(std::to_string(c.wanted) + "，使用" + std::to_string(c.row)), c.warned ? 1 : 0)
            << "the warning names both ids";
        EXPECT_EQ(rig.ErrorsOfTheMode(), 0) << c.wanted;
        PlayerSystem* squad = BattleManager::Instance().GetMainRole();
        ASSERT_NE(squad, nullptr);
        EXPECT_FALSE(squad->IsCanMove) << "the squad stands at the turret";
    }
}

TEST(MiniGunBattleTest, NoTurretRowOrStartObjectIsOneErrorAndTheBattleGoesBackToTheMenu) {
    struct Case {
        const char* what;
        bool withStart;
        const char* line;
    };
    for (const Case& c : {Case{"a total of 2 under the lowest row", true, "找不到10002及以下的机枪"},
                          Case{"no start object", false, "找不到机枪出生点TurretPoint"}}) {
        MiniGunRig rig("[2,0,0,0,0,0]", {10003, 10010}, c.withStart);
        // Both cases have a total level of 2, so the second lacks the turret row as well as the
        // start object. Its one error is about the start object, which means that check has to
        // come first and end the setup.
        rig.Start({1, 1});
        // Thirty frames, not one, so that an error or a menu request repeated on later frames
        // would show up in the counts.
        rig.Frames(30);
        EXPECT_EQ(rig.ErrorsOfTheMode(), 1) << c.what;
        EXPECT_EQ(rig.Lines(c.line), 1) << c.what;
        EXPECT_EQ(rig.Phase(), "机枪模式-预加载数据阶段") << c.what;
        EXPECT_EQ(rig.notes, std::vector<std::string>{"BackToMenu"}) << c.what;
        EXPECT_TRUE(rig.Shown<MiniGun>().empty()) << c.what << ": nothing is shown";
        EXPECT_FALSE(rig.mode->IsBattleFinish()) << c.what;
        EXPECT_TRUE(BattleUIManager::Instance().FinishRequests().empty()) << c.what << ": no finish form";
    }
}

TEST(MiniGunBattleTest, TheDataPreloadSetsTheTargetFromTheWellFormedWaveRows) {
    struct Case {
        const char* waves;
        int target;
        bool logged;
    };
    // The first two numbers of a row count towards the target, while the third adds nothing here:
    // 2 + 0 and 1 + 1 make 4 in the first case. In the second, the row of five numbers is logged
    // and dropped whole, leaving 2 + 1 = 3 from the row of six.
    for (const Case& c : {Case{"[2,0,0,0,0,0][1,1,1,0,0,0]", 4, false},
                          Case{"[2,1,0,0,0,0][3,1,0,0,0]", 3, true}, Case{"[0,0,0,0,0,0]", 0, false}}) {
        MiniGunRig rig(c.waves);
        rig.Start();
        rig.Frames(1);
        EXPECT_EQ(rig.mode->MiniGunEnemyManager()->TargetEnemyNumber(), c.target) << c.waves;
        EXPECT_EQ(rig.Lines("战斗配置id=900数据有问题"), c.logged ? 1 : 0) << c.waves;
        EXPECT_EQ(rig.Lines("本关目标怪物数量:" + std::to_string(c.target)), 1) << c.waves;
        // A target of 0 wins at once; the phases still run up to the battle, which moves on to the finish.
        EXPECT_EQ(rig.mode->IsBattleFinish(), c.target == 0) << c.waves;
        if (c.target != 0) continue;
        EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
        ASSERT_TRUE(rig.RunTo("机枪模式-战斗中阶段", 2000));
        // The win was already decided in the preload, so a single frame of the battle phase is
        // enough to move on.
        rig.Frames(1);
        EXPECT_EQ(rig.Phase(), "机枪模式-结算阶段");
        rig.Frames(400);
        // After 400 more frames there must still be exactly one request, so the finish form is not
        // asked for again on later frames.
        ASSERT_EQ(BattleUIManager::Instance().FinishRequests().size(), 1u);
    }
}

TEST(MiniGunBattleTest, OnTheTestStageTheBattleNeverFinishes) {
    MiniGunRig rig("[0,0,0,0,0,0]");
    TestComponent& test = rig.h.root->AddComponent<TestComponent>();
    // Set before Start, so that the test stage's id can be known from the battle's first frame on.
    // The wave row of zeros would win at once on an ordinary stage.
    GameEntry::SetTest(&test);
    rig.Start({3, 4}, test.TEST_STAGE_ID);
    rig.Frames(1);
    EXPECT_FALSE(rig.mode->IsBattleFinish()) << "a target of 0";
    rig.mode->UpdateObstacleHpShow(0, 100);
    EXPECT_FALSE(rig.mode->IsBattleFinish()) << "a fallen defence";
    // The component belongs to the rig's root, so the global pointer is cleared while the rig
    // still exists. The checks above are EXPECTs, which do not return early and so cannot skip
    // this.
    GameEntry::SetTest(nullptr);
}

TEST(MiniGunBattleTest, ARevivedDefenceGoesOnAndADeclinedOneLosesTheBattle) {
    MiniGunRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunTo("机枪模式-战斗中阶段", 2000));
    ASSERT_EQ(rig.mode->Defence(), rig.defence);
    ASSERT_FALSE(rig.lives.empty());
    EXPECT_FLOAT_EQ(rig.lives.back(), 1.f) << "the defence's hit points from the row, reported at once";
    // Of 100 hit points 40 go, leaving 60 / 100 = 0.6; the 60 taken next bring it to 0 exactly.
    // The battle then waits for an answer, so at that point it is not finished.
    rig.defence->BeInjure(40.f);
    rig.Frames(1);
    EXPECT_FLOAT_EQ(rig.lives.back(), 0.6f);
    rig.defence->BeInjure(60.f);
    rig.Frames(1);
    EXPECT_EQ(rig.notes.back(), "ShowMiniGunRevivePanel") << "a revive is offered, not the loss";
    EXPECT_FALSE(rig.mode->IsBattleFinish());
    // The answer to the revive panel is sent as an event, in place of a press on the panel; the
    // frames after it give it time to arrive and take effect.
    FireGameEvent(nullptr, BattleMiniGunRelateEventArgs::Create(BattleMiniGunRelateType::BattleRevive));
    rig.Frames(2);
    EXPECT_FLOAT_EQ(rig.lives.back(), 1.f) << "revived to full";
    EXPECT_FALSE(rig.mode->IsBattleFinish());
    rig.defence->BeInjure(100.f);
    rig.Frames(1);
    FireGameEvent(nullptr, BattleMiniGunRelateEventArgs::Create(BattleMiniGunRelateType::BattleFinish));
    rig.Frames(2);
    EXPECT_FLOAT_EQ(rig.lives.back(), 0.f);
    ASSERT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_FAILURE);
    // Both falls count, the revived one as well as the one that lost the battle.
    EXPECT_EQ(rig.mode->DefenceFalls(), 2);
    rig.Frames(1);
    EXPECT_EQ(rig.Phase(), "机枪模式-结算阶段");
}

TEST(MiniGunBattleTest, TheEntranceShowsInTheFirstMiniGunBattleOfAnInstallationWhateverTheStage) {
    MiniGunRig rig;
    std::vector<bool> needed;
    // Two different stages on one rig share one settings store, which stands for one installation.
    for (int stage : {1000101, 1000102}) {
        rig.Start({3, 4}, stage);
        ASSERT_TRUE(rig.RunTo("机枪模式-镜头入场阶段"));
        // The unchecked cast is good only because the line above has ended the test unless the
        // entrance phase is current. The answer is taken here, before the battle runs on.
        needed.push_back(static_cast<BattlePhaseMiniGunEntrance*>(rig.Current())->IsNeedEntranceTimeline());
        ASSERT_TRUE(rig.RunTo("机枪模式-战斗教学阶段", 600));
        BattleManager::Instance().ClearBattle();
    }
    EXPECT_EQ(needed, (std::vector<bool>{true, false}));
    EXPECT_TRUE(rig.settings->GetBool(BattlePhaseMiniGunPhase::EntranceUsedKey));
}

TEST(MiniGunBattleTest, TheTouchGuideShowsFiveSecondsAfterTheLastTouchAndHidesAtTheNext) {
    MiniGunRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunTo("机枪模式-战斗中阶段", 2000));
    EXPECT_TRUE(rig.mode->GetMiniGun()->IsCanInput) << "the turret takes touches from the battle on";
    rig.Frames(290);
    EXPECT_FALSE(rig.mode->IsTouchGuideShown()) << "under five seconds untouched";
    rig.Frames(20);
    EXPECT_TRUE(rig.mode->IsTouchGuideShown()) << "untouched since the start";
    rig.stick->SetHeld(true);
    // No frame is stepped after the touch, so the guide has to hide at the touch itself and not at
    // the next update.
    EXPECT_FALSE(rig.mode->IsTouchGuideShown());
    rig.Frames(400);
    EXPECT_FALSE(rig.mode->IsTouchGuideShown()) << "held";
    // The wait counts from the release: the 400 held frames add nothing to it, and the full five
    // seconds have to pass again.
    rig.stick->SetHeld(false);
    rig.Frames(290);
    EXPECT_FALSE(rig.mode->IsTouchGuideShown());
    rig.Frames(20);
    EXPECT_TRUE(rig.mode->IsTouchGuideShown());
}

} // namespace
} // namespace game
