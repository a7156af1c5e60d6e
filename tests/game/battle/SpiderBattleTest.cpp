// The spider battle on a small field: the opening wave spread over the birth groups, the three ends and
// the first one fixing the result, the guide arrows, the once-per-device entrance, teaching and tip, the
// stage-pass announcement, the poison traps and the battles that go back to the menu for a missing
// object; and the cocoons that free a hero.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TimelinePlayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "framework/SettingComponent.h"
#include "game/battle/Trap.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleCreateRequestEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/spawn/BattleEnemyManagerSpider.h"
#include "game/battle/spider/BattleModeSpider.h"
#include "game/battle/spider/BattlePhaseSpider.h"
#include "game/battle/spider/BattleSpiderEvents.h"
#include "game/battle/spider/SpiderCocoon.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/data/battle/DRBattleItem.h"
#include "game/enemy/Enemy.h"
#include "game/entity/BattleTimerManager.h"
#include "game/ui/BattleTipEventArgs.h"
#include "game/ui/TipManger.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"
#include "support/ScriptedDailyMode.h"

namespace game {
namespace spiderbattletest {

// Whole spider battles run on a flat field built in code and are judged from outside, by the
// phases logged, the events fired, the entities loaded and the mode's result. A setup struct
// shapes the battle row, the scene and the configuration; Start hands the mode to the battle
// manager, and Frames steps engine and manager together until the wanted phase is reached.
// First-visit keys live in settings that outlast a battle, so the rig clears them at both ends.
// The cocoon tests need no battle: a smaller rig moves a squad object in and out of reach and
// records the requests to create a hero.
constexpr int kBattleId = 900;
using V3 = engine::Vector3;

using ScriptedSpiderMode = battletest::ScriptedDailyMode<BattleModeSpider, SpiderModeSceneConfigInfo>;

// The field's shape: the battle row's cells, the trap points the configuration names and those the scene
// has under "毒物陷阱位置" (no node at all when `trapNode` is false), the born groups named.
struct SpiderSetup {
    // The first number is the size of the opening wave, so by default no enemy has to be shown
    // before the entrance.
    std::string waves = "[0,0,0,0,0]";
    int target = 30;
    int stageTime = 300;
    int traps = 0;
    // These are the names the configuration asks for, and trapChildren the points the scene really
    // has. A name in the first list alone makes a missing point.
    std::vector<std::string> trapNames{"T1", "T2", "T3", "T4", "T5"};
    std::vector<std::string> trapChildren{"T1", "T2", "T3", "T4", "T5"};
    bool trapNode = true;
    std::vector<std::string> groups{"Group1", "Group2", "Group3"};
};

// The harness is declared first because the configuration fixture is built on its root. The setup
// is kept as a member since both the constructor and Start read it.
struct SpiderRig {
    battletest::BattleHarness h;
    test::ConfigFixture config;
    fw::SettingComponent* settings = nullptr;
    // Not owned: the battle manager takes the mode in Start. After ClearBattle the pointer must
    // not be used until Start sets it again.
    ScriptedSpiderMode* mode = nullptr;
    SpiderSetup setup;
    std::vector<std::string> notes;
    std::vector<std::pair<int, int>> passes; // (stage type, dungeon id)
    std::vector<BattleFinishResultEnum> passResults;
    std::vector<std::string> tips;

    // Everything a battle looks up is put in place here: settings, table rows, navigation and
    // scene objects. A test may still add objects or set keys between this and Start.
    explicit SpiderRig(SpiderSetup s = {}) : config(*h.root), setup(std::move(s)) {
        CoroutineManager::Instance();
        settings = &h.root->AddComponent<fw::SettingComponent>();
        GameEntry::SetSetting(settings);
        // Needs the settings component created just above, since the keys are removed through that
        // pointer.
        ForgetFirstVisit();
        heroestest::LoadShipped<DRBattleItem>(h.tables, "BattleItem");
        h.tables.Add<DRBattleBaseSpider>(kBattleId,
                                         {{"NaturalRefresh", setup.waves},
                                          {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]*[10010,100]"},
                                          {"NaturalRefreshLibElite", "[30010,100]*[30010,100]*[30010,100]"},
                                          {"TrapNumber", std::to_string(setup.traps)},
                                          {"TrapResidue", "2004"},
                                          {"StageTime", std::to_string(setup.stageTime)},
                                          {"TargetKillNumber", std::to_string(setup.target)},
                                          {"DropBattleItemRate", "0"}});
        engine::SceneTemplate scene;
        scene.name = "SpiderTest";
        // One flat square of 60 by 60 units around the origin, with an agent radius of 0 so that
        // the edges are not trimmed. All birth and trap points lie well inside it.
        scene.navigation = nlohmann::json::parse(R"({"cellSize":0.5,"agentRadius":0,"areas":[
            {"area":0,"y":0,"polygon":[[-30,-30],[30,-30],[30,30],[-30,30]]}]})");
        h.engine.GetWorld().LoadScene(scene);
        Object("PlayerBornPos1", {0.f, 0.f, 0.f});
        // Each birth group hangs under this root and has a single point. The scene has all three
        // groups whatever the setup names, so a missing group is made by naming one that is not
        // here.
        engine::GameObject& born = Object("BornPosRoot", {});
        engine::GameObject& g1 = Object("Group1", {-10.f, 0.f, 10.f}, &born);
        Object("Point_0", {-10.f, 0.f, 10.f}, &g1);
        engine::GameObject& g2 = Object("Group2", {10.f, 0.f, 10.f}, &born);
        Object("Point_0", {10.f, 0.f, 10.f}, &g2);
        engine::GameObject& g3 = Object("Group3", {0.f, 0.f, -12.f}, &born);
        Object("Point_0", {0.f, 0.f, -12.f}, &g3);
        if (setup.trapNode) {
            engine::GameObject& node = Object(BattleModeSpider::TrapNodeName, {});
            // Points stand 4 apart from x = -8, so five of them are at -8, -4, 0, 4 and 8. The
            // differing x lets a test tell the points apart by that coordinate alone.
            float x = -8.f;
            for (const std::string& name : setup.trapChildren) {
                Object(name, {x, 0.f, 5.f}, &node);
                x += 4.f;
            }
        }
        // The handlers are bound to this rig's address, so the rig must stay where it was built,
        // and the destructor has to unsubscribe the same three pairs.
        h.events->Subscribe(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &SpiderRig::OnNotify));
        h.events->Subscribe(StagePassEvent::EventId(), fw::EventHandler::Of(this, &SpiderRig::OnPass));
        h.events->Subscribe(BattleTipEventArgs::EventId(), fw::EventHandler::Of(this, &SpiderRig::OnTip));
    }
    // The recorders are unsubscribed before the battle is cleared, so nothing fired by the
    // clearing reaches them. The settings are cleaned and saved while the component still exists,
    // and only then is the global pointer dropped. The time scale is global too and is put back to
    // 1 for the next test.
    ~SpiderRig() {
        h.events->Unsubscribe(UINotifyEventArgs::EventId(), fw::EventHandler::Of(this, &SpiderRig::OnNotify));
        h.events->Unsubscribe(StagePassEvent::EventId(), fw::EventHandler::Of(this, &SpiderRig::OnPass));
        h.events->Unsubscribe(BattleTipEventArgs::EventId(), fw::EventHandler::Of(this, &SpiderRig::OnTip));
        BattleManager::Instance().ClearBattle();
        ForgetFirstVisit();
        settings->Save();
        GameEntry::SetSetting(nullptr);
        engine::Time::SetTimeScale(1.f);
    }
    // The settings file outlives the test: each rig starts as a device that never played this mode.
    void ForgetFirstVisit() {
        for (const char* key : {BattlePhaseSpiderPhase::CameraEntranceUsedKey,
                                BattlePhaseSpiderPhase::TeachedKey, BattlePhaseSpiderPhase::VisitedKey})
            settings->Remove(key);
    }
    void OnNotify(void*, const fw::GameEventArgs& e) {
        notes.push_back(engine::EnumName(static_cast<const UINotifyEventArgs&>(e).NotifyType));
    }
    // Turns the tip's text back into its key, so a test compares keys and not wording.
    void OnTip(void*, const fw::GameEventArgs& e) {
        tips.push_back(TipManger::KeyOfText(static_cast<const BattleTipEventArgs&>(e).TipContent));
    }
    // The two lists grow together: passResults[i] belongs to passes[i].
    void OnPass(void*, const fw::GameEventArgs& e) {
        const auto& pass = static_cast<const StagePassEvent&>(e);
        passes.emplace_back(pass.StageType, pass.ChapterId);
        passResults.push_back(pass.ResultEnum);
    }

    engine::GameObject& Object(const std::string& name, const V3& at, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject(name);
        if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform());
        object.GetTransform().SetPosition(at);
        return object;
    }

    // May be called again on the same rig after ClearBattle, which keeps the scene and the
    // settings and so plays a second battle on the same device.
    void Start() {
        VODailyMissionStageInfo stage;
        stage.StageId = 1000201;
        stage.DailyMissionId = 10002;
        stage.BattleIdList = {kBattleId};
        stage.SceneConfigIdList = {2001};
        SpiderModeSceneConfigInfo scene;
        scene.baseInfo.commonInfo.sceneName = "Spider01";
        scene.baseInfo.commonInfo.playerBornPosNameList = {"PlayerBornPos1"};
        // Names go in unchecked, so a group the scene lacks reaches the mode as it would from a
        // faulty configuration.
        for (const std::string& group : setup.groups) {
            SaveMonsterBornInfo info;
            info.bornGroupName = group;
            info.bornType = EnemyBronType::STANDOUT;
            info.rallyType = EnemyRallyType::WALK;
            scene.baseInfo.commonInfo.bornInfoList.push_back(info);
        }
        scene.baseInfo.poisonTrapPointNameList = setup.trapNames;
        auto made = std::make_unique<ScriptedSpiderMode>(stage, scene);
        // Taken before the move, because the unique pointer is empty once the manager has the
        // mode.
        mode = made.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::SPIDER, std::move(made));
    }
    // The engine steps first, then the manager is updated with that same frame's scaled and
    // unscaled times, so both run on one clock.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.Step();
            const auto& t = h.engine.Frames().Time();
            BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        }
    }
    // Gives an empty string while there is no phase machine or no current phase, which matches no
    // phase name. The mode must have been set by Start.
    std::string Phase() const {
        auto* machine = mode->PhaseMachine();
        auto* phase = machine ? dynamic_cast<BattlePhaseBase*>(machine->CurrentState()) : nullptr;
        return phase ? phase->PhaseName() : "";
    }
    // Looks before it steps, so it costs no frame when the phase is already current and stops on
    // the frame that reaches it. A phase that comes and goes within one frame is not seen here;
    // Entered() finds it in the log.
    bool RunTo(const std::string& phase, int frames = 900) {
        for (int i = 0; i < frames && Phase() != phase; ++i)
            Frames(1);
        return Phase() == phase;
    }
    // The phases entered, in order, from the log.
    std::vector<std::string> Entered() const {
        std::vector<std::string> out;
        // A line counts when it starts with the entry marker and the mode's name. Only the marker
        // is cut off, so "进入=>蜘蛛领地模式-结算阶段" becomes "蜘蛛领地模式-结算阶段", the form Phase() is compared
        // with.
        for (const auto& line : h.log.Lines())
            if (line.text.rfind("进入=>蜘蛛领地模式-", 0) == 0)
                out.push_back(line.text.substr(std::string("进入=>").size()));
        return out;
    }
    // Picks entities by the dynamic type of their logic, so classes derived from T are included,
    // and entities not yet loaded are not.
    template <class T> std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic())) out.push_back(logic);
        return out;
    }
};

const std::string P = "蜘蛛领地模式-";

TEST(SpiderBattleTest, TheOpeningWaveIsSpreadOverTheBirthGroupsWithTheRemainderInGroupZero) {
    using Split = std::vector<std::pair<int, int>>;
    struct Case {
        int enemies, groups;
        Split draws;
    };
    // Each group gets the whole quotient and the remainder is a further draw for group 0: 7 over 3
    // is 2, 2, 2 and then 1 more. With fewer enemies than groups the first ones get one each, so 2
    // over 3 leaves the last group out. An even split adds no remainder draw, and no enemies means
    // no draws.
    for (const Case& c : {Case{7, 3, {{0, 2}, {1, 2}, {2, 2}, {0, 1}}}, Case{2, 3, {{0, 1}, {1, 1}}},
                          Case{5, 1, {{0, 5}}}, Case{0, 3, {}}, Case{3, 3, {{0, 1}, {1, 1}, {2, 1}}}})
        EXPECT_EQ(BattleModeSpider::SplitOverGroups(c.enemies, c.groups), c.draws)
            << c.enemies << " over " << c.groups;

    // A group the scene does not have counts nothing: 4 over Group1 and a missing one make 2 to wait for.
    SpiderSetup setup;
    setup.waves = "[4,0,0,0,0]";
    setup.groups = {"Group1", "Missing"};
    SpiderRig rig(setup);
    rig.Start();
    // The count is read from the phase object itself, so the run has to stop while the preload is
    // still the current phase.
    ASSERT_TRUE(rig.RunTo(P + "预加载阶段", 5));
    auto* preload = dynamic_cast<BattlePhaseSpiderPreload*>(rig.mode->PhaseMachine()->CurrentState());
    EXPECT_EQ(preload->InitEnemyCount(), 2);
    EXPECT_TRUE(rig.h.log.Contains("不存在这个出生点：Missing"));
    ASSERT_TRUE(rig.RunTo(P + "入场阶段", 300)) << "the two shown are all it waits for";
    EXPECT_EQ(rig.Shown<Enemy>().size(), 2u);
}

TEST(SpiderBattleTest, TheFirstEndFixesTheResult) {
    {
        // A target of 0 is met as the data preload sets it; the phases still run, the battle phase only
        // hands over to the finish.
        SpiderSetup setup;
        setup.target = 0;
        SpiderRig rig(setup);
        rig.Start();
        rig.Frames(1);
        EXPECT_TRUE(rig.mode->IsBattleFinish());
        EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
        ASSERT_TRUE(rig.RunTo(P + "结算阶段", 1200));
        EXPECT_EQ(rig.Entered(), (std::vector<std::string>{P + "数据预加载阶段", P + "预加载阶段",
                                                           P + "入场阶段", P + "教学阶段", P + "准备阶段",
                                                           P + "战斗中阶段", P + "结算阶段"}));
    }
    {
        SpiderSetup setup;
        setup.stageTime = 0;
        SpiderRig rig(setup);
        rig.Start();
        // Calls the manager directly with no time passed and without an engine step: a stage time
        // of 0 must be over at once, not after a first tick.
        BattleManager::Instance().Update(0.f, 0.f);
        EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::TIME_OVER)
            << "on the mode's first update";
        EXPECT_TRUE(rig.h.log.Contains("战斗时间结束！"));
    }
    {
        SpiderRig rig;
        // Counts the device as already taught, so no teaching holds up the way to the battle
        // phase.
        rig.settings->SetBool(BattlePhaseSpiderPhase::TeachedKey, true);
        rig.Start();
        ASSERT_TRUE(rig.RunTo(P + "战斗中阶段", 1200));
        FireGameEvent(nullptr, BattleRoleAllDeadResponseEventArgs::Create());
        ASSERT_TRUE(rig.RunTo(P + "结算阶段", 5));
        // Makes both other ends true at once, no enemy left to kill and no time left, after the
        // squad's death has already decided the battle.
        rig.mode->SpiderEnemyManager()->SetTargetEnemyNumber(0);
        BattleTimerManager::Instance().SetStageTime(0.f);
        rig.Frames(3);
        EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::ROLE_ALL_DEAD)
            << "neither kills nor time change a finished battle";
    }
}

TEST(SpiderBattleTest, NormalAndEliteArrowsWaitForTheEndOfTheCountTheOthersComeEveryTick) {
    SpiderRig rig;
    rig.settings->SetBool(BattlePhaseSpiderPhase::TeachedKey, true);
    std::vector<GuideTypeEnum> asked;
    struct Recorder {
        std::vector<GuideTypeEnum>* asked;
        void On(void*, const fw::GameEventArgs& e) {
            asked->push_back(static_cast<const BattleShowGuidePointEventArgs&>(e).GuideType);
        }
    } recorder{&asked};
    // The recorder is a local object, so its handler is removed at the end of the test, before the
    // object goes.
    rig.h.events->Subscribe(BattleShowGuidePointEventArgs::EventId(),
                            fw::EventHandler::Of(&recorder, &Recorder::On));
    rig.Start();
    ASSERT_TRUE(rig.RunTo(P + "战斗中阶段", 1200));
    // Drops the requests made on the way into the phase, so the next five frames are judged alone.
    asked.clear();
    rig.Frames(5);
    // As a set, since the same arrow is asked for on many ticks. Comparing the whole set also
    // proves that no normal or elite arrow came.
    const std::set<GuideTypeEnum> early(asked.begin(), asked.end());
    EXPECT_EQ(early, (std::set<GuideTypeEnum>{GuideTypeEnum::BossMonster, GuideTypeEnum::SpiderCocoon,
                                              GuideTypeEnum::AirBox}))
        << "30 left is not below the threshold of " << rig.config.Info().BATTLE_SPIDER_LEFT_ENEMY_SHOW_POINT;
    // One below the threshold is the highest count that brings the remaining arrows, which checks
    // the limit itself. The kill target is set directly, so no enemy has to die.
    rig.mode->SpiderEnemyManager()->SetTargetEnemyNumber(
        rig.config.Info().BATTLE_SPIDER_LEFT_ENEMY_SHOW_POINT - 1);
    asked.clear();
    rig.Frames(5);
    const std::set<GuideTypeEnum> late(asked.begin(), asked.end());
    EXPECT_TRUE(late.count(GuideTypeEnum::LittleMonster) && late.count(GuideTypeEnum::EliteMonster));
    rig.h.events->Unsubscribe(BattleShowGuidePointEventArgs::EventId(),
                              fw::EventHandler::Of(&recorder, &Recorder::On));
}

TEST(SpiderBattleTest, EntranceTeachingAndTipComeInTheFirstSpiderBattleOfTheDeviceOnly) {
    SpiderSetup setup;
    setup.target = 0; // straight to the finish once the battle phase is reached
    SpiderRig rig(setup);
    engine::GameObject& timeline = rig.Object("TimeLine", {});
    engine::GameObject& entrance = rig.Object("Entrance", {}, &timeline);
    // The entrance gets a real one-second timeline, placed in the scene before Start, so that
    // playing it leaves a trace: the object is inactive afterwards.
    entrance.AddComponent<engine::TimelinePlayer>().SetDuration(1.f);
    rig.Start();
    ASSERT_TRUE(rig.RunTo(P + "入场阶段", 300));
    EXPECT_TRUE(rig.settings->GetBool(BattlePhaseSpiderPhase::CameraEntranceUsedKey)) << "saved as it plays";
    ASSERT_TRUE(rig.RunTo(P + "结算阶段", 1200));
    EXPECT_FALSE(entrance.ActiveSelf()) << "the cut-scene played and was put away";
    EXPECT_TRUE(rig.settings->Has(BattlePhaseSpiderPhase::TeachedKey));
    EXPECT_TRUE(rig.settings->GetBool(BattlePhaseSpiderPhase::VisitedKey));
    EXPECT_EQ(rig.tips, std::vector<std::string>{"text_Tips_2001"}) << "the first-visit tip";
    const std::vector<std::string> first = rig.Entered();

    // Only the battle is cleared. The rig and its settings stay, so the second Start finds the
    // keys the first battle saved.
    BattleManager::Instance().ClearBattle();
    // Switched on again so that a second playing would show, as it would put the object away once
    // more.
    entrance.SetActive(true);
    // Entered() reads the whole log, so without this the second chain would be listed behind the
    // first.
    rig.h.log.Clear();
    rig.tips.clear();
    rig.Start();
    ASSERT_TRUE(rig.RunTo(P + "结算阶段", 1200));
    EXPECT_FALSE(rig.mode->IsTeaching());
    EXPECT_TRUE(rig.tips.empty());
    EXPECT_TRUE(entrance.ActiveSelf()) << "no cut-scene the second time";
    EXPECT_EQ(rig.Entered(), first) << "the same chain, nothing shown";
}

TEST(SpiderBattleTest, EveryResultIsAnnouncedAsADailyMissionStagePass) {
    for (bool win : {true, false}) {
        SpiderSetup setup;
        // With a target of 0 the battle is won without a kill. With 30 it stays open until the
        // squad's death is fired below.
        setup.target = win ? 0 : 30;
        SpiderRig rig(setup);
        rig.settings->SetBool(BattlePhaseSpiderPhase::TeachedKey, true);
        rig.Start();
        ASSERT_TRUE(rig.RunTo(P + "战斗中阶段", 1200));
        if (!win) FireGameEvent(nullptr, BattleRoleAllDeadResponseEventArgs::Create());
        ASSERT_TRUE(rig.RunTo(P + "结算阶段", 10));
        // Two more frames in the finish give a repeated announcement the chance to appear; exactly
        // one is expected.
        rig.Frames(2);
        ASSERT_EQ(rig.passes.size(), 1u) << win;
        // The id announced is the daily mission's, 10002, not the stage's, 1000201.
        EXPECT_EQ(rig.passes[0], std::make_pair(StagePassEvent::DailyMissionStage, 10002)) << win;
        EXPECT_EQ(rig.passResults[0],
                  win ? BattleFinishResultEnum::MISSION_SUCESS : BattleFinishResultEnum::ROLE_ALL_DEAD);
    }
}

TEST(SpiderBattleTest, TrapsGoOnDistinctNamedPointsWithTheirVariantAndResidue) {
    SpiderSetup setup;
    // Three traps for five named points, so the preload has to choose, and choosing one twice
    // would show in the set of positions.
    setup.traps = 3;
    SpiderRig rig(setup);
    rig.Start();
    ASSERT_TRUE(rig.RunTo(P + "入场阶段", 300));
    EXPECT_TRUE(rig.h.log.Contains("陷阱加载完成！"));
    std::vector<Trap*> traps = rig.Shown<Trap>();
    ASSERT_EQ(traps.size(), 3u);
    std::set<float> points;
    for (Trap* trap : traps) {
        points.insert(trap->CachedTransform().Position().x);
        auto data = std::dynamic_pointer_cast<TrapData>(trap->GetSceneEntityData());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->TrapResidueId, 2004);
        const std::string prefix = BattlePhaseSpiderPreload::TrapAssetPrefix;
        ASSERT_EQ(data->AssetName.rfind(prefix, 0), 0u);
        // The asset name is the prefix followed by the variant number, so a name ending in 4 reads
        // as 4. Any variant from 1 to 6 is accepted, which keeps the test independent of the one
        // chosen.
        const int variant = std::stoi(data->AssetName.substr(prefix.size()));
        EXPECT_TRUE(variant >= 1 && variant <= 6) << data->AssetName;
    }
    EXPECT_EQ(points.size(), 3u) << "three distinct points";
    EXPECT_EQ(rig.mode->TrapsPlaced(), 3);
}

TEST(SpiderBattleTest, APreloadWithoutEnemiesOrWithMissingTrapPointsStillReachesTheEntrance) {
    {
        SpiderSetup setup;
        setup.traps = 3;
        // Three names for three traps pass the count check, and the missing point turns up only
        // when its trap is placed. The other two are still placed, and the preload must wait for
        // two, not three.
        setup.trapNames = {"T1", "T2", "Gone"};
        setup.trapChildren = {"T1", "T2"};
        SpiderRig rig(setup);
        rig.Start();
        ASSERT_TRUE(rig.RunTo(P + "入场阶段", 300)) << "once the squad and the two traps placed are shown";
        EXPECT_EQ(rig.Shown<Trap>().size(), 2u);
        EXPECT_TRUE(rig.h.log.Contains("Gone")) << "the missing point is named";
        EXPECT_EQ(rig.mode->TrapsPlaced(), 2);
    }
    {
        SpiderSetup setup;
        setup.traps = 3;
        // Here the names themselves are too few, 2 for 3 traps. That is refused as a whole, so not
        // even the two points that exist get a trap.
        setup.trapNames = {"T1", "T2"};
        SpiderRig rig(setup);
        rig.Start();
        ASSERT_TRUE(rig.RunTo(P + "入场阶段", 300)) << "too few points place none and hold nothing up";
        EXPECT_TRUE(rig.h.log.Contains("场景中毒物陷阱的点的数量小于配置中的陷阱数量！"));
        EXPECT_TRUE(rig.Shown<Trap>().empty());
    }
}

TEST(SpiderBattleTest, AMissingSceneObjectIsLoggedAndTheBattleGoesBackToTheMenu) {
    SpiderSetup setup;
    setup.traps = 3;
    setup.trapNode = false;
    SpiderRig rig(setup);
    rig.Start();
    rig.Frames(5);
    EXPECT_TRUE(rig.h.log.Contains("场景中找不到【毒物陷阱位置】节点！ (Spider01)"));
    // Still in the first phase after five frames: the failed lookup stops the chain before
    // anything is loaded.
    EXPECT_EQ(rig.Phase(), P + "数据预加载阶段");
    EXPECT_EQ(BattleManager::Instance().GetMainRole(), nullptr) << "nothing is shown";
    // One request in five frames, so the way back to the menu is not asked for again on each
    // update.
    EXPECT_EQ(rig.notes, std::vector<std::string>{"BackToMenu"});
    EXPECT_TRUE(rig.passes.empty()) << "no finish, nothing counted";
}

// ---------------------------------------------------------------- cocoons

struct CocoonRig {
    // Comes before the manager and the handlers, which work through its events, and so outlives
    // them. There is no battle behind this rig: requests to create a hero are recorded and go no
    // further here.
    battletest::BattleHarness h;
    test::ConfigFixture config;
    BattleSpiderCocoonInfoManager info;
    std::vector<int> created;
    engine::GameObject* squad = nullptr;

    CocoonRig() : config(*h.root) {
        h.events->Subscribe(BattleRoleCreateRequestEventArgs::EventId(),
                            fw::EventHandler::Of(this, &CocoonRig::OnCreate));
    }
    ~CocoonRig() {
        h.events->Unsubscribe(BattleRoleCreateRequestEventArgs::EventId(),
                              fw::EventHandler::Of(this, &CocoonRig::OnCreate));
    }
    void OnCreate(void*, const fw::GameEventArgs& e) {
        created.push_back(static_cast<const BattleRoleCreateRequestEventArgs&>(e).RoleInfo.RoleId);
    }
    // The role carries just its id, which is what the hero's model and the later create request
    // are checked against.
    SpiderCocoon* Show(int roleId, const V3& at) {
        VONewRoleInfo role;
        role.RoleId = roleId;
        auto data = std::make_shared<SpiderCocoonData>("SpiderMode/Cocoon/SpiderCocoon", role);
        data->Position = at;
        return h.Show<SpiderCocoon>(data, EntityShow::ShowSpiderCocoon);
    }
    // Built on the first call and then moved, so entering and leaving are done by one and the same
    // object. It needs both the Player layer and a collider to count as the squad for a cocoon.
    void Squad(const V3& at) {
        if (squad == nullptr) {
            squad = &h.engine.GetWorld().CreateObject("Squad");
            squad->SetLayer(h.engine.Layers().IndexOf("Player"));
            squad->AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        }
        squad->GetTransform().SetPosition(at);
    }
    // Sixty steps make a second. Adding 0.5 rounds to the nearest step; plain truncation could
    // lose one when a product such as 0.85 * 60 falls just under 51.
    void Seconds(float s) { h.Step(static_cast<int>(s * 60.f + 0.5f)); }
};

TEST(SpiderCocoonTest, LeavingKeepsTheTimeGatheredAndTheFreedHeroComesASecondLaterTheCocoonGoesTwoAfter) {
    CocoonRig rig;
    const float duration = rig.config.Info().BATTLE_SPIDER_COCOON_SAVE_DURATION;
    // The test gathers about one second, leaves, and later waits for the rest less 0.2 s. A short
    // duration would free the hero too early or make that wait negative.
    ASSERT_GT(duration, 2.f);
    // About 36 units from the cocoon, well out of reach. The other position used, x = 11, is one
    // unit away from it.
    rig.Squad({30.f, 0.f, 30.f});
    SpiderCocoon* cocoon = rig.Show(1002, {10.f, 0.f, 0.f});
    ASSERT_NE(cocoon, nullptr);
    rig.h.Step(3); // the hero model loads
    engine::GameObject* model = cocoon->RoleModel();
    ASSERT_NE(model, nullptr) << "RoleCompose/Role1002 under the container";
    engine::Animator* animator = model->FindAllInChildren<engine::Animator>(true).front();
    EXPECT_TRUE(animator->GetBool(SpiderCocoon::ShackleParameter));
    EXPECT_EQ(rig.info.GetSpiderCocoonPositions(), (std::map<int, V3>{{1002, V3{10.f, 0.f, 0.f}}}));
    ASSERT_EQ(rig.h.EffectsOf(SpiderCocoon::CocoonEffectId).size(), 1u);

    rig.Squad({11.f, 0.f, 0.f});
    rig.Seconds(1.f);
    rig.Squad({30.f, 0.f, 30.f});
    // Two steps let the cocoon notice that the squad has gone before the timer is read.
    rig.h.Step(2);
    const float gathered = cocoon->ActiveTimer();
    EXPECT_NEAR(gathered, 1.f, 0.05f);
    ASSERT_NE(cocoon->Display(), nullptr);
    EXPECT_FALSE(cocoon->Display()->IsProgressShown()) << "leaving hides the ring";
    // Two seconds away would show either mistake: a timer still running would be near 3, one that
    // was reset would be 0.
    rig.Seconds(2.f);
    EXPECT_FLOAT_EQ(cocoon->ActiveTimer(), gathered) << "and keeps the time";

    rig.Squad({11.f, 0.f, 0.f});
    // Stops 0.2 s short. With a duration of 3 and 1 gathered it waits 1.8 s, so a timer that had
    // lost its first second would not be done in the loop below.
    rig.Seconds(duration - gathered - 0.2f);
    EXPECT_FALSE(cocoon->IsActivated());
    EXPECT_TRUE(cocoon->Display()->IsProgressShown());
    // At most half a second, enough for the missing 0.2 s. Stopping on the very step of the
    // release gives the delays below a known start.
    for (int i = 0; i < 30 && !cocoon->IsActivated(); ++i)
        rig.h.Step();
    ASSERT_TRUE(cocoon->IsActivated()) << "the rest of the duration frees the hero";
    EXPECT_NEAR(cocoon->ActiveTimer(), duration, 0.05f);
    EXPECT_FALSE(animator->GetBool(SpiderCocoon::ShackleParameter));
    rig.h.Step();
    EXPECT_EQ(rig.h.EffectsOf(SpiderCocoon::ReleaseEffectId).size(), 1u);
    EXPECT_TRUE(rig.created.empty());
    // With the step above this is about 0.87 s after the release, still under the second. The next
    // 0.2 s passes it at about 1.07.
    rig.Seconds(0.85f);
    EXPECT_TRUE(rig.created.empty());
    rig.Seconds(0.2f);
    EXPECT_EQ(rig.created, std::vector<int>{1002}) << "a second after the release";
    EXPECT_TRUE(rig.info.GetSpiderCocoonPositions().empty()) << "its arrow goes";
    EXPECT_TRUE(cocoon->Available());
    // Reaches about 2.87 s after the release, just before the cocoon goes at 3. The 0.3 s that
    // follow take it past that.
    rig.Seconds(1.8f);
    EXPECT_TRUE(cocoon->Available());
    rig.Seconds(0.3f);
    EXPECT_FALSE(cocoon->Available()) << "hidden two seconds later";
    // The squad stays beside the spent cocoon for another second, which must not bring the same
    // hero twice.
    rig.Squad({11.f, 0.f, 0.f});
    rig.Seconds(1.f);
    EXPECT_EQ(rig.created.size(), 1u);
}

TEST(SpiderCocoonTest, ASecondCocoonOfTheSameHeroMovesItsArrowWithAWarning) {
    CocoonRig rig;
    // The events are fired by hand, without cocoon entities, so the manager is tested alone.
    FireGameEvent(nullptr, BattleSpiderCocoonCreateResponseEventArgs::Create(1002, V3{1.f, 0.f, 0.f}));
    FireGameEvent(nullptr, BattleSpiderCocoonCreateResponseEventArgs::Create(1002, V3{2.f, 0.f, 0.f}));
    rig.h.Step();
    // Positions are kept by hero id, so the second one replaces the first and does not add an
    // entry.
    EXPECT_EQ(rig.info.GetSpiderCocoonPositions(), (std::map<int, V3>{{1002, V3{2.f, 0.f, 0.f}}}));
    EXPECT_TRUE(rig.h.log.Contains("1002"));
    // The repeat is logged with the hero's id but below the level of an error.
    EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Error), 0u);
    rig.info.Clear();
    // Another hero's id is used, so an entry here could come only from this event and not from
    // something Clear left behind.
    FireGameEvent(nullptr, BattleSpiderCocoonCreateResponseEventArgs::Create(1004, V3{3.f, 0.f, 0.f}));
    rig.h.Step();
    EXPECT_TRUE(rig.info.GetSpiderCocoonPositions().empty()) << "a cleared manager hears nothing";
}

} // namespace spiderbattletest
} // namespace game
