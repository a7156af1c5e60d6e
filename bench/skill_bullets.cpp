// One frame of 300 live skill bullets among 1,000 enemies on the monster layers over 100 m by 100 m:
// the bullets' updates, their ticking area queries and the trigger pairs, in a scene that holds only
// the squad, the enemies and the bullets (the mix of BenchBullets.h). The enemies carry an Enemy whose
// hits only count, and a bullet that ends is shown again at once (not timed), so the load holds. The same
// scene with the physics grid off is the brute-force peer of the same run; its "over_grid" counter is its
// frame time over the grid's. The timed family runs the same frame over the timed load of BenchBullets.h
// (rockets, strikes and bottles leaving burning ground, decoys), with the same peer; the blasts, burning
// grounds and explosions the bullets leave live beside them ("shown" counts every bullet up at the end).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entry/GameRegistration.h"
#include "game/heroes/VOAttributeInfo.h"
#include "game/skills/bullets/SkillBulletBase.h"

#include "BenchBattle.h"
#include "BenchBullets.h"

namespace {

using namespace game;

constexpr int EnemyCount = 1000;
constexpr int BulletCount = 300;
constexpr float Half = 50.f;
using benchbullets::CountingEnemy;
using benchbullets::Frames;

struct Scene : benchbattle::Framework {
    benchbullets::BulletLoad bullets;
    std::vector<CountingEnemy*> enemies;
    std::mt19937 rng{41};

    Scene(const benchbullets::Families& mix, const tabletest::Cells& level, const tabletest::Cells& evolution,
          float height)
        : benchbattle::Framework(Frames(), "Field"), bullets(mix, level, evolution) {
        BattleEntityDataPoolManager::Instance().Init();
        auto mode = std::make_unique<benchbattle::EnemyMode>(benchbattle::Stats(1e9f, 10.f));
        benchbattle::EnemyMode* made = mode.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(mode));
        made->BattleRoleGroup()->CreateRole({}, 1, {});
        engine->Frames().StepFrames(2);

        std::uniform_real_distribution<float> pos(-Half, Half);
        for (int i = 0; i < EnemyCount; ++i) {
            engine::GameObject& object = engine->GetWorld().CreateObject("Enemy");
            object.SetLayer(Constant::Layer::EnemyLayerId());
            object.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            auto& enemy = object.AddComponent<CountingEnemy>();
            enemy.Take(benchbattle::Data<EnemyData>("", benchbattle::Stats(1e9f, 10.f),
                                                    object.GetTransform().Position()));
            enemies.push_back(&enemy);
        }
        bullets.PlaceFirePoints(engine->GetWorld(), *entities, BulletCount, Half, rng, height);
        bullets.Refill();
        engine->Frames().StepFrames(2);
        if (BattleManager::Instance().GetMainRole() == nullptr || bullets.Live() != BulletCount) {
            for (const auto& line : log.Lines())
                if (line.level >= engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", line.text.c_str());
            std::fprintf(stderr, "skill_bullets: the scene did not come up (%d of %d bullets live)\n",
                         bullets.Live(), BulletCount);
            std::exit(1);
        }
    }
    ~Scene() {
        BattleManager::Instance().ClearBattle();
        BattleEntityDataPoolManager::Instance().Clear();
    }

    long Hits() const {
        long hits = 0;
        for (const CountingEnemy* enemy : enemies)
            hits += enemy->hits;
        return hits;
    }
};

// The frame time of each family's grid case, for its peer's "over_grid".
double gridSeconds[2] = {0.0, 0.0};

enum Family { Mixed = 0, Timed = 1 };

// Every skill bullet up, those the slots showed and those they left.
int ShownBullets(Scene& scene) {
    int shown = 0;
    for (fw::Entity* entity : scene.entities->GetAllLoadedEntities())
        if (entity->Logic() != nullptr && entity->Logic()->Visible() &&
            dynamic_cast<SkillBulletBase*>(entity->Logic()) != nullptr)
            ++shown;
    return shown;
}

void SkillBullets(benchmark::State& state, Family family, bool grid) {
    Scene scene(family == Timed ? benchbullets::TimedMix() : benchbullets::Mix(),
                family == Timed ? benchbullets::TimedLevelCells() : benchbullets::LevelCells(),
                family == Timed ? benchbullets::TimedEvolutionCells() : benchbullets::EvolutionCells(),
                family == Timed ? benchbullets::TimedHeight : 0.f);
    engine::Physics::Of(*scene.engine).SetUseGrid(grid);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.engine->Frames().Step();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        scene.bullets.Refill();
    }
    const double mean = total / static_cast<double>(state.iterations());
    if (grid) gridSeconds[family] = mean;
    state.counters["bullets"] = static_cast<double>(scene.bullets.Live());
    state.counters["hits"] = static_cast<double>(scene.Hits());
    if (family == Timed) state.counters["shown"] = static_cast<double>(ShownBullets(scene));
    if (!grid && gridSeconds[family] > 0.0) state.counters["over_grid"] = mean / gridSeconds[family];
}

void BM_SkillBullets_Grid(benchmark::State& state) {
    SkillBullets(state, Mixed, true);
}
void BM_SkillBullets_Brute(benchmark::State& state) {
    SkillBullets(state, Mixed, false);
}
void BM_TimedBullets_Grid(benchmark::State& state) {
    SkillBullets(state, Timed, true);
}
void BM_TimedBullets_Brute(benchmark::State& state) {
    SkillBullets(state, Timed, false);
}

BENCHMARK(BM_SkillBullets_Grid)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillBullets_Brute)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimedBullets_Grid)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimedBullets_Brute)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
