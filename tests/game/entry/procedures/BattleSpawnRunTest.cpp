// The first chapter stage played headless for 20 s: the opening experience balls lie around the squad
// at height 0.5 and the enemies put into play stand at the ring of points around the view.
#include <gtest/gtest.h>

#include <map>

#include "FlowHarness.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/battle/spawn/PickupEntities.h"
#include "game/entry/AutoplayPolicy.h"

namespace game::flowtest {
namespace {

TEST(BattleSpawnRun, StageOneShowsItsOpeningBallsAndPutsEnemiesIntoPlayAtTheRing) {
    FlowHarness h;
    TestPilot pilot({BattleModeEnum::CHAPTER, 1011, std::nullopt, false, std::nullopt, std::nullopt});
    // A player answers the level-up choices, as the battle waits at each.
    AutoplayPolicy autoplay;
    int frame = 0;
    std::map<int, std::pair<int, float>> balls; // entity id -> (frame first seen, height then)
    std::map<int, bool> placed;                 // activated enemy -> stands near a ring point
    size_t ringPoints = 0;
    h.afterFrame = [&](float dt) {
        pilot.Update(dt);
        autoplay.Update();
        ++frame;
        for (fw::Entity* entity : GameEntry::Entity()->GetAllLoadedEntities()) {
            if (auto* ball = dynamic_cast<ExpEntity*>(entity->Logic()); ball && ball->Visible())
                balls.try_emplace(ball->Id(), frame, ball->CachedTransform().Position().y);
        }
        auto* enemies = dynamic_cast<BattleEnemyManagerBase*>(BattleManager::Instance().BattleEnemyManager());
        if (enemies == nullptr) return;
        ringPoints = std::max(ringPoints, enemies->RectangleRing().size());
        for (Enemy* enemy : enemies->ActiveEnemies()) {
            if (placed.count(enemy->Id()) || !enemy->GetEnemyData() ||
                enemy->GetEnemyData()->m_BeCreateType != EnemyBeCreateType::NATURE)
                continue;
            const engine::Vector3 at = enemy->CachedTransform().Position();
            bool near = false;
            for (const auto& point : enemies->RectangleRing())
                if (point && (engine::Vector3(point->Position().x, 0.f, point->Position().z) -
                              engine::Vector3(at.x, 0.f, at.z))
                                     .Magnitude() <= 2.01f)
                    near = true;
            placed[enemy->Id()] = near;
        }
    };
    ASSERT_TRUE(h.StartToMenu());
    ASSERT_TRUE(h.RunUntil([] { return BattleManager::Instance().GetMainRole() != nullptr; }, 1200));
    h.Step(20 * 60);

    ASSERT_FALSE(balls.empty());
    int opening = frame;
    for (const auto& [id, seen] : balls)
        opening = std::min(opening, seen.first);
    int count = 0;
    for (const auto& [id, seen] : balls)
        if (seen.first <= opening + 1) {
            ++count;
            EXPECT_FLOAT_EQ(seen.second, 0.5f);
        }
    EXPECT_GE(count, 8);
    EXPECT_LE(count, 18);
    EXPECT_GT(ringPoints, 0u) << "the ring around the view was built";
    for (const auto& [id, near] : placed)
        EXPECT_TRUE(near) << "enemy " << id << " was put into play away from the ring";
}

} // namespace
} // namespace game::flowtest
