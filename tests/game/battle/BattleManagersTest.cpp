// The battle-side managers the battle procedure drives: the battle music choice, the shader values set up
// at the start, the death-effect queue and the heroes' time stop.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ShaderGlobals.h"
#include "engine/World.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/debug/Fps_Display.h"
#include "game/debug/PlayerControlTest.h"
#include "game/enemy/BoomDeathEffectManager.h"
#include "game/enemy/Enemy.h"
#include "game/entity/PlayerSystem.h"
#include "support/CombatHarness.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

// Exercises the managers around a battle without running one: music choice, squad damage and
// healing, the scene's start settings, the hero time stop and the death-effect queue. The managers
// are reached through shared instances, so state can outlive a test, and Init is what brings the
// time stop and the queue back to a known start. Tests that need a world or a squad build a
// harness first. Shader values go through the current globals, which the setup code writes and the
// test reads back.
TEST(BattleManagerTest, WithoutAConfigurationOrAListedSceneNoMusicIsChosen) {
    test::EntryHarness h;
    EXPECT_EQ(BattleManager::BattleMusicIdOf("Chapter01"), 0);
    EXPECT_EQ(BattleManager::BattleMusicIdOf(""), 0);
    BattleManager::Instance().PlayBgMusic(true); // no sound component: nothing, no throw
    BattleManager::Instance().PlayBgMusic(false);
}

TEST(SquadHealthTest, HitsAndHealsStayBetweenZeroAndTheMaximum) {
    combattest::CombatHarness h;
    auto* squad =
        h.Show<PlayerSystem>(combattest::DataWith<RoleData>(combattest::Stats(100.f)), EntityShow::ShowRole);
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(BattleManager::Instance().GetMainRole(), nullptr) << "the main role of a battle only";
    auto hit = std::make_shared<DamageInfo>(); // no attacker
    hit->Damage = 30;
    squad->ReduceHP(hit);
    EXPECT_EQ(squad->CurHp(), 70);
    // The sum, 70 + 2000000000, still fits a signed 32-bit int, so this checks the clamp to the
    // maximum of 100 and not an overflow.
    squad->AddHP(2000000000);
    EXPECT_EQ(squad->CurHp(), 100);
    hit->Damage = 0;
    squad->ReduceHP(hit);
    EXPECT_EQ(squad->CurHp(), 99) << "a plain hit takes at least 1";
    // The same DamageInfo is reused with a new amount. From 99, a hit of 500 must stop at 0 rather
    // than reach -401.
    hit->Damage = 500;
    squad->ReduceHP(hit);
    EXPECT_EQ(squad->CurHp(), 0);
    EXPECT_TRUE(squad->IsDead());
}

TEST(BattleSceneSetupTest, StartingABattleSetsTheShaderValuesTheProcedureExpects) {
    test::EntryHarness h;
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    // Seeded with values other than 0, so the zeros read at the end show that the start wrote
    // them.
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
    EXPECT_FALSE(stop.IsTimeStopingLoigc());
}

TEST(BoomDeathEffectTest, DeathsQueuedBeforeAFrameAreHandledInThatFrameOnly) {
    BoomDeathEffectManager& boom = BoomDeathEffectManager::Instance();
    boom.Init();
    boom.AddDeadEffet({nullptr, EnemyDeadType::Zombies, nullptr});
    boom.AddDeadEffet({nullptr, EnemyDeadType::Spiders, nullptr});
    EXPECT_EQ(boom.PendingCount(), 2u);
    // One update drains both queued deaths; the entries carry null pointers, so the counts are all
    // there is to check.
    boom.Update(0.02f, 0.02f);
    EXPECT_EQ(boom.PendingCount(), 0u);
    EXPECT_EQ(boom.ProcessedCount(), 2);
    boom.Init();
    EXPECT_EQ(boom.ProcessedCount(), 0);
}

} // namespace
} // namespace game
