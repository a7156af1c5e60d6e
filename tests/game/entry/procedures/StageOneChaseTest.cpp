// The first chapter stage played headless with the squad left standing: the zombies of the first batch
// put into play run to the squad and strike it, so that its HP falls within the first 30 s of the fight.
#include <gtest/gtest.h>

#include <set>

#include "FlowHarness.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/PlayerSystem.h"
#include "game/entry/AutoplayPolicy.h"

namespace game::flowtest {
namespace {

TEST(StageOneChase, TheFirstBatchReachesTheRestingSquadAndItsHpFallsWithinThirtySeconds) {
    FlowHarness h;
    // At quality 1 the battle's monsters are the zombies (quality 0, the first start's choice on the test
    // machine, shows their shape stand-ins, which chase without attack states).
    test::WriteFile(h.data / "settings.json", "{\"Setting.QualityLevel\":1}");
    TestPilot pilot({BattleModeEnum::CHAPTER, 1011, std::nullopt, false, std::nullopt, std::nullopt});
    // A player answers the level-up choices, as the battle waits at each.
    AutoplayPolicy autoplay;
    h.afterFrame = [&](float dt) {
        pilot.Update(dt);
        autoplay.Update();
    };
    ASSERT_TRUE(h.StartToMenu());
    ASSERT_TRUE(h.RunUntil([] { return BattleManager::Instance().GetMainRole() != nullptr; }, 1200));
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    const int startHp = squad->CurHp();
    ASSERT_GT(startHp, 0);

    // The fight begins after the opening plot and the count-in: the clock below starts with the first
    // monster put into play.
    ASSERT_TRUE(h.RunUntil(
        [] {
            auto* enemies =
                dynamic_cast<BattleEnemyManagerBase*>(BattleManager::Instance().BattleEnemyManager());
            return enemies != nullptr && !enemies->ActiveEnemies().empty();
        },
        30 * 60))
        << "no monster was put into play in 30 s";

    std::set<int> firstBatch; // the zombies put into play in the first 10 s of the fight
    std::set<int> reached;    // those of them that came within their attack distance and struck
    int hpFellAt = -1;
    for (int frame = 0; frame < 30 * 60 && (hpFellAt < 0 || reached.empty()); ++frame) {
        h.Step();
        PlayerSystem* hero = BattleManager::Instance().GetMainRole();
        ASSERT_NE(hero, nullptr) << "the squad left the battle at frame " << frame;
        auto* enemies = dynamic_cast<BattleEnemyManagerBase*>(BattleManager::Instance().BattleEnemyManager());
        if (enemies == nullptr) continue;
        const bool first = frame < 10 * 60;
        for (Enemy* enemy : enemies->ActiveEnemies()) {
            auto* zombie = dynamic_cast<NormalEnemy*>(enemy);
            if (zombie == nullptr || !zombie->IsActive()) continue;
            if (first) firstBatch.insert(zombie->Id());
            if (!firstBatch.count(zombie->Id())) continue;
            const float distance =
                (zombie->CachedTransform().Position() - hero->CachedTransform().Position()).SqrMagnitude();
            if (zombie->currentState == EnemyState::EnemyAttack && distance <= zombie->SqrAttackDis)
                reached.insert(zombie->Id());
        }
        if (hpFellAt < 0 && hero->CurHp() < startHp) hpFellAt = frame;
    }
    ASSERT_FALSE(firstBatch.empty()) << "no zombie was put into play in 30 s";
    EXPECT_FALSE(reached.empty()) << "none of the first " << firstBatch.size()
                                  << " zombies reached the squad";
    EXPECT_GE(hpFellAt, 0) << "the squad's HP did not fall in 30 s";
}

} // namespace
} // namespace game::flowtest
