// The battle-side managers the battle procedure drives: the battle's life cycle, the battle music choice,
// the shader values set up at the start, the death-effect queue and the heroes' time stop.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"
#include "game/battle/BattleEnemyManagerBase.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/battle/BoomDeathEffectManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/PlayerSystem.h"
#include "game/debug/Fps_Display.h"
#include "game/debug/PlayerControlTest.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

TEST(BattleManagerTest, InitUpdateAndClearFollowTheBattle) {
    test::EntryHarness h;
    BattleManager& battle = BattleManager::Instance();
    battle.ClearBattle();
    EXPECT_FALSE(battle.IsInBattle());
    EXPECT_EQ(battle.GetMainRole(), nullptr);
    EXPECT_EQ(battle.BattleEnemyManager(), nullptr);
    battle.Update(0.02f, 0.02f); // no battle: nothing to step

    battle.InitBattle(BattleModeEnum::RUNAWAY);
    ASSERT_TRUE(battle.IsInBattle());
    EXPECT_EQ(battle.CurrentMode(), BattleModeEnum::RUNAWAY);
    ASSERT_NE(battle.GetMainRole(), nullptr);
    ASSERT_NE(battle.BattleEnemyManager(), nullptr);
    battle.Update(0.02f, 0.02f);
    battle.Update(0.02f, 0.02f);
    EXPECT_EQ(battle.CurrentLogic()->UpdateCount(), 2);

    battle.InitBattle(BattleModeEnum::CHAPTER); // a battle still running is replaced
    EXPECT_EQ(battle.CurrentLogic()->UpdateCount(), 0);
    battle.ClearBattle();
    EXPECT_FALSE(battle.IsInBattle());
    EXPECT_EQ(battle.GetMainRole(), nullptr);
    battle.ClearBattle(); // twice is harmless
}

TEST(BattleManagerTest, WithoutAConfigurationOrAListedSceneNoMusicIsChosen) {
    test::EntryHarness h;
    EXPECT_EQ(BattleManager::BattleMusicIdOf("Chapter01"), 0);
    EXPECT_EQ(BattleManager::BattleMusicIdOf(""), 0);
    BattleManager::Instance().SetBattleSceneName("Chapter01");
    BattleManager::Instance().PlayBgMusic(true); // no sound component: nothing, no throw
    BattleManager::Instance().PlayBgMusic(false);
}

TEST(SquadHealthTest, HitsAndHealsStayBetweenZeroAndTheMaximum) {
    PlayerSystem squad;
    squad.SetMaxHP(100);
    DamageInfo hit; // no attacker
    hit.Damage = 30;
    squad.ReduceHP(hit);
    EXPECT_EQ(squad.GetHP(), 70);
    squad.AddHP(2000000000);
    EXPECT_EQ(squad.GetHP(), 100);
    hit.Damage = 500;
    squad.ReduceHP(hit);
    EXPECT_EQ(squad.GetHP(), 0);
    squad.AddHP(50);
    EXPECT_EQ(squad.GetHP(), 0) << "a dead squad is not healed";
}

TEST(BattleEnemyManagerTest, SightFindsOnlyEnemiesWithinRange) {
    BattleEnemyManagerBase enemies;
    for (float z : {1.f, 50.f, 100.f, 150.f}) {
        auto e = std::make_unique<NormalEnemy>();
        e->SetPosition({0.f, 0.f, z});
        enemies.AddActiveEnemy(std::move(e));
    }
    EXPECT_EQ(enemies.GetEnemyBySight({0.f, 0.f, 0.f}, 100.f).size(), 3u);
    enemies.ClearAllActiveEnemy();
    EXPECT_EQ(enemies.ActiveEnemyCount(), 0u);
}

TEST(BattleSceneSetupTest, StartingABattleSetsTheShaderValuesTheProcedureExpects) {
    test::EntryHarness h;
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    shaders.SetFloat("_Gray", 0.7f);
    shaders.SetFloat("_ActorGray", 0.3f);
    engine::GameObject& fps = h.engine.GetWorld().CreateObject("FPS");
    fps.AddComponent<Fps_Display>();
    engine::GameObject& control = h.engine.GetWorld().CreateObject("TestControl");
    control.AddComponent<PlayerControlTest>();
    BattleSceneStuffManager::Instance().SceneBaseSetting();
    EXPECT_FALSE(fps.ActiveSelf());
    EXPECT_FALSE(control.ActiveSelf());
    engine::Vector4 lit = shaders.GetVector("_ShotLitPos");
    EXPECT_FLOAT_EQ(lit.x, -1000000.f);
    EXPECT_FLOAT_EQ(lit.y, -1000000.f);
    EXPECT_FLOAT_EQ(lit.z, 0.f);
    EXPECT_FLOAT_EQ(lit.w, 0.f);

    BattleSkillStopTimeManager& stop = BattleSkillStopTimeManager::Instance();
    stop.Init();
    EXPECT_FLOAT_EQ(shaders.GetFloat("_Gray"), 0.f);
    EXPECT_FLOAT_EQ(shaders.GetFloat("_ActorGray"), 0.f);
    EXPECT_FALSE(stop.IsRoleTimeStopped());
}

TEST(BattleSkillStopTimeTest, AHeroTimeStopRunsOutWithTheScaledTime) {
    BattleSkillStopTimeManager& stop = BattleSkillStopTimeManager::Instance();
    stop.Init();
    NormalEnemy caster;
    EXPECT_FALSE(stop.StopRoleTime(&caster, 0.f, 11901));
    ASSERT_TRUE(stop.StopRoleTime(&caster, 1.f, 11901));
    stop.Update(0.4f, 1.f);
    EXPECT_TRUE(stop.IsRoleTimeStopped());
    EXPECT_NEAR(stop.RoleStopTimeLeft(), 0.6f, 1e-6f);
    stop.Update(0.7f, 0.f);
    EXPECT_FALSE(stop.IsRoleTimeStopped());
    EXPECT_EQ(stop.RoleStopCaster(), nullptr);
    stop.EndBattle();
    EXPECT_TRUE(stop.StoppedEnemies().empty());
}

TEST(BoomDeathEffectTest, DeathsQueuedBeforeAFrameAreHandledInThatFrameOnly) {
    BoomDeathEffectManager& boom = BoomDeathEffectManager::Instance();
    boom.Init();
    boom.AddDeadEffet({EnemyDeathKind::Zombie, 1, {}});
    boom.AddDeadEffet({EnemyDeathKind::Spider, 2, {}});
    EXPECT_EQ(boom.PendingCount(), 2u);
    boom.Update(0.02f, 0.02f);
    EXPECT_EQ(boom.PendingCount(), 0u);
    EXPECT_EQ(boom.ProcessedCount(), 2);
    boom.Init();
    EXPECT_EQ(boom.ProcessedCount(), 0);
}

} // namespace
} // namespace game
