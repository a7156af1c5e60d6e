// The story battle on a small stage: the plot table, the rounds of guard and search fights with what
// carries over between them, the collectible order, the changes of scene, and the battles that go back
// to the menu for a missing row or scene object.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleStorySearchCollectionGotRequestEventArgs.h"
#include "game/battle/story/BattleModeStory.h"
#include "game/battle/story/BattlePhaseStory.h"
#include "game/battle/story/BattleRoleGroupStory.h"
#include "game/battle/story/BattleStorySearchCollection.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/entity/BattleRoleDeadResponseEventArgs.h"
#include "game/entity/BattleStoryCarHpUpdateResponseEventArgs.h"
#include "game/entity/BattleStoryGuardCarEntity.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

using V3 = engine::Vector3;
using tabletest::Cells;

// Answers the mode's requests from the values given to the constructor. The scene config ids
// passed in are ignored: whichever is asked for, the mode gets the one guard or search config.
// Plots and the search config are answered inside the request itself, so no test has to wait for
// them.
class ScriptedStoryMode : public BattleModeStory {
public:
    ScriptedStoryMode(VODailyMissionStageInfo stage, GuardModeSceneConfigInfo guard,
                      SearchModeSceneConfigInfo search, std::vector<VONewRoleInfo> guardTeam,
                      std::vector<VONewRoleInfo> searchTeam, std::map<int, std::vector<int>> slots)
        : m_Stage(std::move(stage)), m_Guard(std::move(guard)), m_Search(std::move(search)),
          m_GuardTeam(std::move(guardTeam)), m_SearchTeam(std::move(searchTeam)), m_Slots(std::move(slots)) {}

    void RequestSearchSceneConfig(int) override { SetSearchSceneConfig(m_Search); }
    // The plot is read at once.
    void ShowPlotGroup(int, const std::vector<int>&, std::function<void()> done) override { done(); }

protected:
    VODailyMissionStageInfo ReadStage() const override { return m_Stage; }
    GuardModeSceneConfigInfo ReadGuardSceneConfig(int) const override { return m_Guard; }
    std::vector<VONewRoleInfo> ReadTeam(int team) const override {
        return team == 1 ? m_GuardTeam : m_SearchTeam;
    }
    std::vector<int> TeamSlots(int team) const override {
        auto it = m_Slots.find(team);
        return it == m_Slots.end() ? std::vector<int>{} : it->second;
    }

private:
    VODailyMissionStageInfo m_Stage;
    GuardModeSceneConfigInfo m_Guard;
    SearchModeSceneConfigInfo m_Search;
    std::vector<VONewRoleInfo> m_GuardTeam;
    std::vector<VONewRoleInfo> m_SearchTeam;
    std::map<int, std::vector<int>> m_Slots;
};

// A round's row: no enemies unless asked (the guard is won as soon as it starts), the given time limit,
// collectibles put out per fight and order.
Cells RoundRow(int timeLimit, int upperLimit, const std::string& sort, int carHp = 100, int target = 2,
               const std::string& waves = "[0,0,1,0,0,0,1]") {
    // With the default target of 2 and an upper limit of 1, a single round puts out too few
    // collectibles to win, so its search runs into the time limit. Tests that need more raise one
    // or both numbers.
    return Cells{{"NaturalRefresh", waves},
                 {"NaturalRefreshLibNormal", "[10010,100]"},
                 {"NaturalRefreshLibElite", "[30010,100]"},
                 {"CarHp", std::to_string(carHp)},
                 {"TargetGearNumber", std::to_string(target)},
                 {"TimeLimit", std::to_string(timeLimit)},
                 {"RefreshGearUpperLimit", std::to_string(upperLimit)},
                 {"CollectSort", sort},
                 {"MonsterNumber", "1,1"},
                 {"MonsterType", "[10010,100]"},
                 {"MonsterNumberLimit", "2"}};
}

// One frame is 0.05 s, so 20 frames make a second in the counts below. h is the first member, so
// it is built before the others and destroyed after them. A test fills without before Start, which
// reads it while creating the scene objects.
struct StoryRig {
    herotest::HeroHarness h{0.05f};
    // Set by Start and owned by BattleManager from then on; Phase, RunTo, Frames and Pick need it
    // to be set.
    ScriptedStoryMode* mode = nullptr;
    std::vector<std::string> notes;
    std::vector<std::string> phases;
    VONewRoleInfo hero;
    // Scene objects left out of the scenes.
    std::vector<std::string> without;

    StoryRig() {
        CoroutineManager::Instance();
        // No loading page: a change of scene begins at once.
        UIExtension::SetLoadingPage({});
        hero = herotest::AddHero(h.tables, 1001, 1000, 10, "1.0");
        h.Listen(UINotifyEventArgs::EventId(), [this](void*, const fw::GameEventArgs& e) {
            notes.push_back(engine::EnumName(static_cast<const UINotifyEventArgs&>(e).NotifyType));
        });
    }
    // The battle is cleared here because the members, h with its world and entities among them,
    // are destroyed only after this body has run. The time scale is reset for a test that stopped
    // early while paused.
    ~StoryRig() {
        BattleManager::Instance().ClearBattle();
        engine::Time::SetTimeScale(1.f);
    }
    engine::GameObject& Object(const std::string& name, const V3& at, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject(name);
        if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform());
        object.GetTransform().SetPosition(at);
        return object;
    }
    bool Has(const std::string& name) const {
        return std::find(without.begin(), without.end(), name) == without.end();
    }
    // Creates the objects of both scenes in one world, then the configs that name them. An object
    // listed in without is not created, but its name stays in the config, which makes the battle's
    // lookup miss. rounds holds the row ids of DRBattleBaseStory, one per round, and the tests add
    // those rows before the call. The collectible places lie at x = 3, 6, 9 and so on.
    void Start(std::vector<int> rounds, int points = 3,
               std::map<int, std::vector<int>> slots = {{1, {1001}}}) {
        engine::GameObject& born = Object("BornPosRoot", {});
        Object("P0", {10.f, 0.f, 0.f}, &Object("Circle_1", {10.f, 0.f, 0.f}, &born));
        if (Has("Born_G")) Object("Born_G", {0.f, 0.f, 0.f});
        if (Has("Car_0")) Object("Car_0", {2.f, 0.f, 0.f});
        Object("Born_S", {0.f, 0.f, 1.f});
        for (int i = 0; i < points; ++i)
            if (Has("Point_" + std::to_string(i)))
                Object("Point_" + std::to_string(i), {3.f * (i + 1), 0.f, -5.f});
        VODailyMissionStageInfo stage;
        stage.StageId = 1000401;
        stage.DailyMissionId = 10004;
        stage.BattleIdList = std::move(rounds);
        stage.SceneConfigIdList = {1, 2};
        GuardModeSceneConfigInfo guard;
        guard.baseInfo.commonInfo.sceneName = "StoryGuardTest";
        guard.baseInfo.commonInfo.playerBornPosNameList = {"Born_G"};
        guard.baseInfo.commonInfo.bornInfoList = {SaveMonsterBornInfo{"Circle_1", {}, "", {}}};
        guard.baseInfo.CarShowPointNameList = {"Car_0"};
        guard.baseInfo.MonsterRefreshCircleInfoList = {{1, "Circle_1"}};
        SearchModeSceneConfigInfo search;
        search.baseInfo.commonInfo.sceneName = "StoryPatrolTest";
        search.baseInfo.commonInfo.playerBornPosNameList = {"Born_S"};
        for (int i = 0; i < points; ++i)
            search.baseInfo.CollectionRefreshPointNameList.push_back("Point_" + std::to_string(i));
        auto made =
            std::make_unique<ScriptedStoryMode>(stage, guard, search, std::vector<VONewRoleInfo>{hero},
                                                std::vector<VONewRoleInfo>{}, std::move(slots));
        mode = made.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::STORY, std::move(made));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The battle is updated by hand after the harness step, with the delta times of that
            // same frame: at a time scale of 0 it gets no game time, while unscaled time runs on.
            // phases gains an entry only when the name changes.
            h.Step();
            const auto& t = h.engine.Frames().Time();
            BattleManager::Instance().Update(t.deltaTime, t.unscaledDeltaTime);
            const std::string now = Phase();
            if (phases.empty() || phases.back() != now) phases.push_back(now);
        }
    }
    std::string Phase() const {
        // An empty name stands for no machine, no current state, or a state that is not a
        // BattlePhaseBase.
        auto* machine = mode->PhaseMachine();
        auto* phase = machine ? dynamic_cast<BattlePhaseBase*>(machine->CurrentState()) : nullptr;
        return phase ? phase->PhaseName() : "";
    }
    bool RunTo(const std::string& phase, int frames = 4000) {
        // The phase is checked before each frame, so nothing runs if the battle is already there.
        // The default of 4000 frames is 200 s. A phase entered and left within one frame is not
        // seen.
        for (int i = 0; i < frames && Phase() != phase; ++i)
            Frames(1);
        return Phase() == phase;
    }
    void Pick() {
        // The event carries the place of the collectible now due, and the frame after it lets the
        // event be handled, so the counters can be read straight after Pick.
        FireGameEvent(this,
                      BattleStorySearchCollectionGotRequestEventArgs::Create(mode->CurCollectionBornPos()));
        Frames(1);
    }
    template <class T> std::vector<T*> Shown() const {
        std::vector<T*> out;
        for (fw::Entity* entity : h.entities->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<T*>(entity->Logic())) out.push_back(logic);
        return out;
    }
    int Errors(const std::string& fragment) const {
        int n = 0;
        for (const auto& line : h.log.Lines())
            if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

// RunTo and the checks compare these with PhaseName as text, so they must match it character for
// character; a mismatch would make RunTo use up its frames and return false.
constexpr const char* GuardBattle = "剧情副本-守卫模式-战斗阶段";
constexpr const char* SearchBattle = "剧情副本-寻物模式-战斗阶段";
constexpr const char* Finish = "剧情副本-结算阶段";

TEST(StoryBattleTest, ThePlotsFollowTheNumberOfRoundsAndTheSpeakersAreEachTeamsFirstHero) {
    struct Case {
        std::vector<int> rounds;
        std::vector<int> plots;
    };
    const std::vector<Case> cases = {
        {{1}, {250, 260}},
        {{1, 2}, {200, 210, 211, 220, 230, 240}},
        {{1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        StoryRig rig;
        // All three rows exist in each case, so only the rounds given to Start decide the plots.
        // Nothing is picked up, so a search ends at its limit of 1 s.
        for (int id : {1, 2, 3})
            rig.h.tables.Add<DRBattleBaseStory>(id, RoundRow(1, 1, "0"));
        rig.Start(c.rounds, 3, {{1, {0, 1002, 1001}}, {2, {0, 0}}});
        // A slot of 0 is skipped: {0, 1002, 1001} gives 1002, and {0, 0} leaves 0, no speaker.
        EXPECT_EQ(rig.mode->GetPlotRoleIdList(), (std::vector<int>{1002, 0}));
        ASSERT_TRUE(rig.RunTo(Finish, 6000)) << rig.Phase();
        EXPECT_EQ(rig.mode->Plots(), c.plots) << c.rounds.size() << " rounds";
    }
}

TEST(StoryBattleTest, ATimeOutInRoundOneOfTwoPlaysItsEndPlotAndTheTargetCountsBothRounds) {
    StoryRig rig;
    rig.h.tables.Add<DRBattleBaseStory>(1, RoundRow(3, 1, "0,1,2", 80));
    // Had round 2 reset the car, its 999 would show up in the checks below in place of 55 and 80.
    rig.h.tables.Add<DRBattleBaseStory>(2, RoundRow(60, 2, "0,1,2", 999));
    rig.Start({1, 2});
    ASSERT_TRUE(rig.RunTo(GuardBattle));
    ASSERT_EQ(rig.mode->Rounds().size(), 1u);
    EXPECT_EQ(rig.mode->Rounds()[0].carHp, 80) << "a guard fight under way reports the car it started with";
    BattleManager::Instance().GetMainRole()->ConsumeHP(250);
    // Read after the loss, to be compared with the squad of round 2's guard, two changes of scene
    // later.
    const int hp = BattleManager::Instance().GetMainRole()->CurHp();
    ASSERT_TRUE(rig.RunTo(SearchBattle));
    rig.Pick();
    EXPECT_EQ(rig.mode->GotCollectionNum, 1);
    EXPECT_EQ(rig.mode->CurCollectionEntityId(), 0) << "round 1 puts out one collectible only";
    ASSERT_TRUE(rig.RunTo("剧情副本-寻物模式-后置剧情阶段"));
    EXPECT_FALSE(rig.mode->IsBattleFinish()) << "round 1 of 2 timed out: the next round follows";
    // The car's HP carries over: round 2's row does not reset it.
    rig.mode->CurrentCarHp = 55;
    ASSERT_TRUE(rig.RunTo(GuardBattle));
    EXPECT_EQ(rig.mode->RoundIndex(), 2);
    std::vector<BattleStoryGuardCarEntity*> cars = rig.Shown<BattleStoryGuardCarEntity>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->CurHp(), 55);
    EXPECT_EQ(rig.mode->CarMaxHp, 80);
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->GetRoleData()->CreateType, 3) << "the guard's second visit comes with its memento";
    EXPECT_EQ(squad->CurHp(), hp) << "the HP lost in round 1's guard stays lost";
    ASSERT_TRUE(rig.RunTo(SearchBattle));
    rig.Pick();
    // 200 frames are 10 s, well short of round 2's limit of 60 s, so only the reached target can
    // end the search here.
    ASSERT_TRUE(rig.RunTo(Finish, 200)) << "round 1's collectible and this one make the target of 2";
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
    ASSERT_EQ(rig.mode->Rounds().size(), 2u);
    EXPECT_TRUE(rig.mode->Rounds()[0].timedOut);
    EXPECT_EQ(rig.mode->Rounds()[0].collected, 1);
    EXPECT_EQ(rig.mode->Rounds()[1].collected, 2) << "the count goes on across rounds";
    // Guard to search, back to guard, and to search again.
    EXPECT_EQ(rig.mode->SceneChanges(), 3);
}

TEST(StoryBattleTest, TheLastRoundsTimeOutIsADefeatAndTheMoveToFinishWaitsTwoRealSeconds) {
    StoryRig rig;
    rig.h.tables.Add<DRBattleBaseStory>(1, RoundRow(2, 1, "0"));
    rig.Start({1});
    ASSERT_TRUE(rig.RunTo(SearchBattle));
    // The limit of 2 s is 40 frames, and 60 leave some room. Going one frame at a time stops on
    // the very frame of the defeat, from which the wait is counted.
    for (int i = 0; i < 60 && !rig.mode->IsBattleFinish(); ++i)
        rig.Frames(1);
    ASSERT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_FAILURE);
    // Paused, the move still comes 2 s of real time later.
    engine::Time::SetTimeScale(0.f);
    rig.Frames(36); // 1.8 s
    EXPECT_EQ(rig.Phase(), SearchBattle);
    // Together with the 36 frames before, this makes 2.1 s, just past the wait.
    rig.Frames(6);
    EXPECT_EQ(rig.Phase(), Finish);
    engine::Time::SetTimeScale(1.f);
}

TEST(StoryBattleTest, HeroesDeadInASearchKeepTheirResultPastTheTimeLimitWithNoPatrolMade) {
    StoryRig rig;
    rig.h.tables.Add<DRBattleBaseStory>(1, RoundRow(1, 1, "0"));
    rig.Start({1});
    ASSERT_TRUE(rig.RunTo(SearchBattle));
    auto* search = dynamic_cast<BattlePhaseStorySearchBattle*>(rig.mode->PhaseMachine()->CurrentState());
    ASSERT_NE(search, nullptr);
    // The result is declared by hand at the start of the search. The wait before Finish then runs
    // past the limit of 1 s, and that time-out must not replace ROLE_ALL_DEAD with a
    // MISSION_FAILURE.
    rig.mode->BattleFinish(BattleFinishResultEnum::ROLE_ALL_DEAD);
    // Both values are taken once the battle is decided; from here on neither may change.
    const int patrols = rig.mode->StoryEnemyManager()->CurSearchModeEnemyNum();
    const float groupTime = search->CreateEnemyGroupTime();
    ASSERT_TRUE(rig.RunTo(Finish, 100));
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::ROLE_ALL_DEAD);
    EXPECT_EQ(rig.mode->StoryEnemyManager()->CurSearchModeEnemyNum(), patrols);
    EXPECT_FLOAT_EQ(search->CreateEnemyGroupTime(), groupTime) << "the patrol timer stood still";
}

TEST(StoryBattleTest, AGuardWonMovesOnThreeSecondsLaterAndACarDestroyedMeanwhileFailsTheBattle) {
    StoryRig rig;
    rig.h.tables.Add<DRBattleBaseStory>(1, RoundRow(30, 1, "0"));
    rig.Start({1});
    ASSERT_TRUE(rig.RunTo(GuardBattle));
    auto* guard = dynamic_cast<BattlePhaseStoryGuardBattle*>(rig.mode->PhaseMachine()->CurrentState());
    ASSERT_NE(guard, nullptr);
    rig.Frames(2);
    EXPECT_TRUE(guard->IsGuardSuccess()) << "a round of no enemies is won at once";
    rig.Frames(40); // 2 s
    EXPECT_EQ(rig.Phase(), GuardBattle) << "the move waits 3 s";
    FireGameEvent(&rig, BattleStoryCarHpUpdateResponseEventArgs::Create(0));
    // 42 frames have passed since the guard began, and 10 more make 2.6 s at most, so the win's
    // own 3 s are not yet up. The destroyed car must be what moves the battle, and it does so
    // without the 2 s wait of a search that timed out.
    ASSERT_TRUE(rig.RunTo(Finish, 10));
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_FAILURE);
}

TEST(StoryBattleTest, TheCollectibleOrderGoesRoundByItsOwnLength) {
    struct Case {
        int points;
        std::string sort;
        std::vector<int> order;
    };
    // The index wraps at the length of the sort list, not at the number of points: "2,0" starts
    // again at 2 after two picks, and "0,1,1" over 2 points gives 0, 1, 1, 0, where wrapping at 2
    // would give 0, 1, 0, 1.
    const std::vector<Case> cases = {
        {3, "2,0", {2, 0, 2, 0}},
        {2, "0,1,1", {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        StoryRig rig;
        // Upper limit and target are both 9, so four picks neither use up the collectibles nor win
        // the search.
        rig.h.tables.Add<DRBattleBaseStory>(1, RoundRow(60, 9, c.sort, 100, 9));
        rig.Start({1}, c.points);
        ASSERT_TRUE(rig.RunTo(SearchBattle));
        std::vector<int> order;
        for (size_t i = 0; i < c.order.size(); ++i) {
            const V3 at = rig.mode->CurCollectionBornPos();
            const auto& points = rig.mode->AllCollectionBornPos();
            // Turns the place back into its index. A place not in the list gives the list's size,
            // which matches none of the expected indices.
            order.push_back(static_cast<int>(std::find(points.begin(), points.end(), at) - points.begin()));
            rig.Pick();
        }
        EXPECT_EQ(order, c.order) << c.sort << " over " << c.points << " points";
    }
}

TEST(StoryBattleTest, ABattleItCannotRunGoesBackToTheMenuWithOneErrorNamingTheMiss) {
    struct Case {
        std::string sort;
        std::string without;
        std::string error;
    };
    // Start makes 3 points by default, so the highest index allowed is 2 and the 5 is out of
    // range.
    const std::vector<Case> cases = {
        {"0,5", "", "收集物顺序中索引不能超过场景配置的长度-1！"},
        {"0", "Born_G", "当前场景中找不到Born_G!"},
        {"0", "Car_0", "当前场景中找不到Car_0!"},
    };
    for (const Case& c : cases) {
        StoryRig rig;
        if (!c.without.empty()) rig.without = {c.without};
        rig.h.tables.Add<DRBattleBaseStory>(1, RoundRow(60, 1, c.sort));
        rig.Start({1});
        rig.Frames(30);
        // Counting after 30 frames, 1.5 s, shows that neither the error nor the return to the menu
        // is repeated on later frames.
        EXPECT_EQ(rig.Errors(c.error), 1) << c.error;
        EXPECT_EQ(std::count(rig.notes.begin(), rig.notes.end(), "BackToMenu"), 1) << c.error;
        EXPECT_NE(rig.Phase(), Finish);
    }
}

TEST(StoryBattleTest, AChangeOfSceneHidesTheOldSceneAndBringsTheSquadBackAsItLeft) {
    StoryRig rig;
    rig.h.tables.Add<DRBattleBaseStory>(1, RoundRow(30, 1, "0"));
    rig.Start({1});
    ASSERT_TRUE(rig.RunTo(GuardBattle));
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    squad->ConsumeHP(300);
    const int hp = squad->CurHp();
    // The search's preload phase lies between the two fights, and the guard scene must already be
    // cleared when it is reached.
    ASSERT_TRUE(rig.RunTo("剧情副本-寻物模式-预加载阶段"));
    EXPECT_TRUE(rig.Shown<BattleStoryGuardCarEntity>().empty()) << "the guard scene's car is gone";
    ASSERT_TRUE(rig.RunTo(SearchBattle));
    EXPECT_EQ(rig.Shown<BattleStorySearchCollectionEntity>().size(), 1u);
    // A handler subscribed again in the new scene without having been removed with the old one
    // would be logged with this text.
    EXPECT_EQ(rig.Errors("not allow duplicate handler"), 0);
    // The search team is empty: the guard team is shown, a first visit of the search.
    PlayerSystem* searching = BattleManager::Instance().GetMainRole();
    ASSERT_NE(searching, nullptr);
    EXPECT_EQ(searching->GetRoleData()->CreateType, 1);
    // One hero fought in the guard, so one memento is kept, and it holds the HP read before the
    // change.
    EXPECT_EQ(rig.mode->GetGuardMementoList().size(), 1u);
    EXPECT_EQ(rig.mode->GetGuardMementoList()[0].CurHp(), hp);
}

} // namespace
} // namespace game
