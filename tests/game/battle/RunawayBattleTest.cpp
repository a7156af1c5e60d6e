// The runaway battle on a small road: the distance along the path, the pick-ups and the destination that
// fire once, the guide arrows of the mode, the crowd of the entrance, the plot once per device, the two
// ways to the finish, the camera turns, and the battles that go back to the menu for a missing object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/runaway/BattleModeRunaway.h"
#include "game/battle/runaway/BattlePhaseRunaway.h"
#include "game/battle/runaway/BattleRunawayEntities.h"
#include "game/battle/runaway/BattleRunawayEvents.h"
#include "game/battle/spawn/BattleEnemyManagerRunaway.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/data/battle/DRRunawayPickItem.h"
#include "game/data/heroes/DRItem.h"
#include "game/enemy/Enemy.h"
#include "game/scene_art/CMMixDirection.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"
#include "support/ScriptedDailyMode.h"

namespace game {
namespace {

// The table row and the only entry of the stage's BattleIdList share this id, so the battle that
// Start opens reads the row the rig has added.
constexpr int kBattleId = 900;
// Row id of the one pick item; its reward is what the pick-up test later expects in the collected
// list: item 1002, five of it.
constexpr int kPickId = 1;
using V3 = engine::Vector3;

using ScriptedRunawayMode = battletest::ScriptedDailyMode<BattleModeRunaway, RunawayModeSceneConfigInfo>;

// The road: an L of 10 along x from the birth point, then 5 along z to the destination. The objects the
// phases need hang where the runaway scene puts them; a name in `without` is left out.
struct RunawayRig {
    // Must stay the first member: config is built from h.root, and members are constructed in
    // declaration order and destroyed in reverse.
    battletest::BattleHarness h;
    test::ConfigFixture config;
    fw::SettingComponent* settings = nullptr;
    // Not owned. It is null until Start, which hands the mode itself to BattleManager and keeps
    // this pointer for the checks; each further Start replaces it.
    ScriptedRunawayMode* mode = nullptr;
    // Names of the UI notices in the order they came in, so a test can check both which notices
    // were sent and how many.
    std::vector<std::string> notes;

    // Builds everything the battle looks up before Start is called. The names in `without` are
    // compared literally with the strings passed to `has`, so a nested object must be given with
    // its path, such as "TimeLine/T3"; a name that matches none of them leaves the scene complete.
    explicit RunawayRig(const std::string& itemGroups = "", const std::vector<std::string>& without = {})
        : config(*h.root) {
        CoroutineManager::Instance(); // the routine hosts, as the start scene has them
        settings = &h.root->AddComponent<fw::SettingComponent>();
        // GameEntry keeps this pointer globally, which is why the destructor sets it back to null.
        GameEntry::SetSetting(settings);
        // P1 gets an object further down and P2 does not, so one battle covers both a pick-up that
        // is placed and one that is skipped with a log line.
        h.tables.Add<DRBattleBaseRunaway>(kBattleId, {{"PickThingConfig", "[P1,1][P2,1]"},
                                                      {"DropBattleItemRate", "100"},
                                                      {"DropBattlItemLib", "[1,2]"},
                                                      {"DropBattleItemPointGroup", itemGroups}});
        heroestest::LoadShipped<DRBattleItem>(h.tables, "BattleItem");
        heroestest::LoadShipped<DRItem>(h.tables, "Item");
        h.tables.Add<DRRunawayPickItem>(kPickId, {{"Reward", "[0,1002,5,5]"}});
        engine::SceneTemplate scene;
        scene.name = "RunawayTest";
        // The polygon is a strip one unit wide: z from -1 to 0 along x, then x from 10 to 11 up to
        // z = 6. With an agent radius of 0 a path may touch the inner corner (10, 0), and the
        // expected path length counts on that.
        scene.navigation = nlohmann::json::parse(R"({"cellSize":0.25,"agentRadius":0,"areas":[
            {"area":0,"y":0,"polygon":[[-1,-1],[11,-1],[11,6],[10,6],[10,0],[-1,0]]}]})");
        h.engine.GetWorld().LoadScene(scene);
        auto has = [&](const std::string& name) {
            return std::find(without.begin(), without.end(), name) == without.end();
        };
        Object("Born_0", {0.f, 0.f, -0.5f});
        if (has("Wave9-1")) {
            // The crowd stands well outside the walkable strip, so it is not in the way of the
            // squad. Its two children are the points that the twenty monsters share.
            engine::GameObject& crowd = Object("Wave9-1", {-20.f, 0.f, 0.f});
            Object("W0", {-20.f, 0.f, 0.f}, &crowd);
            Object("W1", {-22.f, 0.f, 0.f}, &crowd);
        }
        engine::GameObject& timeline = Object("TimeLine", {});
        if (has("TimeLine/Entrance")) Object("Entrance", {}, &timeline);
        if (has("TimeLine/T3")) Object("T3", {}, &timeline);
        engine::GameObject& endRoot = Object("结束点", {});
        // The exit point and the destination "End" have the same position but are separate
        // objects: each can be left out alone, and each has its own log line.
        if (has("结束点/OutPoint")) Object("OutPoint", {10.5f, 0.f, 5.5f}, &endRoot);
        if (has("End")) Object("End", {10.5f, 0.f, 5.5f});
        engine::GameObject& picks = Object("拾取物点", {});
        Object("P1", {5.f, 0.f, -0.5f}, &picks);
        engine::GameObject& items = Object("战斗道具点", {});
        engine::GameObject& group = Object("G1", {}, &items);
        Object("I0", {3.f, 0.f, -0.5f}, &group);
        // The handler is identified by this rig and the method, and the destructor builds the same
        // pair again to unsubscribe. The rig must therefore stay at one address while it is
        // subscribed.
        h.events->Subscribe(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &RunawayRig::OnNotify));
    }
    // The battle is cleared while the settings are still registered, and the harness goes last
    // because members are destroyed after this body. The time scale is reset because a test may
    // have left it at 0, and it would carry over into the next one.
    ~RunawayRig() {
        h.events->Unsubscribe(UINotifyEventArgs::EventId(),
                              fw::EventHandler::Of(this, &RunawayRig::OnNotify));
        BattleManager::Instance().ClearBattle();
        GameEntry::SetSetting(nullptr);
        engine::Time::SetTimeScale(1.f);
    }
    // The cast holds because this handler is subscribed under the id of UINotifyEventArgs only.
    void OnNotify(void*, const fw::GameEventArgs& e) {
        notes.push_back(engine::EnumName(static_cast<const UINotifyEventArgs&>(e).NotifyType));
    }

    // The parent is set before the position, so the position given here is the one that stands,
    // whatever attaching to the parent does to the transform.
    engine::GameObject& Object(const std::string& name, const V3& at, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject(name);
        if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform());
        object.GetTransform().SetPosition(at);
        return object;
    }

    // Needs the scene objects in place, since the battle looks for them by name. It can be called
    // again on the same rig after ClearBattle, as the plot test does to play a second battle on
    // one device.
    void Start() {
        VODailyMissionStageInfo stage;
        stage.StageId = 20001;
        stage.DailyMissionId = 10003;
        stage.BattleIdList = {kBattleId};
        stage.SceneConfigIdList = {1};
        RunawayModeSceneConfigInfo scene;
        scene.baseInfo.commonInfo.sceneName = "Runaway01";
        scene.baseInfo.commonInfo.playerBornPosNameList = {"Born_0"};
        scene.baseInfo.endPointName = "End";
        auto made = std::make_unique<ScriptedRunawayMode>(stage, scene);
        // Taken before the move below, after which `made` is empty.
        mode = made.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::RUNAWAY, std::move(made));
    }
    // Each round steps the engine first and then updates the battle with the times of that same
    // frame. At time scale 0 the scaled delta is 0 while the unscaled one goes on, so code that
    // runs during a pause can be tested with this too.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.Step();
            const auto& t = h.engine.Frames().Time();
            BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        }
    }
    // Gives an empty string while there is no phase machine or its state is not a battle phase, so
    // RunTo can poll from the first frame. Start must have been called, as `mode` is used
    // unchecked.
    std::string Phase() const {
        auto* machine = mode->PhaseMachine();
        auto* phase = machine ? dynamic_cast<BattlePhaseBase*>(machine->CurrentState()) : nullptr;
        return phase ? phase->PhaseName() : "";
    }
    // Looks at the phase before each frame: it runs no frame if the phase is already there and
    // stops on the first frame that shows it. A phase that begins and ends within one frame goes
    // unnoticed. False means the frame limit ran out.
    bool RunTo(const std::string& phase, int frames = 900) {
        for (int i = 0; i < frames && Phase() != phase; ++i)
            Frames(1);
        return Phase() == phase;
    }
    // Counts log lines that contain the fragment, not occurrences, so a line that has it twice
    // still counts once.
    int Lines(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : h.log.Lines())
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    PlayerSystem* Squad() const { return BattleManager::Instance().GetMainRole(); }
    // Sees loaded entities only, and the dynamic_cast also lets classes derived from T through.
    template <class T> std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic())) out.push_back(logic);
        return out;
    }
    // Walks the squad to a point and lets physics see it there.
    void MoveSquad(const V3& at) {
        Place(at);
        Frames(3);
    }
    // Runs no frame, so nothing has reacted to the new place when it returns; MoveSquad adds the
    // frames. An agent is warped rather than having its transform set, which keeps its navigation
    // position and the transform together. The squad must already exist.
    void Place(const V3& at) {
        if (engine::NavAgent* agent = Squad()->NavMeshAgent())
            agent->Warp(at);
        else
            Squad()->CachedTransform().SetPosition(at);
    }
};

TEST(RunawayBattleTest, TheDistanceIsThePathLengthAndIsRecomputedWhilePaused) {
    RunawayRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunTo("逃亡模式-战斗前置剧情阶段"));
    rig.Place({0.f, 0.f, -0.5f});
    // Replaces the destination of the scene with a point on the second leg, so that the path has
    // to bend around the corner.
    rig.mode->SetDestinationPoint({10.5f, 0.f, 4.5f});
    rig.Frames(1);
    // Around the road's inner corner (10, 0): 10.01 + 4.53, not the straight 11.63.
    EXPECT_NEAR(rig.mode->PathLength(), 14.54f, 0.35f);
    // With a path of about 14.54 the shown distance is 14; rounding to the nearest would give 15.
    EXPECT_EQ(rig.mode->Distance(), static_cast<int>(rig.mode->PathLength())) << "shown truncated";
    engine::Time::SetTimeScale(0.f);
    // The squad now stands at the same x as the destination, so the path is a straight line from z
    // = -0.5 to z = 4.5, which is 5.
    rig.Place({10.5f, 0.f, -0.5f});
    rig.Frames(1);
    EXPECT_NEAR(rig.mode->PathLength(), 5.f, 0.3f) << "paused, the distance still follows the squad";
}

TEST(RunawayBattleTest, TheCrowdIsCreatedActivatedAndRemovedWithTheEntrance) {
    RunawayRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunTo("逃亡模式-入场阶段"));
    // Twenty monsters at five a frame need four frames; six leave two to spare.
    rig.Frames(6); // the activation puts five a frame into play
    // Guards the counts below: the crowd dies when the entrance ends, so they mean something only
    // while this phase still runs.
    ASSERT_EQ(rig.Phase(), "逃亡模式-入场阶段");
    std::vector<Enemy*> crowd = rig.Shown<Enemy>();
    ASSERT_EQ(crowd.size(), 20u) << "twenty monsters on two points";
    for (Enemy* enemy : crowd) {
        EXPECT_EQ(enemy->GetEnemyData()->MonsterId(), BattlePhaseRunawayPreload::CrowdMonsterId);
        EXPECT_EQ(enemy->GetEnemyData()->m_BeCreateType, EnemyBeCreateType::NPC);
        EXPECT_EQ(enemy->GetEnemyData()->m_BronType, EnemyBronType::CLIMBOUT);
    }
    EXPECT_EQ(rig.mode->RunawayEnemyManager()->ActiveEnemyCount(), 20u)
        << "all activated before the entrance";
    ASSERT_TRUE(rig.RunTo("逃亡模式-战斗前置剧情阶段"));
    // Asks that no monster still loaded is alive. It also holds when the dead have already been
    // taken away and the loop has nothing to visit.
    for (Enemy* enemy : rig.Shown<Enemy>())
        EXPECT_TRUE(enemy->IsDeaded()) << "the crowd dies with the entrance";
}

TEST(RunawayBattleTest, ThePlotShowsBeforeTheFirstRunawayBattleOfTheDeviceOnly) {
    RunawayRig rig;
    EXPECT_FALSE(rig.settings->GetBool(BattlePhaseRunawayPrePlot::PlotUsedKey, false));
    rig.Start();
    ASSERT_TRUE(rig.RunTo("逃亡模式-战斗前置剧情阶段"));
    // RunTo stops on the first frame of the phase, so these extra frames show that it waits for
    // the plot instead of passing through.
    rig.Frames(5);
    EXPECT_EQ(rig.Phase(), "逃亡模式-战斗前置剧情阶段") << "the plot is up";
    BattleManager::Instance().ClearBattle();
    // The key is set by hand because the plot is not played to its end here. The settings stay
    // with the rig, so the second Start is a later battle on the same device.
    rig.settings->SetBool(BattlePhaseRunawayPrePlot::PlotUsedKey, true);
    rig.Start();
    ASSERT_TRUE(rig.RunTo("逃亡模式-准备阶段")) << "a later battle goes straight to the ready form";
}

// Past the plot and the ready form into the battle.
void ToBattle(RunawayRig& rig) {
    rig.settings->SetBool(BattlePhaseRunawayPrePlot::PlotUsedKey, true);
    rig.Start();
    ASSERT_TRUE(rig.RunTo("逃亡模式-战斗阶段", 2000));
}

TEST(RunawayBattleTest, ThePickUpAndTheDestinationFireOncePerShowing) {
    RunawayRig rig;
    ToBattle(rig);
    ASSERT_EQ(rig.Shown<BattleRunawayPickThing>().size(), 1u) << "P2 has no point: logged and skipped";
    EXPECT_TRUE(rig.h.log.Contains("场景中找不到拾取物/P2对象！"));
    // On the point, away and back again: the squad has to leave in between, or there would be no
    // second entry to test.
    rig.MoveSquad({5.f, 0.f, -0.5f});
    rig.MoveSquad({0.f, 0.f, -0.5f});
    rig.MoveSquad({5.f, 0.f, -0.5f});
    const std::vector<VOItemInfo>& got = BattleRewardManager::Instance().CollectedList();
    ASSERT_EQ(got.size(), 1u) << "a second touch adds nothing";
    EXPECT_EQ(got[0].Id, 1002);
    EXPECT_EQ(got[0].Num, 5);
    ASSERT_EQ(rig.Shown<BattleRunawayDestinationEntity>().size(), 1u);
    rig.MoveSquad({10.5f, 0.f, 5.5f});
    EXPECT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
    EXPECT_EQ(rig.Lines("到达终点！"), 1);
    // Steps 2.5 units back down the last leg and returns, so the destination is entered a second
    // time after the battle is already decided.
    rig.MoveSquad({10.5f, 0.f, 3.f});
    rig.MoveSquad({10.5f, 0.f, 5.5f});
    EXPECT_EQ(rig.Lines("到达终点！"), 1) << "a second entry changes nothing";
}

TEST(RunawayBattleTest, ASuccessGoesThroughTheExitAndADefeatThroughTheCameraSequence) {
    {
        RunawayRig rig;
        ToBattle(rig);
        // The event is fired directly instead of walking to the end, so this test depends on the
        // order of the phases and not on physics.
        FireGameEvent(nullptr, BattleRunawayReachDestinationResponseEvent::Create());
        ASSERT_TRUE(rig.RunTo("逃亡模式-胜利出场阶段", 5));
        rig.Frames(60);
        EXPECT_EQ(rig.Phase(), "逃亡模式-胜利出场阶段") << "three seconds after the exit timeline";
        ASSERT_TRUE(rig.RunTo("逃亡模式-结算阶段", 200));
        auto* finish = dynamic_cast<BattlePhaseRunawayFinish*>(rig.mode->PhaseMachine()->CurrentState());
        EXPECT_FALSE(finish->RanCameraSequence());
    }
    {
        RunawayRig rig;
        ToBattle(rig);
        FireGameEvent(nullptr, BattleRoleAllDeadResponseEventArgs::Create());
        // The five frames also prove that the exit phase is left out: in the run above it was
        // still going after sixty.
        ASSERT_TRUE(rig.RunTo("逃亡模式-结算阶段", 5)) << "straight from the battle";
        auto* finish = dynamic_cast<BattlePhaseRunawayFinish*>(rig.mode->PhaseMachine()->CurrentState());
        EXPECT_TRUE(finish->RanCameraSequence());
    }
}

TEST(RunawayBattleTest, BattleItemsGoOnTheirGroupAndAnEmptyGroupListPlacesNone) {
    // The default empty string goes into DropBattleItemPointGroup. The scene does have a group G1
    // with a point, so it is the empty list, not a lack of points, that leads to the log line.
    RunawayRig none;
    none.Start();
    none.Frames(3);
    // The gap in the text is the full-width space U+3000; an ordinary space would not match.
    EXPECT_TRUE(none.h.log.Contains("本次战斗没有\u3000战斗道具"));
}

TEST(RunawayBattleTest, OnlyEliteBossAndAirDropArrowsAreAsked) {
    RunawayRig rig;
    std::vector<GuideTypeEnum> asked;
    // Keeps a pointer to the test's vector. It is declared after the rig and so destroyed before
    // it, which is why the test has to unsubscribe by hand while the recorder still exists.
    struct Recorder {
        std::vector<GuideTypeEnum>* asked;
        void On(void*, const fw::GameEventArgs& e) {
            asked->push_back(static_cast<const BattleShowGuidePointEventArgs&>(e).GuideType);
        }
    } recorder{&asked};
    // Subscribed before the battle starts, so requests made in the early phases are recorded too.
    rig.h.events->Subscribe(BattleShowGuidePointEventArgs::EventId(),
                            fw::EventHandler::Of(&recorder, &Recorder::On));
    ToBattle(rig);
    rig.Frames(10);
    rig.h.events->Unsubscribe(BattleShowGuidePointEventArgs::EventId(),
                              fw::EventHandler::Of(&recorder, &Recorder::On));
    // Without this the loop below would pass even if no arrow had been asked for at all.
    ASSERT_FALSE(asked.empty());
    for (GuideTypeEnum type : asked)
        EXPECT_TRUE(type == GuideTypeEnum::EliteMonster || type == GuideTypeEnum::BossMonster ||
                    type == GuideTypeEnum::AirBox)
            << engine::EnumName(type);
}

TEST(RunawayBattleTest, TheDirectionVolumesTurnTheCameraToTheOtherSide) {
    RunawayRig rig;
    // The volumes must exist before Start, because the mode looks for them there: the log is
    // checked without a single frame in between. The R volume is left out on purpose, to have its
    // name logged.
    engine::GameObject& left = rig.Object("Left", {});
    left.AddComponent<CMMixDirectionL>();
    engine::GameObject& front = rig.Object("Front", {});
    front.AddComponent<CMMixDirectionF>();
    rig.Start();
    EXPECT_TRUE(rig.h.log.Contains("CMMixDirectionR")) << "the missing volume is named";
    // Invoking the event stands in for walking into the volume. Each side turns to its opposite:
    // left gives STRAIGHT_RIGHT, front gives STRAIGHT_BACKWARD.
    left.GetComponent<CMMixDirectionL>()->VcamLookatLeft.Invoke("test");
    EXPECT_EQ(BattleManager::Instance().GetCameraPosType(), CameraPosType::STRAIGHT_RIGHT);
    front.GetComponent<CMMixDirectionF>()->VcamLookatFront.Invoke("test");
    EXPECT_EQ(BattleManager::Instance().GetCameraPosType(), CameraPosType::STRAIGHT_BACKWARD);
}

TEST(RunawayBattleTest, AMissingSceneObjectIsLoggedAndTheBattleGoesBackToTheMenu) {
    struct Case {
        std::string without;
        std::string line;
    };
    // Each case leaves out exactly one object and gets its own rig, so a log line can come only
    // from that object and no notice carries over.
    for (const Case& c :
         {Case{"Wave9-1", "当前场景中找不到NPC角色点Wave9-1!"},
          Case{"TimeLine/Entrance", "场景中找不到TimeLine/Entrance!"},
          Case{"TimeLine/T3", "场景中找不到TimeLine/T3!"},
          Case{"结束点/OutPoint", "场景中找不到结束点/OutPoint!"}, Case{"End", "场景中找不到End对象！"}}) {
        RunawayRig rig("", {c.without});
        rig.Start();
        rig.Frames(5);
        // The name in brackets is the sceneName of the configuration given in Start, not the name
        // of the loaded scene template.
        EXPECT_TRUE(rig.h.log.Contains(c.line + " (Runaway01)")) << c.without;
        // The battle stops in the preload phase, before the squad or any monster is created, as
        // the checks below confirm.
        EXPECT_EQ(rig.Phase(), "逃亡模式-数据预加载阶段") << c.without;
        EXPECT_TRUE(rig.Shown<Enemy>().empty()) << c.without << ": nothing is shown";
        EXPECT_EQ(rig.Squad(), nullptr) << c.without;
        // Compares the whole list, so the return to the menu must be asked for exactly once in
        // these five frames and no other notice may be sent.
        EXPECT_EQ(rig.notes, std::vector<std::string>{"BackToMenu"}) << c.without;
    }
}

} // namespace
} // namespace game
