// The battle manager and the mode and phase bases: the fixed call orders of a battle's start and end,
// phases that move on only from their own update, the entity-shown event reaching the current phase
// alone, the phase logs, an early finish seen by the battle phase, and the manager's accessors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/World.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/GameEffectData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

std::vector<std::string> g_Journal;

class TestPhaseBase : public BattleModePhaseBase {
protected:
    TestPhaseBase() : BattleModePhaseBase("测试模式-") {}
};

class TestBattlePhase;

// Waits for the squad: a shown hero sets the flag, and only the phase's own update moves on.
class TestPreloadPhase : public TestPhaseBase {
public:
    std::string PhaseName() const override { return FullName("预加载阶段"); }
    void OnShowRoleSuccess(RoleBase&) override {
        g_Journal.push_back("preload: hero shown");
        isRolesLoaded = true;
    }
    void OnShowEnemySuccess(Enemy&) override { g_Journal.push_back("preload: enemy shown"); }

protected:
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float, float) override {
        if (!isRolesLoaded) return;
        g_Journal.push_back("preload: update moves on");
        ChangeState<TestBattlePhase>(fsm);
    }
};

// The fight: it hands shown enemies to the enemy manager and, first in its update, sees the finish.
class TestBattlePhase : public TestPhaseBase {
public:
    std::string PhaseName() const override { return FullName("战斗阶段"); }
    void OnShowRoleSuccess(RoleBase&) override { g_Journal.push_back("battle: hero shown"); }
    void OnShowEnemySuccess(Enemy& enemy) override {
        g_Journal.push_back("battle: enemy shown");
        if (IBattleEnemyManager* enemies = BattleManager::Instance().BattleEnemyManager())
            enemies->AddEnemy(&enemy);
    }

protected:
    void OnUpdate(fw::Fsm<BattleModeBase>& fsm, float, float) override {
        if (fsm.Owner().IsBattleFinish() && !m_SawFinish) {
            m_SawFinish = true;
            g_Journal.push_back("battle: finish seen, " + engine::EnumName(fsm.Owner().BattleFinishResult()));
        }
    }

private:
    bool m_SawFinish = false;
};

std::unique_ptr<TestMode> TwoPhaseMode(std::vector<std::string>* calls) {
    return std::make_unique<TestMode>(
        BattleModeEnum::CHAPTER,
        [] {
            BattleModeBase::PhaseList phases;
            phases.push_back(std::make_unique<TestPreloadPhase>());
            phases.push_back(std::make_unique<TestBattlePhase>());
            return phases;
        },
        calls);
}

bool InPhase(const TestMode& mode, const std::type_info& phase) {
    return mode.PhaseMachine() && mode.PhaseMachine()->CurrentState() &&
           typeid(*mode.PhaseMachine()->CurrentState()) == phase;
}

TEST(BattleModeTest, ATwoPhaseBattleRunsInItsOrdersAndMovesOnlyFromItsPhasesUpdates) {
    BattleHarness h;
    g_Journal.clear();
    std::vector<std::string> calls;
    BattleManager& battle = BattleManager::Instance();
    battle.InitBattle(BattleModeEnum::CHAPTER, TwoPhaseMode(&calls));
    auto& mode = static_cast<TestMode&>(*battle.CurrentMode());
    EXPECT_EQ(calls, (std::vector<std::string>{"InitData", "InitManager", "SubscribeEvents", "InitLogic"}));
    ASSERT_TRUE(InPhase(mode, typeid(TestPreloadPhase)));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, "进入=>测试模式-预加载阶段"));
    EXPECT_TRUE(battle.IsInBattle(BattleModeEnum::CHAPTER));
    EXPECT_FALSE(battle.IsInBattle(BattleModeEnum::SPIDER));

    // An early finish, set twice: the battle phase sees the last result at its first update.
    mode.BattleFinish(BattleFinishResultEnum::TIME_OVER);
    mode.BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
    EXPECT_FALSE(battle.IsInBattle(BattleModeEnum::CHAPTER));

    // A frame with nothing shown: the preload phase waits.
    h.Step(2);
    EXPECT_TRUE(InPhase(mode, typeid(TestPreloadPhase)));

    // An enemy shown now reaches the preload phase; the squad (a hero) sets its flag.
    auto enemyData = combattest::DataWith<EnemyData>(combattest::Stats(50.f));
    EntityExtension::Show<NormalEnemy>(EntityShow::ShowEnemy, enemyData);
    mode.BattleRoleGroup()->CreateRole({}, 1, {});
    h.Step(); // both shown
    h.Step(); // their events delivered, then the preload phase's update moves on
    EXPECT_TRUE(InPhase(mode, typeid(TestBattlePhase)));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, "离开=>测试模式-预加载阶段"));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, "进入=>测试模式-战斗阶段"));
    h.Step(); // the battle phase's first update

    // An enemy shown in the battle phase reaches it alone; an effect reaches no phase.
    auto fight = combattest::DataWith<EnemyData>(combattest::Stats(50.f));
    fight->m_BeCreateType = EnemyBeCreateType::TRIGGER;
    EntityExtension::Show<NormalEnemy>(EntityShow::ShowEnemy, fight);
    auto effect = std::make_shared<GameEffectData>(1001);
    EntityExtension::ShowGameEffect(effect);
    h.Step(2);
    EXPECT_EQ(g_Journal, (std::vector<std::string>{
                             "preload: enemy shown", "preload: hero shown", "preload: update moves on",
                             "battle: finish seen, MISSION_SUCESS", "battle: enemy shown"}));
    EXPECT_EQ(mode.Enemies().ActiveEnemyCount(), 1u);

    calls.clear();
    battle.ClearBattle();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"UnsubscribeEvents", "ClearLogic", "ClearManager", "ClearData"}));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, "离开=>测试模式-战斗阶段"));
    EXPECT_FALSE(h.fsm->HasFsm(mode.PhaseMachineName())) << "the phase machine is gone";
    EXPECT_TRUE(mode.IsBattleFinish());

    // After the clear no phase takes shown entities.
    g_Journal.clear();
    EntityExtension::Show<NormalEnemy>(EntityShow::ShowEnemy,
                                       combattest::DataWith<EnemyData>(combattest::Stats(5.f)));
    h.Step(2);
    EXPECT_TRUE(g_Journal.empty());
}

TEST(BattleModeTest, AModeWithoutItsLogicRunsTheBattleWithoutAMode) {
    BattleHarness h;
    BattleManager& battle = BattleManager::Instance();
    // Every mode of the game has its logic: a value past them stands for one without.
    const auto unknown = static_cast<BattleModeEnum>(6);
    battle.InitBattle(unknown);
    EXPECT_TRUE(battle.HasBattle());
    EXPECT_EQ(battle.CurrentMode(), nullptr);
    EXPECT_EQ(battle.GetSceneCommonConfig(), nullptr);
    EXPECT_EQ(battle.GetMainRole(), nullptr);
    EXPECT_EQ(battle.BattleEnemyManager(), nullptr);
    EXPECT_FALSE(battle.IsInBattle(unknown));
    ASSERT_NE(battle.GetPropSystem(), nullptr);
    battle.Update(0.02f, 0.02f);
    battle.PlayBgMusic(true); // no scene to choose music for
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0u);
    battle.ClearBattle();
    EXPECT_FALSE(battle.HasBattle());
    EXPECT_EQ(battle.GetPropSystem(), nullptr) << "the prop system goes at the end";
    battle.ClearBattle(); // twice is harmless
}

TEST(BattleModeTest, TheSquadBecomesTheMainRoleOfTheRoleGroupWhenItIsShown) {
    BattleHarness h;
    TestMode& mode = h.StartBattle(std::make_unique<TestMode>(), {1.f, 0.f, 2.f});
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad, mode.BattleRoleGroup()->GetMainRole());
    EXPECT_EQ(squad->CachedTransform().Position(), (engine::Vector3{1.f, 0.f, 2.f}));
    EntityExtension::HideEntity(squad);
    EXPECT_EQ(BattleManager::Instance().GetMainRole(), nullptr) << "a hidden squad is no main role";
}

TEST(BattleManagerSkillsTest, TheCurrentSkillsLeaveOutCompoundLevelSkillsUnlessAskedFor) {
    BattleHarness h;
    RoleSkillControllerRegistry controllers;
    skills::RegisterClasses(controllers);
    RoleSkillControllerRegistry::SetCurrent(&controllers);
    struct Reset {
        ~Reset() { RoleSkillControllerRegistry::SetCurrent(nullptr); }
    } reset;
    h.StartBattle();
    RoleSkillManager* skills = BattleManager::Instance().GetSkillManager();
    ASSERT_NE(skills, nullptr);
    ASSERT_TRUE(skills->AddSkill(1002, 2));
    ASSERT_TRUE(skills->AddSkill(1027, 1)); // compounded of 1001 and 2001
    ASSERT_TRUE(skills->AddSkill(10011));   // an evolved skill
    ASSERT_TRUE(skills->AddBuffSkill(2001, 2));
    const std::vector<VOGlobalSkillInfo> plain = BattleManager::Instance().GetRoleCurrentSkill(false);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0].SkillId, 1002002);
    EXPECT_EQ(plain[0].SignSkillId, 1002);
    EXPECT_EQ(plain[0].SkillLevel, 2);
    EXPECT_EQ(plain[0].SkillType, 0);
    EXPECT_EQ(plain[1].SkillId, 10011);
    EXPECT_EQ(plain[1].SkillLevel, 0);
    EXPECT_EQ(plain[1].SkillType, 1);
    EXPECT_EQ(plain[2].SkillId, 2001002);
    EXPECT_EQ(plain[2].SkillType, 2);
    const std::vector<VOGlobalSkillInfo> all = BattleManager::Instance().GetRoleCurrentSkill(true);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].SkillId, 1027001);
    EXPECT_TRUE(all[1].IsCompoundSkill);
    EXPECT_TRUE(BattleManager::Instance().GetSkillByWeight().empty()) << "the offer draw is not built";
    BattleManager::Instance().ClearBattle();
    EXPECT_TRUE(skills->m_SkillDict.Empty());
}

TEST(BattleManagerTest, TheEnclosureFightHoldsTheClockAndWallsTheSquadIn) {
    BattleHarness h;
    BattleTimerManager& clock = BattleTimerManager::Instance();
    clock.Init();
    clock.StartPassTime();
    h.StartBattle(std::make_unique<TestMode>(), {4.f, 0.5f, -2.f});
    BattleManager::Instance().GetMainRole()->CachedTransform().SetEulerAngles({0.f, 90.f, 0.f});
    BattleManager::Instance().DealSpecialBattle(true);
    h.Step(2); // the hold is delivered, the enclosure loads
    engine::GameObject* enclosure = h.engine.GetWorld().FindActive("Enclosure");
    ASSERT_NE(enclosure, nullptr);
    EXPECT_EQ(enclosure->GetTransform().Position(), (engine::Vector3{4.f, 0.f, -2.f}));
    EXPECT_NEAR(enclosure->GetTransform().Forward().x, 1.f, 1e-4f) << "facing where the squad goes";
    EXPECT_TRUE(clock.IsAwaysPause());
    const float held = clock.BattlePassedTime();
    clock.Update(1.f, 1.f);
    EXPECT_FLOAT_EQ(clock.BattlePassedTime(), held);

    BattleManager::Instance().DealSpecialBattle(false);
    h.Step(2);
    EXPECT_EQ(h.engine.GetWorld().FindActive("Enclosure"), nullptr);
    EXPECT_FALSE(clock.IsAwaysPause());
    clock.Clear();
}

} // namespace
} // namespace game
