// The road-of-trial battle: the climb layer by layer against a trial land of its own, the choices before a
// layer, the wait after its last kill, the resume of an interrupted battle, the preloads, the guide arrows
// and the data check that sends a battle with a fault back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "game/battle/RoleTalentManager.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/roadoftrial/BattleModeRoadOfTrial.h"
#include "game/battle/roadoftrial/BattlePhaseRoadOfTrial.h"
#include "game/battle/roadoftrial/ITrialBattleHost.h"
#include "game/battle/roadoftrial/VOTrialLandMonsterSelectInfo.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/entity/PlayerSystem.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"

namespace game {
namespace {

// Every configuration the rig builds carries this as its scene name, and the data-fault test looks
// for it in the logged error, so both take it from here.
constexpr const char* kScene = "TrialTest";

// Hears one event for its life.
struct Listener {
    Listener(fw::EventComponent& events, int eventId, fw::EventHandler::Callback callback)
        : m_Events(events), m_EventId(eventId) {
        // The destructor unsubscribes with a handler built from the same owner and tag but an
        // empty callback, so the pair of this and "trial-test" names the subscription. Change the
        // tag in both places or not at all.
        m_Events.Subscribe(m_EventId, fw::EventHandler::Bind(this, "trial-test", std::move(callback)));
    }
    ~Listener() {
        m_Events.Unsubscribe(
            m_EventId, fw::EventHandler::Bind(this, "trial-test", [](void*, const fw::GameEventArgs&) {}));
    }
    // The subscription is bound to this object's address. A copy would unsubscribe on its death
    // under an address that was never subscribed.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    fw::EventComponent& m_Events;
    int m_EventId;
};

// The trial land as the battle sees it: layers by number, the gold, the snapshot.
class FakeTrialLand : public ITrialBattleHost {
public:
    VODailyMissionStageInfo TrialStage() const override {
        VODailyMissionStageInfo stage;
        stage.StageId = 500001;
        stage.DailyMissionId = 10005;
        return stage;
    }
    // Scans the table for the first row whose layer number equals the current one, so a test moves
    // the battle by writing `layer` alone. A layer without a row, such as 5 here, gives null.
    const DRBattleBaseRoadOfTrial* GetCurrentTrialInfo() const override {
        for (const DRBattleBaseRoadOfTrial* row : DataTableUtility::Rows<DRBattleBaseRoadOfTrial>())
            if (row->PushTowerlayers() == layer) return row;
        return nullptr;
    }
    int GetCurrentLayer() const override { return layer; }
    // A pending resume blocks the reset: with reconnect set, layer 2 stays 2; without it, the
    // climb goes back to firstLayer.
    void ReSetLayer(bool) override {
        if (!reconnect) layer = firstLayer;
    }
    // Both values are added, not set: from layer 1 with no gold, one layer up with a reward of 10
    // gives layer 2 and 10 gold. The gold then stays until FinishReward.
    void UpdateDbData(int up, int reward, bool) override {
        layer += up;
        gold += reward;
    }
    void SetPass() override { ++passes; }
    int PendingGold() const override { return gold; }
    std::optional<VOUIItemInfo> GetRewardInfo() const override { return std::nullopt; }
    void FinishReward() override { gold = 0; }
    bool IsReConnectBattle() const override { return reconnect; }
    // Writes no talents or roles; it raises the resume flag and counts the call. A count of 0
    // therefore proves that the battle wrote no snapshot, even where a test had set the flag
    // itself.
    void UpdateTalentAndRoleInfo(bool) override {
        reconnect = true;
        ++snapshots;
    }
    // Dropping the resume empties both saved lists together with the flag; a call with true leaves
    // them as they are.
    void UpdateCheckReConnect(bool can, bool) override {
        reconnect = can;
        if (!can) {
            talents.clear();
            roles.clear();
        }
    }
    const DBList<DBRef<DBTalentInfo>>& GetTalentInfos() const override { return talents; }
    const DBList<DBRef<DBBattleRoleInfo>>& GeBattleRoleInfos() const override { return roles; }

    int layer = 1;
    int firstLayer = 1;
    int gold = 0;
    int passes = 0;
    int snapshots = 0;
    bool reconnect = false;
    DBList<DBRef<DBTalentInfo>> talents;
    DBList<DBRef<DBBattleRoleInfo>> roles;
};

// The mode with its configurations in memory (each loaded when asked for) and the test's role group.
class TestTrialMode : public BattleModeRoadOfTrial {
public:
    // Takes the configurations by value, so a change to the rig's own map has an effect only when
    // it is made before TrialRig::Start.
    explicit TestTrialMode(std::map<int, RoadOfTrialModeSceneConfigInfo> configs)
        : m_Configs(std::move(configs)) {}
    // The ids in the order they were asked for, repeats included, which the set m_Loaded could not
    // show.
    std::vector<int> loads;

protected:
    // An id yields null until LoadSceneConfig has been called for it, even when its configuration
    // is in the map, so a mode that skips the load gets nothing. An id that was loaded but is not
    // in the map gives null too. The returned pointer stays valid because a std::map does not move
    // its elements.
    RoadOfTrialModeSceneConfigInfo* FindSceneConfig(int id) const override {
        if (m_Loaded.count(id) == 0) return nullptr;
        auto it = m_Configs.find(id);
        return it != m_Configs.end() ? &it->second : nullptr;
    }
    void LoadSceneConfig(int id) override {
        loads.push_back(id);
        m_Loaded.insert(id);
    }
    std::unique_ptr<IBattleRoleGroup> MakeRoleGroup() const override {
        return std::make_unique<battletest::TestRoleGroup>();
    }

private:
    // Mutable because the const FindSceneConfig hands out a pointer through which the
    // configuration can be changed.
    mutable std::map<int, RoadOfTrialModeSceneConfigInfo> m_Configs;
    std::set<int> m_Loaded;
};

// Sets up tables, scene objects and configurations, then drives one battle at a time through its
// phases. A test changes the land or a configuration first, calls Start, and then moves on with
// RunTo, Choose and Frames. Members are initialised in the order declared, so h has to stay before
// config, which is built from its root.
struct TrialRig {
    battletest::BattleHarness h;
    // The limit of 5 is the boundary that the guide arrow test checks with 6 and 5 targets.
    test::ConfigFixture config{*h.root,
                               [](nlohmann::json& c) { c["BATTLE_CHAPTER_SHOW_LITTLE_MONSTER_LIMIT"] = 5; }};
    FakeTrialLand land;
    // Borrowed: Start gives the mode to the BattleManager and sets this pointer again for each
    // battle. It is null before the first Start, and the phase helpers below read it without a
    // check.
    TestTrialMode* mode = nullptr;
    std::map<int, RoadOfTrialModeSceneConfigInfo> configs;

    // Difficulty 1: layers 1 to 3 (layer 2 offers a talent), difficulty 2: layer 4; each layer its own
    // configuration 50 + layer; groups 7 (simple) and 8 (hard, a special area).
    // layer3: cells that replace those of layer 3's row.
    explicit TrialRig(const tabletest::Cells& layer3 = {}) {
        for (int layer = 1; layer <= 4; ++layer) {
            tabletest::Cells cells{{"PushTowerdifficulty", layer <= 3 ? "1" : "2"},
                                   {"PushTowerlayers", std::to_string(layer)},
                                   {"PushTowermonstergroup", "7,8"},
                                   {"PushTowertalent", layer == 2 ? "1" : "0"},
                                   {"SceneConfigId", std::to_string(50 + layer)},
                                   {"SceneConfig", "BACK,false,false,0,0"}};
            // Replaces cell by cell, so a test that passes one column keeps the rest of the
            // layer's valid row.
            if (layer == 3)
                for (const auto& [column, value] : layer3)
                    cells[column] = value;
            h.tables.Add<DRBattleBaseRoadOfTrial>(layer, cells);
        }
        // Both groups carry 9, the id of the enemy row added below and the MonsterId that Choose
        // passes.
        h.tables.Add<DRRoadOfTrialStrategy>(
            7, {{"Monsterdifficulty", "0"}, {"MonsterConfiguration", "[9,100]"}});
        h.tables.Add<DRRoadOfTrialStrategy>(
            8, {{"Monsterdifficulty", "1"}, {"MonsterConfiguration", "[9,100]"}});
        // The target count of a layer follows from the first two numbers of each full entry of
        // NaturalRefresh: 3 + 1 and 2 + 0 make 6. The last entry has three numbers instead of
        // seven and adds nothing.
        h.tables.Add<DRRoadOfTrialEnemyLib>(
            9, {{"NaturalRefresh", "[3,1,0,0,0,0,0][2,0,0,0,0,0,0][9,9,9]"},
                {"NaturalRefreshLibNormal", "[10010,100]*[10010,100]*[10010,100]"},
                {"NaturalRefreshLibElite", "[10030,100]*[10030,100]*[10030,100]"}});
        h.tables.Add<DRRoadOfTrialTalentLib>(31, {{"TalentType", "10"}, {"Talentvalue", "5"}});
        engine::World& world = h.engine.GetWorld();
        // The configurations name these two objects as birth points. They must exist before Start,
        // because a birth point that is not in the scene ends the battle in the data check.
        world.CreateObject("PlayerBornPos1").GetTransform().SetPosition({1.f, 0.f, 1.f});
        world.CreateObject("PlayerBornPos2").GetTransform().SetPosition({4.f, 0.f, 4.f});
        engine::GameObject& groups = world.CreateObject("BornPosRoot");
        world.CreateObject("Group1").GetTransform().SetParent(&groups.GetTransform());
        // Filled here and not in Start, so that a test can spoil one configuration between the
        // two.
        for (int layer = 1; layer <= 4; ++layer)
            configs[50 + layer] = Config(50 + layer);
        RoleTalentManager::Instance().Init();
    }
    // The managers are singletons that outlive the rig, so the battle and the talents are cleared
    // here for the next one. This body runs before the members are destroyed, while the land and
    // the harness still exist.
    ~TrialRig() {
        BattleManager::Instance().ClearBattle();
        RoleTalentManager::Instance().ClearTalent();
    }
    static RoadOfTrialModeSceneConfigInfo Config(int id) {
        RoadOfTrialModeSceneConfigInfo config;
        SaveRoadOfTrialModeBaseConfigInfo& info = config.baseInfo;
        info.commonInfo.SceneConfigId = id;
        info.commonInfo.sceneName = kScene;
        info.commonInfo.playerBornPosNameList = {"PlayerBornPos1"};
        SaveMonsterBornInfo born;
        born.bornGroupName = "Group1";
        info.commonInfo.bornInfoList = {born};
        // One style and one weather make index 0 the last valid one; the fault test's style index
        // 1 is already beyond the presets.
        info.styleScenes = {std::make_shared<const IStyleScene>("Style0.asset")};
        info.weathers = {std::make_shared<const IWeather>("Weather0.asset")};
        // A list of its own beside the one in commonInfo. The birth point fault replaces the
        // commonInfo list and leaves this one valid.
        info.playerBornPosNameList = {"PlayerBornPos2"};
        return config;
    }

    // Can be called again after ClearBattle to play a second battle on the same land, which keeps
    // its layer, gold and resume flag. The raw pointer is taken before the move empties made.
    void Start() {
        auto made = std::make_unique<TestTrialMode>(configs);
        mode = made.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::ROADOFTRIAL, std::move(made));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The engine steps first, so that the battle is updated with the times of the frame
            // just made and not those of the one before.
            h.Step();
            const auto& t = h.engine.Frames().Time();
            BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
        }
    }
    // Gives null when there is no machine, no current phase, or a current phase of another type
    // than P, so a test can ask for a phase and check it in one go.
    template <class P = BattlePhaseBase> P* Phase() const {
        auto* machine = mode->PhaseMachine();
        return machine != nullptr ? dynamic_cast<P*>(machine->CurrentState()) : nullptr;
    }
    std::string PhaseName() const {
        const BattlePhaseBase* phase = Phase();
        // No phase reads as an empty name, which lets RunTo go on stepping until the first phase
        // is there.
        return phase != nullptr ? phase->PhaseName() : "";
    }
    bool RunTo(const std::string& name, int frames = 600) {
        // The name is checked before each frame, so a phase already reached costs no frame. The
        // default of 600 frames is 10 s at 60 frames a second, enough for the 2.5 s wait after a
        // layer's last kill.
        for (int i = 0; i < frames && PhaseName() != name; ++i)
            Frames(1);
        return PhaseName() == name;
    }
    // The choice before the current layer: the talent (when offered) and group `group`.
    void Choose(int group = 0) {
        auto* chance = Phase<BattlePhaseRoadOfTrialBattleChance>();
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_NE(chance, nullptr) << PhaseName();
        // The talent comes before the monsters: AddTalent gives it to the squad, then
        // OnTalentTaken lets the phase go on to the monster choice. On a layer without a talent
        // the step is already complete and is skipped.
        if (!chance->TalentSelectComplete()) {
            RoleTalentManager::Instance().AddTalent(31);
            chance->OnTalentTaken();
        }
        VOTrialLandMonsterSelectInfo choice;
        choice.MonsterDifficulty = group;
        choice.MonsterId = 9;
        // Group 0 is worth 10 and group 1 is worth 20; the 10 is the gold expected after a cleared
        // middle layer.
        choice.Reward.Num = 10 * (group + 1);
        chance->OnMonsterChosen(choice);
    }
    // From the start into the battle phase of the first layer.
    void ToBattle() {
        // The choice phase has to be reached first, since Choose works on the phase object that is
        // current at that moment.
        ASSERT_TRUE(RunTo("试炼之路-战斗选择阶段"));
        Choose();
        ASSERT_TRUE(RunTo("试炼之路-战斗阶段"));
    }
    // All heroes fall (the event heard a frame later).
    void Defeat() {
        FireGameEvent(nullptr, BattleRoleAllDeadResponseEventArgs::Create());
        Frames(1);
    }
    // The layer's last target falls.
    void ClearLayer() { mode->TrialEnemyManager()->SetTargetEnemyNumber(0); }
};

// Layers 1 to 3 make up difficulty 1, so clearing layer 1 leads to layer 2, while clearing layer 3
// ends the climb although the table goes on with layer 4 of difficulty 2.
TEST(RoadOfTrialBattleTest, ALayerClearedAdvancesOrFinishesTheClimbAndADefeatDropsTheSnapshot) {
    struct Case {
        const char* name;
        int startLayer;
        bool defeat;
        int layerAfter;
        int goldAfter;
        BattleFinishResultEnum result;
        int passes;
        bool snapshotAfter;
    };
    for (const Case& c : std::vector<Case>{
             {"a middle layer: one layer up, its gold at once", 1, false, 2, 10, BattleFinishResultEnum::NONE,
              0, true},
             {"the top layer: the success, its own gold not added", 3, false, 3, 0,
              BattleFinishResultEnum::MISSION_SUCESS, 1, false},
             {"a defeat: no gold, the snapshot gone", 2, true, 2, 0, BattleFinishResultEnum::ROLE_ALL_DEAD, 0,
              false},
         }) {
        SCOPED_TRACE(c.name);
        TrialRig rig;
        // Set before Start, because the land is read as the battle begins.
        rig.land.layer = c.startLayer;
        rig.land.reconnect = true; // resumed at that layer
        rig.Start();
        rig.ToBattle();
        EXPECT_TRUE(rig.land.reconnect) << "the snapshot is written before the choice";
        if (c.defeat)
            rig.Defeat();
        else
            rig.ClearLayer();
        // No frame runs between ClearLayer and these checks: setting the target number to 0 must
        // itself advance the layer and pay the gold. Only the pickups and the next choice wait.
        EXPECT_EQ(rig.land.layer, c.layerAfter);
        EXPECT_EQ(rig.land.gold, c.goldAfter);
        EXPECT_EQ(rig.mode->BattleFinishResult(), c.result);
        EXPECT_EQ(rig.land.passes, c.passes);
        EXPECT_EQ(rig.land.reconnect, c.snapshotAfter);
        EXPECT_FALSE(rig.mode->IsPreloadFailed());
    }
}

TEST(RoadOfTrialBattleTest, ADefeatRestartsTheNextBattleAtTheDifficultysFirstLayer) {
    TrialRig rig;
    rig.land.layer = 2;
    rig.land.reconnect = true;
    rig.Start();
    rig.ToBattle();
    rig.Defeat();
    BattleManager::Instance().ClearBattle();
    rig.Start();
    // No frame has run since Start, so the reset belongs to starting the battle. It works because
    // the defeat dropped the resume flag; had it stayed set, the land would have kept layer 2.
    EXPECT_EQ(rig.land.layer, 1);
}

TEST(RoadOfTrialBattleTest, OnlyALayerWithATalentWaitsForTheTalentChoiceFirst) {
    TrialRig rig;
    rig.Start();
    ASSERT_TRUE(rig.RunTo("试炼之路-战斗选择阶段"));
    EXPECT_TRUE(rig.Phase<BattlePhaseRoadOfTrialBattleChance>()->TalentSelectComplete())
        << "layer 1 offers no talent: the monster choice opens at once";
    rig.Choose();
    // Read straight after the choice, with no frame between, so the count is set by choosing the
    // monsters and not by entering the battle phase.
    EXPECT_EQ(rig.mode->TrialEnemyManager()->TargetEnemyNumber(), 6)
        << "3 + 1 and 2 + 0; the short row counts nothing";
    ASSERT_TRUE(rig.RunTo("试炼之路-战斗阶段"));
    rig.ClearLayer();
    ASSERT_TRUE(rig.RunTo("试炼之路-战斗选择阶段"));
    auto* chance = rig.Phase<BattlePhaseRoadOfTrialBattleChance>();
    EXPECT_FALSE(chance->TalentSelectComplete()) << "layer 2 offers a talent first";
    EXPECT_FALSE(chance->MonsterSelectComplete());
    rig.Choose();
    ASSERT_TRUE(rig.RunTo("试炼之路-战斗阶段"));
    // One entry for each layer chosen so far, in climbing order; a layer that offered no talent is
    // noted with talent 0.
    ASSERT_EQ(rig.mode->Layers().size(), 2u);
    EXPECT_EQ(rig.mode->Layers()[0].talent, 0);
    EXPECT_EQ(rig.mode->Layers()[1].talent, 31);
    EXPECT_EQ(rig.mode->Layers()[1].layer, 2);
}

TEST(RoadOfTrialBattleTest, TwoAndAHalfSecondsOfGameTimeAfterTheLastKillThePickupsGoAndTheNextChoiceOpens) {
    TrialRig rig;
    rig.Start();
    rig.ToBattle();
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    ASSERT_NE(props, nullptr);
    // A pickup left on the ground (its entity id).
    props->AddProp(-4242);
    rig.ClearLayer();
    rig.Frames(140); // 2.33 s
    EXPECT_EQ(rig.PhaseName(), "试炼之路-战斗阶段");
    EXPECT_EQ(props->PropList().size(), 1u);
    // Now 160 frames have passed, 2.67 s, which is beyond the 2.5 s; the 140 before were short of
    // it. The two counts close in on the wait without depending on the exact frame.
    rig.Frames(20);
    EXPECT_EQ(rig.PhaseName(), "试炼之路-战斗选择阶段");
    EXPECT_TRUE(props->PropList().empty());
    EXPECT_EQ(rig.land.layer, 2);
}

TEST(RoadOfTrialBattleTest, AResumedBattleTakesTheSavedTalentsAgainAndTheMainHeroItsSavedHealth) {
    TrialRig rig;
    rig.land.layer = 2;
    rig.land.reconnect = true;
    // The saved talents and heroes go into the land before Start, since the resume takes them on
    // the way to the choice phase.
    auto talent = MakeDB<DBTalentInfo>();
    talent->TalentId = 31;
    talent->TalentNum = 2;
    rig.land.talents.push_back(talent);
    // The test squad is one hero of type 0 with 1000 HP.
    auto hero = MakeDB<DBBattleRoleInfo>();
    hero->RoleId = 0;
    hero->RoleHp = 400;
    hero->RoleMaxHp = 1000;
    rig.land.roles.push_back(hero);
    rig.Start();
    ASSERT_TRUE(rig.RunTo("试炼之路-战斗选择阶段"));
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(rig.land.layer, 2) << "the saved layer is kept";
    ASSERT_TRUE(RoleTalentManager::Instance().HasTalentById(31));
    EXPECT_EQ(RoleTalentManager::Instance().GetTalentIdLibs().At(31).Number, 2);
    // Talent 31 is worth 5 and was saved as taken twice: 2 x 5 = 10.
    EXPECT_FLOAT_EQ(RoleTalentManager::Instance().GetTalentValueByType(10), 10.f);
    EXPECT_EQ(squad->CurHp(), 400);
}

TEST(RoadOfTrialBattleTest, TheDataPreloadLoadsTheConfigurationOfEveryLayerOfTheDifficultyOnly) {
    TrialRig rig;
    rig.land.layer = 2;
    rig.land.reconnect = true;
    rig.Start();
    rig.Frames(3);
    // The resume at layer 2 still loads from the difficulty's first layer on, and 54 is left out
    // because layer 4 belongs to difficulty 2. Comparing whole vectors also catches a wrong order
    // or an id loaded twice.
    EXPECT_EQ(rig.mode->loads, (std::vector<int>{51, 52, 53}));
    EXPECT_EQ(rig.PhaseName(), "试炼之路-预加载阶段");
}

TEST(RoadOfTrialBattleTest, NormalEnemyArrowsShowOnlyAtOrBelowTheLittleMonsterLimit) {
    TrialRig rig;
    rig.Start();
    rig.ToBattle();
    std::vector<GuideTypeEnum> kinds;
    // Declared after kinds, so it unsubscribes before the vector its callback writes to is
    // destroyed.
    Listener listen(*rig.h.events, BattleShowGuidePointEventArgs::EventId(),
                    [&](void*, const fw::GameEventArgs& e) {
                        kinds.push_back(static_cast<const BattleShowGuidePointEventArgs&>(e).GuideType);
                    });
    auto littleArrows = [&](int target) {
        kinds.clear();
        rig.mode->TrialEnemyManager()->SetTargetEnemyNumber(target);
        // The interval tick is called directly, so the test need not wait for it; the step after
        // it delivers the events. It is h.Step and not Frames, which would also update the battle.
        rig.mode->OnTimerIntervalUpdate();
        rig.h.Step();
        return std::count(kinds.begin(), kinds.end(), GuideTypeEnum::LittleMonster);
    };
    auto arrows = [&](GuideTypeEnum kind) { return std::count(kinds.begin(), kinds.end(), kind); };
    rig.h.Step(); // the battle's own ticks so far are heard
    // Each littleArrows call empties kinds first, so the elite and boss counts of this tick must
    // be read before the next call.
    const auto above = littleArrows(6);
    EXPECT_EQ(above, 0);
    EXPECT_GT(arrows(GuideTypeEnum::EliteMonster), 0) << "elites and bosses are always pointed at";
    EXPECT_GT(arrows(GuideTypeEnum::BossMonster), 0);
    // The boundary itself: 5 targets with a limit of 5 still show the arrows, 6 do not.
    const auto atLimit = littleArrows(5);
    EXPECT_GT(atLimit, 0);
}

// Each fault sits in layer 3 while the battle resumes at layer 2, so the check must cover the
// layers still to come and not just the current one.
TEST(RoadOfTrialBattleTest, AFaultInTheBattlesDataSendsItBackToTheMenuOnceBeforeAnythingIsShown) {
    struct Case {
        const char* name;
        tabletest::Cells layer3;
        std::string birthPoint;
        const char* named;
    };
    for (const Case& c : std::vector<Case>{
             {"a missing monster group",
              {{"PushTowermonstergroup", "7,99"}},
              "",
              "RoadOfTrialStrategy row 99"},
             {"four look settings", {{"SceneConfig", "BACK,false,false,0"}}, "", "five are needed"},
             {"an unknown camera", {{"SceneConfig", "UP,false,false,0,0"}}, "", "is not a camera placement"},
             {"a style beyond the presets",
              {{"SceneConfig", "BACK,false,false,1,0"}},
              "",
              "style preset index 1"},
             {"a birth point not in the scene", {}, "Nowhere", "\"Nowhere\""},
         }) {
        SCOPED_TRACE(c.name);
        TrialRig rig(c.layer3);
        if (!c.birthPoint.empty()) rig.configs[53].baseInfo.commonInfo.playerBornPosNameList = {c.birthPoint};
        rig.land.layer = 2;
        rig.land.reconnect = true;
        int backToMenu = 0;
        Listener listen(*rig.h.events, UINotifyEventArgs::EventId(), [&](void*, const fw::GameEventArgs& e) {
            if (static_cast<const UINotifyEventArgs&>(e).NotifyType == UINotifyType::BackToMenu) ++backToMenu;
        });
        // Errors logged while the rig was built are dropped, so that exactly one error can be
        // expected from the battle.
        rig.h.log.Clear();
        rig.Start();
        // More frames than one, so that a check which ran again each frame would show as a second
        // notice or a second error.
        rig.Frames(10);
        const std::vector<std::string> errors = rig.h.log.TextsAt(engine::LogLevel::Error);
        EXPECT_EQ(backToMenu, 1);
        // An ASSERT, because the lines below read errors[0].
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(kScene), std::string::npos) << errors[0];
        EXPECT_EQ(rig.PhaseName(), "试炼之路-数据预加载阶段");
        EXPECT_EQ(BattleManager::Instance().GetMainRole(), nullptr) << "no hero was shown";
        // The battle is cleared before the land is checked, so that leaving it is covered as well:
        // neither the fault nor the way out may drop the resume or write a snapshot.
        BattleManager::Instance().ClearBattle();
        EXPECT_TRUE(rig.land.reconnect) << "the pending resume stays";
        EXPECT_EQ(rig.land.layer, 2);
        EXPECT_EQ(rig.land.snapshots, 0);
    }
}

} // namespace
} // namespace game
